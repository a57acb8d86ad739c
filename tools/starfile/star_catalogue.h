// Assembles the records of the star file from the KStars catalogues.
#pragma once

#include "star_file_writer.h"

#include <string>
#include <vector>

namespace starfile_tool {

struct CatalogueOptions {
    std::string kstarsDir;         // holds the five input files
    double starMagnitudeLimit = 6.5;  // stars to this magnitude (proper-named ones always)
    double ngcMagnitudeLimit = 10.0;  // NGC/IC objects brighter than this; Messier always
    // stellarium-data's DSO catalogue: its V magnitude (else B) replaces the
    // magnitude of the deep-sky objects it lists; the selection above keeps
    // OpenNGC's listed magnitude. Empty: OpenNGC's magnitudes throughout.
    std::string dsoCatalogue;
};

struct CatalogueSummary {
    int stars = 0;
    int deepSky = 0;
    int duplicatesDropped = 0;
    int withoutConstellation = 0;
    int cutAtLimit = 0;
};

// Reads namedstars.dat, starnames.dat, unnamedstars.dat, OpenNGC.kscat and
// cbounds.dat from the directory and returns the records brightest first
// (ties by right ascension, then declination, then name), at most 32767.
bool BuildCatalogue(const CatalogueOptions& options, std::vector<OutputRecord>& out,
                    CatalogueSummary& summary, std::string& error);

}  // namespace starfile_tool
