// The astronomy engine for one instant: the Sun, the Moon and eight planets
// taken from ecliptic to equatorial to horizontal coordinates; and one full
// pass of each text report on the emulated console.
#include <benchmark/benchmark.h>

#include "astro/astro.h"
#include "astro/body_place.h"
#include "astro/precise_places.h"
#include "astro/precise_series.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "reports/reports.h"
#include "stand_in/stand_in_backend.h"
#include "time/calendar.h"

namespace {

const Observer kObserver{93.21, 45.05, 6, DstRule::Us};
const SimClock kClock{UtInstant{1990, 1, 1, 18, 0, 0}, kUpdateSeconds, 1, EphemerisModel::Classic};

void BM_SkyPositionsOfOneInstant(benchmark::State& state)
{
    const SkyInstant when = MakeSkyInstant(kClock.at, kObserver, kClock.model);
    for (auto _ : state) {
        double sum = 0.0;
        for (BodyId body = kSun; body <= kMoon; ++body) {
            if (body == kEarth) continue;
            const BodyPlace place = PlaceOfBody(body, when, kObserver);
            double altitude, azimuth;
            EquatorialToHorizontal(place.rightAscension, place.declination, kObserver, when.day,
                                   when.utHours, altitude, azimuth);
            sum += altitude + azimuth;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SkyPositionsOfOneInstant);

// The same in the precise model: the instant's context (precession-nutation,
// the Earth, sidereal time), then each body's apparent topocentric place.
void BM_PreciseSkyPositionsOfOneInstant(benchmark::State& state)
{
    static PreciseSeries series;
    if (series.terms.empty() &&
        LoadPreciseSeries(VELARA_SOURCE_DIR "/data/ephemeris", series) != kSeriesOk) {
        state.SkipWithError("data/ephemeris cannot be loaded");
        return;
    }
    const DayNumber day = ToDayNumber(1, 1, 1990, 18, 0, 0);
    for (auto _ : state) {
        const PreciseSky sky = MakePreciseSky(series, day, kObserver);
        double sum = 0.0;
        for (BodyId body = kSun; body <= kMoon; ++body) {
            if (body == kEarth) continue;
            PrecisePlace place;
            PrecisePlaceOfBody(series, sky, body, place);
            double altitude, azimuth;
            PreciseHorizontal(sky, place.rightAscension, place.declination, altitude, azimuth);
            sum += altitude + azimuth;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PreciseSkyPositionsOfOneInstant);

// One catalogue object brought from 1980.0 to its place of date, against the
// classic horizontal transform of the same object.
void BM_PreciseStarPlace(benchmark::State& state)
{
    PreciseSky sky;
    const DayNumber day = ToDayNumber(1, 1, 2026, 18, 0, 0);
    static PreciseSeries series;
    if (series.terms.empty()) LoadPreciseSeries(VELARA_SOURCE_DIR "/data/ephemeris", series);
    sky = MakePreciseSky(series, day, kObserver);
    double p[3];
    StarVector1980(6.75, -16.7, p);
    for (auto _ : state) {
        double ra, dec;
        PreciseStarPlaceOfVector(sky, p, ra, dec);
        benchmark::DoNotOptimize(ra + dec);
    }
}
BENCHMARK(BM_PreciseStarPlace);

void BM_ClassicStarHorizontal(benchmark::State& state)
{
    const DayNumber day = ToDayNumber(1, 1, 2026, 18, 0, 0);
    for (auto _ : state) {
        double altitude, azimuth;
        EquatorialToHorizontal(6.75, -16.7, kObserver, day, 18.0, altitude, azimuth);
        benchmark::DoNotOptimize(altitude + azimuth);
    }
}
BENCHMARK(BM_ClassicStarHorizontal);


const int kAllBodies[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

template <typename Pass>
void RunReportPasses(benchmark::State& state, Pass pass)
{
    // Each report waits for a key after its pass: Esc answers.
    stand_in::Backend backend;
    backend.wallClock = {1990, 1, 1, 12, 0, 0};
    backend.sleepsMoveTheClock = false;
    backend.onPump = [](bool blocking) {
        if (blocking) platform::PushKey(27);
    };
    platform::SetTextMode();
    for (auto _ : state) pass();
    platform::InstallBackend(nullptr);
}

void BM_PositionsReportPass(benchmark::State& state)
{
    RunReportPasses(state, [] { PositionsReport(kAllBodies, kObserver, kClock); });
}
BENCHMARK(BM_PositionsReportPass);

void BM_DistancesReportPass(benchmark::State& state)
{
    RunReportPasses(state, [] { DistancesReport(kAllBodies, kObserver, kClock); });
}
BENCHMARK(BM_DistancesReportPass);

void BM_RiseSetReportPass(benchmark::State& state)
{
    RunReportPasses(state, [] { RiseSetReport(kAllBodies, kObserver, kClock); });
}
BENCHMARK(BM_RiseSetReportPass);

}  // namespace

BENCHMARK_MAIN();
