/*
 * Parses KStars binary catalogue files into field descriptors and raw fixed-size records, then
 * decodes named fields from those records. ReadKStarsFile loads the whole file into memory. It
 * walks the field table to give each field its offset and to find the record size, then copies the
 * records trixel by trixel from the byte offsets in the index. FieldInt, FieldScaled and FieldText
 * read one value from a record through a descriptor found with Field. ReadKStarsStars and
 * ReadKStarsNames build on these and fail when a field they need is absent.
 */
#include "kstars_binary.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace starfile_tool {

namespace {

// The text preamble is skipped unread; the endianness mark is expected right after it.
constexpr std::size_t kPreambleSize = 124;

std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Little-endian: bytes 01 02 03 04 give 0x04030201. Callers check first that four bytes exist
    // at at.
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
           std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24;
}

}  // namespace

// A linear search that returns the first descriptor with this name. The pointer stays valid only
// while fields is neither changed nor destroyed.
const KStarsField* KStarsFile::Field(const std::string& name) const {
    for (const auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

bool ReadKStarsFile(const std::string& path, KStarsFile& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // Every later offset is an index into this in-memory copy of the whole file.
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* what) {
        error = path + ": " + what;
        return false;
    };
    std::size_t p = kPreambleSize;
    // Past the preamble there must be room for the two mark bytes, the version byte and the
    // two-byte little-endian field count.
    if (b.size() < p + 5) return fail("too short for a header");
    // "SK" marks a little-endian file; the other order is not handled.
    if (b[p] != 'S' || b[p + 1] != 'K') return fail("not a little-endian KStars data file");
    p += 3;  // mark and version byte
    int fieldCount = b[p] | b[p + 1] << 8;
    p += 2;
    // out is reset only once the header has passed, so an early failure leaves it untouched, while
    // a later failure leaves it partly filled.
    out = KStarsFile{};
    int offset = 0;
    for (int i = 0; i < fieldCount; ++i) {
        if (b.size() < p + 16) return fail("field table cut short");
        KStarsField f;
        // Each 16-byte descriptor holds the name in bytes 0-9, zero-padded and not always
        // terminated (hence strnlen), then size, type and a 32-bit scale.
        f.name.assign(reinterpret_cast<const char*>(&b[p]), strnlen(reinterpret_cast<const char*>(&b[p]), 10));
        f.size = b[p + 10];
        f.type = b[p + 11];
        f.scale = std::int32_t(ReadU32(b, p + 12));
        // Fields lie back to back in table order: sizes 4, 4 and 2 give offsets 0, 4 and 8 and a
        // record size of 10.
        f.offset = offset;
        offset += f.size;
        out.fields.push_back(f);
        p += 16;
    }
    out.recordSize = offset;
    if (out.recordSize == 0) return fail("records of no size");
    if (b.size() < p + 4) return fail("index missing");
    std::uint32_t trixels = ReadU32(b, p);
    p += 4;
    // Each index entry is 12 bytes: the trixel id, which is not read, then the byte offset and the
    // record count.
    if (b.size() < p + std::size_t(trixels) * 12) return fail("index cut short");
    for (std::uint32_t t = 0; t < trixels; ++t, p += 12) {
        std::uint32_t start = ReadU32(b, p + 4);
        std::uint32_t count = ReadU32(b, p + 8);
        // The sum is computed in 64 bits so a large count cannot wrap past the check. Records are
        // read at the offset the entry gives, so they need not follow the index directly.
        if (std::uint64_t(start) + std::uint64_t(count) * out.recordSize > b.size())
            return fail("index points past the end of the file");
        for (std::uint32_t r = 0; r < count; ++r) {
            auto first = b.begin() + start + std::size_t(r) * out.recordSize;
            out.records.emplace_back(first, first + out.recordSize);
        }
    }
    return true;
}

std::int64_t FieldInt(const KStarsFile& file, const std::vector<std::uint8_t>& record,
                      const KStarsField& field) {
    std::uint64_t v = 0;
    // Assembles the field's bytes little-endian, so bytes FE FF of a 2-byte field give 0xFFFE.
    for (int i = field.size - 1; i >= 0; --i) v = v << 8 | record[field.offset + i];
    // Sign-extend from the field's width.
    int bits = field.size * 8;
    // When the field's top bit is set the high bits are filled, turning 0xFFFE into -2; a full
    // 8-byte field needs no extension.
    if (bits < 64 && (v >> (bits - 1)) & 1) v |= ~std::uint64_t(0) << bits;
    return std::int64_t(v);
}

double FieldScaled(const KStarsFile& file, const std::vector<std::uint8_t>& record,
                   const KStarsField& field) {
    // With a scale of 0 the raw integer comes back unchanged; otherwise -2 with a scale of 100
    // gives -0.02.
    double scale = field.scale == 0 ? 1.0 : double(field.scale);
    return double(FieldInt(file, record, field)) / scale;
}

std::string FieldText(const std::vector<std::uint8_t>& record, const KStarsField& field) {
    const char* s = reinterpret_cast<const char*>(record.data() + field.offset);
    // The text stops at the first zero byte or at the field width, whichever comes first.
    return std::string(s, strnlen(s, field.size));
}

bool ReadKStarsStars(const std::string& path, std::vector<KStarsStar>& out, std::string& error) {
    KStarsFile file;
    if (!ReadKStarsFile(path, file, error)) return false;
    // Index i of f matches names[i], and the decoding below depends on that order.
    const char* names[] = {"RA", "Dec", "dRA", "dDec", "parallax", "HD", "mag", "spec_type", "flags"};
    const KStarsField* f[9];
    for (int i = 0; i < 9; ++i) {
        f[i] = file.Field(names[i]);
        if (!f[i]) {
            error = path + ": no field " + names[i];
            return false;
        }
    }
    out.clear();
    out.reserve(file.records.size());
    for (const auto& r : file.records) {
        KStarsStar s;
        s.raHours = FieldScaled(file, r, *f[0]);
        s.decDegrees = FieldScaled(file, r, *f[1]);
        s.pmRaMas = FieldScaled(file, r, *f[2]);
        s.pmDecMas = FieldScaled(file, r, *f[3]);
        s.parallaxMas = FieldScaled(file, r, *f[4]);
        s.hd = std::int32_t(FieldInt(file, r, *f[5]));
        s.magnitude = FieldScaled(file, r, *f[6]);
        s.spectral = FieldText(r, *f[7]);
        // Only the low byte is kept; it holds the bits tested with kFlagNamed, kFlagMultiple and
        // kFlagVariable.
        s.flags = int(FieldInt(file, r, *f[8]) & 0xFF);
        out.push_back(std::move(s));
    }
    return true;
}

bool ReadKStarsNames(const std::string& path, std::vector<KStarsName>& out, std::string& error) {
    KStarsFile file;
    if (!ReadKStarsFile(path, file, error)) return false;
    const KStarsField* bayer = file.Field("bayerName");
    const KStarsField* longName = file.Field("longName");
    if (!bayer || !longName) {
        error = path + ": no bayerName/longName fields";
        return false;
    }
    out.clear();
    // One name per record, in file order. BuildCatalogue pairs these with the namedstars.dat
    // records by position.
    for (const auto& r : file.records) out.push_back({FieldText(r, *bayer), FieldText(r, *longName)});
    return true;
}

}  // namespace starfile_tool
