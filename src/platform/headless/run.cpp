/*
 * Starts a scripted run. The script is parsed and checked against the run's options before
 * anything of the program runs, then a HeadlessBackend is installed and the program's entry
 * function is called. The run ends the process, either early with kScriptFailed or through the
 * backend. RunInChild forks so that a test can run a script and get back its exit status and, when
 * asked, everything written to stderr.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/headless/headless.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/system.h"

namespace headless {

namespace {

// Used before the backend exists, so no captures are written; stdio is flushed because _exit would
// not.
[[noreturn]] void EndEarly(int status, bool inChild) {
    std::fflush(nullptr);
    if (inChild) _exit(status);
    std::exit(status);
}

// Sets number to the first mouse line, for the error message.
bool UsesMouse(const std::vector<ScriptLine>& lines, int& number) {
    for (const ScriptLine& line : lines) {
        if (line.command == Command::MouseMove || line.command == Command::MouseMotion ||
            line.command == Command::MouseClick) {
            number = line.number;
            return true;
        }
    }
    return false;
}

[[noreturn]] void Run(const Options& options, const Program& program, int argc, char** argv, char** envp,
                      bool inChild) {
    std::vector<ScriptLine> lines;
    std::string error;
    if (!ParseScript(options.script, lines, error)) {
        std::fprintf(stderr, "velara-script: %s:%s\n", options.scriptName.c_str(), error.c_str());
        EndEarly(kScriptFailed, inChild);
    }
    int mouseLine = 0;
    if (!options.mouse && UsesMouse(lines, mouseLine)) {
        std::fprintf(stderr, "velara-script: %s:%d: mouse line, but the run has no mouse\n",
                     options.scriptName.c_str(), mouseLine);
        EndEarly(kScriptFailed, inChild);
    }
    // Lives until the process ends; the device layer keeps a pointer to it.
    auto* backend = new HeadlessBackend(options, std::move(lines), inChild);
    // The program's return value is the status handed to the exit path.
    const int status = program(argc, argv, envp);
    platform::ExitProcess(status);
    backend->End(status);  // not reached: the backend ends the process
}

// The pointers point into the strings' own buffers, so words must outlive them and stay unchanged;
// the trailing null ends the list as argv and envp require.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& w : words) pointers.push_back(w.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

void RunInProcess(const Options& options, const Program& program, int argc, char** argv, char** envp) {
    Run(options, program, argc, argv, envp, false);
}

// Returns the child's exit status, 128 plus the signal number when a signal killed it, or -1 when
// the pipe, fork or wait fails.
int RunInChild(const Options& options, const Program& program, const std::vector<std::string>& args,
               const std::vector<std::string>& env, std::string* errors) {
    int pipeFds[2] = {-1, -1};
    // A pipe is made only when the caller wants the child's stderr.
    if (errors && pipe(pipeFds) != 0) return -1;
    // Flushing before the fork keeps buffered output from being written twice, once by each
    // process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (errors) {
            close(pipeFds[0]);
            dup2(pipeFds[1], STDERR_FILENO);
            close(pipeFds[1]);
        }
        std::vector<std::string> words{"velara"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<std::string> entries(env);
        std::vector<char*> argv = Pointers(words);
        std::vector<char*> envp = Pointers(entries);
        // Run never returns, so the child cannot fall through into the parent's code below.
        Run(options, program, static_cast<int>(words.size()), argv.data(), envp.data(), true);
    }
    if (errors) {
        // The parent closes its write end so that read reports end of file once the child exits.
        // Reading before waitpid keeps a child that writes more than the pipe holds from blocking.
        close(pipeFds[1]);
        errors->clear();
        char buffer[4096];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
            // Any read error, an interrupted read included, stops collecting, and what was read is
            // kept.
            if (n < 0) break;
            errors->append(buffer, static_cast<std::size_t>(n));
        }
        close(pipeFds[0]);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // A signal is reported as 128 plus its number, as shells do.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace headless
