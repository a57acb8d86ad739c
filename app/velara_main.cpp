// velara: the program in an SDL2 window.
#include <cstdio>
#include <memory>
#include <string>

#include "frame/program.h"
#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv, char** envp) {
    std::string error;
    std::unique_ptr<platform::SdlBackend> backend = platform::OpenSdlBackend(error);
    if (!backend) {
        std::fprintf(stderr, "velara: %s\n", error.c_str());
        return 1;
    }
    platform::InstallBackend(backend.get());
    return RunProgram(argc, argv, envp);
}
