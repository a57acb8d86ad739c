/*
 * Each pass redraws over the same screen from the top left instead of clearing it, so rows left
 * over from an earlier pass are simply overwritten. The report's copy of the clock lives only for
 * one call. In auto update, passes follow each other with no wait apart from the frame pacing.
 * Otherwise each pass ends by waiting for a key or a mouse click.
 */
#include "reports/report_cycle.h"

#include "devices/devices.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "frame/sim_clock.h"

namespace {

void WriteInColour(int colour, const char* text)
{
    platform::SetTextColour(colour);
    platform::ConsoleWrite(text);
}

}  // namespace

void ShowUpdatePrompt()
{
    WriteInColour(14, "Press any Key ");
    WriteInColour(10, "(L)");
    WriteInColour(14, " to Update  ( A-Auto Update ");
    WriteInColour(10, "(R)");
    WriteInColour(14, ", Escape-Quit ");
    WriteInColour(10, "(L-R)");
    WriteInColour(14, " ) ...");
}

void ShowStopPrompt()
{
    WriteInColour(14, "Press any Key ");
    WriteInColour(10, "(ANY)");
    WriteInColour(14, " to STOP Auto Updating");
}

void RunReportCycle(SimClock clock, const Observer& observer, const char* lineBreaks,
                    const std::function<void(const UtInstant&)>& writePass)
{
    // at refers into the copy, so StepSimClock moves the instant that the next pass shows.
    UtInstant& at = clock.at;
    // The mode is read once and holds for the whole run.
    const UpdateMode mode = clock.mode;
    bool autoUpdate = false;
    SetTextCursor(0);
    for (;;) {
        platform::GotoXY(1, 1);
        platform::SetTextColour(7);
        if (mode == kUpdateSystemClock) {
            ReadSystemClock(observer, at);
        }
        writePass(at);
        if (mode != kUpdateSystemClock) {
            StepSimClock(clock);
        }
        // A key or a pressed button turns auto update off and falls through to the normal prompt
        // in the same pass, so the report stops on the pass just drawn.
        if (autoUpdate) {
            if (platform::KeyInQueue()) {
                platform::ReadKey();  // stops auto update; not taken as a command
                autoUpdate = false;
            } else if (MousePresent() && MouseButtons() != 0) {
                autoUpdate = false;
            } else {
                platform::ConsoleWrite(lineBreaks);
                ShowStopPrompt();
                // FrameTick is the only pause between auto passes, so the platform's pacing sets
                // how fast the report animates.
                platform::FrameTick();  // one pass is one frame of an animated screen
            }
        }
        if (!autoUpdate) {
            platform::ConsoleWrite(lineBreaks);
            ShowUpdatePrompt();
            const int answer = WaitKeyOrMouse();
            // The carriage return and the clear erase the prompt that was just answered.
            platform::ConsoleWrite("\r");
            platform::ClearToLineEnd();
            // WaitKeyOrMouse returns either a key code or a button value; pressing both buttons at
            // once gives their sum.
            if (answer == 'A' || answer == 'a' || answer == kRightButton) {
                autoUpdate = true;
            } else if (answer == 27 || answer == kLeftButton + kRightButton) {
                break;
            }
        }
    }
    // The cursor is shown again only after the loop ends through Escape or both buttons.
    SetTextCursor(1);
}
