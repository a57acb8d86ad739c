// The animated sky displays: Horizon, Zenith and Sky Map.
#pragma once

#include "catalog/find_object.h"
#include "devices/printer_dump.h"
#include "frame/records.h"
#include "sky/frames.h"
#include "time/calendar.h"

struct StarRecord;

// Which display: pick mode also knows kind 3, the orbit top view.
using SkyViewKind = int;
enum : SkyViewKind { kHorizonView = 0, kZenithView = 1, kSkyMapView = 2, kOrbitTopView = 3 };

// Runs one sky display until the user leaves it (Esc, or the left and right
// buttons together); returns 0. Graphics must be open.
//   kind            kHorizonView, kZenithView or kSkyMapView
//   starList        sentinel of the loaded stars (displayClass already set)
//   showBody        the 11 body flags; a body is plotted when its flag is 1
//   longitude       observer, degrees, positive west
//   latitude        observer, degrees, positive north
//   viewAzimuth     Horizon view direction, degrees; turned in place
//   trails          the view's own copy: toggling it changes no setting
//   timeZone        hours added to local standard time to get UT
//   month..second   the view's own copy of the simulated clock, UT
//   updateMode, updateRate   how the copy advances each frame
//   enlarge         enlarged-stars flag
//   leftRa, rightRa, topDec, bottomDec   Sky Map edges (hours, degrees),
//                   changed in place by pan, zoom, full map and the object
//                   search; null for the other two kinds
int RunSkyView(SkyViewKind kind, StarRecord* starList, const int* showBody, double longitude,
               double latitude, double& viewAzimuth, int trails, int timeZone, int month,
               int day, int year, int hour, int minute, int second, int updateMode,
               int updateRate, int enlarge, double* leftRa, double* rightRa, double* topDec,
               double* bottomDec);

// The printer dump with its time-out message on the display's status line.
inline void PrintDisplay() { PrintScreen(ShowStatusMessage); }

// Operations of pick mode, the object search and the printer dump that the
// loop calls: the program's own by default, a stand-in in tests. While one
// is null, p only announces pick mode, f does nothing and l only shows its
// messages.
struct SkyViewHooks {
    // Stops the display for picking objects; returns when the user leaves.
    void (*runPickMode)(SkyViewKind kind, double viewDirection, double latitude,
                        double longitude, DayNumber day, double hours, const int* showBody,
                        double& leftRa, double& rightRa, double& topDec, double& bottomDec,
                        int enlarge, int zoom) = nullptr;
    // The name search: 0 nothing chosen, 1 the object is on the display, 2
    // the view was changed to bring it in.
    int (*findObjectByName)(SkyViewKind kind, DayNumber day, double& leftRa, double& rightRa,
                            double& topDec, double& bottomDec, double longitude,
                            double latitude, double hours,
                            double& viewAzimuth) = FindObjectByName;
    void (*printScreen)() = PrintDisplay;
};
extern SkyViewHooks skyViewHooks;
