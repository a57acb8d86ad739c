// Visual and blue magnitudes of deep-sky objects from stellarium-data's DSO
// catalogue (nebulae/default/catalog.dat: gzip-compressed Qt data stream,
// format "3.16", big-endian: per object the number, RA and Dec, B and V
// magnitudes, type, morphology, sizes, distances and the numbers in the
// NGC, IC, Messier and other catalogues; 99 marks a magnitude not known).
#pragma once

#include <map>
#include <string>

namespace starfile_tool {

struct DsoMagnitudes {
    // Catalogue number -> the V magnitude, else the B one; objects with
    // neither are left out. The first object of a number counts.
    std::map<int, double> messier, ngc, ic;
};

// False with a message when the file cannot be read or is not of the
// format above.
bool ReadDsoMagnitudes(const std::string& path, DsoMagnitudes& out, std::string& error);

// The magnitude for a star-file deep-sky name ("M31", "NGC 7000", "IC 434"),
// or false when the catalogue has none for it.
bool DsoMagnitudeFor(const DsoMagnitudes& m, const std::string& name, double& magnitude);

}  // namespace starfile_tool
