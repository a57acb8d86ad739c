// Menu Save and Restore, and the quiet read at start-up: the settings file
// as the user meets it.
#include <filesystem>
#include <system_error>

#include "devices/devices.h"
#include "frame/records.h"
#include "frame/settings_file.h"
#include "platform/console.h"

namespace {

// The red message of a file that cannot be used, three beeps.
void ShowFileError(const char* format, const char* pressAnyKey)
{
    // The colour stays set after the message; the caller's window is not restored here.
    platform::SetTextColour(4);
    platform::GotoXY(4, 2);
    platform::ConsolePrintf(format, programState.menuSavePath.c_str());
    platform::GotoXY(4, 4);
    platform::ConsoleWrite(pressAnyKey);
    Beep(3);
}

// The message goes to the error stream rather than the pop-up window, and ExitProgram ends the
// program with status -1, so the caller never returns.
[[noreturn]] void EndOnShortMenuFile()
{
    platform::StderrWrite("The MENU.SAV file has changed format sinced the last\n");
    platform::StderrWrite("release of VELARA.  You will need to delete the file\n");
    platform::StderrPrintf("menu.sav  ( del %s )  and set \n", programState.menuSavePath.c_str());
    platform::StderrWrite("up your defaults again.\n");
    ExitProgram(-1);
}

}  // namespace

void SaveMenuFile()
{
    constexpr const char* kPressAnyKey = "      Press any Key ... ";
    if (programState.makeFolders) {
        // A failure shows as the file's own open error below.
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(programState.menuSavePath).parent_path(), error);
    }
    // Any result besides Ok and CannotOpen, which here means kMenuFileWriteFailed, is reported as
    // a write error.
    switch (StoreMenuFile(programState.menuSavePath, menuParameters)) {
    case kMenuFileOk:
        platform::GotoXY(4, 2);
        platform::ConsolePrintf("Menu Setup Saved to file '%s'", programState.menuSavePath.c_str());
        platform::GotoXY(4, 4);
        platform::ConsoleWrite(kPressAnyKey);
        break;
    case kMenuFileCannotOpen:
        ShowFileError("Error opening '%s' file", kPressAnyKey);
        break;
    default:
        ShowFileError("Error writing '%s' file", kPressAnyKey);
        break;
    }
    // The program waits in every case, so the message stays until the user answers.
    WaitKeyOrMouse();
}

void LoadMenuFile(int quiet)
{
    constexpr const char* kPressAnyKey = "     Press any Key ... ";
    // On any failure menuParameters keeps its current values, so a quiet start-up without a file
    // runs on the defaults already set.
    switch (FetchMenuFile(programState.menuSavePath, menuParameters)) {
    case kMenuFileOk:
        // A quiet load returns before WaitKeyOrMouse, so start-up never stops for a key.
        if (quiet) {
            return;
        }
        platform::GotoXY(4, 2);
        platform::ConsolePrintf("Menu Setup Restored from file '%s'",
                                programState.menuSavePath.c_str());
        platform::GotoXY(4, 4);
        platform::ConsoleWrite(kPressAnyKey);
        break;
    case kMenuFileCannotOpen:
        if (quiet) {
            return;
        }
        ShowFileError("Error opening '%s' file", kPressAnyKey);
        break;
    // A short file ends the program even in quiet mode, so the wait below is never reached.
    default:
        EndOnShortMenuFile();
    }
    WaitKeyOrMouse();
}
