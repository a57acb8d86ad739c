// Deep-sky objects from the KStars OpenNGC catalogue (an SQLite database
// with one table "cat": type, ra and dec in J2000 degrees, magnitude, name,
// long_name).
#pragma once

#include <string>
#include <vector>

namespace starfile_tool {

struct DeepSkyObject {
    std::string name;       // "M31", "NGC 7000", "IC 4665"
    std::string typeCode;   // star-file object type code ("GS", "CO", ...)
    double raHours = 0;     // J2000
    double decDegrees = 0;  // J2000
    double magnitude = 0;
};

// Every Messier object (named "M n" in the catalogue, or listing "M n" among
// its other names), and the NGC and IC objects of a deep-sky type brighter
// than ngcMagnitudeLimit. Ordered by name, for a stable result.
bool ReadDeepSky(const std::string& path, double ngcMagnitudeLimit,
                 std::vector<DeepSkyObject>& out, std::string& error);

// The object type code for a KStars object type number and the object's
// star-file name; "" when the type is not a deep-sky type kept in the file.
std::string DeepSkyTypeCode(int kstarsType, const std::string& name);

// The Messier number named by a catalogue name or alias list ("M 31",
// "Pleiades, M 45"), or 0.
int MessierNumber(const std::string& name, const std::string& longName);

}  // namespace starfile_tool
