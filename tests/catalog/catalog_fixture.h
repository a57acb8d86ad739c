// Fixtures of the catalogue tests: a backend that records tones and sleeps,
// star files made from a table, and temporary files.
#pragma once

#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stand_in/stand_in_backend.h"

namespace catalog_test {

// The stand-in PC; when the process is about to end it tells a death test
// how many notes sounded.
struct CatalogBackend : stand_in::Backend {
    CatalogBackend() {
        onFinish = [this](int) { std::fprintf(stderr, "[notes sounded: %d]\n", Notes()); };
    }
};

struct FixtureObject {
    float ra = 0, dec = 0, magnitude = 0;
    const char* constellation = "";
    const char* name = "";
    const char* type = "SS";
    const char* spectral = "";
};

inline void PutFloat(std::vector<unsigned char>& b, std::size_t at, float v) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(bits >> (8 * i));
}

inline void PutText(std::vector<unsigned char>& b, std::size_t at, const char* text) {
    std::memcpy(&b[at], text, std::strlen(text));
}

// The record bytes alone (no revision).
inline std::vector<unsigned char> RecordBytes(const std::vector<FixtureObject>& objects) {
    std::vector<unsigned char> b(objects.size() * 58, 0);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const FixtureObject& o = objects[i];
        std::size_t at = i * 58;
        PutFloat(b, at + 2, o.ra);
        PutFloat(b, at + 6, o.dec);
        PutText(b, at + 10, o.constellation);
        PutText(b, at + 27, o.name);
        PutFloat(b, at + 48, o.magnitude);
        PutText(b, at + 52, o.type);
        PutText(b, at + 55, o.spectral);
    }
    return b;
}

// A whole star file: the revision, then the records.
inline std::vector<unsigned char> StarFileBytes(float revision, const std::vector<FixtureObject>& objects) {
    std::vector<unsigned char> b(4, 0);
    PutFloat(b, 0, revision);
    std::vector<unsigned char> records = RecordBytes(objects);
    b.insert(b.end(), records.begin(), records.end());
    return b;
}

// Objects of the given magnitudes, at ra = index, dec = -index.
inline std::vector<FixtureObject> ObjectsOfMagnitudes(const std::vector<float>& magnitudes) {
    std::vector<FixtureObject> objects;
    for (std::size_t i = 0; i < magnitudes.size(); ++i)
        objects.push_back({float(i), -float(i), magnitudes[i]});
    return objects;
}

inline std::string TempFile(const std::string& name) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velara-catalog-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

inline std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::string path = TempFile(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
    return path;
}

inline std::string WriteText(const std::string& name, const std::string& text) {
    return WriteFile(name, std::vector<unsigned char>(text.begin(), text.end()));
}

}  // namespace catalog_test
