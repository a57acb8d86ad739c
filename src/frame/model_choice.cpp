/*
 * Decides whether the precise model is requested through the environment and loads its series file
 * from the program directory. On a failed load it writes a note and reports false, so the caller
 * falls back to the classic model.
 */
#include "frame/model_choice.h"

#include <cstring>

#include "astro/precise_model.h"
#include "platform/console.h"

bool PreciseModelInEnvironment(char** envp) {
    static constexpr char kEntry[] = "VELARA_MODEL=";
    // Only the first VELARA_MODEL entry counts, and its value must match "precise" exactly, so
    // "VELARA_MODEL=Precise" gives false; a null envp also gives false.
    for (char** entry = envp; entry && *entry; ++entry) {
        if (std::strncmp(*entry, kEntry, sizeof kEntry - 1) == 0)
            return std::strcmp(*entry + sizeof kEntry - 1, "precise") == 0;
    }
    return false;
}

bool StartPreciseModel(const std::string& programDirectory) {
    // The directory is either empty or ends in '/', so plain appending gives either "ephemeris" or
    // "<dir>/ephemeris".
    const std::string path = programDirectory + "ephemeris";
    const int status = LoadPreciseModel(path);
    if (status == kSeriesOk) return true;
    platform::StderrPrintf("%s %s: the classic model is used\n", path.c_str(),
                           PreciseSeriesStatusText(status));
    return false;
}

const char* PreciseModelName() { return "Precise (of date)"; }
