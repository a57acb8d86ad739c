// Screenshots in the X Window Dump format (what `xwd` writes), read into
// plain RGB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row

    // Black off the image, as the screen's surroundings are.
    std::uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

// Reads a TrueColor/DirectColor dump of 24 or 32 bits per pixel. Returns
// false with a reason for anything else.
bool ReadXwd(const std::string& path, RgbImage& image, std::string& error);

}  // namespace window_test
