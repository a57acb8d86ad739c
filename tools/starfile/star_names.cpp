/*
 * Produces the text fields of star records. FormatDesignation rewrites a KStars designation field.
 * StarName uses the first of these it can make: the proper name, the designation, the HD number or
 * a label built from the J2000 place. StarTypeCode and SpectralCode give the two-character codes.
 */
#include "star_names.h"

#include "kstars_binary.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace starfile_tool {

namespace {

bool IsGreekAbbreviation(const std::string& s) {
    static const char* const greek[] = {"alp", "bet", "gam", "del", "eps", "zet", "eta", "the",
                                        "iot", "kap", "lam", "mu",  "nu",  "xi",  "omi", "pi",
                                        "rho", "sig", "tau", "ups", "phi", "chi", "psi", "ome"};
    for (const char* g : greek)
        if (s == g) return true;
    return false;
}

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

}  // namespace

std::string FormatDesignation(const std::string& field) {
    // The positions are fixed: letters in 0-2, the component at 3 and the constellation at 4-6. A
    // shorter field gives an empty result.
    if (field.size() < 7) return "";
    std::string letters;
    for (char c : Trim(field.substr(0, 3)))
        if (std::isalnum(static_cast<unsigned char>(c))) letters += c;  // ".a" -> "a"
    std::string constellation = Trim(field.substr(4, 3));
    if (letters.empty() || constellation.size() != 3) return "";
    // Only the 24 Greek abbreviations are capitalized, so "e" stays lower-case. "alp1Cen" becomes
    // "Alp1 Cen", and "61  Cyg", whose component is blank, becomes "61 Cyg".
    if (IsGreekAbbreviation(letters)) letters[0] = char(std::toupper(static_cast<unsigned char>(letters[0])));
    char component = field[3];
    if (std::isdigit(static_cast<unsigned char>(component))) letters += component;
    return letters + " " + constellation;
}

std::string StarName(const std::string& properName, const std::string& designationField,
                     std::int32_t hd, double raHours, double decDegrees) {
    std::string name = Trim(properName);
    if (name.empty()) name = FormatDesignation(designationField);
    if (name.empty() && hd > 0) name = "HD " + std::to_string(hd);
    if (name.empty()) {
        // The modulo wraps an RA that rounds to 24h back to 0. Example: 6.7525 h is 24309 s,
        // written 064509, and Dec -16.7117 is 60162 s, written -164242.
        long raSeconds = std::lround(raHours * 3600.0) % (24 * 3600);
        long decSeconds = std::lround(std::fabs(decDegrees) * 3600.0);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "J%02ld%02ld%02ld%c%02ld%02ld%02ld", raSeconds / 3600,
                      raSeconds / 60 % 60, raSeconds % 60, decDegrees < 0 ? '-' : '+',
                      decSeconds / 3600, decSeconds / 60 % 60, decSeconds % 60);
        name = buffer;
    }
    // Cut to 20 characters so the name fits the 21-byte name field with its terminating zero.
    return name.substr(0, 20);
}

std::string StarTypeCode(int kstarsFlags) {
    // Variable is tested first, so a star flagged both variable and multiple gets SV.
    if (kstarsFlags & kFlagVariable) return "SV";
    if (kstarsFlags & kFlagMultiple) return "SD";
    return "SS";
}

std::string SpectralCode(const std::string& field) {
    std::string out;
    for (char c : field)
        if (c != '\0' && !std::isspace(static_cast<unsigned char>(c))) out += c;
    return out.substr(0, 2);
}

}  // namespace starfile_tool
