// Where the data files are: the directory named by the environment entry
// VELARA, or the current directory.
#include <cstring>

#include "frame/data_paths.h"
#include "frame/records.h"
#include "platform/printer.h"

bool IsModelEntry(const char* entry) {
    static constexpr char kModel[] = "VELARA_MODEL=";
    return std::strncmp(entry, kModel, sizeof kModel - 1) == 0;
}

std::string FindProgramDirectory(char** envp) {
    static constexpr char kName[] = "VELARA";
    constexpr std::size_t kNameLength = sizeof kName - 1;
    for (char** entry = envp; entry && *entry; ++entry) {
        if (std::strncmp(*entry, kName, kNameLength) != 0 || IsModelEntry(*entry)) continue;
        // The value starts after the name and its '=' (also for a longer
        // name that begins with these letters).
        std::size_t length = std::strlen(*entry);
        std::string directory = length > kNameLength + 1 ? *entry + kNameLength + 1 : "";
        if (directory.empty() || directory.back() != '/') directory += '/';
        return directory;
    }
    return {};
}

void SetDataPaths(const std::string& programDirectory) {
    programState.programDirectory = programDirectory;
    programState.starFilePath = programDirectory + "starfile";
    programState.cometFilePath = programDirectory + "cometfil";
    programState.menuSavePath = programDirectory + "menu.sav";
    programState.makeFolders = false;
    platform::SetPrinterPath(programDirectory + "velara.prn");
}
