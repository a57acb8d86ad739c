// The spine of the program: start-up in its fixed order, then the main menu
// and the display chosen, until the user leaves.
#include "frame/program.h"

#include "catalog/starfile.h"
#include "devices/devices.h"
#include "frame/data_paths.h"
#include "frame/data_places.h"
#include "frame/displays.h"
#include "frame/exit.h"
#include "frame/model_choice.h"
#include "frame/options.h"
#include "frame/records.h"
#include "frame/settings_file.h"
#include "frame/validation.h"
#include "platform/console.h"
#include "platform/system.h"
#include "sky/sky_view.h"
#include "textui/textui.h"
#include "textui/title_screen.h"
#include "time/civil_time.h"
#include "frame/sim_clock.h"
#include "frame/display_context.h"
#include "frame/math_error_report.h"

namespace {

void StartUp(int argc, char** argv, char** envp) {
    platform::SetBreakHandler(OnCtrlBreak);
    SetMathErrorReport(ShowMathErrorMessage);
    const DataPlaces places = FindDataPlaces(envp, ThisProgramsSearch());
    UseDataPlaces(places);
    if (!places.found) platform::StderrWrite(DataNotFoundNote("velara", places, "").c_str());

    // The saved settings come before the options, so that an option wins.
    LoadMenuFile(1);
    if (PreciseModelInEnvironment(envp)) startOptions.ephemeris = EphemerisModel::Precise;
    ParseOptions(argc, argv);
    skyViewHooks.printerPasses = startOptions.printerPasses;

    if (DetectMouse() == -1) {
        SetMousePresent(false);
    } else {
        SetMousePresent(true);
        ResetMouse();
    }

    if (RegisterGraphicsDrivers() != 0) ExitProgram(-1);
    StartGraphics(startOptions.forcedGraphicsMode);  // a failed start leaves a device that draws nothing
    InitPointer();

    // The catalogues write their progress lines on the title screen.
    ShowTitleScreen(startOptions.quickStart);
    programState.starList =
        LoadCatalogues(programState.cometFilePath.c_str(), programState.starFilePath.c_str(),
                       programState.starCount, startOptions.quickStart,
                       startOptions.magnitudeLimit, startOptions.maxStars);
    if (startOptions.ephemeris == EphemerisModel::Precise &&
        !StartPreciseModel(programState.programDirectory))
        startOptions.ephemeris = EphemerisModel::Classic;

    CloseGraphics();
    platform::SetTextMode();

    MenuParameters& m = menuParameters;
    {
        const Observer observer = ObserverOf(m, startOptions);
        UtInstant at;
        ReadSystemClock(observer, at);
        CivilHour civil;
        UtToCivil(at, observer, civil);
        SetSettingsInstant(m, at, civil);
    }

    // A positive magnitude limit shifts the brightness classes with it.
    if (startOptions.magnitudeLimit > 0) {
        m.magnitudeCutoff1 += startOptions.magnitudeLimit;
        m.magnitudeCutoff2 += startOptions.magnitudeLimit;
        m.magnitudeCutoff3 += startOptions.magnitudeLimit;
    }
}

}  // namespace

int RunProgram(int argc, char** argv, char** envp) {
    StartUp(argc, argv, envp);
    for (;;) {
        MenuChoice choice = RunMainMenu();
        if (choice == -1) {
            SetTextCursor(1);
            ClearTextScreen();
            ShowExitNotice();
            ExitProgram(0);
        }
        if (ValidateSettings() != 0) continue;
        if (choice >= 1 && choice <= 3)
            PrepareStarClasses(programState.starList, menuParameters.magnitudeCutoff1,
                               menuParameters.magnitudeCutoff2, menuParameters.magnitudeCutoff3,
                               menuParameters.displayStars);
        RunDisplayChoice(choice);
    }
}
