// Cost of a key poll, and of the input-pending check every sky display
// makes before each star, with nothing pending. The backend is asked only every so many polls; the
// counter reports how often.
#include <benchmark/benchmark.h>

#include "platform/keyboard.h"
#include "stand_in/stand_in_backend.h"

namespace {

void BM_KeyWaitingNothingPending(benchmark::State& state) {
    stand_in::Backend backend;
    backend.sleepsMoveTheClock = false;
    platform::DiscardKeys();
    for (auto _ : state) benchmark::DoNotOptimize(platform::KeyInQueue());
    state.counters["backend_calls_per_poll"] =
        benchmark::Counter(static_cast<double>(backend.pumps + backend.blockingPumps) /
                           static_cast<double>(state.iterations()));
    platform::InstallBackend(nullptr);
}
BENCHMARK(BM_KeyWaitingNothingPending);

// The single check a sky display makes before each star.
void BM_InputPendingNothingPending(benchmark::State& state) {
    stand_in::Backend backend;
    backend.sleepsMoveTheClock = false;
    platform::DiscardKeys();
    for (auto _ : state) benchmark::DoNotOptimize(platform::InputPending());
    state.counters["backend_calls_per_poll"] =
        benchmark::Counter(static_cast<double>(backend.pumps + backend.blockingPumps) /
                           static_cast<double>(state.iterations()));
    platform::InstallBackend(nullptr);
}
BENCHMARK(BM_InputPendingNothingPending);

void BM_KeyWaitingKeyPending(benchmark::State& state) {
    stand_in::Backend backend;
    backend.sleepsMoveTheClock = false;
    platform::DiscardKeys();
    platform::PushKey('a');
    for (auto _ : state) benchmark::DoNotOptimize(platform::KeyInQueue());
    platform::DiscardKeys();
    platform::InstallBackend(nullptr);
}
BENCHMARK(BM_KeyWaitingKeyPending);

}  // namespace

BENCHMARK_MAIN();
