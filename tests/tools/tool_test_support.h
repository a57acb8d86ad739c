// Helpers of the data-builder tests: running a builder, and reading the star
// file and the comet file back with a decoder of their own.
#pragma once

#include <string>
#include <vector>

namespace tools_test {

// Runs the command line through the shell; its exit status.
int RunCommand(const std::string& commandLine);

// A fresh file name in the test's temporary folder.
std::string TempPath(const std::string& name);

std::vector<unsigned char> ReadBytes(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);

struct DecodedStar {
    float ra = 0, dec = 0, magnitude = 0;
    std::string constellation, name, type, spectral;
    int reserved = -1;  // the two reserved bytes as a number
};

// The revision and the records of star file bytes; false when the length is
// not 4 + 58 n.
bool DecodeStarFile(const std::vector<unsigned char>& bytes, float& revision,
                    std::vector<DecodedStar>& records);
const DecodedStar* FindByName(const std::vector<DecodedStar>& records, const std::string& name);

// Angular distance in arc minutes between two places (hours, degrees).
double ArcMinutesApart(double ra1Hours, double dec1Degrees, double ra2Hours, double dec2Degrees);

// A J2000 catalogue place carried to epoch and mean equinox 1980 January 0.0
// by a route independent of the builder's: proper motion applied to the
// angles, then the IAU 1976 precession matrix (eraPmat76).
void Place1980ByIau1976(double raHours, double decDegrees, double pmRaCosDecMas, double pmDecMas,
                        double& raOut, double& decOut);

}  // namespace tools_test
