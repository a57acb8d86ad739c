// The context of a display as plain records: who observes (Observer), which
// instant (UtInstant, SimClock, SkyInstant), how the view is set
// (ViewSettings) and what was loaded (Catalogues). Displays, reports and the
// astronomy engine receive these instead of long lists of loose scalars or
// the program-wide records.
#pragma once

#include "time/calendar.h"
#include "time/clock_step.h"

// Daylight-saving rules of the civil calendar (time/civil_time.h).
enum class DstRule { None, Us, European, Australian };

struct StarRecord;   // astro/star_record.h
struct CometRecord;  // astro/comet_record.h

constexpr int kBodySlots = 11;  // 0 Sun .. 9 Pluto, 10 Moon

// Where the observer stands and how the local clock relates to UT.
struct Observer {
    double longitude = 93.21;   // degrees, positive west
    double latitude = 45.05;    // degrees, positive north, strictly inside +-90
    int timeZone = 6;           // hours added to local standard time to get UT
    DstRule dst = DstRule::Us;  // daylight-saving rule of the civil calendar
};

// A UT calendar instant to the second.
struct UtInstant {
    int year = 1990;   // with century
    int month = 1;     // 1..12
    int day = 1;       // 1..31
    int hour = 0;      // 0..23, UT
    int minute = 0;    // 0..59
    int second = 0;    // 0..59
};

// Which ephemeris gives the places of the Sun, the Moon, the planets and the
// comets (astro/body_place.h). Classic is the program's own model of mean
// elements of 1980 January 0.0.
enum class EphemerisModel { Classic, Precise };

// The simulated clock: its instant, how it advances each frame or pass, and
// the ephemeris its instants are read with.
struct SimClock {
    UtInstant at;                          // UT
    UpdateMode mode = kUpdateSystemClock;  // 0..8, see clock_step.h
    UpdateRate rate = 1;                   // step multiplier, -60..60
    EphemerisModel model = EphemerisModel::Classic;  // chosen at start-up
};

// One instant as the astronomy engine uses it, computed once per frame.
struct SkyInstant {
    DayNumber day = 0.0;            // days since 1980 January 0.0 UT
    double utHours = 0.0;           // UT time of day (hours)
    double localSidereal = 0.0;     // local sidereal time of the observer (hours)
    EphemerisModel model = EphemerisModel::Classic;  // ephemeris of the body places
};

// Sky Map edges.
struct MapEdges {
    double leftRa = 0.0;     // right ascension of the left screen edge (hours)
    double rightRa = 0.0;    // right ascension of the right screen edge (hours)
    double topDec = 0.0;     // declination of the top edge (degrees)
    double bottomDec = 0.0;  // declination of the bottom edge (degrees)
};

// How a sky display is set. The fields a display may change (view
// direction, map edges) travel back to the caller through a reference.
struct ViewSettings {
    double viewAzimuth = 180.0;     // Horizon view direction, degrees from north through east
    double zenithViewAngle = 45.0;  // Zenith display: lowest altitude shown (degrees)
    MapEdges map;                   // Sky Map edges
    int trails = 0;                 // 1: leave each object's earlier places drawn
    int enlarged = 0;               // 1: stars drawn one size larger
    int showBody[kBodySlots] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // 1: body drawn
    int showComets = 1;             // 1: comets drawn and searched
    int showStars = 1;              // 1: catalogue objects drawn
    double magnitudeCutoff = 4.2;   // catalogue objects fainter than this are not drawn
};

// The loaded catalogues.
struct Catalogues {
    StarRecord* stars = nullptr;    // sentinel head of the star list (first object: stars->next)
    CometRecord* comets = nullptr;  // first comet, or null
};

// The UT day number and time of day of an instant.
inline DayNumber DayNumberOf(const UtInstant& at) {
    return ToDayNumber(at.month, at.day, at.year, at.hour, at.minute, at.second);
}
inline double UtHoursOf(const UtInstant& at) {
    return DecimalHours(at.hour, at.minute, at.second);
}
