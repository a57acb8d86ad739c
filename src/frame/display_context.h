// The context records of a display taken from the program-wide records: the
// main loop and velara-snap build them once and hand them to a display.
#pragma once

#include "frame/records.h"
#include "time/civil_time.h"  // CivilHour
#include "time/context.h"

// Observer from the location settings and the start-up DST rule.
Observer ObserverOf(const MenuParameters& settings, const StartOptions& options);

// The simulated clock of the settings, read with the start-up ephemeris.
SimClock SimClockOf(const MenuParameters& settings, const StartOptions& options);

// View settings; the Sky Map edges are left 0 (SkyMapEdgesFromSettings
// computes them for the screen's aspect).
ViewSettings ViewSettingsOf(const MenuParameters& settings);

// The loaded stars and comets.
Catalogues CataloguesOf(const ProgramState& state);

// The settings' simulated instant: the UT fields (with minute and second)
// from `ut`, the civil ones shown on the Time form from `civil`.
void SetSettingsInstant(MenuParameters& settings, const UtInstant& ut, const CivilHour& civil);

// The DST rule of the start-up options: dstCorrection off gives None; else
// europeanDst gives European; else australianDst gives Australian; else U.S.
DstRule DstRuleOf(const StartOptions& options);
