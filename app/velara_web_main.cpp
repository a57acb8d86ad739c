// velara in the browser: the program on the web backend (built with Emscripten).
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "frame/program.h"
#include "platform/backend.h"
#include "platform/web/web_backend.h"

int main(int argc, char** argv) {
    // Emscripten's C library starts with every permission bit masked, which
    // would leave the files the program writes (menu.sav) unreadable to it.
    umask(022);
    std::unique_ptr<platform::WebBackend> backend = platform::OpenWebBackend(platform::ReadWebOptions());
    platform::InstallBackend(backend.get());
    return RunProgram(argc, argv, environ);
}
