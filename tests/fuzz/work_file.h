// Where a fuzz target keeps the files it writes on each run: in memory-backed
// /dev/shm where there is one (runs are many, and saves sync their files to
// the disk), else in /tmp; named after the target and the process.
#pragma once

#include <unistd.h>

#include <string>

inline std::string FuzzWorkFile(const char* target, const char* name) {
    static const std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return folder + "/velara-fuzz-" + target + "-" + std::to_string(getpid()) + "-" + name;
}
