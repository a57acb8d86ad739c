// Find object by name: the pattern dialog, the three passes over comets,
// bodies and star-file objects, the checks that the object is shown, the view
// adjustments and the pointer placed on the object.
#include "sky/find_object.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/bodies.h"
#include "astro/body_place.h"
#include "astro/transforms.h"
#include "astro/comet_record.h"
#include "catalog/name_pattern.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "devices/popup.h"
#include "platform/keyboard.h"
#include "sky/projections.h"
#include "astro/body_names.h"

namespace {

constexpr int kDialogX = 5, kDialogY = 5;
constexpr int kDialogColour = 11;
constexpr int kFrameColour = 15;
// Most characters a pattern may hold; the pattern buffer is one longer for the terminating NUL.
constexpr int kPatternLength = 10;
// The answers of AskIsThisIt; kQuit ends every remaining search pass.
constexpr int kYes = 1, kNo = 0, kQuit = -2;
// The value of found.body while no object has been accepted.
constexpr int kNotFound = -1;

constexpr char kDegree = '\xF8';

// NaN or infinite places are rejected before anything is plotted or compared.
bool FinitePlace(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The bitmap font at the dialogs' scale, left- and top-aligned.
void DialogText(int x, int y, const char* text, int colour) {
    DrawText(x, y, text, {.colour = colour});
}

// Stored names hold blanks ("NGC 2247"), so a space is taken too.
bool AcceptedInPattern(int c) {
    return std::isalnum(c) || c == '*' || c == '?' || c == ' ';
}

// Reads the pattern line: keys in lower case, echoed after the "->" prompt.
void ReadPatternLine(int inputLength, char* buffer, int cw, int ch) {
    int count = 0;
    for (;;) {
        // Keys are lower-cased before they are stored, so comet and body names are lower-cased to
        // match, while star-file names are compared as stored.
        const int key = std::tolower(platform::ReadKey());
        // Enter (13) finishes only when something has been typed; on an empty line it beeps and
        // reading goes on.
        if (key == 13) {
            if (count > 0) break;
            Beep(1);
        } else if (key == 8) {
            if (count == 0) {
                Beep(1);
                continue;
            }
            --count;
            const char erased[2] = {buffer[count], '\0'};
            // Typed characters start five character widths in, past the "->" prompt, on the prompt
            // row at 2 * ch.
            DialogText((count + 5) * cw, 2 * ch, erased, 0);
        } else if (AcceptedInPattern(key) && count < inputLength) {
            buffer[count] = static_cast<char>(key);
            const char shown[2] = {buffer[count], '\0'};
            DialogText((count + 5) * cw, 2 * ch, shown, kDialogColour);
            ++count;
        } else {
            Beep(1);
        }
    }
    buffer[count] = '\0';
}

// A message with "Press any Key", waiting for the key.
void ShowMessage(const char* line1, const char* line2) {
    char key[2] = {};
    ShowDialog(line1, line2, "Press any Key", 1, key);
    CloseDialog();
}

// Asks a yes-or-no question; false when the answer is n or N.
bool AskAdjust(const char* line1, const char* line2, const char* line3) {
    char key[2] = {};
    ShowDialog(line1, line2, line3, 1, key);
    CloseDialog();
    // Any key but n or N counts as yes, including Escape.
    return key[0] != 'n' && key[0] != 'N';
}

// Copies at most size - 1 characters, lower-cased, and always ends the copy with a NUL. For
// example, size 16 keeps up to 15 characters.
void LowerCase(const char* in, char* out, std::size_t size) {
    std::size_t i = 0;
    for (; in[i] != '\0' && i + 1 < size; ++i)
        out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(in[i])));
    out[i] = '\0';
}

// What the three passes found.
struct Found {
    int body = kNotFound;  // 0..10, 11 star-file object, 16/17 comet
    const CometRecord* comet = nullptr;
    // The record and its number are filled only by the star-file pass.
    StarFileRecord record;
    int recordNumber = -1;
};

