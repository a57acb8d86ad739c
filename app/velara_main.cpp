// velara: the program in an SDL2 window, which opens once the command line
// has been dealt with.
#include <cstdio>
#include <cstring>
#include <memory>

#include "frame/options.h"
#include "frame/program.h"
#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv, char** envp) {
    // Answered before a window opens, so they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(UsageHelpText().c_str(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("velara %s\n", VELARA_PACKAGE_VERSION);
            return 0;
        }
    }
    std::unique_ptr<platform::SdlBackend> backend = platform::OpenSdlBackendLater();
    platform::InstallBackend(backend.get());
    return RunProgram(argc, argv, envp);
}
