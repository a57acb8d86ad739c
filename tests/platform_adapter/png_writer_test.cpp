// The palette PNG writer: pictures of a few colours come back pixel for pixel
// at the fewest bits a pixel, and pictures of more than 256 colours as RGB.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/png_writer.h"

namespace {

namespace fs = std::filesystem;

struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint32_t> xrgb;
};

Decoded Decode(const fs::path& path) {
    Decoded d;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return d;
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return d;
    d.width = static_cast<int>(image.width);
    d.height = static_cast<int>(image.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
        d.xrgb.push_back(std::uint32_t(rgb[i]) << 16 | std::uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
    return d;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(IndexedPng, RoundTripsAtTheFewestBitsThatHoldTheColours) {
    const struct {
        int colours;
        int bitDepth;   // IHDR byte 24
        int colourType; // IHDR byte 25: 3 palette, 2 RGB
    } cases[] = {{1, 1, 3}, {2, 1, 3}, {3, 2, 3}, {4, 2, 3}, {5, 4, 3},
                 {16, 4, 3}, {17, 8, 3}, {256, 8, 3}, {257, 8, 2}};
    // An odd width, so that rows end inside a byte at 1, 2 and 4 bits.
    constexpr int kWidth = 37, kHeight = 9;
    const fs::path path = fs::path(::testing::TempDir()) / "indexed_png_test.png";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colours);
        std::vector<std::uint32_t> xrgb(kWidth * kHeight);
        for (int i = 0; i < kWidth * kHeight; ++i) {
            const std::uint32_t k = static_cast<std::uint32_t>((i * 7 + i / kWidth) % c.colours);
            xrgb[i] = (k * 0x9E3779u) & 0xFFFFFFu;  // distinct for every k here
        }
        // Every colour appears at least once.
        for (int k = 0; k < c.colours && k < kWidth * kHeight; ++k) xrgb[k] = (std::uint32_t(k) * 0x9E3779u) & 0xFFFFFFu;
        ASSERT_TRUE(platform::WriteIndexedPng(path.string(), xrgb, kWidth, kHeight));
        const std::string bytes = Bytes(path);
        ASSERT_GT(bytes.size(), 26u);
        EXPECT_EQ(bytes[24], c.bitDepth);
        EXPECT_EQ(bytes[25], c.colourType);
        const Decoded back = Decode(path);
        EXPECT_EQ(back.width, kWidth);
        EXPECT_EQ(back.height, kHeight);
        EXPECT_EQ(back.xrgb, xrgb);
    }
    fs::remove(path);
}

TEST(IndexedPng, RefusesWhatCannotBeWritten) {
    const std::vector<std::uint32_t> four(4, 0xFFFFFFu);
    EXPECT_FALSE(platform::WriteIndexedPng("/nonexistent-directory/x.png", four, 2, 2));
    const fs::path path = fs::path(::testing::TempDir()) / "indexed_png_short.png";
    EXPECT_FALSE(platform::WriteIndexedPng(path.string(), four, 3, 2));  // fewer pixels than the size
    EXPECT_FALSE(platform::WriteIndexedPng(path.string(), four, 0, 2));
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