// Step 3: the comets whatever displayComets says; a comet with no finite
// place at the instant is not offered. Returns the answer that ended the pass
// (kYes, kQuit) or kNo.
int OfferComets(const Catalogues& catalogues, const char* pattern, const SkyInstant& when,
                const Observer& observer, Found& found) {
    char lower[sizeof CometRecord::name];
    char question[64];
    // The comets are walked along their linked list from catalogues.comets, in list order.
    for (const CometRecord* comet = catalogues.comets; comet != nullptr; comet = comet->next) {
        LowerCase(comet->name, lower, sizeof lower);
        if (!MatchPattern(lower, pattern)) continue;
        const BodyPlace place = PlaceOfComet(*comet, when, observer);
        if (!FinitePlace(place.rightAscension, place.declination)) continue;
        std::snprintf(question, sizeof question, "Comet %s", comet->name);
        const int answer = AskIsThisIt(question);
        if (answer == kYes) {
            // found.body takes the comet's kind (16 or 17); CheckShown and PlaceOf recognise a
            // comet by found.comet, not by that number.
            found.body = comet->kind;
            found.comet = comet;
        }
        // A yes or a quit ends the pass; a no moves on to the next comet that matches.
        if (answer != kNo) return answer;
    }
    return kNo;
}

// Step 4: the Sun, planets and Moon whatever showBody says.
int OfferBodies(const char* pattern, Found& found) {
    // A long name is cut to 15 characters before it is matched.
    char lower[16];
    for (BodyId body = kSun; body <= kMoon; ++body) {
        if (body == kEarth) continue;
        LowerCase(BodyLongNames[body], lower, sizeof lower);
        if (!MatchPattern(lower, pattern)) continue;
        const int answer = AskIsThisIt(BodyLongNames[body]);
        if (answer == kYes) found.body = body;
        if (answer != kNo) return answer;
    }
    return kNo;
}

void ShowSearching() {
    // With inputLength 0 no key is read: the box returns at once and stays open until CloseDialog.
    ShowDialog("Searching ...", "Press ESC to abort", nullptr, 0, nullptr);
}

// Step 5: the star-file records in file order, names compared as stored. An
// object with the same name and constellation as the one offered last is
// passed over.
void OfferStarFileObjects(const char* pattern, Found& found) {
    char lastName[sizeof StarFileRecord::name] = {};
    char lastConstellation[sizeof StarFileRecord::constellation] = {};
    char question[64];
    StarFileRecord record;
    StarFileReader reader;
    // If the star file cannot be opened, the pass ends with nothing found.
    if (!OpenStarFileReader(reader)) return;
    // n counts every record read, matching or not, so it is the record's position in the file;
    // StarLoaded compares it with fileIndex.
    for (int n = 0; ReadNextStarFileRecord(reader, record) == 0; ++n) {
        // A queued Escape aborts the pass. Any other queued key is read and dropped.
        if (platform::KeyInQueue() && platform::ReadKey() == 27) return;
        if (!MatchPattern(record.name, pattern)) continue;
        // Only the last offered match is remembered, so a repeated name separated from it by
        // another offered match is offered again.
        if (std::strcmp(record.name, lastName) == 0 &&
            std::strcmp(record.constellation, lastConstellation) == 0) {
            continue;
        }
        std::memcpy(lastName, record.name, sizeof lastName);
        std::memcpy(lastConstellation, record.constellation, sizeof lastConstellation);
        // The Searching box is closed before each question and reopened after a no.
        CloseDialog();
        std::snprintf(question, sizeof question, "%s in %s", record.name, record.constellation);
        const int answer = AskIsThisIt(question);
        if (answer == kYes) {
            found.body = kStarBright;
            found.record = record;
            found.recordNumber = n;
            return;
        }
        if (answer == kQuit) return;
        ShowSearching();
    }
}

