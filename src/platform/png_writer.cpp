#include "platform/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace platform {

bool WritePng(const std::string& path, const std::vector<std::uint32_t>& xrgb, int width, int height) {
    if (width <= 0 || height <= 0 || xrgb.size() < static_cast<std::size_t>(width) * height) return false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        rgb[3 * i] = static_cast<std::uint8_t>(xrgb[i] >> 16);
        rgb[3 * i + 1] = static_cast<std::uint8_t>(xrgb[i] >> 8);
        rgb[3 * i + 2] = static_cast<std::uint8_t>(xrgb[i]);
    }
    const bool written = png_image_write_to_stdio(&image, file.get(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written && std::fflush(file.get()) == 0;
}

}  // namespace platform
