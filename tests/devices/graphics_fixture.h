// Starts graphics in a forced mode for a test and puts the defaults back.
#pragma once

#include <gtest/gtest.h>

#include "device_backend.h"
#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"

namespace devices_test {

class GraphicsTest : public ::testing::Test {
protected:
    DeviceBackend backend;

    void Start(ForcedMode mode) {
        startOptions.forcedGraphicsMode = mode;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
    }
    void TearDown() override {
        ClearXorPlot();
        CloseGraphics();
        startOptions = StartOptions{};
    }
    static int Pixel(int x, int y) {
        return platform::Framebuffer()[y * platform::ScreenWidth() + x];
    }
};

}  // namespace devices_test
