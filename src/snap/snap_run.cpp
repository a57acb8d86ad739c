// velara-snap's run: the program's start-up steps that a display needs, the
// display itself from the frame's dispatch, and the capture written out.
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "astro/body_place.h"
#include "astro/precise_model.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/data_paths.h"
#include "frame/data_places.h"
#include "frame/displays.h"
#include "frame/model_choice.h"
#include "frame/program.h"
#include "frame/records.h"
#include "frame/settings_file.h"
#include "frame/sky_map_bounds.h"
#include "frame/validation.h"
#include "sky/constellation_figures.h"
#include "platform/console.h"
#include "platform/headless/text_dump.h"
#include "platform/mouse.h"
#include "platform/picture.h"
#include "platform/png_writer.h"
#include "snap/report_csv.h"
#include "snap/snap.h"
#include "snap/snap_backend.h"
#include "time/calendar.h"
#include "time/civil_time.h"
#include "time/clock_step.h"
#include "frame/sim_clock.h"
#include "frame/display_context.h"
#include "frame/math_error_report.h"

// The POSIX process environment, handed to the data-directory search and to the model choice when
// --model is absent.
extern char** environ;

namespace {

// The facts a run needs about a view, looked up by FactsOf.
struct ViewFacts {
    int choice;         // the main menu's number of the display
    const char* name;   // default output: NAME.png
};

// The menu numbers do not follow the enum's order: Distances is 7, RiseSet is 8 and Positions is
// 9. Every enumerator has a case, so the -1 entry is returned only for a value outside the enum.
ViewFacts FactsOf(SnapView view) {
    switch (view) {
    case SnapView::Horizon: return {1, "horizon"};
    case SnapView::Zenith: return {2, "zenith"};
    case SnapView::SkyMap: return {3, "skymap"};
    case SnapView::OrbitTop: return {4, "orbit-top"};
    case SnapView::OrbitEdge: return {5, "orbit-edge"};
    case SnapView::Sizes: return {6, "sizes"};
    case SnapView::Distances: return {7, "distances"};
    case SnapView::RiseSet: return {8, "riseset"};
    case SnapView::Positions: return {9, "positions"};
    }
    return {-1, ""};
}

bool IsReport(SnapView view) {
    return view == SnapView::Positions || view == SnapView::Distances || view == SnapView::RiseSet;
}

bool IsSky(SnapView view) {
    return view == SnapView::Horizon || view == SnapView::Zenith || view == SnapView::SkyMap;
}

// Writes one prefixed line to stderr and returns the status, so callers can write `return
// Fail(...)`.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "velara-snap: %s\n", message.c_str());
    return status;
}

// Whole units and minutes of a non-negative value, the minutes rounded.
void SplitMinutes(double value, int& whole, int& minutes) {
    // Truncation gives the whole part. Rounding can push the minutes to 60, which then carries.
    // For example, 12.5 gives 12 and 30, and 5.9999 gives 6 and 0, not 5 and 60.
    whole = static_cast<int>(value);
    minutes = static_cast<int>(std::lround((value - whole) * 60.0));
    if (minutes == 60) {
        ++whole;
        minutes = 0;
    }
}

// Quick start is always set. A --dst of us, or no --dst, leaves the daylight-saving flags at their
// defaults. This must run before SetInstant, because ObserverOf reads startOptions.
void ApplyStartOptions(const SnapRequest& r) {
    startOptions.quickStart = 1;
    startOptions.forcedGraphicsMode = r.mode;
    if (r.dst == DstRule::None) startOptions.dstCorrection = 0;
    if (r.dst == DstRule::European) startOptions.europeanDst = 1;
    if (r.dst == DstRule::Australian) startOptions.australianDst = 1;
}

