// Fuzzes the comet file parser: the input is read line by line as the loader
// reads the file, and every line goes through ParseCometLine.
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "catalog/comet_file.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (!file) return 0;
    char line[kCometLineSize];
    while (std::fgets(line, sizeof line, file)) {
        CometRecord r;
        std::strcpy(r.name, "unchanged");
        if (ParseCometLine(line, r) == 0) {
            Check(std::strcmp(r.name, "unchanged") == 0);
            continue;
        }
        Check(std::strlen(r.name) <= 21);
        Check(r.screenX == -1 && r.screenY == -1 && r.next == nullptr);
        bool periodic = std::toupper(static_cast<unsigned char>(line[0])) == 'P';
        Check(r.kind == (periodic ? kPeriodicComet : kParabolicComet));
        if (!periodic) Check(r.period == 0 && r.semiMajorAxis == 0 && r.eccentricity == 0);
        else Check(r.perihelionDistance == 0);
    }
    std::fclose(file);
    return 0;
}
