// Fuzzes what a user's own catalogue files reach: the bytes become a comet
// file and the records of a star file, loaded through the program's loaders
// (files on disk, the title screen's graphics) and then positioned and drawn
// in one frame of a display, as velara-snap draws it, at an instant and with
// a clock step taken from the input. Every run must end (the display leaves
// on Esc after its frame) without a sanitizer report.
//
// Input: 8 header bytes (display and graphics mode, year, month, day, hour,
// step mode, step rate, length of the comet text in 32-byte units), the comet
// text, then the star records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalog/comet_file.h"
#include "astro/comet_record.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/displays.h"
#include "frame/program.h"
#include "frame/records.h"
#include "platform/mouse.h"
#include "platform/console.h"
#include "snap/snap_backend.h"
#include "work_file.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The two catalogue files, rewritten every run and removed at exit.
std::string WorkFile(const char* name) { return FuzzWorkFile("frame", name); }

void RemoveWorkFiles() {
    std::remove(WorkFile("cometfil").c_str());
    std::remove(WorkFile("starfile").c_str());
}

void WriteBytes(const std::string& path, const void* bytes, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr);
    if (size > 0) Check(std::fwrite(bytes, 1, size, file) == size);
    Check(std::fclose(file) == 0);
}

// The comet text as the loader will read it, with every line that would end
// the program (a periodic comet of eccentricity 1 or more) made a comment:
// that exit is the loader's documented answer, not a fault to look for. NUL
// bytes become blanks so that the lines here are the lines the loader reads.
std::string CometText(const std::uint8_t* bytes, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(bytes), size);
    for (char& c : text)
        if (c == '\0') c = ' ';
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        // fgets: up to kCometLineSize - 1 characters, or through a line feed.
        std::size_t end = at;
        while (end < text.size() && end - at < std::size_t(kCometLineSize - 1) && text[end] != '\n') ++end;
        if (end < text.size() && text[end] == '\n' && end - at < std::size_t(kCometLineSize - 1)) ++end;
        std::string line = text.substr(at, end - at);
        CometRecord record;
        if (ParseCometLine(line.c_str(), record) == 1 && record.kind == kPeriodicComet &&
            record.eccentricity >= 1.0)
            line[0] = '*';
        kept += line;
        at = end;
    }
    return kept;
}

const int kChoices[] = {1, 2, 3, 4, 5};  // Horizon, Zenith, Sky Map, orbits from above and edge on

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    const std::size_t cometBytes = std::min<std::size_t>(std::size_t(data[7]) * 32, size - 8);
    const std::string comets = CometText(data + 8, cometBytes);
    const std::uint8_t* stars = data + 8 + cometBytes;
    const std::size_t starBytes = size - 8 - cometBytes;

    static const std::string cometPath = WorkFile("cometfil"), starPath = WorkFile("starfile");
    static const bool removedAtExit = std::atexit(RemoveWorkFiles) == 0;
    Check(removedAtExit);
    WriteBytes(cometPath, comets.data(), comets.size());
    std::string starFile;
    const float revision = 5.3f;  // a revision the loader accepts, then the fuzzed records
    starFile.append(reinterpret_cast<const char*>(&revision), sizeof revision);
    starFile.append(reinterpret_cast<const char*>(stars), starBytes);
    WriteBytes(starPath, starFile.data(), starFile.size());

    menuParameters = MenuParameters{};
    MenuParameters& m = menuParameters;
    m.utYear = 1901 + data[1] % 199;
    m.utMonth = 1 + data[2] % 12;
    m.utDay = 1 + data[3] % 28;
    m.utHour = data[4] % 24;
    m.updateMode = 1 + data[5] % 8;
    m.updateRate = static_cast<std::int8_t>(data[6]) % 61;
    m.trails = data[5] >> 7;
    const int choice = kChoices[data[0] % 5];
    startOptions = StartOptions{};
    startOptions.quickStart = 1;
    const ForcedMode modes[] = {ForcedMode::Cga, ForcedMode::CgaMono, ForcedMode::Hercules, ForcedMode::Ega,
                                ForcedMode::Vga};
    startOptions.forcedGraphicsMode = modes[data[0] / 5 % 5];
    programState.starFilePath = starPath;
    programState.cometFilePath = cometPath;

    // Lives until the next run's replaces it: the platform keeps a pointer.
    static SnapBackend* backend = nullptr;
    delete backend;
    backend = new SnapBackend(platform::WallClock{m.utYear, m.utMonth, m.utDay, m.utHour, 0, 0},
                              1 + (data[1] & 1), [] {});
    platform::MouseAttach(false);
    SetMousePresent(false);

    Check(RegisterGraphicsDrivers() == 0);
    StartGraphics(startOptions.forcedGraphicsMode);
    InitPointer();
    programState.starList = LoadCatalogues(cometPath.c_str(), starPath.c_str(), programState.starCount, 1,
                                           kNoMagnitudeLimit, kMaxStarFileRecords);
    CloseGraphics();
    platform::SetTextMode();
    PrepareStarClasses(programState.starList, m.magnitudeCutoff1, m.magnitudeCutoff2, m.magnitudeCutoff3,
                       m.displayStars);
    RunDisplayChoice(choice);
    Check(backend->Captured());

    FreeStarList(programState.starList);
    programState.starList = nullptr;
    FreeCometList(cometList);
    cometList = nullptr;
    cometCount = 0;
    CloseGraphics();
    return 0;
}