// Only options that were given override the values from menu.sav or the defaults. --trails only
// turns trails on here; its frame count chooses the capture frame instead.
void ApplySettings(const SnapRequest& r, MenuParameters& m) {
    if (r.latitude) m.latitude = *r.latitude;
    if (r.longitude) m.longitude = *r.longitude;
    if (r.timeZone) m.timeZone = *r.timeZone;
    if (r.viewAzimuth) m.viewAzimuth = *r.viewAzimuth;
    if (r.zenithAngle) m.zenithViewAngle = *r.zenithAngle;
    if (r.mapCentreRa) {
        SplitMinutes(*r.mapCentreRa, m.mapCenterRaHours, m.mapCenterRaMinutes);
        // The sign is kept apart because the split works on the absolute value. A declination of
        // -12.25 becomes '-', 12 degrees, 15 minutes.
        m.mapCenterDecSign = *r.mapCentreDec < 0.0 ? '-' : '+';
        SplitMinutes(std::fabs(*r.mapCentreDec), m.mapCenterDecDegrees, m.mapCenterDecMinutes);
        SplitMinutes(*r.mapWidth, m.mapWidthRaHours, m.mapWidthRaMinutes);
    }
    if (r.trailFrames) m.trails = 1;
    if (r.updateMode) m.updateMode = *r.updateMode;
    if (r.updateRate) m.updateRate = *r.updateRate;
    if (r.cutoffs[0]) m.magnitudeCutoff1 = *r.cutoffs[0];
    if (r.cutoffs[1]) m.magnitudeCutoff2 = *r.cutoffs[1];
    if (r.cutoffs[2]) m.magnitudeCutoff3 = *r.cutoffs[2];
    if (r.sizeA >= 0) m.sizeObjectA = r.sizeA;
    if (r.sizeB >= 0) m.sizeObjectB = r.sizeB;
}

// A wall clock the program reads as the UT instant: the civil time of the
// instant, or an hour either side of it around a change of daylight time.
// False when no reading gives that UT (the hour a change skips).
bool WallClockReadingAs(const SnapInstant& ut, const Observer& observer, platform::WallClock& clock) {
    CivilHour civil;
    // The civil conversion supplies the hour and date. The minutes and seconds carry over from UT
    // unchanged, because time zones and the daylight-time shift are whole hours.
    UtToCivil(UtInstant{ut.year, ut.month, ut.day, ut.hour, ut.minute, ut.second}, observer, civil);
    clock = platform::WallClock{civil.year, civil.month, civil.day, civil.hour, ut.minute, ut.second};
    // The unshifted reading is tried first. The shifts of one hour either way cover readings near
    // a daylight-time change. The date and hour read back must equal the requested UT.
    for (int shift : {0, -1, 1}) {
        platform::WallClock candidate = clock;
        candidate.hour += shift;
        NormaliseDateHour(candidate.hour, candidate.day, candidate.month, candidate.year);
        const UtInstant read = UtOfWallClock(candidate, observer);
        if (read.month == ut.month && read.day == ut.day && read.year == ut.year && read.hour == ut.hour) {
            clock = candidate;
            return true;
        }
    }
    return false;
}

// The computer's clock of the run and the settings' UT and civil fields: the
// wall clock is the observer's civil time, as the program reads it. A UT
// instant is set as given, and the clock shows a time the program reads
// back as that instant.
platform::WallClock SetInstant(const SnapRequest& r, MenuParameters& m, bool& clockReadsInstant) {
    // True unless a UT instant falls where no wall-clock reading maps back to it.
    platform::WallClock local;
    clockReadsInstant = true;
    if (r.at && r.utc) {
        const SnapInstant& at = *r.at;
        clockReadsInstant = WallClockReadingAs(at, ObserverOf(m, startOptions), local);
        const UtInstant ut{at.year, at.month, at.day, at.hour, at.minute, at.second};
        CivilHour civil;
        UtToCivil(ut, ObserverOf(m, startOptions), civil);
        // The settings get the exact UT, even when the wall clock cannot read back as it.
        SetSettingsInstant(m, ut, civil);
        return local;
    }
    if (r.at) {
        const SnapInstant& at = *r.at;
        local = platform::WallClock{at.year, at.month, at.day, at.hour, at.minute, at.second};
    } else {
        // Without --at the run uses the computer's local time at start-up. From then on the
        // backend's clock stands still at that reading.
        const std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        local = platform::WallClock{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                    tm.tm_hour,        tm.tm_min,     tm.tm_sec};
    }
    const CivilHour civil{local.year, local.month, local.day, local.hour};
    UtInstant ut;
    // Only the hour is converted. For example, civil 14:30 with --tz 5 and no daylight time gives
    // UT 19:30, the minutes copied over.
    CivilToUt(civil, ObserverOf(m, startOptions), ut);
    ut.minute = local.minute;
    ut.second = local.second;
    SetSettingsInstant(m, ut, civil);
    return local;
}

