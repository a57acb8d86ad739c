// Star-file records: decoding and building the in-memory list.
#include <bit>
#include <cstring>
#include <new>

#include "catalog/starfile.h"

namespace {

// The four bytes are put together lowest first and then reinterpreted, so the float read is the
// same whatever the host's byte order; the caller must supply four readable bytes.
float FloatAt(const unsigned char* p) {
    std::uint32_t bits = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                         std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

template <std::size_t N>
void TextAt(const unsigned char* p, char (&out)[N]) {
    // Exactly N bytes are copied and the last one is overwritten with a NUL, so a field that fills
    // all N bytes loses its last character. Name, for example, takes bytes 27 to 47 and keeps at
    // most 20 characters.
    std::memcpy(out, p, N);
    out[N - 1] = '\0';
}

// Record offsets.
constexpr std::size_t kRaAt = 2, kDecAt = 6, kConstellationAt = 10, kNameAt = 27,
                      kMagnitudeAt = 48, kTypeAt = 52, kSpectralAt = 55;

// One record of the file at number n: false when loading stops here.
bool AddRecord(StarListLoad& load, StarRecord*& last, int n, const unsigned char* record,
               float magnitudeLimit, int maxStars) {
    // The cap is checked before anything is read, so maxStars of 0 or less loads nothing; false
    // ends the loop in LoadStarRecords.
    if (load.count >= maxStars) return false;
    const float magnitude = FloatAt(record + kMagnitudeAt);
    // A smaller magnitude is brighter. A skipped record still uses up its number n, so the
    // fileIndex of later stars stays their record number in the file, which is what
    // ReadStarFileRecord takes.
    if (magnitude < magnitudeLimit) return true;  // skipped, still counted in n
    StarRecord* star = new (std::nothrow) StarRecord;
    if (!star) {
        load.outOfMemory = true;
        return false;
    }
    // n stays below kMaxStarFileRecords (32767) because of the loop bound, so it fits in 16 bits.
    star->fileIndex = static_cast<std::int16_t>(n);
    star->rightAscension = FloatAt(record + kRaAt);
    star->declination = FloatAt(record + kDecAt);
    // This runs only after the declination is stored, because it is given the star with that field
    // already filled.
    StarDeclinationTerms(*star);
    star->magnitude = magnitude;
    star->screenX = -1;
    // Appending at the tail keeps the list in file order; last always points to the final node.
    last->next = star;
    last = star;
    ++load.count;
    // The starting values 99 and -99 let the first loaded star set both ends. Loading 2.0 and then
    // 5.5 gives brightest 2.0 and dimmest 5.5.
    if (magnitude < load.brightest) load.brightest = magnitude;
    if (magnitude > load.dimmest) load.dimmest = magnitude;
    return true;
}

}  // namespace

bool ReadStarFileRevision(const unsigned char* bytes, std::size_t size, float& revision) {
    if (size < kStarFileHeaderSize) return false;
    revision = FloatAt(bytes);
    return true;
}

void DecodeStarFileRecord(const unsigned char* bytes, StarFileRecord& record) {
    record.rightAscension = FloatAt(bytes + kRaAt);
    record.declination = FloatAt(bytes + kDecAt);
    TextAt(bytes + kConstellationAt, record.constellation);
    TextAt(bytes + kNameAt, record.name);
    record.magnitude = FloatAt(bytes + kMagnitudeAt);
    TextAt(bytes + kTypeAt, record.objectType);
    TextAt(bytes + kSpectralAt, record.spectralType);
}

StarListLoad LoadStarRecords(const unsigned char* records, std::size_t size, double magnitudeLimit,
                             int maxStars) {
    StarListLoad load;
    // The head is a sentinel with no data, and stars hang from head->next. If it cannot be
    // allocated, the result has a null head and count 0.
    load.head = new (std::nothrow) StarRecord;
    if (!load.head) {
        load.outOfMemory = true;
        return load;
    }
    StarRecord* last = load.head;
    // The file keeps magnitudes in single precision; so does the comparison,
    // so that a record equal to the limit (1.3 as stored) is loaded.
    const float limit = static_cast<float>(magnitudeLimit);
    // For example, a size of 120 gives 2 whole records (116 bytes), and the last 4 bytes are
    // ignored.
    const std::size_t whole = size / kStarFileRecordSize;  // a trailing part is ignored
    for (std::size_t n = 0; n < whole && n < std::size_t(kMaxStarFileRecords); ++n) {
        // When memory runs out, the stars already appended stay in the list and count includes
        // them.
        if (!AddRecord(load, last, int(n), records + n * kStarFileRecordSize, limit, maxStars)) break;
    }
    return load;
}

// The sentinel is freed as well; a null head does nothing.
void FreeStarList(StarRecord* head) {
    while (head) {
        StarRecord* next = head->next;
        delete head;
        head = next;
    }
}
