// Constellation boundaries (KStars cbounds.dat): for each constellation a
// closed outline of J2000 points, right ascension in hours (outlines that
// cross 0 h run below 0 or above 24 to stay continuous; the two polar ones run
// along the pole from 0 h to 24 h) and declination in degrees.
#pragma once

#include <string>
#include <vector>

namespace starfile_tool {

struct ConstellationOutline {
    std::string name;  // as written in the file ("Serpens Caput")
    std::vector<double> ra;   // hours
    std::vector<double> dec;  // degrees
};

bool ReadBoundaries(const std::string& path, std::vector<ConstellationOutline>& out,
                    std::string& error);

// The outline containing the J2000 point, by an even-odd crossing test in the
// plane of right ascension and declination (trying ra - 24 and ra + 24 too);
// -1 when none does. Boundaries are sampled densely enough for the plane test.
int FindConstellation(const std::vector<ConstellationOutline>& outlines, double raHours,
                      double decDegrees);

// The name written in the star file: both parts of Serpens are "Serpens";
// at most 16 characters ("Triangulum Austr").
std::string StarFileConstellationName(const std::string& boundaryName);

}  // namespace starfile_tool
