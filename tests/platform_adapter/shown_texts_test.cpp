// The list of graphics texts still shown.
#include <algorithm>
#include <string>

#include "screen_fixture.h"

namespace {

using namespace platform;

std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const char* t : ShownTexts()) texts.emplace_back(t);
    return texts;
}

class ShownTextsTest : public adapter_test::Screen {};

TEST_F(ShownTextsTest, ADrawnTextIsListedWithItsBoxAndColour) {
    SetViewport(100, 50, 400, 300, true);
    SetColour(12);
    SetTextJustify(kCentreText, kBottomText);
    OutTextXY(10, 20, "Mouse Installed");
    ASSERT_EQ(Shown(), (std::vector<std::string>{"Mouse Installed"}));
    const ShownText& e = ShownTextEntries()[0];
    EXPECT_EQ(e.left, 100 + 10 - 60);
    EXPECT_EQ(e.right, 100 + 10 + 59);
    EXPECT_EQ(e.top, 50 + 20 - 7);
    EXPECT_EQ(e.bottom, 50 + 20);
    EXPECT_EQ(e.colour, 12);
    // Drawn again in another colour: still one entry.
    SetColour(3);
    OutTextXY(10, 20, "Mouse Installed");
    ASSERT_EQ(ShownTextEntries().size(), 1u);
    EXPECT_EQ(ShownTextEntries()[0].colour, 3);
}

TEST_F(ShownTextsTest, RedrawnInColourZeroAtTheSamePlaceItGoes) {
    SetColour(4);
    OutTextXY(10, 10, "Timeout, Check Printer");
    OutTextXY(10, 30, "Timeout, Check Printer");
    SetColour(0);
    OutTextXY(10, 50, "Timeout, Check Printer");  // elsewhere: no effect
    EXPECT_EQ(Shown().size(), 2u);
    OutTextXY(10, 10, "Timeout, Check Printer");
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(ShownTextEntries()[0].top, 30);
    OutTextXY(10, 30, "Timeout");  // another text at the place: not an eraser of this one
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ShownTextsTest, ClearingAndCopiedImagesRemoveTheTextsWhollyInside) {
    SetColour(15);
    OutTextXY(0, 0, "top left");    // box (0,0)-(63,7)
    OutTextXY(300, 200, "middle");  // box (300,200)-(347,207)
    OutTextXY(600, 470, "far");     // box (600,470)-(623,477)
    OutTextXY(2000, 10, "off screen");  // not shown at all
    ASSERT_EQ(Shown(), (std::vector<std::string>{"top left", "middle", "far"}));

    SetViewport(290, 195, 310, 205, true);  // part of "middle": still mostly there
    ClearViewport();
    EXPECT_EQ(Shown().size(), 3u);
    SetViewport(290, 195, 350, 210, true);
    ClearViewport();
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"top left", "far"}));

    Image image;
    GetImage(100, 100, 139, 119, image);  // blank, no texts
    PutImage(50, 0, image, PutOp::Xor);   // exclusive-or and OR leave texts
    PutImage(0, 0, image, PutOp::Or);
    PutImage(40, 0, image, PutOp::Copy);  // covers only part of "top left"
    EXPECT_EQ(Shown().size(), 2u);
    PutImage(595, 465, image, PutOp::Copy);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"top left"}));

    ClearDevice();
    EXPECT_TRUE(Shown().empty());
    OutTextXY(0, 0, "again");
    ASSERT_EQ(OpenGraphics(kVga, kVgaHi), kGraphicsOk);
    EXPECT_TRUE(Shown().empty());
    OutTextXY(0, 0, "again");
    EndGraphics();
    EXPECT_TRUE(Shown().empty());
}

// A pop-up saves the screen, clears its area and draws its own texts; closing
// it copies the screen back, and with it the texts that were under it.
TEST_F(ShownTextsTest, CopyingASavedAreaBackShowsItsTextsAgain) {
    SetColour(8);
    OutTextXY(20, 10, "Sun");
    OutTextXY(230, 10, "half under");  // box (230,10)-(309,17): not wholly inside
    Image saved;
    GetImage(0, 0, 240, 126, saved);
    SetViewport(0, 0, 240, 126, true);
    ClearViewport();
    SetColour(11);
    OutTextXY(16, 16, "Mars");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"half under", "Mars"}));
    PutImage(0, 0, saved, PutOp::Copy);
    SetViewport(0, 0, MaxX(), MaxY(), true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"half under", "Sun"}));
    EXPECT_EQ(ShownTextEntries()[1].left, 20);
    EXPECT_EQ(ShownTextEntries()[1].colour, 8);

    // Copied elsewhere the texts move with it; clipped away they are not shown.
    PutImage(300, 300, saved, PutOp::Copy);
    EXPECT_EQ(ShownTextEntries().back().left, 320);
    EXPECT_EQ(ShownTextEntries().back().top, 310);
    const std::size_t count = ShownTextEntries().size();
    PutImage(MaxX() - 30, 0, saved, PutOp::Copy);
    EXPECT_EQ(ShownTextEntries().size(), count);
}

}  // namespace
