// Find object by name: the user types a name pattern with wildcards on a sky
// display; the comets, the Sun, Moon and planets and the star-file objects
// whose names fit are offered one by one, and the accepted one is checked to
// be shown and inside the view (the view is adjusted on request) before the
// graphics pointer is put on it. Questions and messages appear in small
// framed dialog boxes in the top-left corner of the graphics screen.
#pragma once

#include "catalog/name_pattern.h"
#include "time/context.h"

// The object search of the Horizon (kind 0), Zenith (1) and Sky Map (2)
// displays. May change view.viewAzimuth, view.zenithViewAngle and the Sky
// Map edges.
//   given:    catalogues   the loaded stars and comets
//             observer     where the sky is seen from
//             when         the displayed instant
//             edges        the display's Sky Map edges (hours, degrees)
//             view         bodies and comets shown, the Horizon direction,
//                          the Zenith view angle
//   returned: 0 nothing pointed at; 1 the pointer was put on the object; 2 it
//             was put there after the view settings were changed (the caller
//             redraws the view)
int FindObjectByName(int kind, const Catalogues& catalogues, const Observer& observer,
                     const SkyInstant& when, MapEdges& edges, ViewSettings& view);

// Asks "Is this it?" about the text: 1 yes (y), 0 no (n), -2 quit (q or Esc);
// any other key asks again.
int AskIsThisIt(const char* text);

// Opens a dialog box at (5, 5) with up to three lines (null when absent).
// inputLength 0: returns at once; 1: reads one key into buffer[0] without
// echo; more: reads a line of at most inputLength letters, digits, "*" and
// "?" into buffer (lower case, NUL-terminated; Enter ends it once one
// character is there, Backspace takes one back, anything else beeps). The box
// stays open: CloseDialog restores the screen under it.
void ShowDialog(const char* line1, const char* line2, const char* line3, int inputLength,
                char* buffer);
void CloseDialog();

// -- View adjustments -----------------------------------------------------------

// Whether an azimuth lies strictly within width degrees of the direction, on
// either side, across north too.
//   given: azimuth, direction, width   degrees
bool WithinDegreesOf(double azimuth, double direction, double width);

// The Horizon view direction turned by steps of 45 degrees until the azimuth
// lies strictly within 46 degrees of it.
//   given:    azimuth, viewAzimuth   degrees
//   returned: the new view direction (degrees, 0..360)
double TurnViewTowards(double azimuth, double viewAzimuth);

// Whether a position lies inside the Sky Map: declination strictly between
// the bottom and top edges; right ascension between the left and right edges,
// both included (a map spanning 0 h when leftRa is below rightRa).
bool InsideSkyMap(double ra, double dec, double leftRa, double rightRa, double topDec,
                  double bottomDec);

// Centres the Sky Map on (ra, dec) keeping its width and height.
void CentreSkyMap(double ra, double dec, double& leftRa, double& rightRa, double& topDec,
                  double& bottomDec);

// The Zenith view angle that brings an object at this altitude in: five
// degrees below it, but not below 0.
double ZenithAngleFor(double altitude);
