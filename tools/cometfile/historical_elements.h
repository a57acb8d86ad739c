// Comet elements of past apparitions from an INI file of orbit sections, as
// stellarium-data ships them (ssystem_1000comets.ini): one section a comet
// apparition with name=, orbit_TimeAtPericenter= (JD, TT),
// orbit_PericenterDistance=, orbit_Eccentricity=, orbit_ArgOfPericenter=,
// orbit_AscendingNode=, orbit_Inclination= (degrees; B1950 ecliptic for the
// apparitions named the old way, "C/West (1975n=1976VI)", J2000 for modern
// designations, "C/1995 O1 (Hale-Bopp)"),
// absolute_magnitude= and slope_parameter= (m = H + 5 log D + 2.5 n log r).
#pragma once

#include "comet_elements.h"

#include <string>
#include <vector>

namespace cometfile_tool {

struct HistoricalComet {
    CometElements elements;   // designation is the section's name, quotes removed
    double slope = 4.0;       // n of the magnitude law; 4 when not given
    int apparitionYear = 0;   // the year in the name's brackets ("1976VI" -> 1976), else the perihelion year
    std::string shortName;    // discoverer part of the name ("West", "Halley")
};

// Reads every section that has the six elements; sections without them are
// skipped. False with a message when the file cannot be read.
bool ReadHistoricalComets(const std::string& path, std::vector<HistoricalComet>& out,
                          std::string& error);

// The brightness a comet would show at perihelion seen from 1 AU:
// H + 2.5 n log10 q.
double PerihelionMagnitudeAtOneAu(const HistoricalComet& c);

// The comet file's one-word name of an apparition: "C/West(1976)",
// "1P/Halley(1910)"; the discoverer part is cut so the whole fits 21
// characters, and the word "comet" is dropped ("C/GreatJanuary(1910)"). A
// modern designation keeps its own form ("C/1995O1(Hale-Bopp)").
std::string HistoricalFileName(const HistoricalComet& c, const char* prefix);

}  // namespace cometfile_tool
