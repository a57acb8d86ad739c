// Fuzzes the precise model's series decoder, then evaluates what it accepted:
// a refused input leaves the record empty; an accepted one has every series
// inside its term list and evaluates without touching memory outside it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "astro/precise_series.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PreciseSeries s;
    if (DecodePreciseSeries(data, size, s) != kSeriesOk) {
        Check(s.terms.empty() && s.moonLongitude.empty() && s.pluto.empty());
        return 0;
    }
    for (int p = 0; p < kVsopPlanets; ++p)
        for (int c = 0; c < kVsopCoordinates; ++c)
            for (int k = 0; k < kVsopPowers; ++k)
                Check(std::size_t(s.first[p][c][k]) + s.count[p][c][k] <= s.terms.size());
    Check(s.pluto.size() == std::size_t(s.plutoSegments) * 3 * s.plutoCoefficients);
    double xyz[3];
    for (int planet = 0; planet <= kVsopPlanets; ++planet) {
        PlanetEclipticJ2000(s, planet, 2451545.0, xyz);
        PlanetEclipticJ2000(s, planet, s.plutoStart - 1.0, xyz);
    }
    MoonEclipticOfDate(s, 2451545.0, xyz);
    return 0;
}
