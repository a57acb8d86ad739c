// Writes a picture as a PNG file (snapshots of the screen).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// xrgb: 0x00RRGGBB per pixel, row by row. Returns false when the file
// cannot be written.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& xrgb, int width, int height);

}  // namespace platform
