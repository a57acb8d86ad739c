// Legend, outlines, labels, message slots and the time line of the sky displays.
#include "sky/frames.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "astro/angles.h"
#include "devices/devices.h"
#include "platform/adapter.h"
#include "sky/projections.h"
#include "sky/symbols.h"
#include "astro/body_names.h"
#include "time/clock_step.h"
#include "time/format.h"

namespace {

// Justification codes handed to DrawText; a vertical value of 1 centres the text on y.
constexpr int kLeft = 0, kCentre = 1, kRight = 2;  // horizontal justification
constexpr int kBottom = 0, kTop = 2;               // vertical (1 = centre)
// Font kinds for TextStyle: kBitmap for the erasable labels and kStroked for the legend and
// compass names.
constexpr int kBitmap = 0, kStroked = 1;
constexpr int kLabelColour = 8;

// A text kept for the whole run so that it can be erased before it is rewritten.
struct KeptText {
    // Forty bytes holds each label written here; ReplaceLabel truncates longer text with snprintf,
    // so the kept copy always matches what was drawn.
    char text[40];
};

// Sky Map labels: left, centre and right right ascension, middle and bottom
// declination; seven blanks until first drawn.
KeptText mapLabels[5] = {{"       "}, {"       "}, {"       "}, {"       "}, {"       "}};

// The time line: its text, where it was drawn and with which kind.
KeptText timeLine = {""};
// Position and kind of the time line drawn last; DrawTimeLine reads them to erase that line before
// it writes the new one.
int timeLineX = 0;
int timeLineKind = 0;

// Draws one legend entry: the body symbol at (x, y) and its short name at nameX, at two-thirds
// scale, centred on the symbol's row and justified by horizontal.
void DrawLegendEntry(int body, int x, int y, int nameX, int horizontal) {
    ReplotBody(x, y, body, 0, 180, 0);
    DrawText(nameX, y, BodyShortNames[body],
             {.horizontal = horizontal,
              .vertical = 1,
              .font = kStroked,
              .multiplier = 2,
              .divisor = 3,
              .colour = kLabelColour});
}

// The two combined compass names: "N-" or "S-" and "East" or "West".
const char* const kCompass[8][3] = {
    {"West", "North", "East"},      {"N-West", "N-East", "S-East"},
    {"North", "East", "South"},     {"N-East", "S-East", "S-West"},
    {"East", "South", "West"},      {"S-East", "S-West", "N-West"},
    {"South", "West", "North"},     {"S-West", "N-West", "N-East"},
};

// Draws the dome as two mirrored quarter ellipses running from the horizon corners to the top
// centre. t runs from -1 to 0: at t = -1, x = 10 and y = maxY - 30, the height of the horizon
// line; at t = 0, x = maxX / 2 and y = 10.
void DrawDomeOutline(int maxX, int maxY) {
    int previousX = 0, previousY = 0;
    bool first = true;
    // The bound of 0.01 lets the last step land on or just past 0 despite rounding in the sums.
    for (double t = -1.0; t <= 0.01;) {
        const int x = static_cast<int>(maxX / 2 + (maxX - 20) * t / 2.0);
        const int y = static_cast<int>(maxY - ((maxY - 40) * std::sqrt(1.0 - t * t) + 30.0));
        // The first point only seeds the previous point; each later point joins it on the left
        // and, reflected about maxX / 2, on the right.
        if (!first) {
            platform::Line(x, y, previousX, previousY);
            platform::Line(maxX - x, y, maxX - previousX, previousY);
        }
        first = false;
        previousX = x;
        previousY = y;
        // Near the ends the curve is almost vertical, so it takes small steps of 0.004; near the
        // top a step of 2 / maxX moves x by about one pixel; elsewhere the step is 0.02.
        if (t < -0.95 || t > 0.95) {
            t += 0.004;
        } else if (t >= -0.02 && t <= 0.02) {
            t += 2.0 / maxX;
        } else {
            t += 0.02;
        }
    }
}

// Erases a kept label, draws the new text in its place and keeps it.
void ReplaceLabel(KeptText& kept, const char* text, int x, int y, int horizontal,
                  int vertical) {
    // Drawing in colour 0 with the same style and position erases the kept text, so the erase has
    // to happen before kept.text is overwritten.
    TextStyle style{.horizontal = horizontal,
                    .vertical = vertical,
                    .font = kBitmap,
                    .divisor = 2,
                    .colour = 0};
    DrawText(x, y, kept.text, style);
    std::snprintf(kept.text, sizeof kept.text, "%s", text);
    style.colour = kLabelColour;
    // Redrawn in the label colour from the kept copy, which may be shorter than text.
    DrawText(x, y, kept.text, style);
}

// Leaves the clipped viewport in force; a caller that goes on drawing has to set the full-screen
// viewport again.
void ClearArea(int left, int top, int right, int bottom) {
    platform::SetViewport(left, top, right, bottom, true);
    platform::ClearViewport();
}

}  // namespace

