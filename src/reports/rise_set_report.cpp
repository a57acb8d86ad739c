// Display 8: phase, magnitude, rising and setting in civil time, up now, time up.
#include "astro/angles.h"
#include "astro/body_place.h"
#include "astro/precise_model.h"
#include "astro/rise_set.h"
#include "platform/console.h"
#include "reports/report_header.h"
#include "reports/reports.h"
#include "time/civil_time.h"
#include "time/format.h"
#include "reports/console_text.h"

namespace {

constexpr char kUpArrow = '\x18';
constexpr double kSunRadiusHours = 1.0 / 30.0;  // two minutes for the Sun's disc

// The civil date of the report's instant and what the rows derive from it.
struct CivilDay {
    int month, day, year;
    double zoneOffset;   // Z: civil time = UT - Z, modulo 24; in (0, 24]
    DayNumber noon;      // the civil date at 12:00, as a day number
    double now;          // civil time of the instant (hours)
};

CivilDay CivilDayOf(const UtInstant& at, const Observer& observer)
{
    CivilDay c{};
    CivilHour civil;
    c.now = UtToCivil(at, observer, civil);
    c.month = civil.month;
    c.day = civil.day;
    c.year = civil.year;
    c.zoneOffset = ReduceModulo(
        observer.timeZone - IsDaylightTimeFor(observer.dst, c.month, c.day, c.year) + 24.0, 24.0);
    c.noon = ToDayNumber(c.month, c.day, c.year, 12, 0, 0);
    return c;
}

// Rising or setting refined once: the body's position at the UT hour of the
// first estimate, then the event again for that hour. The Moon moves fast
// enough that its position is taken on the next day when the event falls
// there; the others use the civil date. Returns the refined (rise, set).
void RefineEvent(BodyId body, const CivilDay& civil, double estimate, const Observer& observer,
                 EphemerisModel model, BodyPlace& place, double& rise, double& set)
{
    const int eventDay = civil.day + (estimate < civil.zoneOffset ? 1 : 0);
    const int eventHour = static_cast<int>(estimate);
    const DayNumber at = ToDayNumber(civil.month, eventDay, civil.year, eventHour, 0, 0);
    const DayNumber positionAt =
        body == kMoon ? at : ToDayNumber(civil.month, civil.day, civil.year, eventHour, 0, 0);
    place = PlaceOfBody(body, MakeSkyInstant(positionAt, eventHour, observer, model), observer);
    RiseSetTimes(place.rightAscension, place.declination, observer, at, rise, set);
}

// Up now and for how long, from rising r and setting s (civil hours).
void FinishRow(double r, double s, double now, RiseSetRow& row)
{
    row.rise = r;
    row.set = s;
    if (s > r) {
        row.up = r < now && now < s;
    } else if (r > s) {
        row.up = now > r || now < s;
    }
    row.total = s > r ? s - r : 24.0 - r + s;
}

// The precise model: the first rising and setting of the civil day, found by
// search on its places (the standard altitudes include the Sun's and the
// Moon's discs); an event the day lacks is taken from the next day.
bool PreciseRiseSetRow(BodyId body, const CivilDay& civil, const Observer& observer,
                       RiseSetRow& row)
{
    const double offset =
        observer.timeZone - IsDaylightTimeFor(observer.dst, civil.month, civil.day, civil.year);
    const DayNumber start = ToDayNumber(civil.month, civil.day, civil.year, 0, 0, 0) + offset / 24.0;
    PreciseRiseSet today, tomorrow;
    if (!PreciseRiseSetOfBody(body, start, observer, today))
        return false;
    if (!today.hasRise && !today.hasSet) {
        row.always = today.alwaysUp ? 1 : -1;
        if (today.alwaysUp) {
            row.up = 1;
            row.total = 24.0;
        }
        return true;
    }
    if (!today.hasRise || !today.hasSet)
        PreciseRiseSetOfBody(body, start + 1.0, observer, tomorrow);
    const double r = today.hasRise ? today.rise : tomorrow.rise;
    const double s = today.hasSet ? today.set : tomorrow.set;
    FinishRow(r, s, civil.now, row);
    return true;
}

// The numbers of a row: the position at the instant, rising and setting
// each refined once, whether up now and for how long.
RiseSetRow ComputeRiseSetRow(BodyId body, const SkyInstant& when, const CivilDay& civil,
                             const Observer& observer)
{
    RiseSetRow row;
    BodyPlace place = PlaceOfBody(body, when, observer);
    row.phase = place.phase;
    row.magnitude = MagnitudeOfBody(body, when);
    if (when.model == EphemerisModel::Precise && PreciseRiseSetRow(body, civil, observer, row))
        return row;

    double rise, set;
    RiseSetTimes(place.rightAscension, place.declination, observer, civil.noon, rise, set);
    RefineEvent(body, civil, rise, observer, when.model, place, rise, set);
    if (rise < -99.0) {
        row.always = -1;
        return row;
    }
    if (rise > 99.0) {
        row.always = 1;
        row.up = 1;
        row.total = 24.0;
        return row;
    }
    double r = rise - civil.zoneOffset;
    if (body == kSun) r -= kSunRadiusHours;
    r = ReduceModulo(r + 24.0, 24.0);

    // Setting: from the noon estimate again, with the position of the rising.
    RiseSetTimes(place.rightAscension, place.declination, observer, civil.noon, rise, set);
    RefineEvent(body, civil, set, observer, when.model, place, rise, set);
    double s = set - civil.zoneOffset;
    if (body == kSun) s += kSunRadiusHours;
    s = ReduceModulo(s + 2400.0, 24.0);

    FinishRow(r, s, civil.now, row);
    return row;
}

void WriteRiseSetRow(BodyId body, const SkyInstant& when, const CivilDay& civil,
                     const Observer& observer)
{
    const RiseSetRow row = ComputeRiseSetRow(body, when, civil, observer);
    PrintBodyShortName(body);
    platform::ConsoleWrite("        ");
    if (body == kSun) {
        platform::ConsolePrintf("180.0%c", kDegreeSign);
    } else {
        platform::ConsolePrintf("%5.1lf%c", row.phase, kDegreeSign);
    }
    platform::ConsolePrintf("  %5.1lf", row.magnitude);
    if (row.always < 0) {
        platform::ConsoleWrite("      Never Rises              ");
        PrintClockTime(0.0);
        platform::ConsoleWrite("\n\r");
        return;
    }
    if (row.always > 0) {
        platform::ConsolePrintf("       Never Sets      %c       ", kUpArrow);
        PrintClockTime(24.0);
        platform::ConsoleWrite("\n\r");
        return;
    }
    platform::ConsoleWrite("     ");
    PrintClockTime(row.rise);
    platform::ConsoleWrite("     ");
    PrintClockTime(row.set);
    // When rising and setting coincide the Up column stays empty.
    if (row.rise != row.set) platform::ConsolePrintf(row.up ? "   %c" : "    ", kUpArrow);
    platform::ConsoleWrite("       ");
    PrintClockTime(row.total);
    platform::ConsoleWrite("\n\r");
}

void WriteRiseSetTable(const int showBody[kBodySlots], const UtInstant& at,
                       const Observer& observer, EphemerisModel model)
{
    const SkyInstant when = MakeSkyInstant(at, observer, model);
    const CivilDay civil = CivilDayOf(at, observer);
    platform::ConsoleWrite("Body        Phase     Mag      Rise      Set    Up    Total Rise\n\r");
    WriteRule(64);
    platform::ConsoleWrite("\n\r\n\r");
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (showBody[body] != 1) continue;
        platform::SetTextColour(ReportBodyColours[body]);
        if (body == kEarth) continue;
        WriteRiseSetRow(body, when, civil, observer);
    }
}

}  // namespace

void RiseSetReport(const int showBody[kBodySlots], const Observer& observer,
                   const SimClock& clock)
{
    RunReportCycle(clock, observer, "\n\r\n\r\n\r\n\r", [&](const UtInstant& at) {
        WriteReportHeader(at, observer, clock, false);
        WriteRiseSetTable(showBody, at, observer, clock.model);
    });
}

RiseSetRow RiseSetRowValues(BodyId body, const Observer& observer, const UtInstant& at,
                            EphemerisModel model)
{
    return ComputeRiseSetRow(body, MakeSkyInstant(at, observer, model), CivilDayOf(at, observer),
                             observer);
}
