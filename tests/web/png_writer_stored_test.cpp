// The web build's PNG writer, read back with libpng.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/png_writer.h"

namespace {

// Reads the file through libpng's simplified API as 8-bit RGB and packs each pixel as 0x00RRGGBB,
// the layout the writer was given, so the vectors compare directly. On any read failure it returns
// an empty vector and leaves width and height untouched.
std::vector<std::uint32_t> ReadBack(const std::string& path, int& width, int& height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    // Once the format is set to RGB, PNG_IMAGE_SIZE counts three bytes for each of the width ×
    // height pixels.
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    std::vector<std::uint32_t> xrgb(rgb.size() / 3);
    for (std::size_t i = 0; i < xrgb.size(); ++i)
        xrgb[i] = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    return xrgb;
}

TEST(StoredPngWriter, PicturesReadBackPixelForPixel) {
    // 3x2 fits one deflate block; 200x150 (90,150 bytes of scan lines) needs two.
    const int sizes[][2] = {{3, 2}, {200, 150}};
    for (const auto& size : sizes) {
        const int width = size[0], height = size[1];
        std::vector<std::uint32_t> xrgb(static_cast<std::size_t>(width) * height);
        // Multiplying by a large odd constant scatters the values so that neighbouring pixels and
        // channels differ. The mask clears the top byte, because ReadBack always returns zero
        // there.
        for (std::size_t i = 0; i < xrgb.size(); ++i) xrgb[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
        const std::string path = ::testing::TempDir() + "stored_" + std::to_string(width) + ".png";
        ASSERT_TRUE(platform::WritePng(path, xrgb, width, height));
        int readWidth = 0, readHeight = 0;
        EXPECT_EQ(ReadBack(path, readWidth, readHeight), xrgb) << width << "x" << height;
        EXPECT_EQ(readWidth, width);
        EXPECT_EQ(readHeight, height);
        std::remove(path.c_str());
    }
}

TEST(StoredPngWriter, RefusesWhatItCannotWrite) {
    std::vector<std::uint32_t> four(4, 0);
    EXPECT_FALSE(platform::WritePng(::testing::TempDir() + "small.png", four, 3, 2));  // too few pixels
    EXPECT_FALSE(platform::WritePng(::testing::TempDir() + "empty.png", four, 0, 2));
    EXPECT_FALSE(platform::WritePng("/nonexistent-directory/x.png", four, 2, 2));
}

}  // namespace
