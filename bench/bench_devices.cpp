// Cost of PlotPixel, the per-pixel helper of every display: in a full-colour
// mode and in a folded four-colour mode, with the exclusive-or plot off and on.
#include <benchmark/benchmark.h>

#include "devices/devices.h"
#include "frame/records.h"

namespace {

void Start(ForcedMode mode) {
    startOptions.forcedGraphicsMode = mode;
    StartGraphics(startOptions.forcedGraphicsMode);
}

void PlotSweep(benchmark::State& state, ForcedMode mode, bool xorPlot) {
    Start(mode);
    if (xorPlot) SetXorPlot();
    const int width = screenInfo.maxX + 1;
    const int height = screenInfo.maxY + 1;
    int i = 0;
    for (auto _ : state) {
        PlotPixel(i % width, (i / width) % height, i & 15);
        ++i;
    }
    ClearXorPlot();
    state.SetItemsProcessed(state.iterations());
}

void BM_PlotPixelVga(benchmark::State& state) { PlotSweep(state, ForcedMode::Vga, false); }
void BM_PlotPixelVgaXor(benchmark::State& state) { PlotSweep(state, ForcedMode::Vga, true); }
void BM_PlotPixelCga(benchmark::State& state) { PlotSweep(state, ForcedMode::Cga, false); }
void BM_PlotPixelCgaXor(benchmark::State& state) { PlotSweep(state, ForcedMode::Cga, true); }

BENCHMARK(BM_PlotPixelVga);
BENCHMARK(BM_PlotPixelVgaXor);
BENCHMARK(BM_PlotPixelCga);
BENCHMARK(BM_PlotPixelCgaXor);

}  // namespace

BENCHMARK_MAIN();
