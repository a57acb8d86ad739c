// Costs of the adapter's hot operations and of presenting a frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/adapter.h"
#include "platform/picture.h"

namespace {

using namespace platform;

// Each benchmark reopens 640x480 graphics, so its result does not depend on what an earlier one
// left on the screen.
void OpenVga() { OpenGraphics(kVga, kVgaHi); }

void BM_PutPixel(benchmark::State& state) {
    OpenVga();
    int i = 0;
    for (auto _ : state) {
        // `i` walks the screen row by row and wraps after 307200 pixels, while the colour cycles
        // through 0 to 15.
        PutPixel(i % 640, (i / 640) % 480, i & 15);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PutPixel);

void BM_Line(benchmark::State& state) {
    OpenVga();
    SetColour(14);
    int i = 0;
    for (auto _ : state) {
        // Each line goes from (x,0) to (639-x,479), so every one crosses the screen's centre.
        Line(i % 640, 0, 639 - i % 640, 479);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Line);

void BM_OutTextTriplex(benchmark::State& state) {
    OpenVga();
    SetTextStyle(kTriplexFont, kHorizDir, 0);
    // range(0) is 7 or 28, as registered below, and is used as the numerator for both axes over 8.
    SetUserCharSize(static_cast<int>(state.range(0)), 8, static_cast<int>(state.range(0)), 8);
    SetTextJustify(kCentreText, kTopText);
    SetColour(3);
    for (auto _ : state) OutTextXY(320, 5, "Version 14.11");  // redrawn in place
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutTextTriplex)->Arg(7)->Arg(28);

void BM_RenderPictureVga(benchmark::State& state) {
    OpenVga();
    // Lines every third row fill the screen, so the picture rendered is not blank.
    for (int y = 0; y < 480; y += 3) {
        SetColour(y & 15);
        Line(0, y, 639, 479 - y);
    }
    std::vector<std::uint32_t> xrgb;
    int width = 0, height = 0;
    for (auto _ : state) {
        RenderPicture(xrgb, width, height, true);
        benchmark::DoNotOptimize(xrgb.data());
    }
    // Four bytes per 32-bit pixel on a 640x480 frame.
    state.SetBytesProcessed(state.iterations() * 640 * 480 * 4);
}
BENCHMARK(BM_RenderPictureVga);

void BM_RenderPictureText(benchmark::State& state) {
    // Leaving graphics puts the text screen in place; its byte count assumes a 640x400 picture.
    EndGraphics();
    std::vector<std::uint32_t> xrgb;
    int width = 0, height = 0;
    for (auto _ : state) {
        RenderPicture(xrgb, width, height, true);
        benchmark::DoNotOptimize(xrgb.data());
    }
    state.SetBytesProcessed(state.iterations() * 640 * 400 * 4);
}
BENCHMARK(BM_RenderPictureText);

}  // namespace

BENCHMARK_MAIN();
