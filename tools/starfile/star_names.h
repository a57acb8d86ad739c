// Names and codes of the stars as written in the star file.
#pragma once

#include <cstdint>
#include <string>

namespace starfile_tool {

// A KStars designation field (three letters or digits, a component digit,
// the constellation abbreviation: "alp CMa", "alp1Cen", "pi 1Hyi", "61  Cyg",
// "e   Eri") in the file's style: "Alp CMa", "Alp1 Cen", "Pi1 Hyi", "61 Cyg",
// "e Eri". Empty when the field is empty or unreadable.
std::string FormatDesignation(const std::string& field);

// The name of a star: its proper name, else its designation, else "HD n",
// else its J2000 place as "J064509-164258" (hours, minutes, seconds of right
// ascension; sign, degrees, minutes, seconds of declination). At most 20
// characters.
std::string StarName(const std::string& properName, const std::string& designationField,
                     std::int32_t hd, double raHours, double decDegrees);

// "SV" for a variable star, else "SD" for a multiple star, else "SS".
std::string StarTypeCode(int kstarsFlags);

// The spectral type without blanks or padding, at most two characters.
std::string SpectralCode(const std::string& field);

}  // namespace starfile_tool
