// The range checks run on the menu settings before every display. They
// never change a value: a fault is listed on the text screen and the display
// is skipped, so the user can correct it in the setup forms.
#pragma once

#include "frame/records.h"

constexpr int kSettingsCheckCount = 21;

struct SettingsCheck {
    const char* message;  // ends with "\n\r"
    bool timeForm;        // followed by " *See TIME setup menu\n\r"
};

// The checks in the order they are run and listed.
extern const SettingsCheck kSettingsChecks[kSettingsCheckCount];

// Runs every check; failed[i] tells whether check i failed.
// Returns the number of failed checks.
int FindSettingsFaults(const MenuParameters& settings, bool (&failed)[kSettingsCheckCount]);

// Checks menuParameters. Returns 0 when all checks pass, without touching
// the screen. Otherwise clears the text screen, lists the faults, asks for a
// key (five beeps), waits for a key or mouse button and returns -1.
int ValidateSettings();
