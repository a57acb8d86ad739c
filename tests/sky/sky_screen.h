// A 640x480 16-colour screen for the drawing tests of the sky module.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"

class SkyScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Forcing VGA before startup fixes the screen at 640x480, so the pixel coordinates the
        // tests probe hold on every run; a failed assert stops the test before its body.
        startOptions.forcedGraphicsMode = ForcedMode::Vga;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
        ASSERT_EQ(screenInfo.maxX, 639);
        ASSERT_EQ(screenInfo.maxY, 479);
        ClearXorPlot();
    }
    void TearDown() override { CloseGraphics(); }

    // Copies width times height bytes, one per pixel, so snapshots taken around a drawing compare
    // with ==.
    static std::vector<std::uint8_t> Snapshot() {
        const std::uint8_t* fb = platform::Framebuffer();
        return std::vector<std::uint8_t>(
            fb, fb + platform::ScreenWidth() * platform::ScreenHeight());
    }
};
