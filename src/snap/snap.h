// velara-snap: one display of the program, rendered without a screen. The
// graphics displays come out as a PNG of the picture after the wanted frame,
// the reports as their table in UTF-8 text or as CSV.
//
// The settings start from the program's defaults, then menu.sav of the data
// directory when there is one, then the options; the program's own range
// checks then decide whether they may be shown.
#pragma once

#include <optional>
#include <string>

#include "frame/records.h"
#include "time/civil_time.h"

enum class SnapView { Horizon, Zenith, SkyMap, OrbitTop, OrbitEdge, Sizes, Positions, Distances, RiseSet };

// A calendar instant to the second.
struct SnapInstant {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// What the command line asked for. Unset optionals keep the value of the
// settings.
struct SnapRequest {
    SnapView view = SnapView::Horizon;
    std::optional<SnapInstant> at;      // none: the computer's clock now
    bool utc = false;                   // `at` is UT, not the observer's civil time
    std::optional<double> latitude;     // degrees, positive north
    std::optional<double> longitude;    // degrees, positive west
    std::optional<int> timeZone;        // hours added to local standard time to get UT
    std::optional<DstRule> dst;         // none: the U.S. rule, as the program
    ForcedMode mode = ForcedMode::None; // none: the detected VGA
    std::optional<double> viewAzimuth;  // Horizon view direction, degrees
    std::optional<double> zenithAngle;  // Zenith view angle, degrees
    std::optional<double> mapCentreRa;  // Sky Map centre, hours
    std::optional<double> mapCentreDec; // degrees
    std::optional<double> mapWidth;     // hours
    std::optional<int> trailFrames;     // trails on, the picture after this many frames
    std::optional<int> updateMode;      // 0..8
    std::optional<int> updateRate;
    bool outline = false;               // constellation figures over a sky display
    std::optional<double> cutoffs[3];   // star brightness cutoffs (magnitudes)
    std::string dataDir;                // empty: VELARA, else the current directory
    std::optional<bool> precise;        // --model; none: VELARA_MODEL, else classic
    bool csv = false;
    std::string output;                 // empty: VIEW.png, or the standard output for reports
    int sizeA = -1, sizeB = -1;         // size comparison objects 0..28 (-1: the settings')
};

constexpr int kSnapOk = 0;
constexpr int kSnapFailed = 1;      // a file could not be read or written, the display failed
constexpr int kSnapBadArguments = 2;

// Reads the words after the program name. Returns kSnapOk with the request
// filled; kSnapBadArguments with a one-line message in `error`; or -1 when
// the words ask for the usage text (--help).
int ParseSnapArguments(int argc, const char* const argv[], SnapRequest& request, std::string& error);

// The usage text.
const char* SnapUsage();

// Runs the display of the request on a screen of its own and writes the
// result. Messages go to the error stream, one line each, prefixed with
// "velara-snap: ". Returns kSnapOk, kSnapFailed or kSnapBadArguments (bad
// settings). Runs once per process: the program's records and catalogues are
// process-wide.
int RunSnap(const SnapRequest& request);
