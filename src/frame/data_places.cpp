/*
 * Decides where the data, settings and printer files live, and applies that choice. FindDataPlaces
 * tries places in order. An entry beginning with VELARA (but not VELARA_MODEL) fixes one folder
 * for everything. Otherwise it tries the current directory, then the checkout's data folder when
 * the program runs from the build's programs folder, then the installed folders. A folder counts
 * as found when it holds a regular file named starfile, and lookedIn records every folder tried.
 * ThisProgramsSearch supplies the inputs, UseDataPlaces writes the result into programState and
 * the printer, and DataNotFoundNote turns lookedIn into the message.
 */
#include "frame/data_places.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "frame/data_paths.h"
#include "frame/records.h"
#include "platform/printer.h"

namespace fs = std::filesystem;

namespace {

// The value of the entry named exactly `name`, or null.
const char* EnvValue(char** envp, const char* name) {
    const std::size_t length = std::strlen(name);
    for (char** entry = envp; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=') return *entry + length + 1;
    return nullptr;
}

bool HasVelaraEntry(char** envp) {
    for (char** entry = envp; entry && *entry; ++entry)
        if (std::strncmp(*entry, "VELARA", 6) == 0 && !IsModelEntry(*entry)) return true;
    return false;
}

bool HoldsStarFile(const std::string& directory) {
    std::error_code error;
    // The error_code overload turns failures such as missing permission into false instead of an
    // exception.
    return fs::is_regular_file(fs::path(directory + "starfile"), error);
}

std::string WithSlash(std::string directory) {
    // An empty string stays empty, because it stands for the current directory; appending would
    // turn it into the root "/".
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

// A user folder of the XDG base directories: the variable when it holds an
// absolute path (relative ones are ignored, as the convention says), else
// HOME + fallback; empty when neither is known.
std::string UserFolder(char** envp, const char* variable, const char* fallback) {
    if (const char* value = EnvValue(envp, variable); value && value[0] == '/') return WithSlash(value);
    if (const char* home = EnvValue(envp, "HOME"); home && home[0] == '/') return WithSlash(home) + fallback;
    return {};
}

bool SameDirectory(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code e1, e2;
    // weakly_canonical resolves symbolic links and "..", so two spellings of the build folder
    // still compare equal; any error on either side means not the same.
    const fs::path ca = fs::weakly_canonical(a, e1), cb = fs::weakly_canonical(b, e2);
    return !e1 && !e2 && ca == cb;
}

DataPlaces AllInOne(const std::string& directory) {
    DataPlaces places;
    places.dataDirectory = directory;
    places.menuSavePath = directory + "menu.sav";
    places.printerPath = directory + "velara.prn";
    return places;
}

}  // namespace

PlaceSearch ThisProgramsSearch() {
    PlaceSearch search;
    std::error_code error;
    // Where /proc/self/exe cannot be read, executable stays empty, and the build-tree and
    // bin-relative steps are skipped.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) search.executable = self.string();
#ifdef VELARA_BUILD_PROGRAMS_DIR
    search.buildProgramsDirectory = VELARA_BUILD_PROGRAMS_DIR;
#endif
#ifdef VELARA_SOURCE_DATA_DIR
    search.sourceDataDirectory = VELARA_SOURCE_DATA_DIR;
#endif
    return search;
}

DataPlaces FindDataPlaces(char** envp, const PlaceSearch& search) {
    if (HasVelaraEntry(envp)) {
        // VELARA is obeyed even when its folder holds no star file; found stays true and lookedIn
        // names that folder alone.
        DataPlaces places = AllInOne(FindProgramDirectory(envp));
        places.fromVelara = true;
        places.lookedIn = {places.dataDirectory};
        return places;
    }
    std::vector<std::string> lookedIn{""};
    // A hit here returns with an empty lookedIn, since the folder was found.
    if (HoldsStarFile("")) return AllInOne("");

    const fs::path programs = fs::path(search.executable).parent_path();
    if (!search.executable.empty() && SameDirectory(programs.string(), search.buildProgramsDirectory)) {
        const std::string data = WithSlash(search.sourceDataDirectory);
        lookedIn.push_back(data);
        if (HoldsStarFile(data)) return AllInOne(data);
    }

    std::vector<std::string> installed;
    if (!search.executable.empty())
        installed.push_back(WithSlash((programs.parent_path() / "share" / "velara").lexically_normal().string()));
    installed.push_back(WithSlash(search.systemDataDirectory));
    for (const std::string& data : installed) {
        lookedIn.push_back(data);
        if (!HoldsStarFile(data)) continue;
        DataPlaces places;
        places.dataDirectory = data;
        const std::string config = UserFolder(envp, "XDG_CONFIG_HOME", ".config/");
        const std::string share = UserFolder(envp, "XDG_DATA_HOME", ".local/share/");
        // Without XDG_CONFIG_HOME or HOME the path is a bare "menu.sav", relative to the current
        // directory; the same holds for the printer path below.
        places.menuSavePath = (config.empty() ? "" : config + "velara/") + "menu.sav";
        places.printerPath = (share.empty() ? "" : share + "velara/") + "velara.prn";
        places.makeFolders = true;
        places.lookedIn = lookedIn;
        return places;
    }

    // Nothing found: the current directory, as without any search.
    DataPlaces places = AllInOne("");
    places.found = false;
    places.lookedIn = lookedIn;
    return places;
}

void UseDataPlaces(const DataPlaces& places) {
    SetDataPaths(places.dataDirectory);
    programState.menuSavePath = places.menuSavePath;
    programState.makeFolders = places.makeFolders;
    platform::SetPrinterPath(places.printerPath, places.makeFolders);
}

std::string DataNotFoundNote(const char* program, const DataPlaces& places, const char* how) {
    std::string where;
    for (std::size_t i = 0; i < places.lookedIn.size(); ++i) {
        // The last folder is joined with " or " and the others with ", "; for example {"", "/a/",
        // "/b/"} gives "the current directory, /a/ or /b/".
        if (i > 0) where += i + 1 == places.lookedIn.size() ? " or " : ", ";
        where += places.lookedIn[i].empty() ? "the current directory" : places.lookedIn[i];
    }
    return std::string(program) + ": no star file in " + where + "; set VELARA to the folder of starfile and cometfil" +
           how + "\n";
}