bool StarLoaded(const Catalogues& catalogues, int recordNumber) {
    if (catalogues.stars == nullptr) return false;
    // The walk starts at the successor of the list's first node.
    for (const StarRecord* star = catalogues.stars->next; star; star = star->next)
        if (star->fileIndex == recordNumber) return true;
    return false;
}

// Step 7: false (after telling the user) when the object is not displayed.
bool CheckShown(const Catalogues& catalogues, const ViewSettings& view, const Found& found) {
    char line[48];
    // Star-file objects are checked in order: the stars switch, then the magnitude cutoff, then
    // whether the record was loaded. The first failed check shows its message.
    if (found.body == kStarBright) {
        if (view.showStars == 0) {
            ShowMessage("STARS are currently", "turned OFF");
            return false;
        }
        // A larger magnitude is fainter: with cutoff 6.0, a record of 6.5 is refused.
        if (found.record.magnitude > view.magnitudeCutoff) {
            std::snprintf(line, sizeof line, "Objects of magnitude %1.2lf",
                          static_cast<double>(found.record.magnitude));
            ShowMessage(line, "are currently turned OFF");
            return false;
        }
        if (!StarLoaded(catalogues, found.recordNumber)) {
            ShowMessage("Selected object was not", "loaded from starfile");
            return false;
        }
        return true;
    }
    // Comets are tested before showBody because their kinds 16 and 17 lie past the 11 display
    // flags.
    if (found.comet != nullptr) {
        if (view.showComets == 0) {
            ShowMessage("Comets are currently", "turned OFF");
            return false;
        }
        return true;
    }
    if (view.showBody[found.body] != 1) {
        std::snprintf(line, sizeof line, "%s is currently", BodyLongNames[found.body]);
        ShowMessage(line, "turned OFF");
        return false;
    }
    return true;
}

// Step 8: right ascension (hours) and declination (degrees) of the object.
void PlaceOf(const Found& found, const SkyInstant& when, const Observer& observer, double& ra,
             double& dec) {
    // Star-file records hold catalogue places, so they go through PlaceOfFixedObject; bodies and
    // comets come from their own place routines.
    if (found.body == kStarBright) {
        PlaceOfFixedObject(found.record.rightAscension, found.record.declination, when, observer,
                           ra, dec);
        return;
    }
    const BodyPlace place = found.comet != nullptr
                                ? PlaceOfComet(*found.comet, when, observer)
                                : PlaceOfBody(static_cast<BodyId>(found.body), when, observer);
    ra = place.rightAscension;
    dec = place.declination;
}

}  // namespace

void ShowDialog(const char* line1, const char* line2, const char* line3, int inputLength,
                char* buffer) {
    int ch = 0, cw = 0;
    // The height and width of "W" at dialog scale set the box's size and the text positions.
    MeasureText("W", 0, 0, 1, 2, ch, cw);
    const char* lines[3] = {line1, line2, line3};
    int present = 0;
    // The box is at least inputLength + 3 characters wide, so the "->" prompt and the typed
    // characters fit.
    int longest = inputLength + 3;
    for (const char* line : lines) {
        if (line == nullptr) continue;
        ++present;
        const int length = static_cast<int>(std::strlen(line));
        if (length > longest) longest = length;
    }
    // For example, a longest line of 28 characters with cw 8 gives (28 + 4) * 8 = 256 pixels.
    const int width = (longest + 4) * cw;
    // For example, three lines with ch 8 give (3 + 3) * 8 * 2 + 4 = 100 pixels.
    const int height = (3 + present) * ch * 2 + 4;
    // Text is drawn only when OpenPopup returns 0, but the input below is read either way.
    if (OpenPopup(kDialogX, kDialogY, width, height, 0, 0, kFrameColour) == 0) {
        for (int i = 0; i < 3; ++i)
            if (lines[i] != nullptr) DialogText(2 * cw, (4 + 2 * i) * ch, lines[i], kDialogColour);
        if (inputLength > 1) DialogText(2 * cw, 2 * ch, "->", kDialogColour);
    }
    if (inputLength == 1) {
        buffer[0] = static_cast<char>(platform::ReadKey());
        buffer[1] = '\0';
    } else if (inputLength > 1) {
        ReadPatternLine(inputLength, buffer, cw, ch);
    }
}

