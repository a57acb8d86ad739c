// The text forms of times, angles and names (time/format.h) written on the
// text console at the cursor.
#pragma once

#include "astro/bodies.h"

// Right ascension as "%02dh %02dm " on the console.
//   given: hours   0..24
void PrintRaHoursMinutes(double hours);

// Signed degrees as "+DD° MM' " on the console ("-" for negative values).
//   given: degrees
void PrintDegreesMinutes(double degrees);

// A time of day as "%2d:%02d" on the console.
//   given: hours   0..24
void PrintClockTime(double hours);

// The body's short name as "%-4s" on the console.
//   given: body   BodyId 0..17
void PrintBodyShortName(BodyId body);
