// The start-up loading of the comet file and the star file, with its progress
// lines on the title screen, and the reading back of single records.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "catalog/comet_file.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "platform/adapter.h"
#include "platform/clock.h"
#include "platform/console.h"


namespace {

std::string starFilePathInUse;  // the path given to LoadCatalogues

constexpr std::size_t kReserveBytes = 30000;
constexpr int kPauseMs = 3000;
constexpr int kNotFoundColour = 12, kReadingColour = 11, kCountColour = 10;

// The progress lines: stroked font, horizontal, 9/16 scale, centred on the
// screen's middle column; every line sits 15 pixels higher on the CGA driver.
void DrawProgressLine(int y, int vertical, const char* text, int colour) {
    if (screenInfo.driver == platform::kCga) y -= 15;
    DrawText(screenInfo.maxX / 2, y, text,
             {.horizontal = 1,
              .vertical = vertical,
              .font = 1,
              .multiplier = 9,
              .divisor = 16,
              .colour = colour});
}
constexpr int kAlignTop = 2, kAlignBottom = 0;

int NotFoundY() { return screenInfo.maxY / 3 * 2; }
int ReadingY() { return screenInfo.maxY / 3 * 2 - 5; }
int CometsY() { return screenInfo.maxY / 3 * 2 - 10; }
int ObjectsY() { return screenInfo.maxY / 4 * 3 - 15; }

// A sentinel for the (unlikely) case that not even the empty list can be had.
StarRecord fallbackSentinel;

// The bytes left in a file from where it stands, or `fallback` when that
// cannot be told (a pipe, a device). The position is left unchanged.
std::size_t BytesLeft(std::FILE* file, std::size_t fallback) {
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_END) != 0) return fallback;
    const long end = std::ftell(file);
    if (std::fseek(file, at, SEEK_SET) != 0) return fallback;
    return end > at ? std::size_t(end - at) : 0;
}

// The records the list can take, and no more: a file of any size costs at
// most kMaxStarFileRecords records of memory, a small one only its own size.
// Returns the bytes read; the buffer stays null when that memory cannot be had.
std::size_t ReadRecords(std::FILE* file, std::unique_ptr<unsigned char[]>& buffer) {
    constexpr std::size_t kMostBytes = kStarFileRecordSize * std::size_t(kMaxStarFileRecords);
    const std::size_t capacity = std::min(kMostBytes, BytesLeft(file, kMostBytes));
    buffer.reset(new (std::nothrow) unsigned char[capacity]);
    if (!buffer) return 0;
    std::size_t size = 0, got = 0;
    while (size < capacity && (got = std::fread(buffer.get() + size, 1, capacity - size, file)) > 0)
        size += got;
    return size;
}

// A directory is no star file, though the C library opens one for reading.
std::FILE* OpenStarFile(const char* path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return nullptr;
    return std::fopen(path, "rb");
}

// Ends the program when the revision is out of range (or missing: a file too
// short to hold one is reported as revision 0.00).
void CheckRevision(std::FILE* file, const char* starFilePath, float& revision) {
    unsigned char header[kStarFileHeaderSize];
    std::size_t got = std::fread(header, 1, sizeof header, file);
    if (!ReadStarFileRevision(header, got, revision)) revision = 0.0f;
    const double widened = revision;
    if (widened >= kStarFileRevision && widened <= kNewestStarFileRevision) return;
    std::fclose(file);
    CloseGraphics();
    platform::StderrPrintf("%s NOT compatible with this version\n", starFilePath);
    platform::StderrPrintf("Your version:%1.2f  You need:%1.2f\n", widened, kStarFileRevision);
    ExitProgram(-999);
}

}  // namespace

StarRecord* LoadCatalogues(const char* cometFilePath, const char* starFilePath, int& starCount,
                           int quickStart, double magnitudeLimit, int maxStars) {
    LoadCometFile(cometFilePath);
    starFilePathInUse = starFilePath;

    // Held while the star file is read, so the list never takes the last of
    // the memory that was free when loading began.
    std::unique_ptr<char[]> reserve(new (std::nothrow) char[kReserveBytes]);

    starCount = 0;
    StarRecord* list = nullptr;
    char text[96];
    std::FILE* file = OpenStarFile(starFilePath);
    if (!file) {
        DrawProgressLine(NotFoundY(), kAlignTop, "STARFILE. not found", kNotFoundColour);
        Beep(5);
        list = new (std::nothrow) StarRecord;
    } else {
        float revision = 0.0f;
        CheckRevision(file, starFilePath, revision);
        if (magnitudeLimit != kNoMagnitudeLimit)
            std::snprintf(text, sizeof text, "Reading STARFILE. > %1.2lf (Rev %1.1f)", magnitudeLimit,
                          double(revision));
        else
            std::snprintf(text, sizeof text, "Reading STARFILE. (Rev %1.1f)", double(revision));
        DrawProgressLine(ReadingY(), kAlignTop, text, kReadingColour);
        std::snprintf(text, sizeof text, "%d Comets Loaded", cometCount);
        DrawProgressLine(CometsY(), kAlignBottom, text, kCountColour);

        std::unique_ptr<unsigned char[]> records;
        const std::size_t size = ReadRecords(file, records);
        std::fclose(file);
        const bool noMemory = !records;
        StarListLoad load = LoadStarRecords(records.get(), size, magnitudeLimit, maxStars);
        records.reset();
        if (load.outOfMemory || noMemory) Beep(3);
        list = load.head;
        starCount = load.count;
        LoadedMagnitudeRange() = LoadedMagnitudes{load.brightest, load.dimmest};

        std::snprintf(text, sizeof text, "%d Objects Loaded", starCount);
        DrawProgressLine(ObjectsY(), kAlignTop, text, kCountColour);
    }
    if (!list) {
        list = &fallbackSentinel;
        list->next = nullptr;
    }

    if (!quickStart) platform::SleepMs(kPauseMs);
    return list;
}

int ReadStarFileRecord(int n, StarFileRecord& record) {
    if (n < 0) return -1;
    std::FILE* file = std::fopen(starFilePathInUse.c_str(), "rb");
    if (!file) return -1;
    unsigned char bytes[kStarFileRecordSize];
    long offset = long(kStarFileHeaderSize) + long(kStarFileRecordSize) * n;
    bool whole = std::fseek(file, offset, SEEK_SET) == 0 &&
                 std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    std::fclose(file);
    if (!whole) return -1;
    DecodeStarFileRecord(bytes, record);
    return 0;
}

bool OpenStarFileReader(StarFileReader& reader) {
    reader.file.reset(std::fopen(starFilePathInUse.c_str(), "rb"));
    reader.next = 0;
    return reader.file && std::fseek(reader.file.get(), long(kStarFileHeaderSize), SEEK_SET) == 0;
}

int ReadNextStarFileRecord(StarFileReader& reader, StarFileRecord& record) {
    if (!reader.file) return -1;
    unsigned char bytes[kStarFileRecordSize];
    if (std::fread(bytes, 1, sizeof bytes, reader.file.get()) != sizeof bytes) return -1;
    DecodeStarFileRecord(bytes, record);
    ++reader.next;
    return 0;
}

LoadedMagnitudes& LoadedMagnitudeRange()
{
    static LoadedMagnitudes range;
    return range;
}
