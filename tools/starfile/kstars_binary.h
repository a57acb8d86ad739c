// Reader of the KStars binary catalogue files (namedstars.dat,
// unnamedstars.dat, starnames.dat): a 124-byte text preamble, an endianness
// mark, a version byte, a table of field descriptors, an index of trixels
// (id, byte offset, record count), and the fixed-size records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace starfile_tool {

struct KStarsField {
    std::string name;
    int size = 0;           // bytes in the record
    int type = 0;           // KStars data type code (unused here)
    std::int32_t scale = 0; // fixed-point scale of integer fields
    int offset = 0;         // byte offset inside a record
};

struct KStarsFile {
    std::vector<KStarsField> fields;
    int recordSize = 0;
    // Every record, in index order (trixel by trixel), as raw bytes.
    std::vector<std::vector<std::uint8_t>> records;
    const KStarsField* Field(const std::string& name) const;
};

// Reads the whole file; the records of each trixel are found at the byte
// offset its index entry gives (the star data files keep a few more header
// bytes after the index). Returns false with a message in error when the file
// is not of this format.
bool ReadKStarsFile(const std::string& path, KStarsFile& out, std::string& error);

// Field values of one record (little-endian).
std::int64_t FieldInt(const KStarsFile& file, const std::vector<std::uint8_t>& record,
                      const KStarsField& field);
double FieldScaled(const KStarsFile& file, const std::vector<std::uint8_t>& record,
                   const KStarsField& field);  // integer / scale (scale 0 = 1)
std::string FieldText(const std::vector<std::uint8_t>& record, const KStarsField& field);

// One star of the star data files, decoded.
struct KStarsStar {
    double raHours = 0;      // J2000
    double decDegrees = 0;   // J2000
    double pmRaMas = 0;      // proper motion in RA times cos(dec), mas per year
    double pmDecMas = 0;     // mas per year
    double parallaxMas = 0;
    std::int32_t hd = 0;     // Henry Draper number, 0 when none
    double magnitude = 0;
    std::string spectral;    // up to two characters
    int flags = 0;           // bit 0 named, bit 1 multiple, bit 2 variable
};
constexpr int kFlagNamed = 0x01;
constexpr int kFlagMultiple = 0x02;
constexpr int kFlagVariable = 0x04;

bool ReadKStarsStars(const std::string& path, std::vector<KStarsStar>& out, std::string& error);

// One entry of starnames.dat: the Bayer or Flamsteed designation ("alp CMa",
// "61  Cyg") and the proper name ("Sirius", empty when none).
struct KStarsName {
    std::string designation;
    std::string properName;
};
bool ReadKStarsNames(const std::string& path, std::vector<KStarsName>& out, std::string& error);

}  // namespace starfile_tool
