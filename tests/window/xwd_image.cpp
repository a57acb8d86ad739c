/*
 * Decodes an X Window Dump file into 0x00RRGGBB pixels. ReadXwd loads the whole file into memory
 * and reads the big-endian header words with BigEndian32. It rejects anything but a ZPixmap in a
 * TrueColor or DirectColor visual at 24 or 32 bits per pixel, and checks that the pixel rows fit
 * in the buffer. It then builds each pixel from its bytes in the dump's byte order, and Channel
 * scales each colour mask's bits to 0..255.
 */
#include "xwd_image.h"

#include <fstream>
#include <iterator>

namespace window_test {

namespace {

// Header fields, each a big-endian 32-bit number, in file order.
enum XwdField {
    kHeaderSize, kFileVersion, kPixmapFormat, kPixmapDepth, kPixmapWidth, kPixmapHeight,
    kXOffset, kByteOrder, kBitmapUnit, kBitmapBitOrder, kBitmapPad, kBitsPerPixel,
    kBytesPerLine, kVisualClass, kRedMask, kGreenMask, kBlueMask, kBitsPerRgb,
    kColormapEntries, kColourCount, kFieldCount = 25
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4, kDirectColor = 5;
constexpr std::size_t kColourEntrySize = 12;

// Joins four bytes with the first one most significant; the caller must ensure that four bytes are
// readable at p.
std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The mask's bits of the pixel, scaled to 0..255.
std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has no set bit, so the shift search below would never end; such a channel reads
    // as 0.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    std::uint32_t maximum = mask >> shift;
    // Worked: mask 0xF800 gives shift 11 and maximum 31, so pixel 0xF800 yields 31*255/31 = 255
    // and pixel 0x0800 yields 255/31 = 8 after integer division; an 8-bit mask passes its value
    // through unchanged.
    return ((pixel & mask) >> shift) * 255 / maximum;
}

}  // namespace

bool ReadXwd(const std::string& path, RgbImage& image, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also leaves the buffer empty, so this one check covers both
    // missing and truncated dumps.
    if (data.size() < kFieldCount * 4) {
        error = "short or missing dump " + path;
        return false;
    }
    std::uint32_t field[kFieldCount];
    for (int i = 0; i < kFieldCount; ++i) field[i] = BigEndian32(&data[i * 4]);
    if (field[kFileVersion] != 7 || field[kPixmapFormat] != kZPixmap ||
        (field[kVisualClass] != kTrueColor && field[kVisualClass] != kDirectColor) ||
        (field[kBitsPerPixel] != 24 && field[kBitsPerPixel] != 32)) {
        error = "unsupported dump (version, format, visual or depth)";
        return false;
    }
    const std::size_t width = field[kPixmapWidth], height = field[kPixmapHeight];
    const std::size_t bytesPerPixel = field[kBitsPerPixel] / 8;
    const std::size_t stride = field[kBytesPerLine];
    // Pixel data starts after the header and the colour table, whose entries each take
    // kColourEntrySize bytes.
    const std::size_t offset = field[kHeaderSize] + field[kColourCount] * kColourEntrySize;
    // Rows may be padded, so the stride can exceed width times bytes per pixel but never fall
    // short of it; the second test keeps every row read below inside data.
    if (stride < width * bytesPerPixel || data.size() < offset + stride * height) {
        error = "dump shorter than its header says";
        return false;
    }
    // Only the value 1 means most significant byte first; any other value reads the bytes least
    // significant first.
    const bool mostSignificantFirst = field[kByteOrder] == 1;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* row = &data[offset + y * stride];
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned char* p = row + x * bytesPerPixel;
            std::uint32_t pixel = 0;
            for (std::size_t b = 0; b < bytesPerPixel; ++b) {
                // For 32 bits stored least significant first, bytes 3, 2, 1 and 0 are shifted in
                // that order, so byte 0 ends up in the low eight bits.
                std::size_t index = mostSignificantFirst ? b : bytesPerPixel - 1 - b;
                pixel = (pixel << 8) | p[index];
            }
            image.pixels[y * width + x] = (Channel(pixel, field[kRedMask]) << 16) |
                                          (Channel(pixel, field[kGreenMask]) << 8) |
                                          Channel(pixel, field[kBlueMask]);
        }
    }
    return true;
}

}  // namespace window_test
