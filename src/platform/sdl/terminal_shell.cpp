/*
 * Runs the user's shell as a child process and polls for its exit instead of blocking, so the
 * caller's idle work keeps running. The parent's SIGINT and SIGQUIT handling is set to ignore
 * before the spawn and put back after the wait on every path, including a failed spawn.
 */
#include "platform/sdl/terminal_shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace platform::sdl {

int RunTerminalShell(const std::function<void()>& idle) {
    const char* shell = std::getenv("SHELL");
    if (shell == nullptr || *shell == '\0') shell = "/bin/sh";
    // Flushed first so output the program has buffered reaches the terminal before the shell
    // writes its own.
    std::fflush(stdout);
    std::fflush(stderr);

    // As system() does: the parent ignores the terminal's interrupt keys
    // while the shell runs, the shell gets their default actions.
    struct sigaction ignore {}, oldInt {}, oldQuit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &oldInt);
    sigaction(SIGQUIT, &ignore, &oldQuit);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    // An ignored signal stays ignored in the spawned child, so POSIX_SPAWN_SETSIGDEF resets both
    // to default there.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    char* argv[] = {const_cast<char*>(shell), nullptr};
    pid_t pid = 0;
    int spawnError = posix_spawn(&pid, shell, nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);

    int result = -1;
    if (spawnError == 0) {
        for (;;) {
            int status = 0;
            // WNOHANG returns 0 while the shell still runs; EINTR retries, and any other error
            // ends the wait with -1.
            pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (done < 0 && errno != EINTR) break;
            if (idle) idle();
            usleep(20000);
        }
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGQUIT, &oldQuit, nullptr);
    return result;
}

}  // namespace platform::sdl
