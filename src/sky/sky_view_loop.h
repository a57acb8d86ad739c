// The state of one run of a sky display and the steps of its frame (inside
// the sky module only).
#pragma once

#include "astro/transforms.h"
#include "platform/keyboard.h"
#include "sky/projections.h"
#include "sky/sky_view.h"
#include "time/civil_time.h"
#include "time/context.h"

struct SkyViewLoop {
    // Arguments of the view.
    SkyViewKind kind = kHorizonView;
    Catalogues catalogues;
    Observer observer;
    SimClock clock;                 // the view's own copy, advanced each frame
    ViewSettings* view = nullptr;   // the caller's: direction and edges change in place
    int trails = 0;                 // the view's own copy: toggling it changes no setting
    MapEdges edges;                 // working copy of the Sky Map edges

    // Loop state.
    int redrawPending = 1;
    int firstFrame = 1;
    int pickPending = 0;
    int printPending = 0;
    int panAxis = 1;
    bool leave = false;
    // The trails flag the symbols now on screen were drawn with; -1 before
    // the first frame has plotted anything.
    int plottedTrails = -1;
    int bodyX[kBodySlots] = {};
    int bodyY[kBodySlots] = {};
    double bodyPhase[kBodySlots] = {};

    // The frame's instant.
    SkyInstant when;
    CivilHour local;  // the instant's civil date and hour
    double shownHours = 0.0;  // civil hours, or minus the local sidereal time
    // The observer's and the instant's terms of the horizontal transform.
    HorizontalFrame horizontal;
    // The Sky Map's projection terms for the star pass.
    SkyMapProjection mapProjection;
};

// 1 while the time line shows local sidereal time instead of civil time;
// kept for the whole run.
int& SiderealShown();

// Step 2 of a frame: the instant from the clock copy (read from the
// computer's clock first when readClock and the update mode is 0).
void ComputeFrameTime(SkyViewLoop& loop, bool readClock);
// The time line's kind: 2 without trails; with trails 1 on the first frame
// after a redraw (clearing the flag when clearFirst), else 3.
int TimeLineKind(SkyViewLoop& loop, bool clearFirst);
// Asks for a redraw at the start of the next frame.
void RequestRedraw(SkyViewLoop& loop);

// Reads the mouse and the keyboard once; 0 when nothing happened.
int PollInputCode(const SkyViewLoop& loop);
// Acts on an input code (keys and button combinations).
void ActOnInput(SkyViewLoop& loop, int code);
// The loop's input step before every star and at the end of a frame: the
// common case, nothing to read, costs one cheap check; code 0 asks nothing
// of ActOnInput.
inline void PollAndAct(SkyViewLoop& loop) {
    if (!platform::InputPending()) return;
    if (const int code = PollInputCode(loop); code != 0) ActOnInput(loop, code);
}
// The same inside the star pass, counting in the pass's own copy of the
// poll countdown (nothing between two stars polls by itself); true when input
// was read, the only way the loop's flags (leave, redraw) change in the pass.
inline bool PollAndAct(SkyViewLoop& loop, platform::LoopPolls& polls) {
    if (!platform::InputPending(polls)) return false;
    platform::GivePolls(polls);
    if (const int code = PollInputCode(loop); code != 0) ActOnInput(loop, code);
    polls = platform::TakePolls();
    return true;
}

// Per-object steps: erase the previous symbol, draw the new one.
void PlotSkyBodies(SkyViewLoop& loop);
// The star pass: input before every displayed star; a redraw request or
// leaving ends it at once.
void PlotSkyStars(SkyViewLoop& loop);
void PlotSkyComets(SkyViewLoop& loop);
// Forgets every stored position (bodies, stars, comets).
void ForgetPlottedPositions(SkyViewLoop& loop);
// Erases every symbol at its stored position (exclusive-or replot).
void EraseStoredSymbols(SkyViewLoop& loop);
