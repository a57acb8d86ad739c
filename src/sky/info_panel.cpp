// The object-information panel of pick mode: a pop-up with the picked
// object's position and data, at the side of the screen away from the pointer.
#include <cmath>
#include <cstdio>

#include "astro/comet_record.h"
#include "catalog/constellations.h"
#include "catalog/starfile.h"
#include "devices/devices.h"
#include "devices/popup.h"
#include "sky/frames.h"
#include "sky/pick_mode.h"
#include "astro/body_names.h"
#include "time/format.h"

namespace {

// Pop-up size in pixels; InfoPanelLeft uses the width to set the panel flush against the right
// edge.
constexpr int kPanelWidth = 240;
constexpr int kPanelHeight = 126;
constexpr int kFrameColour = 15;
constexpr int kTextColour = 11;
constexpr int kMessageColour = 4;

// Writes the panel's lines from the top down, in the pop-up's coordinates.
class PanelLines {
public:
    // Lines start two character widths in and two character heights down. The step is 1.25
    // character heights and the wide step 2.25, which leaves a blank band after wide lines: with
    // charHeight 8 they are 10 and 18 pixels.
    PanelLines(int charHeight, int charWidth)
        : x_(2 * charWidth), y_(2 * charHeight), width_(charWidth),
          step_(charHeight + charHeight / 4), wideStep_(2 * charHeight + charHeight / 4) {}

    // Draws a line and moves down by the line step.
    void Line(const char* text) {
        Draw(x_, text);
        y_ += step_;
    }
    // Draws a line and moves down by the wide step.
    void WideLine(const char* text) {
        Draw(x_, text);
        y_ += wideStep_;
    }
    // Draws a line without moving down.
    void LastLine(const char* text) { Draw(x_, text); }
    // Draws at a column of the current line (in characters after the margin).
    void At(int column, const char* text) { Draw(x_ + column * width_, text); }
    // Skip and SkipWide keep the following lines at fixed places when a line is left out.
    void Skip() { y_ += step_; }
    void SkipWide() { y_ += wideStep_; }

private:
    void Draw(int x, const char* text) {
        // The style sets only half scale and the text colour; its other fields keep TextStyle's
        // defaults.
        DrawText(x, y_, text, {.divisor = 2, .colour = kTextColour});
    }

