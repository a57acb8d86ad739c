/*
 * Reads historical comet elements from an INI-style file and names them for the comet file.
 * ReadHistoricalComets splits the file into bracketed sections of key=value pairs with lowercased
 * keys. ElementsFromSection turns each section into elements: it converts the perihelion Julian
 * date to a calendar date and picks the B1950 or J2000 equinox from the form of the designation.
 * SplitName then derives a short name and apparition year. HistoricalFileName and
 * PerihelionMagnitudeAtOneAu work on the resulting records.
 */
#include "historical_elements.h"

#include <erfa.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>

namespace cometfile_tool {

namespace {

using Section = std::map<std::string, std::string>;

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string Lower(std::string s) {
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool Number(const Section& s, const char* key, double& out) {
    auto it = s.find(key);
    if (it == s.end()) return false;
    char* end = nullptr;
    out = std::strtod(it->second.c_str(), &end);
    // Unlike the JSON reader, this also rejects the infinities and NaN that strtod can parse.
    return end != it->second.c_str() && *end == '\0' && std::isfinite(out);
}

// "West (1975n=1976VI)" -> name "West", year 1976; "Halley (1909c=1910II)" ->
// 1910; "Hale-Bopp" -> no year (0).
void SplitName(const std::string& full, std::string& name, int& year) {
    std::string body = full;
    // Drops everything up to the first '/', such as the "C/" prefix.
    std::size_t slash = body.find('/');
    if (slash != std::string::npos) body = body.substr(slash + 1);
    std::size_t open = body.find('(');
    name = Trim(open == std::string::npos ? body : body.substr(0, open));
    year = 0;
    if (open == std::string::npos) return;
    std::string bracket = body.substr(open + 1);
    std::size_t equals = bracket.find('=');
    // The year is read after '=' when there is one, else from the bracket's start, so "(1910II)"
    // also gives 1910.
    std::size_t at = equals == std::string::npos ? 0 : equals + 1;
    if (at + 4 <= bracket.size() && std::isdigit(static_cast<unsigned char>(bracket[at])) &&
        std::isdigit(static_cast<unsigned char>(bracket[at + 1])) &&
        std::isdigit(static_cast<unsigned char>(bracket[at + 2])) &&
        std::isdigit(static_cast<unsigned char>(bracket[at + 3])))
        year = std::atoi(bracket.substr(at, 4).c_str());
}

bool ElementsFromSection(const Section& s, HistoricalComet& out) {
    auto name = s.find("name");
    if (name == s.end()) return false;
    double jd;
    CometElements& c = out.elements;
    if (!Number(s, "orbit_timeatpericenter", jd) || !Number(s, "orbit_pericenterdistance", c.q) ||
        !Number(s, "orbit_eccentricity", c.e) || !Number(s, "orbit_argofpericenter", c.argPerihelion) ||
        !Number(s, "orbit_ascendingnode", c.node) || !Number(s, "orbit_inclination", c.inclination) ||
        c.q <= 0.0 || c.e < 0.0)
        return false;
    int iy, im, id;
    double fd;
    // eraJd2cal returns nonzero for a date outside its range, and the section is then skipped.
    if (eraJd2cal(jd, 0.0, &iy, &im, &id, &fd) != 0) return false;
    c.year = iy;
    c.month = im;
    c.day = id + fd;
    c.designation = name->second;
    // Only designations beginning "C/" count as long-period; every other prefix is treated as
    // periodic.
    c.orbitType = c.designation.rfind("C/", 0) == 0 ? 'C' : 'P';
    // Optional: when absent, the magnitude keeps its default and the slope is left unchanged.
    Number(s, "absolute_magnitude", c.absoluteMagnitude);
    Number(s, "slope_parameter", out.slope);
    SplitName(c.designation, out.shortName, out.apparitionYear);
    // Apparitions named the old way ("C/West (1975n=1976VI)") carry B1950
    // angles; modern designations ("C/1995 O1 (Hale-Bopp)") J2000 ones.
    const std::string& d = c.designation;
    // A modern designation has a digit right after the slash, as in "C/1995"; any other form, such
    // as "C/West", is taken as B1950.
    if (!(d.size() > 2 && d[1] == '/' && std::isdigit(static_cast<unsigned char>(d[2]))))
        c.equinoxJd = kB1950Jd;
    // Names without a bracketed year fall back to the calendar year of perihelion.
    if (out.apparitionYear == 0) out.apparitionYear = iy;
    return true;
}

}  // namespace

bool ReadHistoricalComets(const std::string& path, std::vector<HistoricalComet>& out,
                          std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    out.clear();
    Section section;
    bool inSection = false;
    // Called at each section header and at the end of the file, so a section is stored only once
    // it is complete; lines before the first header are gathered but dropped, since inSection is
    // still false.
    auto finish = [&]() {
        HistoricalComet c;
        if (inSection && ElementsFromSection(section, c)) out.push_back(c);
        section.clear();
    };
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[') {
            finish();
            inSection = true;
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string value = Trim(line.substr(eq + 1));
        // A matching pair of surrounding double quotes is stripped; a lone quote character is
        // kept.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // A repeated key within a section overwrites the earlier value.
        section[Lower(Trim(line.substr(0, eq)))] = value;
    }
    finish();
    // Only bad() counts as failure, because reaching the end of the file sets eof and fail as a
    // matter of course.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

double PerihelionMagnitudeAtOneAu(const HistoricalComet& c) {
    // Worked: H = 5, slope 4 and q = 0.5 give 5 + 2.5 × 4 × (−0.301) ≈ 1.99.
    return c.elements.absoluteMagnitude + 2.5 * c.slope * std::log10(c.elements.q);
}

std::string HistoricalFileName(const HistoricalComet& c, const char* prefix) {
    const std::string& d = c.elements.designation;
    if (d.size() > 2 && d[1] == '/' && std::isdigit(static_cast<unsigned char>(d[2]))) {
        // A modern designation ("C/1995 O1 (Hale-Bopp)") is named as the
        // current element file's comets are.
        CometElements modern = c.elements;
        // Forcing 'C' with no number makes CometFileName drop blanks and keep the bracketed name.
        modern.orbitType = 'C';
        modern.number = 0;
        return CometFileName(modern);
    }
    std::string name;
    std::size_t start = 0;
    const std::string& full = c.shortName;
    while (start < full.size()) {  // words without blanks, the word "comet" left out
        std::size_t end = full.find(' ', start);
        if (end == std::string::npos) end = full.size();
        std::string word = full.substr(start, end - start);
        // The comparison ignores case, so "Comet" is dropped too.
        if (Lower(word) != "comet") name += word;
        start = end + 1;
    }
    std::string year = "(" + std::to_string(c.apparitionYear) + ")";
    std::string head = prefix;
    // The name gets whatever 21 leaves after the prefix and the year: a 2-character prefix and
    // "(1976)" leave 13; when they already reach 21, the name is dropped entirely.
    std::size_t room = 21 - std::min<std::size_t>(21, head.size() + year.size());
    return head + name.substr(0, room) + year;
}

}  // namespace cometfile_tool