// Left column: bodies 0, 10, 1, 2 and 4, every 20 pixels down from y = 10, with names to their
// right. Right column: bodies 5 to 9 on the same rows, with names right-aligned to their left.
void DrawSkyLegend() {
    const int right = screenInfo.maxX - 10;
    const int rightName = screenInfo.maxX - 20;
    DrawLegendEntry(0, 10, 10, 20, kLeft);
    DrawLegendEntry(10, 10, 30, 20, kLeft);
    DrawLegendEntry(1, 10, 50, 20, kLeft);
    DrawLegendEntry(2, 10, 70, 20, kLeft);
    DrawLegendEntry(4, 10, 90, 20, kLeft);
    for (int body = 5; body <= 9; ++body) {
        DrawLegendEntry(body, right, 10 + 20 * (body - 5), rightName, kRight);
    }
}

void DrawHorizonFrame(double viewDirection, int updateMode, int updateRate) {
    const int maxX = screenInfo.maxX;
    const int maxY = screenInfo.maxY;
    DrawSkyLegend();  // leaves the drawing colour at 8, as DrawText maps it
    DrawDomeOutline(maxX, maxY);
    platform::Line(maxX - 10, maxY - 30, 10, maxY - 30);
    // Only whole multiples of 45 in 0..315 get names, because the truncated value indexes kCompass
    // by direction / 45. For example, 90 takes row 2: North on the left, East centred under the
    // horizon line and South on the right. Any other direction draws no compass names.
    const int direction = static_cast<int>(viewDirection);
    if (direction >= 0 && direction < 360 && direction % 45 == 0) {
        const char* const* names = kCompass[direction / 45];
        DrawText(
            0, maxY, names[0],
            {.horizontal = kLeft, .vertical = kBottom, .font = kStroked, .colour = kLabelColour});
        DrawText(maxX / 2, maxY - 25, names[1],
                 {.horizontal = kCentre,
                  .vertical = kTop,
                  .font = kStroked,
                  .divisor = 2,
                  .colour = kLabelColour});
        DrawText(
            maxX, maxY, names[2],
            {.horizontal = kRight, .vertical = kBottom, .font = kStroked, .colour = kLabelColour});
    }
    DrawUpdateLabel(updateMode, updateRate);
}

void DrawZenithFrame(int updateMode, int updateRate) {
    const int maxX = screenInfo.maxX;
    const int maxY = screenInfo.maxY;
    const double aspect = screenInfo.aspectRatio;
    DrawSkyLegend();
    // The rim's radius is (aspect * maxY - 40) / 2; with maxY 200 and aspect 1 that is 80, and E
    // and W sit 10 pixels outside it on either side of the centre.
    platform::Circle(maxX / 2, maxY / 2, static_cast<int>((aspect * maxY - 10 - 30) / 2.0));
    const int east = static_cast<int>(maxX / 2 - (aspect * maxY - 40) / 2.0 - 10);
    const int west = static_cast<int>(maxX / 2 + (aspect * maxY - 40) / 2.0 + 10);
    TextStyle style{.horizontal = kRight,
                    .vertical = 1,
                    .font = kStroked,
                    .multiplier = 3,
                    .divisor = 3,
                    .colour = kLabelColour};
    // E is right-aligned so it ends at its point left of the rim; W below is left-aligned so it
    // starts at its point right of the rim.
    DrawText(east, maxY / 2, "E", style);
    style.horizontal = kLeft;
    DrawText(west, maxY / 2, "W", style);
    DrawUpdateLabel(updateMode, updateRate);
}

