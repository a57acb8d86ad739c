// Pick mode: stops an animated display so that the user can move the arrow
// pointer over the picture, select the object under it and read its data in
// a framed panel; on the sky displays it also switches the constellation
// figures on and off. The display does not change while it runs.
#pragma once

#include "sky/sky_view.h"

struct StarRecord;
struct CometRecord;

// Runs pick mode until the user leaves it (Esc or the right button).
//   kind      0 Horizon, 1 Zenith, 2 Sky Map, 3 orbit top view
//   context   the stopped display's catalogues, observer, instant, settings
//             and zoom; the orbit view gives an observer at 0, 0, a view
//             direction of 0 and Sky Map edges of 0
void RunPickMode(SkyViewKind kind, const PickContext& context);

// Waits for the next input of pick mode and returns its code. With a mouse:
// the right button gives 27, the left 83, the centre 111, and motion 73 with
// dx the horizontal motion and dy the vertical motion negated (the pointer
// follows the mouse); a key press ends the wait. A key gives its character
// code (one read: an extended key gives 0 first) with dx = dy = 8.
int ReadPickInput(int& dx, int& dy);

// -- The selection and the information panel ----------------------------------

constexpr double kNoPickPosition = -999.9;  // right ascension and declination with nothing chosen

enum class PickedKind { Nothing, Star, Body, Comet };

// What a selection found, for the information panel.
struct PickedObject {
    SkyViewKind view = kHorizonView;
    PickedKind what = PickedKind::Nothing;
    const StarRecord* star = nullptr;
    const CometRecord* comet = nullptr;
    int body = -1;                      // BodyId; a comet's kind (16, 17)
    double rightAscension = kNoPickPosition;  // hours
    double declination = kNoPickPosition;     // degrees
    double altitude = 0.0, azimuth = 0.0;  // degrees (Horizon and Zenith)
    double angle = 0.0, radius = 0.0;      // heliocentric, degrees and AU (orbit view)
    double phase = 0.0;                    // degrees
    double magnitude = 0.0;
    double fromSun = 0.0, fromEarth = 0.0;  // AU
};

// The choice among the nearest star, body and comet by their measures: the
// star unless the body or the comet is strictly nearer; then the body when it
// is strictly nearer than the comet, else the comet.
PickedKind ChoosePicked(double starMeasure, double bodyMeasure, double cometMeasure);

// Left edge of the information panel: at the right of the screen when the
// pointer's x is in the left half, else at the left edge.
int InfoPanelLeft(int pointerX);

// Opens the information panel for the picked object, waits for a key or a
// button (mouse motion does not close it; l prints the screen with it) and
// closes it. Returns false when the panel cannot be opened.
bool ShowInfoPanel(const PickedObject& picked);