void CloseDialog() { ClosePopup(); }

int AskIsThisIt(const char* text) {
    for (;;) {
        char key[2] = {};
        ShowDialog("Is this it?", text, "(Y / N / Q)", 1, key);
        CloseDialog();
        // Case is folded, so Y, N and Q count too; 27 is Escape.
        const int answer = std::tolower(static_cast<unsigned char>(key[0]));
        if (answer == 'y') return kYes;
        if (answer == 'n') return kNo;
        if (answer == 'q' || answer == 27) return kQuit;
    }
}

bool WithinDegreesOf(double azimuth, double direction, double width) {
    // Both bounds are wrapped into 0..360. For example, direction 350 and width 46 give hi 36 and
    // lo 304; since hi < lo, azimuth 10 passes the second test.
    double hi = direction + width;
    if (hi >= 360.0) hi -= 360.0;
    double lo = direction - width;
    if (lo < 0.0) lo += 360.0;
    // The comparisons are strict, so an azimuth exactly width degrees away is outside.
    if (hi > lo) return azimuth > lo && azimuth < hi;
    return azimuth > lo || azimuth < hi;
}

double TurnViewTowards(double azimuth, double viewAzimuth) {
    // Eight steps of 45 degrees go all the way round: an azimuth not reached
    // by then (NaN, or outside 0..360) leaves the view where it was.
    const double start = viewAzimuth;
    // For example, view 0 and azimuth 150: 0, 45 and 90 fail, while 135 covers 89..181, so 135 is
    // returned.
    for (int step = 0; !WithinDegreesOf(azimuth, viewAzimuth, 46.0); ++step) {
        if (step == 8) return start;
        viewAzimuth += 45.0;
        if (viewAzimuth >= 360.0) viewAzimuth -= 360.0;
    }
    return viewAzimuth;
}

bool InsideSkyMap(double ra, double dec, double leftRa, double rightRa, double topDec,
                  double bottomDec) {
    if (!(dec > bottomDec && dec < topDec)) return false;
    // When leftRa is not below rightRa, the map does not cross 0 h and both edges count as inside.
    if (leftRa >= rightRa) return ra >= rightRa && ra <= leftRa;
    return ra > rightRa || ra < leftRa;
}

void CentreSkyMap(double ra, double dec, double& leftRa, double& rightRa, double& topDec,
                  double& bottomDec) {
    if (!FinitePlace(ra, dec)) return;  // edges never computed from NaN
    // For example, leftRa 2 and rightRa 22 give 2 + 24 - 22 = 4 hours.
    const double width = leftRa > rightRa ? leftRa - rightRa : leftRa + 24.0 - rightRa;
    const double height = topDec - bottomDec;
    topDec = dec + height / 2.0;
    bottomDec = dec - height / 2.0;
    // For example, width 4 centred on ra 23 gives leftRa 25, wrapped to 1, and rightRa 21.
    leftRa = ra + width / 2.0;
    if (leftRa >= 24.0) leftRa -= 24.0;
    rightRa = ra - width / 2.0;
    if (rightRa < 0.0) rightRa += 24.0;
}

double ZenithAngleFor(double altitude) {
    // For example, altitude 30 gives 25, and altitude 3 gives 0.
    const double angle = altitude - 5.0;
    return angle < 0.0 ? 0.0 : angle;
}