// The first fault the program's checks find, without its line end; empty when none.
std::string FirstSettingsFault(const MenuParameters& m) {
    // FindSettingsFaults fills one flag per check and returns how many failed.
    bool failed[kSettingsCheckCount];
    if (FindSettingsFaults(m, failed) == 0) return {};
    for (int i = 0; i < kSettingsCheckCount; ++i) {
        if (!failed[i]) continue;
        // The lowest-numbered failed check wins. Its trailing CR/LF is removed because Fail adds
        // its own line end.
        std::string message = kSettingsChecks[i].message;
        while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
        return message;
    }
    return {};
}

// The constellation figures over a sky display, for the instant of the
// frame being captured.
void DrawOutline(SnapView view, int frame) {
    const MenuParameters& m = menuParameters;
    // The clock is rebuilt from the settings. It is stepped frame-1 times so the figures match the
    // captured frame: for frame 1 it is not stepped at all.
    SimClock clock = SimClockOf(m, startOptions);
    if (m.updateMode == kUpdateSystemClock) {
        ReadSystemClock(ObserverOf(m, startOptions), clock.at);
    } else {
        for (int i = 1; i < frame; ++i) StepSimClock(clock);
    }
    const Observer observer = ObserverOf(m, startOptions);
    ViewSettings settings = ViewSettingsOf(m);
    settings.map = SkyMapEdgesFromSettings(m, screenInfo.aspectRatio);
    // The figure kind is the menu number minus one: 0 for Horizon, 1 for Zenith, 2 for SkyMap.
    const int kind = FactsOf(view).choice - 1;
    DrawAllConstellations(kind, 1, observer, MakeSkyInstant(clock.at, observer, clock.model),
                          settings);
}

// Graphics start-up as the program does it, with the catalogues loaded on
// the title screen's graphics; then the text mode the menu would be in.
int StartDisplays(SnapView view) {
    if (RegisterGraphicsDrivers() != 0) return Fail(kSnapFailed, "the graphics drivers cannot be registered");
    StartGraphics(startOptions.forcedGraphicsMode);
    InitPointer();
    // The Sizes display skips the catalogue load. RunSnap checks for the star file only for the
    // other graphics views.
    if (view != SnapView::Sizes) {
        programState.starList = LoadCatalogues(programState.cometFilePath.c_str(),
                                               programState.starFilePath.c_str(), programState.starCount,
                                               startOptions.quickStart, startOptions.magnitudeLimit,
                                               startOptions.maxStars);
    }
    CloseGraphics();
    platform::SetTextMode();
    return kSnapOk;
}

// The table of a report screen: from the first line with text to the last
// one before the prompt.
std::string ReportTable(const std::string& screen) {
    // The screen is split at '\n'. A trailing newline leaves a final empty line, which the
    // trimming below drops.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < screen.size()) {
        const std::size_t end = screen.find('\n', start);
        lines.push_back(screen.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::size_t last = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the first line starting with the prompt counts. Without a prompt, the table runs to
        // the end of the screen.
        if (lines[i].rfind("Press any Key", 0) == 0) {
            last = i;
            break;
        }
    }
    std::size_t first = 0;
    while (first < last && lines[first].empty()) ++first;
    while (last > first && lines[last - 1].empty()) --last;
    std::string table;
    for (std::size_t i = first; i < last; ++i) table += lines[i] + "\n";
    return table;
}

int WriteText(const std::string& text, const std::string& path) {
    // An empty path or "-" means the standard output.
    if (path.empty() || path == "-") {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return std::fflush(stdout) == 0 ? kSnapOk : Fail(kSnapFailed, "cannot write the standard output");
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return Fail(kSnapFailed, "cannot write " + path);
    // The file is still closed when the write falls short. Both a short write and a failed close
    // count as failure.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) return Fail(kSnapFailed, "cannot write " + path);
    return kSnapOk;
}

}  // namespace

