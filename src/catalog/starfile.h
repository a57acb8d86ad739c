// The star file and the catalogue of fixed objects: the records as they stand
// in the file, the in-memory list the sky views plot, the start-up loading of
// both catalogues, and the names of the object types.
//
// The star file is little-endian: a 4-byte IEEE single revision, then 58-byte
// records back to back. Only position and magnitude are kept in memory; the
// names and types are read back by record number when they are shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "astro/star_record.h"

// Oldest and newest star-file revisions the loader accepts.
constexpr double kStarFileRevision = 5.3;
constexpr double kNewestStarFileRevision = 1000.0;
constexpr std::size_t kStarFileHeaderSize = 4;
constexpr std::size_t kStarFileRecordSize = 58;
// Record numbers are 16-bit: records after this many are never loaded.
constexpr int kMaxStarFileRecords = 32767;
// LoadCatalogues' magnitude limit when none was given on the command line.
constexpr double kNoMagnitudeLimit = -32767.0;

// One 58-byte star-file record, decoded. Every text is NUL-terminated.
struct StarFileRecord {
    float rightAscension = 0.0f;  // hours
    float declination = 0.0f;     // degrees
    char constellation[17] = {};  // full Latin name ("Orion")
    char name[21] = {};           // object name ("Sirius", "M31")
    float magnitude = 0.0f;
    char objectType[3] = {};      // type code ("SS", "GS", "N")
    char spectralType[3] = {};    // up to two characters
};

// -- What the loader leaves for the rest of the program ------------------------

// The magnitudes of the objects loaded, kept for the whole run.
struct LoadedMagnitudes {
    double brightest = 99.0;  // smallest magnitude loaded; 99.0 while none is
    double dimmest = -99.0;   // largest magnitude loaded; -99.0 while none is
};
LoadedMagnitudes& LoadedMagnitudeRange();

// -- Loading --------------------------------------------------------------------

// The start-up step run while the title screen shows: loads the comet file
// (LoadCometFile), then the star file, drawing the progress lines on the
// graphics screen; pauses 3 seconds unless quickStart is set. Returns the
// sentinel of the star list and sets starCount. magnitudeLimit keeps objects
// of that magnitude or fainter (kNoMagnitudeLimit: all); maxStars caps the
// objects loaded. A star file whose revision is below 5.3 or above 1000
// (or that is too short to hold one) ends the program with status -999.
StarRecord* LoadCatalogues(const char* cometFilePath, const char* starFilePath, int& starCount,
                           int quickStart, double magnitudeLimit, int maxStars);

// Reads record n of the star file given to LoadCatalogues. Returns 0, or -1
// when the file cannot be opened or holds no whole record n (record left
// untouched then).
int ReadStarFileRecord(int n, StarFileRecord& record);

// The star file given to LoadCatalogues read record after record through one
// open file, for passes over every record (the name search): one open per
// pass instead of one per record.
struct StarFileReader {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose};
    int next = 0;  // number of the record the next read gives
};

// Opens the file at its first record; false when it cannot be opened.
bool OpenStarFileReader(StarFileReader& reader);
// Reads the next record (number reader.next, which then moves on). Returns
// 0, or -1 when the file holds no further whole record (record left
// untouched then).
int ReadNextStarFileRecord(StarFileReader& reader, StarFileRecord& record);

// The object type's name as the information panel shows it ("Star",
// "Spiral Galaxy"); a code not in the table comes back as the code itself.
const char* ObjectTypeName(const char* code);

// -- Pure parts, for tests and fuzzing --------------------------------------------

// The revision in the first four bytes; false when fewer than four are given.
bool ReadStarFileRevision(const unsigned char* bytes, std::size_t size, float& revision);
// Decodes 58 bytes; texts are cut at their field's last byte.
void DecodeStarFileRecord(const unsigned char* bytes, StarFileRecord& record);

// What loading the records of a star file produced.
struct StarListLoad {
    StarRecord* head = nullptr;      // sentinel; null only when it could not be had
    int count = 0;                   // objects loaded
    double brightest = 99.0;         // smallest magnitude loaded
    double dimmest = -99.0;          // largest magnitude loaded
    bool outOfMemory = false;        // loading stopped for want of memory
};

// Builds the list from the record bytes (the file after its revision), in
// file order: stops once maxStars objects are loaded or kMaxStarFileRecords
// records are read; skips records brighter than magnitudeLimit (compared at
// the file's single precision, so a record equal to the limit is loaded) while
// still counting them in fileIndex; ignores a trailing partial record.
StarListLoad LoadStarRecords(const unsigned char* records, std::size_t size, double magnitudeLimit,
                             int maxStars);
// Releases a list made by LoadStarRecords or LoadCatalogues (the program keeps
// its list for the whole run; tests and fuzzing release theirs).
void FreeStarList(StarRecord* head);
