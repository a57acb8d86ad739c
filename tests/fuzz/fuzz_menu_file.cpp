// Fuzzes the settings file reader: any bytes are read as menu.sav. A read
// either fills the 30 values or reports the file short; every integer stays
// in the 16-bit range; and a file written from what was read reads back to
// the same values (numbers whose written form fits a 79-character line).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/records.h"
#include "frame/settings_file.h"

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

bool IntInRange(int value) { return value >= -32768 && value <= 32767; }

// Values that "%1.3lf" writes within a line of the file.
bool Writable(double value) { return std::isfinite(value) && std::fabs(value) < 1e70; }

std::string Written(const MenuParameters& settings)
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    Check(out != nullptr);
    Check(WriteMenuLines(out, settings) == 0);
    std::fclose(out);
    std::string written(text, size);
    std::free(text);
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (file == nullptr) return 0;
    MenuParameters read;
    const int result = ReadMenuLines(file, read);
    std::fclose(file);
    Check(result == kMenuFileOk || result == kMenuFileShort);
    const MenuParameters& r = read;
    for (int value : {r.menuBackground, r.timeZone, r.trails, r.displayStars, r.displayComets,
                      r.enlargedStars, r.mapCenterRaHours, r.mapCenterRaMinutes,
                      r.mapCenterDecDegrees, r.mapCenterDecMinutes, r.mapWidthRaHours,
                      r.mapWidthRaMinutes}) {
        Check(IntInRange(value));
    }
    for (int flag : r.showBody) Check(IntInRange(flag));
    for (double value : {r.longitude, r.latitude, r.viewAzimuth, r.zenithViewAngle,
                         r.magnitudeCutoff1, r.magnitudeCutoff2, r.magnitudeCutoff3}) {
        Check(!std::isnan(value));
        if (!Writable(value)) return 0;
    }
    if (result != kMenuFileOk) return 0;

    // Written, read back and written again: the same 30 lines.
    const std::string first = Written(read);
    std::FILE* again = fmemopen(const_cast<char*>(first.data()), first.size(), "r");
    Check(again != nullptr);
    MenuParameters reread;
    Check(ReadMenuLines(again, reread) == kMenuFileOk);
    std::fclose(again);
    Check(Written(reread) == first);
    return 0;
}
