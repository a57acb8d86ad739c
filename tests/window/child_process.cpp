/*
 * Runs programs as child processes for the window tests. EnvironmentWith builds a child
 * environment from the parent's. Spawn starts the program with stdin from /dev/null and stdout and
 * stderr sent to files or /dev/null. WaitExit polls for the exit with a deadline, and Stop ends a
 * child with SIGTERM and then SIGKILL. RunCommand ties these together: a temporary file catches
 * stdout, which is read back and deleted once the child is done.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace window_test {

// An inherited entry is dropped when its name is in without or is set by an entry of extra; extra
// is then appended. For example, without {"DISPLAY"} and extra {"HOME=/x"} give the parent's
// variables minus DISPLAY and HOME, followed by HOME=/x.
Environment EnvironmentWith(const std::vector<std::string>& without, const Environment& extra) {
    Environment env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        bool dropped = false;
        for (const std::string& drop : without) dropped = dropped || name == drop;
        for (const std::string& add : extra) dropped = dropped || add.substr(0, add.find('=')) == name;
        if (!dropped) env.push_back(text);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

pid_t Spawn(const std::vector<std::string>& argv, const Environment& env, const SpawnOptions& options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const char* out = options.stdoutPath.empty() ? "/dev/null" : options.stdoutPath.c_str();
    const char* err = options.stderrPath.empty() ? "/dev/null" : options.stderrPath.c_str();
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // passFd reaches the child as descriptor 3. The actions run in order, so this dup2 happens
    // after the three opens.
    if (options.passFd >= 0) posix_spawn_file_actions_adddup2(&actions, options.passFd, 3);

    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    pid_t pid = -1;
    // posix_spawnp searches PATH for args[0]. The environment is passed explicitly instead of
    // inheriting environ, and the char pointers stay valid because argv and env outlive the call.
    int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

bool WaitExit(pid_t pid, int timeoutMs, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int raw = 0;
        pid_t done = waitpid(pid, &raw, WNOHANG);
        if (done == pid) {
            // A child ended by a signal reports 128 + signal number, as shells do; SIGTERM (15)
            // gives 143.
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
            return true;
        }
        // A negative result, such as a child already reaped, gives false at once. The deadline is
        // checked only after a poll, so a zero timeout still polls once.
        if (done < 0 || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    // Already ended (reaped now), or reaped before: never signal a stranger.
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) != 0) return;
    int status = 0;
    kill(pid, SIGTERM);
    if (WaitExit(pid, 3000, status)) return;
    kill(pid, SIGKILL);
    WaitExit(pid, 3000, status);
}

std::string RunCommand(const std::vector<std::string>& argv, const Environment& env,
                       int timeoutMs, int& status) {
    // mkstemp fills in the X's and creates the file. The descriptor is closed because Spawn
    // reopens the file by path with truncation.
    char path[] = "/tmp/velara-window-out-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) {
        status = -1;
        return {};
    }
    close(fd);
    SpawnOptions options;
    options.stdoutPath = path;
    pid_t pid = Spawn(argv, env, options);
    // status stays -1 when the spawn failed or the wait timed out, and whatever the child wrote is
    // still returned.
    status = -1;
    if (pid > 0 && !WaitExit(pid, timeoutMs, status)) {
        Stop(pid);
        status = -1;
    }
    std::string out = ReadFile(path);
    unlink(path);
    return out;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace window_test
