// Cost of showing the emulated screen in the SDL window: one presentation of
// a 640x480 graphics frame (1, 40 or all 480 rows changed) and of the 80x25
// text screen (render the picture,
// upload it, scale it into the window, present), and the cost of a pump that
// finds nothing to do. Runs on $DISPLAY (Xvfb in the test machine), or on
// SDL's dummy video driver when there is no display; the driver is printed
// in the context ("video driver").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

platform::SdlBackend* backend = nullptr;

void PresentGraphicsFrame(benchmark::State& state) {
    platform::OpenGraphics(platform::kVga, platform::kVgaHi);
    for (int y = 0; y < 480; y += 8) {
        platform::SetColour(y / 8 % 16);
        platform::Line(0, y, 639, 479 - y);
    }
    // A changed frame each time, its changed rows spanning the argument's
    // count: the window uploads only those.
    const int lastRow = static_cast<int>(state.range(0)) - 1;
    int frame = 0;
    for (auto _ : state) {
        platform::XorPixel(frame % 640, 0, 1, false);
        if (lastRow > 0) platform::XorPixel(frame % 640, lastRow, 1, false);
        ++frame;
        backend->PresentNow();
    }
    platform::EndGraphics();
}
BENCHMARK(PresentGraphicsFrame)->Arg(1)->Arg(40)->Arg(480)->Unit(benchmark::kMicrosecond);

void PresentTextScreen(benchmark::State& state) {
    platform::SetTextMode();
    for (int row = 1; row <= 24; ++row) {
        platform::SetTextColour(row % 16);
        platform::SetTextBackground(row % 8);
        platform::ConsolePrintf("%2d The quick brown fox jumps over the lazy dog 0123456789 \xC9\xCD\xBB\r\n", row);
    }
    for (auto _ : state) backend->PresentNow();
}
BENCHMARK(PresentTextScreen)->Unit(benchmark::kMicrosecond);

// What the devices' polling pays every so many polls when nothing happens.
void PumpWithNothingDue(benchmark::State& state) {
    platform::SetTextMode();
    backend->PresentNow();
    for (auto _ : state) backend->Pump(false);
}
BENCHMARK(PumpWithNothingDue);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    std::unique_ptr<platform::SdlBackend> owned = platform::OpenSdlBackend(error);
    if (!owned) {
        std::fprintf(stderr, "bench_present: %s\n", error.c_str());
        return 1;
    }
    backend = owned.get();
    platform::InstallBackend(backend);
    benchmark::AddCustomContext("video driver", backend->VideoDriver());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
