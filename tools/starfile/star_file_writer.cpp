/*
 * Serializes OutputRecords into the star file: a 4-byte revision float, then one fixed 58-byte
 * record per entry, so n records make a file of 4 + 58n bytes.
 */
#include "star_file_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

namespace starfile_tool {

namespace {

void PutFloat(std::uint8_t* at, double value) {
    // Stored as single precision, little-endian on any host: 1.0 gives the bytes 00 00 80 3F.
    std::uint32_t bits = std::bit_cast<std::uint32_t>(float(value));
    for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(bits >> (8 * i));
}

// Copies at most width - 1 characters, leaving at least one terminating zero.
void PutText(std::uint8_t* at, std::size_t width, const std::string& text) {
    std::memcpy(at, text.data(), std::min(text.size(), width - 1));
}

}  // namespace

std::array<std::uint8_t, kStarFileRecordSize> PackRecord(const OutputRecord& r) {
    // The array starts zero-filled, so the reserved bytes and the padding after every text stay
    // zero; PutText writes only the characters.
    std::array<std::uint8_t, kStarFileRecordSize> b{};
    PutFloat(&b[2], r.raHours);
    PutFloat(&b[6], r.decDegrees);
    PutText(&b[10], 17, r.constellation);
    PutText(&b[27], 21, r.name);
    PutFloat(&b[48], r.magnitude);
    PutText(&b[52], 3, r.typeCode);
    PutText(&b[55], 3, r.spectral);
    return b;
}

bool WriteStarFile(const std::string& path, const std::vector<OutputRecord>& records,
                   std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot create " + path;
        return false;
    }
    std::uint8_t revision[4];
    PutFloat(revision, kStarFileRevision);
    out.write(reinterpret_cast<const char*>(revision), 4);
    for (const auto& r : records) {
        auto bytes = PackRecord(r);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    out.close();
    // A write error sets the stream state and the state stays set, so this one check after close
    // covers the revision, every record and the final flush.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace starfile_tool
