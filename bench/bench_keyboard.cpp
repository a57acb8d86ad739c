// Cost of a key poll, and of the input-pending check every sky display
// makes before each star, with nothing pending. The backend is asked only every so many polls; the
// counter reports how often.
#include <benchmark/benchmark.h>

#include "platform/backend.h"
#include "platform/keyboard.h"

namespace {

class CountingBackend final : public platform::Backend {
public:
    long pumps = 0;
    void Pump(bool) override { ++pumps; }
    void FrameTick() override {}
    void ModeChanged() override {}
    platform::WallClock Now() override { return {}; }
    std::int64_t MonotonicMs() override { return 0; }
    void Sleep(int) override {}
    void Tone(int) override {}
    int RunShell() override { return 0; }
    void Finish(int) override {}
};

void BM_KeyWaitingNothingPending(benchmark::State& state) {
    CountingBackend backend;
    platform::InstallBackend(&backend);
    platform::DiscardKeys();
    for (auto _ : state) benchmark::DoNotOptimize(platform::KeyInQueue());
    state.counters["backend_calls_per_poll"] =
        benchmark::Counter(static_cast<double>(backend.pumps) / static_cast<double>(state.iterations()));
    platform::InstallBackend(nullptr);
}
BENCHMARK(BM_KeyWaitingNothingPending);

// The single check a sky display makes before each star.
void BM_InputPendingNothingPending(benchmark::State& state) {
    CountingBackend backend;
    platform::InstallBackend(&backend);
    platform::DiscardKeys();
    for (auto _ : state) benchmark::DoNotOptimize(platform::InputPending());
    state.counters["backend_calls_per_poll"] =
        benchmark::Counter(static_cast<double>(backend.pumps) / static_cast<double>(state.iterations()));
    platform::InstallBackend(nullptr);
}
BENCHMARK(BM_InputPendingNothingPending);

void BM_KeyWaitingKeyPending(benchmark::State& state) {
    CountingBackend backend;
    platform::InstallBackend(&backend);
    platform::DiscardKeys();
    platform::PushKey('a');
    for (auto _ : state) benchmark::DoNotOptimize(platform::KeyInQueue());
    platform::DiscardKeys();
    platform::InstallBackend(nullptr);
}
BENCHMARK(BM_KeyWaitingKeyPending);

}  // namespace

BENCHMARK_MAIN();
