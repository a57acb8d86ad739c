/*
 * Checks how a driver and mode pair picks one of three colour classes, and how each class folds
 * colours 0 to 15 under the drawing rule and under the text rule. A two-colour class sends every
 * non-zero colour to 15.
 */
#include <gtest/gtest.h>

#include "devices/devices.h"
#include "platform/adapter.h"

namespace {


// The mode, not only the driver, decides the class: CGA in its high mode is two-colour but in any
// other mode (even 0) four-colour, and EGA mono is two-colour only in its own mono mode (mode 3
// gives four-colour).
TEST(ColourClass, FollowsDriverAndMode) {
    struct Case {
        int driver, mode;
        ColourClass expected;
    } cases[] = {
        {platform::kCga, platform::kCgaHi, ColourClass::TwoColour},
        {platform::kHercMono, platform::kHercMonoHi, ColourClass::TwoColour},
        {platform::kEgaMono, platform::kEgaMonoMode, ColourClass::TwoColour},
        {platform::kCga, platform::kCgaC1, ColourClass::FourColour},
        {platform::kCga, 0, ColourClass::FourColour},
        {platform::kEgaMono, 3, ColourClass::FourColour},
        {platform::kVga, platform::kVgaHi, ColourClass::FullColour},
        {platform::kEga, platform::kEgaHi, ColourClass::FullColour},
        {platform::kIbm8514, platform::kIbm8514Hi, ColourClass::FullColour},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourClassOf(c.driver, c.mode), c.expected)
            << "driver " << c.driver << " mode " << c.mode;
}

// Every colour 0..15 in the three classes, for the drawing rule and for
// DrawText's variant.
TEST(ColourRules, FoldTheSixteenColours) {
    //                          0  1  2  3  4  5  6  7   8  9 10 11 12 13 14  15
    const int twoColour[16] = {0, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15};
    // Four-colour drawing cycles colours 1..6 and 9..14 through 2, 3, 1 and sends 7, 8 and 15 to
    // 15.
    const int fourDraw[16] = {0, 2, 3, 1, 2, 3, 1, 15, 15, 1, 2, 3, 1, 2, 3, 15};
    // The text rule keeps the 2, 3, 1 cycle for every non-zero colour, so 7 gives 2, 8 gives 3 and
    // 15 gives 1.
    const int fourText[16] = {0, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(FoldColour(ColourClass::TwoColour, c), twoColour[c]);
        EXPECT_EQ(FoldTextColour(ColourClass::TwoColour, c), twoColour[c]);
        EXPECT_EQ(FoldColour(ColourClass::FourColour, c), fourDraw[c]);
        EXPECT_EQ(FoldTextColour(ColourClass::FourColour, c), fourText[c]);
        // Full colour leaves every colour as it is under both rules.
        EXPECT_EQ(FoldColour(ColourClass::FullColour, c), c);
        EXPECT_EQ(FoldTextColour(ColourClass::FullColour, c), c);
    }
}

}  // namespace