// Steps run in this order: data paths, then the star-file check, start options and model, then
// menu.sav, the options and the instant, then the checks. After that, either the CSV is written,
// or the display runs under the backend and its capture is written.
int RunSnap(const SnapRequest& request) {
    SetMathErrorReport(ShowMathErrorMessage);
    DataPlaces places;
    if (!request.dataDir.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(request.dataDir, error))
            return Fail(kSnapBadArguments, "--data " + request.dataDir + ": no such directory");
        std::string directory = request.dataDir;
        // A '/' is added only when missing, so "data" and "data/" give the same paths.
        if (directory.back() != '/') directory += '/';
        SetDataPaths(directory);
    } else {
        places = FindDataPlaces(environ, ThisProgramsSearch());
        UseDataPlaces(places);
    }
    // A display that loads the catalogues needs the star file: without it
    // the picture would be a starless sky that looks like a success.
    if (!IsReport(request.view) && request.view != SnapView::Sizes) {
        std::error_code error;
        if (!places.found) {
            std::fputs(DataNotFoundNote("velara-snap", places, " or use --data DIR").c_str(), stderr);
            return kSnapFailed;
        }
        if (!std::filesystem::is_regular_file(programState.starFilePath, error))
            return Fail(kSnapFailed, "no star file " + programState.starFilePath +
                                         "; set VELARA to the folder of starfile and cometfil or use --data DIR");
    }

    ApplyStartOptions(request);
    // --model wins. Without it the environment decides.
    startOptions.ephemeris = request.precise.value_or(PreciseModelInEnvironment(environ))
                                 ? EphemerisModel::Precise
                                 : EphemerisModel::Classic;
    if (startOptions.ephemeris == EphemerisModel::Precise) {
        const std::string path = programState.programDirectory + "ephemeris";
        const int status = LoadPreciseModel(path);
        if (status != kSeriesOk) return Fail(kSnapFailed, path + " " + PreciseSeriesStatusText(status));
    }
    MenuParameters& m = menuParameters;
    // Only a short menu.sav stops the run. Any other result goes on with what `m` holds.
    if (FetchMenuFile(programState.menuSavePath, m) == kMenuFileShort)
        return Fail(kSnapFailed, programState.menuSavePath + " has fewer than 30 lines");
    ApplySettings(request, m);
    bool clockReadsInstant = true;
    // This runs after ApplySettings so the observer includes --lat, --lon and --tz.
    const platform::WallClock clock = SetInstant(request, m, clockReadsInstant);
    // The checks run last, so they see the options and the instant together.
    if (const std::string fault = FirstSettingsFault(m); !fault.empty())
        return Fail(kSnapBadArguments, fault);
    // In real-time mode every frame reads the clock again.
    if (!clockReadsInstant && m.updateMode == kUpdateSystemClock)
        return Fail(kSnapBadArguments,
                    "--utc: no wall-clock time reads back as this instant under the daylight-saving rule; "
                    "stand the clock still with --step minutes:0");

    // The CSV path computes the report directly. It starts no graphics and no backend.
    if (request.csv) {
        const std::string csv = ReportCsv(request.view, m);
        return WriteText(csv, request.output);
    }

    const bool report = IsReport(request.view);
    // Reports and Sizes capture at the first wait for a key. Other views capture after --trails
    // frames, or after the first frame.
    const int frame = report || request.view == SnapView::Sizes ? 0 : request.trailFrames.value_or(1);
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    std::string screen;
    // Lives as long as the process: the platform keeps a pointer to it.
    auto* backend = new SnapBackend(clock, frame, [&] {
        if (report) {
            screen = headless::TextScreenUtf8(false);
            return;
        }
        if (request.outline) DrawOutline(request.view, frame);
        platform::RenderPicture(pixels, width, height, true);
    });
    platform::MouseAttach(false);
    SetMousePresent(false);

    if (!report) {
        if (const int status = StartDisplays(request.view); status != kSnapOk) return status;
    }
    // The sky views sort the loaded stars by the final cutoffs.
    if (IsSky(request.view))
        PrepareStarClasses(programState.starList, m.magnitudeCutoff1, m.magnitudeCutoff2, m.magnitudeCutoff3,
                           m.displayStars);
    // The display runs to its end. After the capture the backend keeps pressing Esc so it leaves.
    RunDisplayChoice(FactsOf(request.view).choice);
    if (!backend->Captured()) return Fail(kSnapFailed, "the display ended before it could be captured");

    if (report) return WriteText(ReportTable(screen), request.output);
    // The default name comes from the view, for example "skymap.png".
    const std::string path = request.output.empty() ? std::string(FactsOf(request.view).name) + ".png"
                                                    : request.output;
    if (!platform::WriteIndexedPng(path, pixels, width, height)) return Fail(kSnapFailed, "cannot write " + path);
    return kSnapOk;
}
