#include "astro/precise_model.h"

namespace {

PreciseSeries loadedSeries;
bool loaded = false;

struct SkyCache {
    bool valid = false;
    DayNumber day = 0.0;
    double latitude = 0.0, longitude = 0.0;
    PreciseSky sky;
};
SkyCache skyCache;

}  // namespace

int LoadPreciseModel(const std::string& path) {
    const int status = LoadPreciseSeries(path.c_str(), loadedSeries);
    loaded = status == kSeriesOk;
    skyCache.valid = false;
    return status;
}

const PreciseSeries* PreciseModelSeries() { return loaded ? &loadedSeries : nullptr; }

const PreciseSky& PreciseSkyFor(DayNumber day, double latitude, double longitude) {
    if (!skyCache.valid || skyCache.day != day || skyCache.latitude != latitude ||
        skyCache.longitude != longitude) {
        skyCache.sky = MakePreciseSky(loadedSeries, day, latitude, longitude);
        skyCache.day = day;
        skyCache.latitude = latitude;
        skyCache.longitude = longitude;
        skyCache.valid = true;
    }
    return skyCache.sky;
}

const char* PreciseSeriesStatusText(int status) {
    switch (status) {
        case kSeriesOk: return "loaded";
        case kSeriesUnreadable: return "cannot be read";
        case kSeriesBadHeader: return "is not an ephemeris file";
        case kSeriesTruncated: return "is cut short";
        case kSeriesBadValue: return "holds a damaged value";
        case kSeriesTrailing: return "has bytes after its end";
        default: return "cannot be used";
    }
}
