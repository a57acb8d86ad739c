// The star file as the program reads it: a 4-byte revision (IEEE single,
// little-endian) followed by 58-byte records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace starfile_tool {

constexpr float kStarFileRevision = 5.3f;
constexpr std::size_t kStarFileRecordSize = 58;
constexpr std::size_t kMaxStarFileRecords = 32767;

struct OutputRecord {
    double raHours = 0;      // equinox 1980.0
    double decDegrees = 0;   // equinox 1980.0
    std::string constellation;  // at most 16 characters
    std::string name;           // at most 20 characters
    double magnitude = 0;
    std::string typeCode;       // at most 2 characters
    std::string spectral;       // at most 2 characters
};

// The 58 bytes of one record: reserved (2, zero), ra, dec, constellation
// (17), name (21), magnitude, type (3), spectral type (3); texts are cut to
// their field and padded with zeros.
std::array<std::uint8_t, kStarFileRecordSize> PackRecord(const OutputRecord& r);

// Writes the revision and the records; false with a message on failure.
bool WriteStarFile(const std::string& path, const std::vector<OutputRecord>& records,
                   std::string& error);

}  // namespace starfile_tool