    int x_, y_, width_, step_, wideStep_;
};

// Adds the star's catalogue data below the position lines. A nonzero result from
// ReadStarFileRecord leaves the panel with the position lines only.
void StarLines(PanelLines& lines, const StarRecord& star) {
    StarFileRecord record;
    if (ReadStarFileRecord(star.fileIndex, record) != 0) return;
    char text[64];
    std::snprintf(text, sizeof text, "Magnitude: %5.2f", static_cast<double>(record.magnitude));
    lines.WideLine(text);
    std::snprintf(text, sizeof text, "Const: %s", record.constellation);
    lines.Line(text);
    // Without a meaning the line is skipped, so Name and the lines after it stay at the same
    // height.
    if (const char* meaning = ConstellationMeaning(record.constellation)) {
        std::snprintf(text, sizeof text, "       The %s", meaning);
        lines.Line(text);
    } else {
        lines.Skip();
    }
    std::snprintf(text, sizeof text, "Name: %s", record.name);
    lines.WideLine(text);
    std::snprintf(text, sizeof text, "Spectral type: %s", record.spectralType);
    lines.Line(text);
    lines.At(0, "Object: ");
    // The type name starts at column 8, just after the eight characters of "Object: ".
    lines.At(8, ObjectTypeName(record.objectType));
}

// Body ids not listed here give an empty line.
const char* ObjectKindText(int body) {
    if (body == 0) return "Object: Star";
    if (body >= 1 && body <= 4) return "Object: Terrestrial Planet";
    if (body >= 5 && body <= 9) return "Object: Jovian Planet";
    if (body == 10) return "Object: Satellite";
    if (body == 16) return "Object: Periodic Comet";
    if (body == 17) return "Object: Parabolic Comet";
    return "";
}

// The wide skip leaves a gap between the position lines and these. Body 3 shows dashes for phase
// and magnitude. Comets show their period or perihelion time in place of the phase when their
// record is present.
void BodyOrCometLines(PanelLines& lines, const PickedObject& p) {
    char text[64];
    lines.SkipWide();
    if (p.body == 16 && p.comet != nullptr) {
        std::snprintf(text, sizeof text, "Period (yrs): %1.2lf", p.comet->period);
    } else if (p.body == 17 && p.comet != nullptr) {
        std::snprintf(text, sizeof text, "Perihelion Date: %1.2lf", p.comet->perihelionTime);
    } else if (p.body == 3) {
        std::snprintf(text, sizeof text, "Phase: --");
    } else {
        // The percentage grows linearly as the phase angle nears 180 degrees: 180 gives 100, 90 or
        // 270 give 50, and 0 or 360 give 0.
        const double percent = 100.0 - std::fabs(p.phase - 180.0) * 100.0 / 180.0;
        std::snprintf(text, sizeof text, "Phase: %5.2lf%c  (%1.1lf%%)", p.phase, kDegreeSign,
                      percent);
    }
    lines.Line(text);
    if (p.body == 3) std::snprintf(text, sizeof text, "Magnitude: --");
    else if (p.body == 16 || p.body == 17)
        std::snprintf(text, sizeof text, "Approx. Magnitude: %4.1lf", p.magnitude);
    else std::snprintf(text, sizeof text, "Magnitude: %4.1lf", p.magnitude);
    lines.WideLine(text);
    lines.Line(ObjectKindText(p.body));
    // A comet's own name comes first; otherwise the body's long name, or an empty name for an id
    // outside the table.
    const char* name = p.comet != nullptr ? p.comet->name
                       : (p.body >= 0 && p.body < kBodyIdCount) ? BodyLongNames[p.body]
                                                                : "";
    std::snprintf(text, sizeof text, "Name: %s", name);
    lines.Line(text);
}

// Lines come in a fixed order: altitude and azimuth on the horizon and zenith views; right
// ascension and declination unless the position is kNoPickPosition; then the orbit-view figures;
// then the star or body data.
void DrawPanelLines(const PickedObject& p, int charHeight, int charWidth) {
    PanelLines lines(charHeight, charWidth);
    char text[64];
    char first[16], second[16];
    if (p.view == kHorizonView || p.view == kZenithView) {
        std::snprintf(text, sizeof text, "Alt:%6.2lf%c Az:%6.2lf%c", p.altitude, kDegreeSign,
                      p.azimuth, kDegreeSign);
        lines.Line(text);
    }
    if (p.rightAscension != kNoPickPosition) {
        if (p.what == PickedKind::Body && p.body == 3) {
            lines.Line("Ra: --   Dec: --");
        } else {
            FormatRaHoursMinutes(first, sizeof first, p.rightAscension);
            FormatDegreesMinutes(second, sizeof second, p.declination);
            std::snprintf(text, sizeof text, "Ra:%s   Dec:%s", first, second);
            lines.Line(text);
        }
    }
    if (p.view == kOrbitTopView) {
        lines.Skip();
        if (p.what == PickedKind::Body || p.what == PickedKind::Comet) {
            std::snprintf(text, sizeof text, "Dist to Sun: %1.2lf (AU)", p.fromSun);
            lines.Line(text);
            std::snprintf(text, sizeof text, "Dist to Earth: %1.2lf (AU)", p.fromEarth);
            // LastLine leaves y on this line; BodyOrCometLines starts with a wide skip that moves
            // below it.
            lines.LastLine(text);
        } else {
            std::snprintf(text, sizeof text, "Angle: %1.2lf%c", p.angle, kDegreeSign);
            lines.Line(text);
            std::snprintf(text, sizeof text, "Radius: %1.2lf (AU)", p.radius);
            lines.LastLine(text);
        }
    }
    if (p.what == PickedKind::Star && p.star != nullptr) StarLines(lines, *p.star);
    if (p.what == PickedKind::Body || p.what == PickedKind::Comet) BodyOrCometLines(lines, p);
}

}  // namespace

// A pointer in the left half puts the panel against the right edge, otherwise at x = 0. With maxX
// 640, a pointer at x = 100 gives 400.
int InfoPanelLeft(int pointerX) {
    return pointerX < screenInfo.maxX / 2 ? screenInfo.maxX - kPanelWidth : 0;
}

bool ShowInfoPanel(const PickedObject& picked) {
    int pointerX = 0, pointerY = 0;
    GetPointer(pointerX, pointerY);
    int h = 0, w = 0;
    // The measured character height and width set the layout of both the pop-up and its lines.
    MeasureText("A", 0, 0, 1, 2, h, w);
    // If the pop-up cannot be opened, nothing is drawn and false is returned.
    if (OpenPopup(InfoPanelLeft(pointerX), 0, kPanelWidth, kPanelHeight, h, w, kFrameColour) != 0)
        return false;
    DrawPanelLines(picked, h, w);

    // The prompt is drawn on the full screen, outside the pop-up.
    SelectScreenViewport();
    ShowStatusMessage(2, "Press Any Key", kMessageColour);
    FlushKeys();
    int code = 0, dx = 0, dy = 0;
    // Code 73 is what ReadPickInput returns for mouse motion, so moving the mouse does not close
    // the panel; any other key or button does.
    do {
        code = ReadPickInput(dx, dy);
    } while (code == 73);
    ShowStatusMessage(2, "Press Any Key", 0);
    // Codes 108 and 76 print the screen, with the panel still up, before the panel closes.
    if (code == 108 || code == 76) {
        ShowStatusMessage(1, "Printing", kMessageColour);
        if (skyViewHooks.printScreen != nullptr) skyViewHooks.printScreen();
        ShowStatusMessage(1, "Printing", 0);
    }
    // ClosePopup is called with the pop-up's viewport selected again, as it was while the lines
    // were drawn.
    SelectPopupViewport();
    ClosePopup();
    // Reads and drops the mouse motion counted while the panel was up.
    if (MousePresent()) {
        int mx = 0, my = 0;
        ReadMouseMotion(mx, my);
    }
    return true;
}
