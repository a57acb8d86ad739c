/*
 * Builds the records of the star file. It reads the five KStars inputs and, optionally, the DSO
 * magnitudes. Stars and deep-sky objects become OutputRecords at equinox 1980.0, each with a
 * constellation and a name. Stars go through addStar, which applies the magnitude limit and uses
 * the seen set to drop repeated places; deep-sky objects are not deduplicated. Finally the records
 * are sorted brightest first and cut to the record limit, with summary counting each step.
 */
#include "star_catalogue.h"

#include "boundaries.h"
#include "deep_sky.h"
#include "dso_magnitudes.h"
#include "kstars_binary.h"
#include "precession.h"
#include "star_names.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

namespace starfile_tool {

namespace {

// A star's place as stored by KStars, in its fixed-point units: the same
// star kept in two index cells, or in both star files, has the same key.
std::pair<long long, long long> PlaceKey(const KStarsStar& s) {
    // RA is kept in millionths of an hour and Dec in hundred-thousandths of a degree: 6.7524812 h
    // gives 6752481. Two places count as the same star only when they are equal after this
    // rounding.
    return {std::llround(s.raHours * 1e6), std::llround(s.decDegrees * 1e5)};
}

}  // namespace

bool BuildCatalogue(const CatalogueOptions& options, std::vector<OutputRecord>& out,
                    CatalogueSummary& summary, std::string& error) {
    // An empty directory means the current one.
    const std::string dir = options.kstarsDir.empty() ? "." : options.kstarsDir;
    std::vector<KStarsStar> named, unnamed;
    std::vector<KStarsName> names;
    std::vector<ConstellationOutline> outlines;
    std::vector<DeepSkyObject> deepSky;
    if (!ReadKStarsStars(dir + "/namedstars.dat", named, error) ||
        !ReadKStarsNames(dir + "/starnames.dat", names, error) ||
        !ReadKStarsStars(dir + "/unnamedstars.dat", unnamed, error) ||
        !ReadBoundaries(dir + "/cbounds.dat", outlines, error) ||
        !ReadDeepSky(dir + "/OpenNGC.kscat", options.ngcMagnitudeLimit, deepSky, error))
        return false;
    if (!options.dsoCatalogue.empty()) {
        DsoMagnitudes magnitudes;
        if (!ReadDsoMagnitudes(options.dsoCatalogue, magnitudes, error)) return false;
        // ReadDeepSky has already applied the NGC limit, so this changes magnitudes but not which
        // objects are kept. The result of each lookup is ignored.
        for (auto& d : deepSky) DsoMagnitudeFor(magnitudes, d.name, d.magnitude);
    }
    // Names are matched to named stars by position, so the two files must hold the same number of
    // entries.
    if (names.size() != named.size()) {
        error = "starnames.dat holds " + std::to_string(names.size()) + " names for " +
                std::to_string(named.size()) + " named stars";
        return false;
    }

    summary = CatalogueSummary{};
    out.clear();
    // Any record whose place falls in no outline, deep-sky objects included, gets an empty
    // constellation and adds one to withoutConstellation.
    auto constellationOf = [&](double raHours, double decDegrees) -> std::string {
        int k = FindConstellation(outlines, raHours, decDegrees);
        if (k < 0) {
            ++summary.withoutConstellation;
            return "";
        }
        return StarFileConstellationName(outlines[k].name);
    };

    std::set<std::pair<long long, long long>> seen;
    auto addStar = [&](const KStarsStar& s, const KStarsName* name) {
        bool properName = name && !name->properName.empty();
        // Stars with a proper name pass whatever their magnitude. The limit is tested before the
        // duplicate check, so a faint repeat is neither kept nor counted as a duplicate.
        if (s.magnitude > options.starMagnitudeLimit && !properName) return;
        if (!seen.insert(PlaceKey(s)).second) {
            ++summary.duplicatesDropped;
            return;
        }
        EquatorialPlace place = ToEquinox1980(s.raHours, s.decDegrees, s.pmRaMas, s.pmDecMas);
        OutputRecord r;
        r.raHours = place.raHours;
        r.decDegrees = place.decDegrees;
        // The boundary lookup uses the J2000 catalogue place, not the precessed one.
        r.constellation = constellationOf(s.raHours, s.decDegrees);
        r.name = StarName(name ? name->properName : "", name ? name->designation : "", s.hd,
                          s.raHours, s.decDegrees);
        r.magnitude = s.magnitude;
        r.typeCode = StarTypeCode(s.flags);
        r.spectral = SpectralCode(s.spectral);
        out.push_back(std::move(r));
        ++summary.stars;
    };
    // Named stars first, so that a star kept in both files keeps its name.
    for (std::size_t i = 0; i < named.size(); ++i) addStar(named[i], &names[i]);
    for (const auto& s : unnamed) addStar(s, nullptr);

    for (const auto& d : deepSky) {
        // Deep-sky objects get no proper motion and no spectral code.
        EquatorialPlace place = ToEquinox1980(d.raHours, d.decDegrees);
        OutputRecord r;
        r.raHours = place.raHours;
        r.decDegrees = place.decDegrees;
        r.constellation = constellationOf(d.raHours, d.decDegrees);
        r.name = d.name;
        r.magnitude = d.magnitude;
        r.typeCode = d.typeCode;
        out.push_back(std::move(r));
        ++summary.deepSky;
    }

    // When magnitude, RA and Dec are all equal the name decides, so the order is the same on every
    // run.
    std::sort(out.begin(), out.end(), [](const OutputRecord& a, const OutputRecord& b) {
        // Compare the values as stored (single precision), so the order does
        // not hang on digits the file does not keep.
        return std::make_tuple(float(a.magnitude), float(a.raHours), float(a.decDegrees), a.name) <
               std::make_tuple(float(b.magnitude), float(b.raHours), float(b.decDegrees), b.name);
    });
    if (out.size() > kMaxStarFileRecords) {
        // The sort runs first, so the faintest records are the ones cut: 33000 records leave 32767
        // and set cutAtLimit to 233.
        summary.cutAtLimit = int(out.size() - kMaxStarFileRecords);
        out.resize(kMaxStarFileRecords);
    }
    return true;
}

}  // namespace starfile_tool