int FindObjectByName(int kind, const Catalogues& catalogues, const Observer& observer,
                     const SkyInstant& when, MapEdges& edges, ViewSettings& view) {
    double& viewAzimuth = view.viewAzimuth;
    double& leftRa = edges.leftRa;
    double& rightRa = edges.rightRa;
    double& topDec = edges.topDec;
    double& bottomDec = edges.bottomDec;
    // The pointer is parked and pending mouse motion is read and dropped before the dialog opens.
    ParkPointer();
    if (MousePresent()) {
        int dx = 0, dy = 0;
        ReadMouseMotion(dx, dy);
    }
    Beep(1);
    char pattern[kPatternLength + 1] = {};
    ShowDialog("Enter Pattern (*,? are wild)", "ie. *12? would", "match abc123", kPatternLength,
               pattern);
    CloseDialog();

    Found found;
    // The passes run comets, then bodies, then the star file; each one runs only when the one
    // before ended with no, so a quit skips the star file.
    int answer = OfferComets(catalogues, pattern, when, observer, found);
    if (answer == kNo) answer = OfferBodies(pattern, found);
    // The Searching box still flashes after a quit; it is closed at once.
    if (found.body == kNotFound) {
        ShowSearching();
        if (answer != kQuit) OfferStarFileObjects(pattern, found);
        CloseDialog();
    }
    if (found.body == kNotFound) {
        char key[2] = {};
        ShowDialog("Nothing found", "Press any Key", nullptr, 1, key);
        CloseDialog();
        return 0;
    }
    if (!CheckShown(catalogues, view, found)) return 0;

    double ra = 0.0, dec = 0.0, alt = 0.0, az = 0.0;
    PlaceOf(found, when, observer, ra, dec);
    // A place that is not finite returns 0 with no message.
    if (!FinitePlace(ra, dec)) return 0;
    const bool horizontal = kind == 0 || kind == 1;
    if (horizontal) {
        HorizontalOfPlace(ra, dec, when, observer, alt, az);
    }

    bool adjusted = false;
    // The depth is shown as a positive number: altitude -12.3 gives "Object is 12.3°".
    if (horizontal && alt <= 0.0) {
        char line[32];
        std::snprintf(line, sizeof line, "Object is %1.1lf%c", -alt, kDegree);
        char key[2] = {};
        ShowDialog(line, "below the horizon.", "Press any Key", 1, key);
        CloseDialog();
        return 0;
    }
    if (kind == 1) {
        // The object is in the Zenith view only when it is above the view angle; adjusting sets
        // the angle five degrees below the object.
        if (view.zenithViewAngle >= alt) {
            if (!AskAdjust("Object is lower than the", "current Zenith View Angle",
                           "Adjust? (Y or N)")) {
                return 0;
            }
            view.zenithViewAngle = ZenithAngleFor(alt);
            adjusted = true;
        }
    } else if (kind == 0) {
        // The Horizon view counts as covering 86 degrees on each side of its direction, while
        // turning stops once the object is within 46 degrees.
        if (!WithinDegreesOf(az, viewAzimuth, 86.0)) {
            if (!AskAdjust("Object is outside the", "current view area", "Adjust? (Y or N)"))
                return 0;
            viewAzimuth = TurnViewTowards(az, viewAzimuth);
            adjusted = true;
        }
    } else if (kind == 2) {
        if (!InsideSkyMap(ra, dec, leftRa, rightRa, topDec, bottomDec)) {
            if (!AskAdjust("Object is out of current", "Map boundary. Adjust ?", "(Y or N)"))
                return 0;
            CentreSkyMap(ra, dec, leftRa, rightRa, topDec, bottomDec);
            adjusted = true;
        }
    } else {
        // Any other kind returns 0, but only after the search and checks have run.
        return 0;
    }

    // The pointer position is projected with the view settings as they stand after any adjustment.
    int x = -1, y = -1;
    const PlotMark pointOnly;
    if (kind == 0) PlotHorizon(alt, az, viewAzimuth, pointOnly, x, y);
    else if (kind == 1) PlotZenith(alt, az, view.zenithViewAngle, pointOnly, x, y);
    else PlotSkyMap(ra, dec, edges, pointOnly, x, y);
    MovePointerTo(x, y);
    PlaceMouseAtPointer();
    // Returning 2 signals that the settings changed and the view must be redrawn.
    return adjusted ? 2 : 1;
}
