// Fixture of the printer-dump tests: the stand-in PC (tones, sleeps, a hook
// at each sleep), a forced graphics mode, and the printer port
// redirected to a capture file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "devices/devices.h"
#include "frame/records.h"
#include "platform/adapter.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "stand_in/stand_in_backend.h"

namespace printer_test {

using Bytes = std::vector<std::uint8_t>;

using PrinterBackend = stand_in::Backend;

class PrinterDumpTest : public ::testing::Test {
protected:
    PrinterBackend backend;
    std::string capture;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        capture = ::testing::TempDir() + "velara_printer_" + name + ".prn";
        platform::RedirectPrinter(capture);
    }
    void TearDown() override {
        platform::EndPrinterRedirect();
        std::remove(capture.c_str());
        platform::DiscardKeys();
        CloseGraphics();
        startOptions = StartOptions{};
    }
    void Start(ForcedMode mode) {
        startOptions.forcedGraphicsMode = mode;
        ASSERT_EQ(StartGraphics(startOptions.forcedGraphicsMode), 0);
    }
    // The bytes the printer took.
    Bytes Printed() const {
        platform::FlushPrinter();
        std::ifstream in(capture, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
};

inline void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// The paper moves of one band: two 2/216-inch steps and one of 20/216.
inline Bytes BandSpacing() {
    return {0x1B, 0x33, 0x02, 0x0A, 0x0D, 0x1B, 0x33, 0x02, 0x0A, 0x0D, 0x1B, 0x33, 0x14, 0x0A, 0x0D};
}

// One bit-image line of `rows` screen rows: ESC "L", the count 2 * rows, each
// row's byte (0 unless listed) twice, CR.
inline Bytes LevelLine(int rows, const std::vector<std::pair<int, std::uint8_t>>& lit) {
    Bytes b = {0x1B, 0x4C, std::uint8_t((2 * rows) & 0xFF), std::uint8_t((2 * rows) >> 8)};
    Bytes perRow(static_cast<std::size_t>(rows), 0);
    for (auto [row, byte] : lit) perRow[static_cast<std::size_t>(row)] = byte;
    for (std::uint8_t byte : perRow) {
        b.push_back(byte);
        b.push_back(byte);
    }
    b.push_back(0x0D);
    return b;
}

}  // namespace printer_test
