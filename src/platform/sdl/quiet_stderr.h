// Silences the process's standard error stream for a scope. Libraries that
// SDL loads (sound servers, display protocols it tries and rejects) write
// their complaints there; the program's error stream is for its own
// messages, and SDL reports what matters through SDL_GetError.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform::sdl {

class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && quiet >= 0) dup2(quiet, STDERR_FILENO);
        if (quiet >= 0) close(quiet);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace platform::sdl
