// The maths-error report: the message on the text screen, or on the graphics
// screen over a display, and the wait for a key.
#include "frame/math_error_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "astro/math_errors.h"
#include "devices/devices.h"
#include "platform/adapter.h"
#include "platform/console.h"
#include "platform/font_bitmap.h"
#include "platform/keyboard.h"
#include "stand_in/stand_in_backend.h"

namespace {

// A PC that gives one key whenever the program waits (its blocking pumps
// count the waits).
struct KeyOnWaitBackend : stand_in::Backend {
    KeyOnWaitBackend()
    {
        sleepsMoveTheClock = false;
        onPump = [](bool blocking) {
            if (blocking) platform::PushKey(13);
        };
    }
};

std::string ScreenRow(int row)
{
    std::string text;
    for (int column = 0; column < platform::kConsoleColumns; ++column) {
        text += static_cast<char>(
            platform::ConsoleCells()[(row - 1) * platform::kConsoleColumns + column] & 0xFF);
    }
    return text.erase(text.find_last_not_of(' ') + 1);
}

TEST(MathErrorMessage, ShownOnTheTextScreenUntilAKey)
{
    KeyOnWaitBackend backend;
    platform::InstallBackend(&backend);
    platform::SetTextMode();
    SetTextCursor(0);  // hidden, as in a report
    SetMathErrorReport(ShowMathErrorMessage);

    EXPECT_TRUE(std::isnan(CheckedSqrt(-4.0)));
    EXPECT_EQ(backend.blockingPumps, 1);
    EXPECT_EQ(ScreenRow(10), "");
    EXPECT_EQ(ScreenRow(11), " VELARA has encountered an internal Math error.");
    EXPECT_EQ(ScreenRow(12), " If problem is reproducable, please send me the details.");
    EXPECT_EQ(ScreenRow(15), "Press a key");
    EXPECT_TRUE(platform::CursorShown());

    // A repaired arccosine shows nothing and waits for nothing.
    platform::ClearWindow();
    EXPECT_DOUBLE_EQ(CheckedAcos(1.0000001), 0.0);
    EXPECT_EQ(backend.blockingPumps, 1);
    EXPECT_EQ(ScreenRow(11), "");
    platform::InstallBackend(nullptr);
}

// A row of 8x8 cells of the graphics screen read back as text: each cell is
// the code page 437 character whose glyph it shows in colour 15 on black.
std::string GraphicsRow(int row)
{
    std::string text;
    const int width = platform::ScreenWidth();
    const std::uint8_t* fb = platform::Framebuffer();
    for (int column = 0; column < width / 8; ++column) {
        char found = '#';
        for (int code = 0; code < 256 && found == '#'; ++code) {
            bool same = true;
            for (int y = 0; y < 8 && same; ++y)
                for (int x = 0; x < 8 && same; ++x) {
                    const bool on = platform::fonts::kCp437Font8x8[code][y] & (0x80 >> x);
                    same = fb[((row - 1) * 8 + y) * width + column * 8 + x] == (on ? 15 : 0);
                }
            if (same) found = static_cast<char>(code == 0 ? ' ' : code);
        }
        text += found;
    }
    return text.erase(text.find_last_not_of(' ') + 1);
}

// Over a display the message is drawn on the graphics screen, where the key
// is waited for, and the display's picture around it stays.
TEST(MathErrorMessage, ShownOnTheGraphicsScreenWhileADisplayIsUp)
{
    KeyOnWaitBackend backend;
    platform::InstallBackend(&backend);
    ASSERT_EQ(platform::OpenGraphics(platform::kVga, platform::kVgaHi), platform::kGraphicsOk);
    platform::PutPixel(600, 400, 9);
    SetMathErrorReport(ShowMathErrorMessage);

    EXPECT_TRUE(std::isnan(CheckedSqrt(-4.0)));
    EXPECT_EQ(backend.blockingPumps, 1);
    EXPECT_EQ(GraphicsRow(10), "");
    EXPECT_EQ(GraphicsRow(11), " VELARA has encountered an internal Math error.");
    EXPECT_EQ(GraphicsRow(12), " If problem is reproducable, please send me the details.");
    EXPECT_EQ(GraphicsRow(15), "Press a key");
    EXPECT_EQ(platform::GetPixel(600, 400), 9);
    platform::EndGraphics();
    platform::InstallBackend(nullptr);
}

// Text past the last row scrolls the graphics picture up a row; a full row
// wraps to the next.
TEST(GraphicsTeletype, WrapsAndScrolls)
{
    ASSERT_EQ(platform::OpenGraphics(platform::kVga, platform::kVgaHi), platform::kGraphicsOk);
    int column = 80, row = 59;  // the last column of the next-to-last of 60 rows
    platform::GraphicsTeletype("ab", column, row);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 60);
    platform::GraphicsTeletype("\ncd\tx", column, row);
    EXPECT_EQ(row, 60);
    EXPECT_EQ(column, 10);
    EXPECT_EQ(GraphicsRow(58), std::string(79, ' ') + "a");
    EXPECT_EQ(GraphicsRow(59), "b");
    EXPECT_EQ(GraphicsRow(60), "cd      x");
    platform::EndGraphics();
}

}  // namespace
