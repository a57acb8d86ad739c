#include "catalog/comet_file.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/console.h"
#include "platform/system.h"

CometRecord* cometList = nullptr;
int cometCount = 0;

namespace {

// The reader's formats; the type character is skipped by %*c. The name takes
// at most the 21 characters the record holds.
constexpr const char* kPeriodicFormat = "%*c %lf %lf %lf %lf %lf %lf %lf %21s";
constexpr const char* kParabolicFormat = "%*c %lf %lf %lf %lf %lf %21s";

// A perihelion time further out than this (in years) has no calendar year.
constexpr double kPerihelionTimeLimit = 1e6;

// Whether the solvers can place the comet at any instant: every element
// finite, and an orbit that exists (a periodic comet's eccentricity of 1 or
// more is left to the loader, which ends the program on it).
bool SolvableOrbit(const CometRecord& c) {
    const double values[] = {c.perihelionTime, c.perihelionLongitude, c.ascendingNode,
                             c.period,         c.semiMajorAxis,       c.eccentricity,
                             c.inclination,    c.perihelionDistance};
    for (double v : values)
        if (!std::isfinite(v)) return false;
    if (!(std::fabs(c.perihelionTime) < kPerihelionTimeLimit)) return false;
    if (c.kind == kPeriodicComet) return c.period > 0.0 && c.semiMajorAxis > 0.0 && c.eccentricity >= 0.0;
    return c.perihelionDistance > 0.0;
}

}  // namespace

int ParseCometLine(const char* line, CometRecord& record) {
    if (line[0] == '*' || std::strlen(line) < 5) return 0;
    // Fields are read into a local record first, so a line that lacks some
    // leaves the caller's record untouched.
    char name[sizeof(CometRecord::name)] = {};
    CometRecord parsed;
    if (std::toupper(static_cast<unsigned char>(line[0])) == 'P') {
        if (std::sscanf(line, kPeriodicFormat, &parsed.perihelionTime, &parsed.perihelionLongitude,
                        &parsed.ascendingNode, &parsed.period, &parsed.semiMajorAxis,
                        &parsed.eccentricity, &parsed.inclination, name) != 8)
            return 0;
        parsed.kind = kPeriodicComet;
        parsed.perihelionDistance = 0.0;
    } else {
        double argumentOfPerihelion = 0.0;
        if (std::sscanf(line, kParabolicFormat, &parsed.perihelionTime, &parsed.perihelionDistance,
                        &argumentOfPerihelion, &parsed.ascendingNode, &parsed.inclination, name) != 6)
            return 0;
        parsed.kind = kParabolicComet;
        parsed.perihelionLongitude = argumentOfPerihelion + parsed.ascendingNode;
        parsed.period = 0.0;
        parsed.semiMajorAxis = 0.0;
        parsed.eccentricity = 0.0;
    }
    if (!SolvableOrbit(parsed)) return 0;
    std::memcpy(parsed.name, name, sizeof parsed.name);
    parsed.screenX = -1;
    parsed.screenY = -1;
    parsed.next = nullptr;
    record = parsed;
    return 1;
}

CometRecord* LoadCometFile(const char* path) {
    cometCount = 0;
    cometList = nullptr;
    std::FILE* file = std::fopen(path, "r");
    if (!file) return nullptr;
    CometRecord* last = nullptr;
    char line[kCometLineSize];
    while (std::fgets(line, sizeof line, file)) {
        CometRecord parsed;
        if (!ParseCometLine(line, parsed)) continue;
        CometRecord* record = new (std::nothrow) CometRecord(parsed);
        if (!record) break;  // keep what was loaded
        (last ? last->next : cometList) = record;
        last = record;
        ++cometCount;
        if (record->eccentricity >= 1.0) {
            platform::StdoutWrite(line);
            platform::StdoutWrite("Eccentricity must be less 1.0\n");
            std::fclose(file);
            platform::ExitProcess(-1);
        }
    }
    std::fclose(file);
    return cometList;
}

void FreeCometList(CometRecord* first) {
    while (first) {
        CometRecord* next = first->next;
        delete first;
        first = next;
    }
}
