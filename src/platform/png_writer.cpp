/*
 * Writes an xrgb picture to a PNG file in one of two ways: as a 24-bit RGB file through libpng's
 * simplified image API, or as a palette file through its low-level write API. The palette path
 * first indexes the colours, then picks the smallest bit depth that holds them, packs each row to
 * that depth and hands the rows to libpng. A picture with more than 256 colours falls back to the
 * RGB path. Both paths flush the file and report any failure as false.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>

namespace platform {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Rejects empty sizes and a vector too short for width times height pixels; the product is taken
// in size_t so that it does not overflow int.
bool SizeFits(const std::vector<std::uint32_t>& xrgb, int width, int height) {
    return width > 0 && height > 0 && xrgb.size() >= static_cast<std::size_t>(width) * height;
}

// The picture's colours and each pixel's index into them; false when there
// are more than 256.
struct Indexed {
    std::array<std::uint32_t, 256> palette{};
    int colours = 0;
    std::vector<std::uint8_t> indices;
};

// Colours are matched by linear search in order of first appearance, and the last colour's index
// is reused while a run of equal pixels lasts, so uniform areas skip the search. The top byte is
// masked off and never adds colours. A 257th distinct colour stops the indexing with false.
bool IndexColours(const std::vector<std::uint32_t>& xrgb, std::size_t pixels, Indexed& out) {
    out.indices.resize(pixels);
    std::uint32_t lastColour = 0;
    int lastIndex = -1;
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint32_t colour = xrgb[i] & 0xFFFFFFu;
        if (lastIndex < 0 || colour != lastColour) {
            int found = 0;
            while (found < out.colours && out.palette[found] != colour) ++found;
            if (found == out.colours) {
                if (out.colours == 256) return false;
                out.palette[out.colours++] = colour;
            }
            lastColour = colour;
            lastIndex = found;
        }
        out.indices[i] = static_cast<std::uint8_t>(lastIndex);
    }
    return true;
}

// Gives the smallest PNG palette depth for the count, e.g. 3 colours take 2 bits and 17 take 8.
int BitsFor(int colours) {
    if (colours <= 2) return 1;
    if (colours <= 4) return 2;
    if (colours <= 16) return 4;
    return 8;
}

// Packs each row's indices into bits-wide samples, leftmost pixel in the high
// bits, every row starting on a byte.
std::vector<std::uint8_t> PackRows(const std::vector<std::uint8_t>& indices, int width, int height, int bits,
                                   std::size_t& rowBytes) {
    // Rounds each row up to whole bytes, e.g. width 10 at 4 bits gives 5 bytes; the trailing bits
    // stay zero.
    rowBytes = (static_cast<std::size_t>(width) * bits + 7) / 8;
    std::vector<std::uint8_t> packed(rowBytes * height, 0);
    const int perByte = 8 / bits;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = indices.data() + static_cast<std::size_t>(y) * width;
        std::uint8_t* out = packed.data() + rowBytes * y;
        for (int x = 0; x < width; ++x) {
            // With 2 bits, x = 5 lands in byte 1 at shift 4, the second sample from the left.
            const int shift = 8 - bits * (x % perByte + 1);
            out[x / perByte] |= static_cast<std::uint8_t>(in[x] << shift);
        }
    }
    return packed;
}

// libpng reports errors by a long jump back here; nothing with a destructor
// is made between the setjmp and the end of the function.
bool WritePalette(std::FILE* file, const Indexed& picture, const std::uint8_t* rows, std::size_t rowBytes,
                  int width, int height, int bits) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Only the first colours entries are set, and only those are passed to libpng.
    png_color palette[256];
    for (int i = 0; i < picture.colours; ++i) {
        palette[i].red = static_cast<png_byte>(picture.palette[i] >> 16);
        palette[i].green = static_cast<png_byte>(picture.palette[i] >> 8);
        palette[i].blue = static_cast<png_byte>(picture.palette[i]);
    }
    // libpng jumps back here on any error raised after this point; the structures are freed and
    // the write reports false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Palette pictures compress best unfiltered; level 6 costs little more
    // than the fastest on large runs of one colour and gives a smaller file.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 6);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bits,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_PLTE(png, info, palette, picture.colours);
    png_write_info(png, info);
    // Rows are handed over already packed to the chosen depth, rowBytes apart.
    for (int y = 0; y < height; ++y) png_write_row(png, rows + rowBytes * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const std::vector<std::uint32_t>& xrgb, int width, int height) {
    if (!SizeFits(xrgb, width, height)) return false;
    File file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // Three bytes per pixel in R, G, B order, as PNG_FORMAT_RGB expects; a row stride of 0 tells
    // libpng the rows are tightly packed.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        rgb[3 * i] = static_cast<std::uint8_t>(xrgb[i] >> 16);
        rgb[3 * i + 1] = static_cast<std::uint8_t>(xrgb[i] >> 8);
        rgb[3 * i + 2] = static_cast<std::uint8_t>(xrgb[i]);
    }
    const bool written = png_image_write_to_stdio(&image, file.get(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    // Flushing reports buffered write errors before the File handle closes the file.
    return written && std::fflush(file.get()) == 0;
}

bool WriteIndexedPng(const std::string& path, const std::vector<std::uint32_t>& xrgb, int width,
                     int height) {
    if (!SizeFits(xrgb, width, height)) return false;
    // Indexing runs before the file is opened, so the RGB fallback opens the path itself.
    Indexed picture;
    if (!IndexColours(xrgb, static_cast<std::size_t>(width) * height, picture))
        return WritePng(path, xrgb, width, height);
    const int bits = BitsFor(picture.colours);
    std::size_t rowBytes = 0;
    const std::vector<std::uint8_t> rows = PackRows(picture.indices, width, height, bits, rowBytes);
    File file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    const bool written = WritePalette(file.get(), picture, rows.data(), rowBytes, width, height, bits);
    return written && std::fflush(file.get()) == 0;
}

}  // namespace platform
