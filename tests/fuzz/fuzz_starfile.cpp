// Fuzzes the star file parser: the revision, the list built from the records
// under a few limits, and the decoding of every whole record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "catalog/starfile.h"

namespace {

// Any failed property aborts the process, which libFuzzer reports as a crash and keeps the input
// that caused it.
void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    float revision = 0;
    // The revision is read exactly when the whole header is present; a shorter input leaves zero
    // record bytes, so every load below must give an empty list.
    Check(ReadStarFileRevision(data, size, revision) == (size >= kStarFileHeaderSize));
    const std::uint8_t* records = size >= kStarFileHeaderSize ? data + kStarFileHeaderSize : data;
    const std::size_t recordBytes = size >= kStarFileHeaderSize ? size - kStarFileHeaderSize : 0;

    const struct {
        double magnitudeLimit;
        int maxStars;
    } limits[] = {{kNoMagnitudeLimit, kMaxStarFileRecords}, {1.0, 3}, {-1.0, 0}};
    for (const auto& l : limits) {
        StarListLoad load = LoadStarRecords(records, recordBytes, l.magnitudeLimit, l.maxStars);
        Check(load.head != nullptr);
        int count = 0, previous = -1;
        // The walk begins after the head node, which the count does not include, and each star
        // must come later in the file than the one before.
        for (const StarRecord* s = load.head->next; s; s = s->next) {
            ++count;
            Check(s->fileIndex > previous);  // file order
            // The index must name a whole record, so a partial record at the end of the data is
            // never loaded.
            Check(std::size_t(s->fileIndex) < recordBytes / kStarFileRecordSize);
            Check(s->screenX == -1);
            previous = s->fileIndex;
        }
        Check(count == load.count && count <= l.maxStars);
        FreeStarList(load.head);
    }

    // Only whole records are decoded; a trailing partial record is skipped, as it is in the loads
    // above.
    for (std::size_t at = 0; at + kStarFileRecordSize <= recordBytes; at += kStarFileRecordSize) {
        StarFileRecord r;
        DecodeStarFileRecord(records + at, r);
        // Each decoded text field must end inside its array, whatever bytes the record held.
        Check(std::strlen(r.constellation) < sizeof r.constellation);
        Check(std::strlen(r.name) < sizeof r.name);
        Check(std::strlen(r.spectralType) < sizeof r.spectralType);
        Check(ObjectTypeName(r.objectType) != nullptr);
    }
    return 0;
}
