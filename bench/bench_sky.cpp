// The sky displays with the whole bundled catalogue (cutoffs 7, 7, 7: every
// object drawn) at 640x480, unpaced: time per frame and frames per second of
// each display, beside the bare coordinate work for the same objects (bodies,
// stars, comets: positions, transforms and projection) in a plain loop that
// works out the instant's and the observer's terms once per frame, and the
// share of the frame spent on input: everything the loop does for it before
// every star (PollAndAct: the input-pending check, with the backend pumped
// every so many polls). Times are the thread's CPU time.
//
// Counters of BM_SkyFrame: fps; bare_ms, the plain loop's time for the same
// objects; frame_per_bare, frame time over bare time (goal: at most 1.5);
// poll_pct, stars per frame times the cost of one star's input work over the
// frame time (goal: at most 3); poll_ns, that cost of one star.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "astro/body_place.h"
#include "astro/precise_model.h"
#include "astro/transforms.h"
#include "catalog/comet_file.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/program.h"
#include "frame/records.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "sky/projections.h"
#include "sky/sky_view.h"
#include "sky/sky_view_loop.h"
#include "stand_in/stand_in_backend.h"
#include "time/calendar.h"

namespace {

// The thread's CPU time in seconds: on a shared machine wall time would
// also count other processes' work, unevenly between frames and bare passes.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

constexpr int kMonth = 1, kDay = 1, kYear = 1990, kHour = 18;  // 12:00 local
constexpr double kLongitude = 93.21, kLatitude = 45.05;
constexpr int kFramesPerRun = 5;

std::filesystem::path DataDirectory() {
    if (const char* env = std::getenv("VELARA"); env != nullptr && *env != '\0') return env;
    return std::filesystem::path(VELARA_SOURCE_DIR) / "data";
}

// The bundled star file and comet file, loaded once; every object drawn.
struct Catalogue {
    StarRecord* stars = nullptr;
    int count = 0;
    int displayed = 0;
};

const Catalogue& Bundled() {
    static Catalogue catalogue = [] {
        Catalogue c;
        const std::filesystem::path dir = DataDirectory();
        std::ifstream in(dir / "starfile", std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        if (bytes.size() > kStarFileHeaderSize) {
            StarListLoad load = LoadStarRecords(bytes.data() + kStarFileHeaderSize,
                                                bytes.size() - kStarFileHeaderSize,
                                                kNoMagnitudeLimit, kMaxStarFileRecords);
            c.stars = load.head;
            c.count = load.count;
        } else {
            // A frame without stars measures nothing worth comparing: say so.
            std::fprintf(stderr, "bench_sky: no star file at %s (set VELARA to the data folder)\n",
                         (dir / "starfile").string().c_str());
        }
        LoadCometFile((dir / "cometfil").string().c_str());
        PrepareStarClasses(c.stars, 7.0, 7.0, 7.0, 1);
        for (StarRecord* s = c.stars ? c.stars->next : nullptr; s; s = s->next) {
            c.displayed += s->displayClass != 14;
        }
        return c;
    }();
    return catalogue;
}

// Ends each view after its first frame (the redraw) and kFramesPerRun more,
// timing those.
struct BenchBackend {
    double first = 0.0, last = 0.0;
    stand_in::Backend pc;

    BenchBackend() {
        pc.wallClock = platform::WallClock{1990, 1, 1, 12, 0, 0};
        pc.sleepsMoveTheClock = false;
        pc.shellStatus = -1;
        pc.onFrame = [this](int frame) {
            if (frame == 1) first = CpuSeconds();
            if (frame == 1 + kFramesPerRun) {
                last = CpuSeconds();
                platform::PushKey(27);
            }
        };
    }
};

Observer BenchObserver() {
    Observer observer;
    observer.longitude = kLongitude;
    observer.latitude = kLatitude;
    observer.timeZone = 6;
    return observer;
}

// The same objects' coordinate work as one frame, without drawing or input.
int BareFrame(SkyViewKind kind, const Catalogue& c, const MapEdges& edges, const Observer& observer,
              const SkyInstant& when) {
    const ViewGeometry g = CurrentViewGeometry();
    const SkyMapProjection map = MakeSkyMapProjection(g, edges);
    const HorizontalFrame frame =
        MakeHorizontalFrame(observer, when.day, when.utHours);
    int shown = 0;
    auto project = [&](double ra, double dec, double alt, double az) {
        int x = 0, y = 0;
        bool on = kind == kHorizonView ? ProjectHorizon(g, alt, az, 180.0, x, y)
                  : kind == kZenithView ? ProjectZenith(g, alt, az, 45.0, x, y)
                                        : ProjectSkyMap(map, ra, dec, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        shown += on;
    };
    auto place = [&](const BodyPlace& p) {
        const double ra = p.rightAscension, dec = p.declination;
        double alt = 0, az = 0;
        if (kind != kSkyMapView) {
            EquatorialToHorizontal(frame, ra, dec, alt, az);
        }
        project(ra, dec, alt, az);
    };
    for (int body = 0; body <= 10; ++body) {
        if (body == kEarth) continue;
        place(PlaceOfBody(static_cast<BodyId>(body), when, observer));
    }
    for (StarRecord* s = c.stars ? c.stars->next : nullptr; s; s = s->next) {
        if (s->displayClass == 14) continue;
        const double ra = s->rightAscension, dec = s->declination;
        double alt = 0, az = 0;
        if (kind != kSkyMapView) {
            if (dec < kLatitude - 90.0 || dec > kLatitude + 90.0) continue;
            EquatorialToHorizontal(frame, ra, StarDeclinationTerms(*s), alt, az);
        }
        project(ra, dec, alt, az);
    }
    for (CometRecord* comet = cometList; comet; comet = comet->next) {
        place(PlaceOfComet(*comet, when, observer));
    }
    return shown;
}

double SecondsOfBareFrame(SkyViewKind kind, const Catalogue& c, const MapEdges& edges) {
    const Observer observer = BenchObserver();
    const SkyInstant when =
        MakeSkyInstant(UtInstant{kYear, kMonth, kDay, kHour, 0, 0}, observer, EphemerisModel::Classic);
    const double start = CpuSeconds();
    for (int i = 0; i < kFramesPerRun; ++i) {
        benchmark::DoNotOptimize(BareFrame(kind, c, edges, observer, when));
    }
    return (CpuSeconds() - start) / kFramesPerRun;
}

// The input work the star pass does before every star (a mouse attached):
// the poll in the pass's own countdown, acting on its code, and the backend
// pump the polls bring about.
double SecondsPerPoll(SkyViewKind kind) {
    SkyViewLoop loop;
    loop.kind = kind;
    ViewSettings view;  // direction 180
    loop.view = &view;
    constexpr int kPolls = 1000000;
    int leaves = 0;
    const double start = CpuSeconds();
    platform::LoopPolls polls = platform::TakePolls();
    for (int i = 0; i < kPolls; ++i) {
        if (PollAndAct(loop, polls)) leaves += loop.leave;
    }
    platform::GivePolls(polls);
    benchmark::DoNotOptimize(leaves);
    return (CpuSeconds() - start) / kPolls;
}

void BM_SkyFrame(benchmark::State& state, SkyViewKind kind) {
    const Catalogue& c = Bundled();
    startOptions.forcedGraphicsMode = ForcedMode::Vga;
    StartGraphics(startOptions.forcedGraphicsMode);
    BenchBackend backend;
    platform::MouseAttach(true);
    platform::MouseReset();
    SetMousePresent(true);
    const MapEdges start{8.25, 1.75, 48.75, -48.75};  // the default Sky Map
    // Frames and bare passes alternate, so that both see the same machine load.
    double frameSeconds = 0.0;
    double bareSeconds = 0.0;
    int runs = 0;
    for (auto _ : state) {
        backend.pc.frames = 0;
        ViewSettings view;  // every body and comet shown, direction 180
        view.map = start;
        SimClock clock{UtInstant{kYear, kMonth, kDay, kHour, 0, 0}, kUpdateMinutes, 1,
                       EphemerisModel::Classic};
        RunSkyView(kind, Catalogues{c.stars, cometList}, BenchObserver(), clock, view);
        const double seconds = (backend.last - backend.first) / kFramesPerRun;
        state.SetIterationTime(seconds);
        frameSeconds += seconds;
        bareSeconds += SecondsOfBareFrame(kind, c, start);
        ++runs;
    }
    const double poll = SecondsPerPoll(kind);
    platform::InstallBackend(nullptr);
    SetMousePresent(false);
    frameSeconds /= runs > 0 ? runs : 1;
    const double bare = bareSeconds / (runs > 0 ? runs : 1);
    state.counters["fps"] = frameSeconds > 0 ? 1.0 / frameSeconds : 0.0;
    state.counters["stars"] = c.displayed;
    state.counters["bare_ms"] = bare * 1e3;
    state.counters["frame_per_bare"] = bare > 0 ? frameSeconds / bare : 0.0;
    state.counters["poll_ns"] = poll * 1e9;
    state.counters["poll_pct"] = frameSeconds > 0 ? 100.0 * c.displayed * poll / frameSeconds : 0.0;
    CloseGraphics();
}

// The Horizon display in the classic and the precise model, frames of the
// two alternating (goal: precise_per_classic at most 1.2).
void BM_HorizonFrameByModel(benchmark::State& state) {
    const Catalogue& c = Bundled();
    if (LoadPreciseModel((DataDirectory() / "ephemeris").string()) != kSeriesOk) {
        state.SkipWithError("no ephemeris file in the data directory");
        return;
    }
    startOptions.forcedGraphicsMode = ForcedMode::Vga;
    StartGraphics(startOptions.forcedGraphicsMode);
    BenchBackend backend;
    double seconds[2] = {0.0, 0.0};
    int runs = 0;
    for (auto _ : state) {
        for (int m = 0; m < 2; ++m) {
            backend.pc.frames = 0;
            ViewSettings view;
            SimClock clock{UtInstant{2026, 3, 1, 3, 0, 0}, kUpdateMinutes, 1,
                           m == 0 ? EphemerisModel::Classic : EphemerisModel::Precise};
            RunSkyView(kHorizonView, Catalogues{c.stars, cometList}, BenchObserver(), clock, view);
            seconds[m] +=
                std::chrono::duration<double>(backend.last - backend.first).count() / kFramesPerRun;
        }
        state.SetIterationTime(seconds[1] / (runs + 1));
        ++runs;
    }
    platform::InstallBackend(nullptr);
    const int n = runs > 0 ? runs : 1;
    state.counters["classic_ms"] = seconds[0] / n * 1e3;
    state.counters["precise_ms"] = seconds[1] / n * 1e3;
    state.counters["precise_per_classic"] = seconds[0] > 0 ? seconds[1] / seconds[0] : 0.0;
    CloseGraphics();
}

BENCHMARK(BM_HorizonFrameByModel)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyFrame, Horizon, kHorizonView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyFrame, Zenith, kZenithView)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SkyFrame, SkyMap, kSkyMapView)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
