// Child processes for the window tests: the X server, the program, the X
// tools that drive and photograph it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace window_test {

using Environment = std::vector<std::string>;  // "NAME=value" entries

// This process's environment without the named variables, plus extra entries.
Environment EnvironmentWith(const std::vector<std::string>& without, const Environment& extra);

struct SpawnOptions {
    std::string stdoutPath;  // empty: /dev/null
    std::string stderrPath;  // empty: /dev/null
    int passFd = -1;         // this descriptor becomes descriptor 3 of the child
};

// Starts argv[0] (looked up on PATH). Returns the process id, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const Environment& env, const SpawnOptions& options);

// Waits up to timeoutMs for the child to end. Returns true with its exit
// status (128 + signal when a signal ended it); false when it still runs.
bool WaitExit(pid_t pid, int timeoutMs, int& status);
// Ends a child that may still run (SIGTERM, then SIGKILL) and reaps it.
void Stop(pid_t pid);

// Runs a command to its end (at most timeoutMs) and returns its standard
// output; status gets the exit status, or -1 on a time-out.
std::string RunCommand(const std::vector<std::string>& argv, const Environment& env,
                       int timeoutMs, int& status);

std::string ReadFile(const std::string& path);

}  // namespace window_test
