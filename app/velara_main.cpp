// velara: the program in an SDL2 window.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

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
    std::string error;
    std::unique_ptr<platform::SdlBackend> backend = platform::OpenSdlBackend(error);
    if (!backend) {
        std::fprintf(stderr, "velara: %s\n", error.c_str());
        return 1;
    }
    platform::InstallBackend(backend.get());
    return RunProgram(argc, argv, envp);
}