void DrawSkyMapFrame(int firstCall, int updateMode, int updateRate, double leftRa,
                     double rightRa, double topDec, double bottomDec) {
    const int maxX = screenInfo.maxX;
    const int maxY = screenInfo.maxY;
    platform::SetColour(kLabelColour);
    // An edge of exactly 24 h is labelled 0 h (the map itself keeps 24).
    const double left = leftRa == 24.0 ? 0.0 : leftRa;
    const double right = rightRa == 24.0 ? 0.0 : rightRa;
    // Margin between the screen edges and the map rectangle for the current view geometry; every
    // label and every cleared area below is placed from it.
    const int m = MapMargin(CurrentViewGeometry());
    // Only the first call draws the legend and the rectangle. Later calls clear from one pixel
    // inside the rectangle and the strip above it, so the rectangle stays, then set again the
    // full-screen viewport that ClearArea replaced.
    if (firstCall == 1) {
        DrawSkyLegend();
        platform::Rectangle(m, 10, maxX - 1 - m, maxY - 31);
    } else {
        ClearArea(m + 1, 11, maxX - m - 2, maxY - 32);
        ClearArea(m, 0, maxX - 1 - m, 9);
        platform::SetViewport(0, 0, maxX - 1, maxY - 1, true);
    }
    DrawUpdateLabel(updateMode, updateRate);

    // When left > right, the centre is their midpoint. Otherwise the map spans 0 h, so the width
    // is taken through 24 and the result reduced: left 2 and right 22 give (2 + 24 - 22) / 2 + 22
    // = 24, labelled 0.
    const double centre = left > right ? (left - right) / 2.0 + right
                                       : ReduceModulo((left + 24.0 - right) / 2.0 + right, 24.0);
    char text[24];
    FormatRaHoursMinutes(text, sizeof text, left);
    // The three right-ascension labels sit under the map at its left edge, centre and right edge;
    // the two declination labels sit right of the map at its middle and near its bottom.
    ReplaceLabel(mapLabels[0], text, m, maxY - 25, kCentre, kTop);
    FormatRaHoursMinutes(text, sizeof text, centre);
    ReplaceLabel(mapLabels[1], text, maxX / 2, maxY - 25, kCentre, kTop);
    FormatRaHoursMinutes(text, sizeof text, right);
    ReplaceLabel(mapLabels[2], text, maxX - m, maxY - 25, kCentre, kTop);
    // Mid-declination label: a top of 30 and a bottom of -30 give 0.
    FormatDegreesMinutes(text, sizeof text, bottomDec + (topDec - bottomDec) / 2.0);
    ReplaceLabel(mapLabels[3], text, maxX - m + 5, (maxY - 40) / 2 + 10, kLeft, 1);
    FormatDegreesMinutes(text, sizeof text, bottomDec);
    ReplaceLabel(mapLabels[4], text, maxX - m + 5, maxY - 35, kLeft, 1);
}

void DrawTimeLine(int month, int day, int year, double hours, int kind, DstRule rule) {
    KeptText line;
    FormatDateTimeLine(month, day, year, hours, rule, line.text, sizeof line.text);
    const int maxX = screenInfo.maxX;
    // Kind 1 puts the line at 5/16 of the width, kind 3 at 11/16 and any other kind at the centre;
    // with maxX 640 that is 200, 440 or 320.
    const int x = kind == 1 ? maxX * 5 / 16 : kind == 3 ? maxX * 11 / 16 : maxX / 2;
    // The same line in the same place needs no erasing: drawing it sets
    // every pixel the erasing would have cleared.
    const bool same = x == timeLineX && std::strcmp(line.text, timeLine.text) == 0;
    TextStyle style{.horizontal = kCentre, .vertical = kTop, .font = kBitmap, .divisor = 2, .colour = 0};
    // Erases the previous line in colour 0 only when there was one, it was not drawn with kind 1,
    // and it differs in text or x.
    if (timeLine.text[0] != '\0' && timeLineKind != 1 && !same) DrawText(timeLineX, 0, timeLine.text, style);
    // The whole KeptText is copied, array included, so the kept text is the one about to be drawn.
    timeLine = line;
    timeLineX = x;
    style.colour = kLabelColour;
    DrawText(timeLineX, 0, timeLine.text, style);
    // Stored after drawing, so the next call tests the kind of this line.
    timeLineKind = kind;
}

void ShowStatusMessage(int slot, const char* text, int colour) {
    // The two slots flank the screen centre with an 80-pixel gap between them, on one row 13
    // pixels above the bottom.
    const int x = slot == 2 ? screenInfo.maxX / 2 + 40 : screenInfo.maxX / 2 - 40;
    DrawText(x, screenInfo.maxY - 13, text,
             {.horizontal = slot == 2 ? kLeft : kRight,
              .vertical = 1,
              .font = kBitmap,
              .divisor = 2,
              .colour = colour});
}
