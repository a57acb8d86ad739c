// build-starfile: writes the program's star file from the KStars catalogues.
//
//   build-starfile --kstars DIR --out FILE [--stars MAG] [--ngc MAG] [--dso FILE]
//
// DIR holds namedstars.dat, starnames.dat, unnamedstars.dat, OpenNGC.kscat
// and cbounds.dat (Debian's kstars-data puts them in /usr/share/kstars).
// --dso names stellarium-data's DSO catalogue, whose visual magnitudes (else
// blue ones) the deep-sky objects take.
#include "star_catalogue.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: build-starfile --kstars DIR --out FILE [--stars MAG] [--ngc MAG] [--dso FILE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    starfile_tool::CatalogueOptions options;
    std::string outPath;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        char* end = nullptr;
        if (!std::strcmp(arg, "--kstars")) {
            options.kstarsDir = value;
        } else if (!std::strcmp(arg, "--out")) {
            outPath = value;
        } else if (!std::strcmp(arg, "--dso")) {
            options.dsoCatalogue = value;
        } else if (!std::strcmp(arg, "--stars") || !std::strcmp(arg, "--ngc")) {
            double limit = std::strtod(value, &end);
            if (end == value || *end) return Usage();
            (arg[2] == 's' ? options.starMagnitudeLimit : options.ngcMagnitudeLimit) = limit;
        } else {
            return Usage();
        }
    }
    if (options.kstarsDir.empty() || outPath.empty()) return Usage();

    std::vector<starfile_tool::OutputRecord> records;
    starfile_tool::CatalogueSummary summary;
    std::string error;
    if (!starfile_tool::BuildCatalogue(options, records, summary, error) ||
        !starfile_tool::WriteStarFile(outPath, records, error)) {
        std::fprintf(stderr, "build-starfile: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr,
                 "build-starfile: %zu records (%d stars, %d deep-sky objects); %d duplicates "
                 "dropped, %d without constellation, %d beyond the record limit\n",
                 records.size(), summary.stars, summary.deepSky, summary.duplicatesDropped,
                 summary.withoutConstellation, summary.cutAtLimit);
    return 0;
}
