// velara-snap from start to PNG written: the whole process (start-up, the
// bundled catalogue loaded, one Horizon frame, the PNG) as a user runs it,
// with the default brightness cutoffs and with every object drawn (cutoffs
// 7, 7, 7). Goal: under 100 ms. Also the printout renderer on the dump of a
// full white 640x480 screen (the most strikes a printout can have).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/printout.h"

namespace {

namespace fs = std::filesystem;

fs::path DataDirectory() {
    if (const char* env = std::getenv("VELARA"); env != nullptr && *env != '\0') return env;
    return fs::path(VELARA_SOURCE_DIR) / "data";
}

// velara-snap of the same build: app/ beside bench/.
fs::path SnapTool() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "velara-snap"; }

bool RunSnap(const std::vector<std::string>& words) {
    const std::string tool = SnapTool().string();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        execv(tool.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_SnapHorizonToPng(benchmark::State& state) {
    const fs::path png = fs::temp_directory_path() / "bench_snap_horizon.png";
    std::vector<std::string> words = {"horizon",   "--at", "1990-01-01T18:00", "--utc",
                                      "--data",    DataDirectory().string(), "-o", png.string()};
    if (state.range(0)) words.insert(words.end(), {"--stars", "7,7,7"});
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!RunSnap(words)) {
            state.SkipWithError("velara-snap failed (is it built, and the data in place?)");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    fs::remove(png);
}
BENCHMARK(BM_SnapHorizonToPng)->ArgName("all_objects")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The dump of a 640x480 screen lit white everywhere: 80 bands of three level
// lines, 960 columns each.
std::vector<std::uint8_t> WhiteScreenDump() {
    std::vector<std::uint8_t> bytes{0x02};
    for (int band = 0; band < 80; ++band) {
        for (int level = 0; level < 3; ++level) {
            bytes.insert(bytes.end(), {0x1B, 'L', 0xC0, 0x03});
            bytes.insert(bytes.end(), 960, 0xFF);
            bytes.insert(bytes.end(), {0x0D, 0x1B, '3', static_cast<std::uint8_t>(level < 2 ? 2 : 20), 0x0A, 0x0D});
        }
    }
    bytes.push_back(0x0C);
    return bytes;
}

void BM_RenderPrinterPage(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = WhiteScreenDump();
    for (auto _ : state) {
        std::vector<PrinterPage> pages = RenderPrinterPages(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(pages.data());
    }
}
BENCHMARK(BM_RenderPrinterPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
