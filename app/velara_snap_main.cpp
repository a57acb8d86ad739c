// velara-snap: a display of the program as a PNG, or a report as text or
// CSV, from the command line (usage: velara-snap --help).
#include <cstdio>
#include <cstring>
#include <string>

#include "snap/snap.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("velara-snap %s\n", VELARA_PACKAGE_VERSION);
            return 0;
        }
    }
    SnapRequest request;
    std::string error;
    const int parsed = ParseSnapArguments(argc - 1, argv + 1, request, error);
    if (parsed < 0) {
        std::fputs(SnapUsage(), stdout);
        return 0;
    }
    if (parsed != kSnapOk) {
        std::fprintf(stderr, "velara-snap: %s (velara-snap --help for the usage)\n", error.c_str());
        return parsed;
    }
    return RunSnap(request);
}
