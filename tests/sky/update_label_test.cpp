// The update label on a graphics screen: centred on the bottom edge in colour 8.
#include <gtest/gtest.h>

#include <string>

#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "sky/frames.h"

namespace {

TEST(DrawUpdateLabel, CentredOnTheBottomEdgeInDarkGrey)
{
    ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
    DrawUpdateLabel(2, 10);
    const auto& shown = platform::ShownTextEntries();
    ASSERT_EQ(shown.size(), 1u);
    const platform::ShownText& label = shown[0];
    EXPECT_EQ(label.text, "Updating: 10 Minutes");
    EXPECT_EQ(label.colour, 8);
    EXPECT_EQ(label.bottom, screenInfo.maxY);
    EXPECT_EQ(label.right - label.left + 1, 8 * 20);  // the 8x8 font at its normal size
    EXPECT_LE(std::abs((label.left + label.right) / 2 - screenInfo.maxX / 2), 1);
    CloseGraphics();
}

}  // namespace
