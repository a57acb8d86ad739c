// Helpers of the adapter tests: a fresh graphics mode per test and pictures
// of small screen areas as text ('.' for colour 0, else the colour in hex).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/adapter.h"

namespace adapter_test {

// Rows of the absolute screen area, one character per pixel.
inline std::vector<std::string> Area(int left, int top, int right, int bottom) {
    std::vector<std::string> rows;
    const std::uint8_t* fb = platform::Framebuffer();
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) {
            int c = fb[y * platform::ScreenWidth() + x];
            row += c == 0 ? '.' : "0123456789ABCDEF"[c & 15];
        }
        rows.push_back(row);
    }
    return rows;
}

// Bounding box of the non-zero pixels of the whole screen; right < left when none.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
    bool operator==(const Box& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

inline Box LitBox() {
    Box b;
    const std::uint8_t* fb = platform::Framebuffer();
    for (int y = 0; y < platform::ScreenHeight(); ++y) {
        for (int x = 0; x < platform::ScreenWidth(); ++x) {
            if (!fb[y * platform::ScreenWidth() + x]) continue;
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::min(b.top, y);
            b.bottom = std::max(b.bottom, y);
            ++b.count;
        }
    }
    return b;
}

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

class Screen : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(platform::OpenGraphics(platform::kVga, platform::kVgaHi), platform::kGraphicsOk); }
    void TearDown() override { platform::EndGraphics(); }
};

}  // namespace adapter_test
