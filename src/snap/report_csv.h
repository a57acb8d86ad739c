// (private) The reports as CSV: a header line, then one line per body in the
// order and selection of the table on the screen, with the numbers unrounded.
#pragma once

#include <string>

#include "frame/records.h"
#include "snap/snap.h"

// The CSV of a report view (Positions, Distances, RiseSet) for the UT instant
// and the place of the settings.
std::string ReportCsv(SnapView view, const MenuParameters& settings);
