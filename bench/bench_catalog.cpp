// One pass of the name search over the bundled star file: every record read
// in file order, its name matched against a pattern that fits none, with the
// key check the search makes before each record. Goal: under 1 ms.
// per_record_open reads each record with its own open, seek and close (the
// single-record read the information panel uses); one_open reads the file
// through one reader.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "catalog/comet_file.h"
#include "catalog/name_pattern.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/keyboard.h"
#include "stand_in/stand_in_backend.h"

namespace {

std::filesystem::path DataDirectory() {
    if (const char* env = std::getenv("VELARA"); env != nullptr && *env != '\0') return env;
    return std::filesystem::path(VELARA_SOURCE_DIR) / "data";
}

// Loads the bundled catalogues once, so that the star file is the one in use.
int BundledRecords() {
    static const int count = [] {
        static stand_in::Backend backend;
        backend.wallClock = platform::WallClock{1990, 1, 1, 12, 0, 0};
        backend.sleepsMoveTheClock = false;
        backend.shellStatus = -1;
        startOptions.forcedGraphicsMode = ForcedMode::Vga;
        StartGraphics(startOptions.forcedGraphicsMode);
        const std::filesystem::path dir = DataDirectory();
        int stars = 0;
        LoadCatalogues((dir / "cometfil").string().c_str(), (dir / "starfile").string().c_str(), stars, 1,
                       kNoMagnitudeLimit, kMaxStarFileRecords);
        return stars;
    }();
    return count;
}

constexpr const char* kPattern = "zz*q?";

void BM_NameSearchPass(benchmark::State& state) {
    const bool oneOpen = state.range(0) != 0;
    state.counters["records"] = BundledRecords();
    StarFileRecord record;
    for (auto _ : state) {
        int matches = 0, read = 0;
        if (oneOpen) {
            StarFileReader reader;
            OpenStarFileReader(reader);
            while (ReadNextStarFileRecord(reader, record) == 0) {
                if (platform::KeyInQueue()) break;
                matches += MatchPattern(record.name, kPattern);
                ++read;
            }
        } else {
            for (int n = 0; ReadStarFileRecord(n, record) == 0; ++n) {
                if (platform::KeyInQueue()) break;
                matches += MatchPattern(record.name, kPattern);
                ++read;
            }
        }
        benchmark::DoNotOptimize(matches);
        if (read == 0) {
            state.SkipWithError("no star file records (is the data in place?)");
            break;
        }
    }
}
BENCHMARK(BM_NameSearchPass)->ArgName("one_open")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
