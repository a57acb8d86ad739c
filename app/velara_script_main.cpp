// velara-script: the program on the headless PC, driven by a script.
//
//   velara-script [--data DIR] [--clock 1990-01-01T12:00:00] [--no-mouse]
//                 [--out DIR] --script FILE [-- velara options...]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/program.h"
#include "platform/headless/headless.h"
#include "platform/headless/virtual_clock.h"

// The process environment, which is copied below because this main takes no envp.
extern char** environ;

namespace {

constexpr const char* kUsage =
    "usage: velara-script [--data DIR] [--clock YYYY-MM-DDTHH:MM:SS] [--no-mouse] [--out DIR]\n"
    "                     --script FILE [-- velara options...]\n";

int UsageError(const std::string& why) {
    std::fprintf(stderr, "velara-script: %s\n%s", why.c_str(), kUsage);
    // Usage mistakes return the same code as a failed script.
    return headless::kScriptFailed;
}

}  // namespace

int main(int argc, char** argv) {
    headless::Options options;
    std::string scriptPath, dataDir;
    bool haveData = false;
    // With no "--", this stays at argc, so the program gets only its own name.
    int first = argc;  // the first of the program's own words
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last fails this test and is reported as unknown
        // or incomplete.
        const bool hasValue = i + 1 < argc;
        if (arg == "--") {
            first = i + 1;
            break;
        } else if (arg == "--no-mouse") {
            options.mouse = false;
        } else if (arg == "--script" && hasValue) {
            scriptPath = argv[++i];
        } else if (arg == "--out" && hasValue) {
            options.outDir = argv[++i];
        } else if (arg == "--data" && hasValue) {
            dataDir = argv[++i];
            haveData = true;
        } else if (arg == "--clock" && hasValue) {
            if (!headless::ParseClock(argv[++i], options.clock)) return UsageError("bad --clock " + std::string(argv[i]));
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("velara-script %s\n", VELARA_PACKAGE_VERSION);
            return 0;
        } else {
            return UsageError("unknown or incomplete option " + arg);
        }
    }
    if (scriptPath.empty()) return UsageError("--script FILE is required");
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) return UsageError("cannot read the script " + scriptPath);
    std::ostringstream text;
    // The whole script is read as raw bytes into one string.
    text << in.rdbuf();
    options.script = text.str();
    options.scriptName = scriptPath;

    // The program's words: its name, then what follows "--".
    std::vector<char*> words{argv[0]};
    for (int i = first; i < argc; ++i) words.push_back(argv[i]);
    // The list ends with a null entry, as argv does; that entry is left out of the count passed
    // below.
    words.push_back(nullptr);

    // The environment, with VELARA naming the data directory when --data is given.
    std::string velara = "VELARA=" + dataDir;
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        // Any existing VELARA entry is dropped only when --data is given, so the environment holds
        // just one.
        if (haveData && std::strncmp(*e, "VELARA=", 7) == 0) continue;
        env.push_back(*e);
    }
    if (haveData) env.push_back(velara.data());
    env.push_back(nullptr);

    headless::RunInProcess(options, RunProgram, static_cast<int>(words.size()) - 1, words.data(), env.data());
}
