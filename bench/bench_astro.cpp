// The astronomy engine for one instant: the Sun, the Moon and eight planets
// taken from ecliptic to equatorial to horizontal coordinates; and one full
// pass of each text report on the emulated console.
#include <benchmark/benchmark.h>

#include "astro/astro.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "reports/reports.h"
#include "time/calendar.h"

namespace {

constexpr double kLatitude = 45.05, kLongitude = 93.21;

void BM_SkyPositionsOfOneInstant(benchmark::State& state)
{
    const DayNumber day = ToDayNumber(1, 1, 1990, 18, 0, 0);
    const double ut = 18.0;
    for (auto _ : state) {
        double sum = 0.0;
        for (BodyId body = kSun; body <= kMoon; ++body) {
            if (body == kEarth) continue;
            double lambda, beta, phase, height;
            if (body == kSun) {
                SunPosition(day, lambda, beta);
            } else if (body == kMoon) {
                MoonPosition(day, lambda, beta, phase);
            } else {
                PlanetGeocentric(day, body, lambda, beta, phase, height);
            }
            double ra, dec, altitude, azimuth;
            EclipticToEquatorial(lambda, beta, ra, dec);
            EquatorialToHorizontal(ra, dec, kLatitude, kLongitude, day, ut, altitude, azimuth);
            sum += altitude + azimuth;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SkyPositionsOfOneInstant);

// Each report waits for a key after its pass: this backend answers Esc.
class EscBackend : public platform::Backend {
public:
    void Pump(bool blocking) override
    {
        if (blocking) platform::PushKey(27);
    }
    void FrameTick() override {}
    void ModeChanged() override {}
    platform::WallClock Now() override { return {1990, 1, 1, 12, 0, 0}; }
    std::int64_t MonotonicMs() override { return 0; }
    void Sleep(int) override {}
    void Tone(int) override {}
    int RunShell() override { return 0; }
    void Finish(int) override {}
};

const int kAllBodies[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

template <typename Pass>
void RunReportPasses(benchmark::State& state, Pass pass)
{
    EscBackend backend;
    platform::InstallBackend(&backend);
    platform::SetTextMode();
    for (auto _ : state) pass();
    platform::InstallBackend(nullptr);
}

void BM_PositionsReportPass(benchmark::State& state)
{
    RunReportPasses(state, [] {
        PositionsReport(kAllBodies, 1, 1, 1990, 18, 0, 0, 6, 1, 1, kLatitude, kLongitude);
    });
}
BENCHMARK(BM_PositionsReportPass);

void BM_DistancesReportPass(benchmark::State& state)
{
    RunReportPasses(state, [] { DistancesReport(kAllBodies, 1, 1, 1990, 18, 0, 0, 6, 1, 1); });
}
BENCHMARK(BM_DistancesReportPass);

void BM_RiseSetReportPass(benchmark::State& state)
{
    RunReportPasses(state, [] {
        RiseSetReport(kAllBodies, 1, 1, 1990, 18, 0, 0, 6, 1, 1, kLatitude, kLongitude);
    });
}
BENCHMARK(BM_RiseSetReportPass);

}  // namespace

BENCHMARK_MAIN();
