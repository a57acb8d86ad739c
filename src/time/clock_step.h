// The simulated clock: update modes, one step, and the label naming the mode.
#pragma once

// How the simulated clock advances: 0 reads the computer's clock; 1..8 step
// by rate seconds, minutes, hours, days, months, years, sidereal days
// (23 h 56 min 4 s) or lunar days (24 h 50 min 30 s).
using UpdateMode = int;
// Step multiplier, -60..60; negative steps go backwards, 0 stands still.
using UpdateRate = int;

enum : int {
    kUpdateSystemClock = 0,
    kUpdateSeconds = 1,
    kUpdateMinutes = 2,
    kUpdateHours = 3,
    kUpdateDays = 4,
    kUpdateMonths = 5,
    kUpdateYears = 6,
    kUpdateSiderealDays = 7,
    kUpdateLunarDays = 8,
};

// Applies one step of a mode to UT calendar fields and carries them into
// range.
//   given/returned: month, day, year, hour, minute, second   UT fields
//   given:          mode (1..8), rate (-60..60)
//   returned:       false for a mode outside 1..8 (the fields unchanged)
bool StepClock(int& month, int& day, int& year, int& hour, int& minute, int& second,
               UpdateMode mode, UpdateRate rate);

// "Updating: " and the mode's text ("Real Time", "10 Minutes", "-1 Day").
// The buffer is shared: the next call overwrites it.
const char* UpdateLabel(UpdateMode mode, UpdateRate rate);
