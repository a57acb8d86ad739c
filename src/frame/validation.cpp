/*
 * Runs the range checks on menuParameters. FindSettingsFaults evaluates the conditions into an
 * array kept in the same order as kSettingsChecks, so index i in both means the same check.
 * ValidateSettings uses that array to list the messages of failed checks, pointing time-form
 * faults to the TIME menu. A new check needs a message and a condition at the same position, plus
 * a larger kSettingsCheckCount.
 */
#include "frame/validation.h"

#include "devices/devices.h"
#include "platform/console.h"
#include "time/calendar.h"

// The order here must match the conditions in FindSettingsFaults. Entries marked true concern
// values set in the TIME form.
const SettingsCheck kSettingsChecks[kSettingsCheckCount] = {
    {"Update Mode value is out of range\n\r", true},
    {"Update Rate is out of range ( -60 <= update rate <= 60 )\n\r", true},
    {"Month Value is out of range\n\r", true},
    {"Day Value is out of range\n\r", true},
    {"Hour Value is out of range\n\r", true},
    {"Minutes Value is out of range\n\r", true},
    {"Seconds Value is out of range\n\r", true},
    {"Observers Longitude value is out of range\n\r", false},
    {"Observers Latitude value is out of range\n\r", false},
    {"Observers Time Zone value is out of range\n\r", false},
    {"Zenith View Angle is out of range\n\r", false},
    {"Center Right Asc (hours) out of range\n\r", false},
    {"Center Right Asc (minutes) out of range\n\r", false},
    {"Center Declination (degrees) out of range\n\r", false},
    {"Center Declination (minutes) out of range\n\r", false},
    {"Width Right Asc (hours) out of range\n\r", false},
    {"Width Right Asc (minutes) out of range\n\r", false},
    {"Width Right Asc can not equal Zero\n\r", false},
    {"Value for Object 1 on Size Display is out of range\n\r", false},
    {"Value for Object 2 on Size Display is out of range\n\r", false},
    {"Year Value is out of range ( 1901 <= year <= 2099 )\n\r", true},
};

namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Because && stops early, DaysInMonth is only called with a month from 1 to 12.
bool DayInMonth(int day, int month, int year)
{
    // A month outside 1..12 makes every day invalid.
    return InRange(month, 1, 12) && day >= 1 && day <= DaysInMonth(month, year);
}

}  // namespace

// Latitude excludes both poles, while longitude includes ±180. The time zone runs from -12 to 11,
// and a map width of 0h0m fails its own check.
int FindSettingsFaults(const MenuParameters& p, bool (&failed)[kSettingsCheckCount])
{
    // Written as "valid when" tests, so that a NaN fails the real checks.
    const bool valid[kSettingsCheckCount] = {
        InRange(p.updateMode, 0, 8),
        InRange(p.updateRate, -60, 60),
        InRange(p.utMonth, 1, 12),
        DayInMonth(p.utDay, p.utMonth, p.utYear),
        InRange(p.utHour, 0, 23),
        InRange(p.minute, 0, 59),
        InRange(p.second, 0, 59),
        p.longitude >= -180.0 && p.longitude <= 180.0,
        p.latitude > -90.0 && p.latitude < 90.0,
        InRange(p.timeZone, -12, 11),
        p.zenithViewAngle >= 0.0 && p.zenithViewAngle <= 89.0,
        InRange(p.mapCenterRaHours, 0, 23),
        InRange(p.mapCenterRaMinutes, 0, 59),
        InRange(p.mapCenterDecDegrees, -90, 90),
        InRange(p.mapCenterDecMinutes, 0, 59),
        InRange(p.mapWidthRaHours, 0, 23),
        InRange(p.mapWidthRaMinutes, 0, 59),
        p.mapWidthRaHours != 0 || p.mapWidthRaMinutes != 0,
        InRange(p.sizeObjectA, 0, 28),
        InRange(p.sizeObjectB, 0, 28),
        YearSupported(p.utYear),
    };
    int count = 0;
    for (int i = 0; i < kSettingsCheckCount; ++i) {
        // Every entry is written, so the caller need not initialise failed.
        failed[i] = !valid[i];
        count += failed[i] ? 1 : 0;
    }
    return count;
}

int ValidateSettings()
{
    bool failed[kSettingsCheckCount];
    // With no faults the function returns before touching the screen.
    if (FindSettingsFaults(menuParameters, failed) == 0) {
        return 0;
    }
    ClearTextScreen();
    for (int i = 0; i < kSettingsCheckCount; ++i) {
        if (!failed[i]) {
            continue;
        }
        // Each message ends with "\n\r", so every fault and its TIME-menu note sit on lines of
        // their own.
        platform::ConsoleWrite(kSettingsChecks[i].message);
        if (kSettingsChecks[i].timeForm) {
            platform::ConsoleWrite(" *See TIME setup menu\n\r");
        }
    }
    platform::StdoutWrite("\n\r Press any key to continue ...");
    Beep(5);
    WaitKeyOrMouse();
    // The function returns only after the user has pressed a key or mouse button.
    return -1;
}
