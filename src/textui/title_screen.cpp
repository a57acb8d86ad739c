// The title screen shown while the catalogues load.
#include "textui/title_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "devices/devices.h"
#include "frame/records.h"
#include "frame/version.h"
#include "platform/adapter.h"
#include "platform/clock.h"
#include "platform/system.h"

namespace {

constexpr int kStarColours[3] = {15, 7, 8};
constexpr int kLayerColours[4] = {1, 9, 3, 11};
constexpr int kStarCount = 500;
constexpr int kBallColour = 7;
constexpr int kStatusColour = 12;
constexpr int kVersionColour = 3;

// Seconds since 1970-01-01 of the wall clock's civil date and time, the
// count the C library's time() gives for it.
unsigned SecondsSince1970(const platform::WallClock& c) {
    // Days from the civil date (proleptic Gregorian, March-based year).
    const int y = c.month <= 2 ? c.year - 1 : c.year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = (c.month + 9) % 12;
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + c.day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long long days = static_cast<long long>(era) * 146097 + dayOfEra - 719468;
    return static_cast<unsigned>(days * 86400 + c.hour * 3600 + c.minute * 60 + c.second);
}

// The product name in layers, each 8 pixels right of and below the last;
// only the 16-colour EGA and VGA modes get the shaded stack.
void DrawTitle() {
    int x = screenInfo.maxX / 2;
    int y = screenInfo.maxY / 4;
    const bool layered = screenInfo.driver == platform::kVga || screenInfo.driver == platform::kEga;
    const int layers = layered ? 4 : 1;
    for (int i = 0; i < layers; ++i) {
        // Each layer twice, one pixel apart, for a bolder stroke.
        const TextStyle style{.horizontal = 1,
                              .vertical = 1,
                              .font = 1,
                              .multiplier = 7,
                              .divisor = 2,
                              .colour = kLayerColours[i]};
        DrawText(x, y, "Velara", style);
        DrawText(x + 1, y + 1, "Velara", style);
        x += 8;
        y += 8;
    }
}

// A grey ball moving from the top-left corner towards a point right of the
// screen's centre, drawn and erased with exclusive-or.
void AnimateBall() {
    const int u = (2 * screenInfo.maxX) / 3;
    const int v = screenInfo.maxY / 2 + 5;
    const int r = std::min(screenInfo.maxX, screenInfo.maxY) / 120;
    const int d = 2 * r;
    // Without a started screen the ball would have no size and never move.
    if (d <= 0 || u <= 0) return;

    platform::Image background, ball;
    platform::GetImage(0, 0, d, d, background);
    SetDrawColour(kBallColour);
    platform::Circle(r, r, r);
    SetFillStyle(platform::kSolidFill, kBallColour);
    FloodFill(r, r, kBallColour);
    platform::GetImage(0, 0, d, d, ball);
    platform::PutImage(0, 0, background, platform::PutOp::Copy);
    platform::PutImage(0, 0, ball, platform::PutOp::Xor);

    int px = 0, py = 0;
    while (px <= u) {
        const int oldX = px, oldY = py;
        px += d;
        py = static_cast<int>((static_cast<double>(v) / u) * px);
        platform::PutImage(px, py, ball, platform::PutOp::Xor);
        platform::SleepMs(5);
        platform::PutImage(oldX, oldY, ball, platform::PutOp::Xor);
        platform::SleepMs(5);
    }
    platform::PutImage(px, py, background, platform::PutOp::Copy);
}

const char* DstLine() {
    if (startOptions.dstCorrection == 0) return "Daylight Savings Time Correction DISABLED";
    if (startOptions.europeanDst) return "European Daylight Savings Time Correction";
    if (startOptions.australianDst) return "Australian Daylight Savings Time Correction";
    return "U.S. Daylight Savings Time Correction";
}

// Centred, bottom-aligned, bitmap font.
void DrawStatusLine(int y, const char* text) {
    DrawText(screenInfo.maxX / 2, y, text,
             {.horizontal = 1, .vertical = 0, .colour = kStatusColour});
}

void DrawStatusLines() {
    const int maxY = screenInfo.maxY;
    DrawStatusLine(maxY - 15, DstLine());
    DrawStatusLine(maxY - 30, platform::CoprocessorKind() != 0
                                  ? "Math Coprocessor Active"
                                  : "Math Coprocessor Inactive ( 1/10 speed )");
    char text[64];
    std::snprintf(text, sizeof text, "%s - %d colors", screenInfo.modeName, int(screenInfo.colourCount));
    DrawStatusLine(maxY - 45, text);
    DrawStatusLine(maxY - 60, MousePresent() ? "Mouse Installed" : "Mouse NOT Installed");
}

}  // namespace

void DrawStarField(int count) {
    std::srand(SecondsSince1970(platform::ReadWallClock()));
    const int maxX = screenInfo.maxX, maxY = screenInfo.maxY;
    if (maxX <= 0 || maxY <= 0) return;  // no screen started: nothing to plot on
    for (int i = 0; i < count; ++i) {
        const int x = std::rand() % maxX;
        const int y = std::rand() % maxY;
        PlotPixel(x, y, kStarColours[i % 3]);
    }
}

void ShowTitleScreen(int quickStart) {
    DrawStarField(kStarCount);
    DrawTitle();
    platform::SleepMs(500);
    AnimateBall();
    platform::SleepMs(500);
    DrawStatusLines();

    char version[32];
    std::snprintf(version, sizeof version, "Version %s", kVersionText);
    DrawText(screenInfo.maxX / 2, 5, version,
             {.horizontal = 1, .font = 1, .multiplier = 7, .divisor = 8, .colour = kVersionColour});

    if (!quickStart) platform::SleepMs(2000);
}
