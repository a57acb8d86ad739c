// build-cometfil: writes the program's comet file from the comet elements
// that kstars-data ships (cometels.json.gz, gzip-compressed or plain JSON).
//
//   build-cometfil --elements FILE --out FILE [--source TEXT]
//                  [--periodic-q AU] [--periodic-h MAG]
//                  [--since YEAR] [--long-q AU] [--long-h MAG]
//                  [--historical FILE [--historical-source TEXT] [--from YEAR]
//                   [--bright MAG]]
//
// Kept: the numbered periodic comets with perihelion distance below
// --periodic-q (3 AU) and absolute magnitude H at most --periodic-h (12), as
// periodic lines, ordered by number; the long-period comets with perihelion
// in --since (2015) or later, perihelion distance below --long-q (3 AU) and H
// at most --long-h (10), as parabolic lines, ordered by perihelion time.
//
// With --historical (elements of past apparitions, historical_elements.h):
// also the long-period comets with perihelion from --from (1900) up to
// --since that would have shown magnitude --bright (4) or brighter at
// perihelion seen from 1 AU (H + 2.5 n log10 q), the first section of each
// name, among the parabolic lines; and Halley's apparitions with perihelion
// from --from to 2100 as periodic lines of their own ("1P/Halley(1910)"), which
// then stand in for the element file's single 1P/Halley.
#include "comet_elements.h"
#include "historical_elements.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Options {
    std::string elements, out, source, historical, historicalSource;
    double periodicQ = 3.0, periodicH = 12.0, longQ = 3.0, longH = 10.0, bright = 4.0;
    int since = 2015, from = 1900;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: build-cometfil --elements FILE --out FILE [--source TEXT] [--periodic-q AU]\n"
                 "                      [--periodic-h MAG] [--since YEAR] [--long-q AU] [--long-h MAG]\n"
                 "                      [--historical FILE [--historical-source TEXT] [--from YEAR]\n"
                 "                       [--bright MAG]]\n");
    return 2;
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    using namespace cometfile_tool;
    Options o;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        double number = 0;
        if (!std::strcmp(arg, "--elements")) o.elements = value;
        else if (!std::strcmp(arg, "--out")) o.out = value;
        else if (!std::strcmp(arg, "--source")) o.source = value;
        else if (!std::strcmp(arg, "--historical")) o.historical = value;
        else if (!std::strcmp(arg, "--historical-source")) o.historicalSource = value;
        else if (!ParseNumber(value, number)) return Usage();
        else if (!std::strcmp(arg, "--periodic-q")) o.periodicQ = number;
        else if (!std::strcmp(arg, "--periodic-h")) o.periodicH = number;
        else if (!std::strcmp(arg, "--since")) o.since = int(number);
        else if (!std::strcmp(arg, "--long-q")) o.longQ = number;
        else if (!std::strcmp(arg, "--long-h")) o.longH = number;
        else if (!std::strcmp(arg, "--from")) o.from = int(number);
        else if (!std::strcmp(arg, "--bright")) o.bright = number;
        else return Usage();
    }
    if (o.elements.empty() || o.out.empty()) return Usage();

    std::string text, error;
    std::vector<JsonRecord> records;
    if (!ReadMaybeGzipped(o.elements, text, error) || !ParseJsonRecords(text, records, error)) {
        std::fprintf(stderr, "build-cometfil: %s: %s\n", o.elements.c_str(), error.c_str());
        return 1;
    }

    std::vector<CometElements> halley, periodic, longPeriod;
    if (!o.historical.empty()) {
        std::vector<HistoricalComet> past;
        if (!ReadHistoricalComets(o.historical, past, error)) {
            std::fprintf(stderr, "build-cometfil: %s\n", error.c_str());
            return 1;
        }
        std::set<std::string> taken;
        for (const auto& h : past) {
            const CometElements& c = h.elements;
            if (!taken.insert(c.designation).second) continue;  // the first section of a name
            if (c.orbitType == 'P' && h.shortName == "Halley" && c.e < 1.0 && c.year >= o.from &&
                c.year <= 2100) {
                CometElements apparition = c;
                apparition.number = 1;
                apparition.designation = HistoricalFileName(h, "1P/");
                halley.push_back(apparition);
            } else if (c.orbitType == 'C' && c.year >= o.from && c.year < o.since &&
                       PerihelionMagnitudeAtOneAu(h) <= o.bright) {
                CometElements comet = c;
                comet.designation = HistoricalFileName(h, "C/");
                longPeriod.push_back(comet);
            }
        }
    }
    int unreadable = 0;
    for (const auto& r : records) {
        CometElements c;
        if (!ElementsFromJson(r, c)) {
            ++unreadable;
            continue;
        }
        if (c.orbitType == 'P' && c.number > 0 && c.e < 1.0) {
            if (c.number == 1 && !halley.empty()) continue;  // its apparitions stand in
            if (c.q < o.periodicQ && c.absoluteMagnitude <= o.periodicH) periodic.push_back(c);
        } else if (c.orbitType == 'C') {
            if (c.year >= o.since && c.q < o.longQ && c.absoluteMagnitude <= o.longH)
                longPeriod.push_back(c);
        }
    }
    auto byTime = [](const CometElements& a, const CometElements& b) {
        double ta = DecimalYear(a.year, a.month, a.day), tb = DecimalYear(b.year, b.month, b.day);
        return std::tie(ta, a.designation) < std::tie(tb, b.designation);
    };
    std::sort(periodic.begin(), periodic.end(), [](const CometElements& a, const CometElements& b) {
        return std::tie(a.number, a.designation) < std::tie(b.number, b.designation);
    });
    std::sort(halley.begin(), halley.end(), byTime);  // number 1: first, in time order
    periodic.insert(periodic.begin(), halley.begin(), halley.end());
    std::sort(longPeriod.begin(), longPeriod.end(), byTime);

    std::ofstream out(o.out, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "build-cometfil: cannot create %s\n", o.out.c_str());
        return 1;
    }
    char rule[200];
    out << "* Comet orbital elements for VELARA.\n";
    if (!o.source.empty()) out << "* Source: " << o.source << ".\n";
    if (!o.historical.empty() && !o.historicalSource.empty())
        out << "* Past apparitions: " << o.historicalSource << ".\n";
    std::snprintf(rule, sizeof rule,
                  "* Numbered periodic comets with q < %g AU and H <= %g; long-period comets with\n"
                  "* perihelion in %d or later, q < %g AU and H <= %g.\n",
                  o.periodicQ, o.periodicH, o.since, o.longQ, o.longH);
    out << rule;
    if (!o.historical.empty()) {
        std::snprintf(rule, sizeof rule,
                      "* Past apparitions: Halley's from %d, and the long-period comets with\n"
                      "* perihelion in %d..%d that showed magnitude %g or brighter from 1 AU.\n",
                      o.from, o.from, o.since - 1, o.bright);
        out << rule;
    }
    out << "* Angles in degrees, ecliptic and equinox of 1980.0; T is the perihelion time as\n"
           "* a decimal year; P in years, a and q in AU.\n"
           "* P T longitude-of-perihelion node P a e i name\n"
           "* C T q argument-of-perihelion node i name\n";
    for (const auto& c : periodic) out << CometFileLine(c) << '\n';
    for (const auto& c : longPeriod) out << CometFileLine(c) << '\n';
    out.close();
    if (!out) {
        std::fprintf(stderr, "build-cometfil: cannot write %s\n", o.out.c_str());
        return 1;
    }
    std::fprintf(stderr, "build-cometfil: %zu periodic and %zu long-period comets; %d entries unreadable\n",
                 periodic.size(), longPeriod.size(), unreadable);
    return 0;
}
