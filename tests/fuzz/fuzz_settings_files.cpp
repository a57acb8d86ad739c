// Fuzzes the settings file as the program handles it on disk: any bytes are
// menu.sav; a fetch either takes 30 values or leaves the settings alone; what
// was fetched is stored to a second file through the program's save, fetched
// back and stored again, and the two stored files must be byte for byte the
// same, with the same values (numbers whose written form fits a line).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "frame/records.h"
#include "frame/settings_file.h"
#include "work_file.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string WorkFile(const char* name) { return FuzzWorkFile("settings", name); }

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Values that "%1.3lf" writes within a line of the file.
bool Writable(double value) { return std::isfinite(value) && std::fabs(value) < 1e70; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string given = WorkFile("given.sav"), first = WorkFile("first.sav"), second = WorkFile("second.sav");
    {
        std::FILE* file = std::fopen(given.c_str(), "wb");
        Check(file != nullptr);
        if (size > 0) Check(std::fwrite(data, 1, size, file) == size);
        Check(std::fclose(file) == 0);
    }
    MenuParameters settings;
    settings.updateMode = 5;  // a fetch sets it to 0; a refused one leaves it
    const int fetched = FetchMenuFile(given, settings);
    Check(fetched == kMenuFileOk || fetched == kMenuFileShort);
    Check((settings.updateMode == 0) == (fetched == kMenuFileOk));
    std::remove(given.c_str());
    if (fetched != kMenuFileOk) return 0;
    for (double value : {settings.longitude, settings.latitude, settings.viewAzimuth, settings.zenithViewAngle,
                         settings.magnitudeCutoff1, settings.magnitudeCutoff2, settings.magnitudeCutoff3})
        if (!Writable(value)) return 0;

    Check(StoreMenuFile(first, settings) == kMenuFileOk);
    MenuParameters reread;
    Check(FetchMenuFile(first, reread) == kMenuFileOk);
    Check(StoreMenuFile(second, reread) == kMenuFileOk);
    const std::string a = Contents(first), b = Contents(second);
    Check(!a.empty() && a == b);
    Check(std::memcmp(settings.showBody, reread.showBody, sizeof settings.showBody) == 0);
    Check(settings.timeZone == reread.timeZone && settings.trails == reread.trails);
    std::remove(first.c_str());
    std::remove(second.c_str());
    return 0;
}
