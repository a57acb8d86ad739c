// build-cometfil: writes the program's comet file from the comet elements
// that kstars-data ships (cometels.json.gz, gzip-compressed or plain JSON).
//
//   build-cometfil --elements FILE --out FILE [--source TEXT]
//                  [--periodic-q AU] [--periodic-h MAG]
//                  [--since YEAR] [--long-q AU] [--long-h MAG]
//
// Kept: the numbered periodic comets with perihelion distance below
// --periodic-q (3 AU) and absolute magnitude H at most --periodic-h (12), as
// periodic lines, ordered by number; the long-period comets with perihelion
// in --since (2015) or later, perihelion distance below --long-q (3 AU) and H
// at most --long-h (10), as parabolic lines, ordered by perihelion time.
#include "comet_elements.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Options {
    std::string elements, out, source;
    double periodicQ = 3.0, periodicH = 12.0, longQ = 3.0, longH = 10.0;
    int since = 2015;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: build-cometfil --elements FILE --out FILE [--source TEXT] [--periodic-q AU]\n"
                 "                      [--periodic-h MAG] [--since YEAR] [--long-q AU] [--long-h MAG]\n");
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
        else if (!ParseNumber(value, number)) return Usage();
        else if (!std::strcmp(arg, "--periodic-q")) o.periodicQ = number;
        else if (!std::strcmp(arg, "--periodic-h")) o.periodicH = number;
        else if (!std::strcmp(arg, "--since")) o.since = int(number);
        else if (!std::strcmp(arg, "--long-q")) o.longQ = number;
        else if (!std::strcmp(arg, "--long-h")) o.longH = number;
        else return Usage();
    }
    if (o.elements.empty() || o.out.empty()) return Usage();

    std::string text, error;
    std::vector<JsonRecord> records;
    if (!ReadMaybeGzipped(o.elements, text, error) || !ParseJsonRecords(text, records, error)) {
        std::fprintf(stderr, "build-cometfil: %s: %s\n", o.elements.c_str(), error.c_str());
        return 1;
    }

    std::vector<CometElements> periodic, longPeriod;
    int unreadable = 0;
    for (const auto& r : records) {
        CometElements c;
        if (!ElementsFromJson(r, c)) {
            ++unreadable;
            continue;
        }
        if (c.orbitType == 'P' && c.number > 0 && c.e < 1.0) {
            if (c.q < o.periodicQ && c.absoluteMagnitude <= o.periodicH) periodic.push_back(c);
        } else if (c.orbitType == 'C') {
            if (c.year >= o.since && c.q < o.longQ && c.absoluteMagnitude <= o.longH)
                longPeriod.push_back(c);
        }
    }
    std::sort(periodic.begin(), periodic.end(), [](const CometElements& a, const CometElements& b) {
        return std::tie(a.number, a.designation) < std::tie(b.number, b.designation);
    });
    std::sort(longPeriod.begin(), longPeriod.end(), [](const CometElements& a, const CometElements& b) {
        double ta = DecimalYear(a.year, a.month, a.day), tb = DecimalYear(b.year, b.month, b.day);
        return std::tie(ta, a.designation) < std::tie(tb, b.designation);
    });

    std::ofstream out(o.out, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::fprintf(stderr, "build-cometfil: cannot create %s\n", o.out.c_str());
        return 1;
    }
    char rule[200];
    out << "* Comet orbital elements for VELARA.\n";
    if (!o.source.empty()) out << "* Source: " << o.source << ".\n";
    std::snprintf(rule, sizeof rule,
                  "* Numbered periodic comets with q < %g AU and H <= %g; long-period comets with\n"
                  "* perihelion in %d or later, q < %g AU and H <= %g.\n",
                  o.periodicQ, o.periodicH, o.since, o.longQ, o.longH);
    out << rule;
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
