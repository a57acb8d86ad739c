// Writes a picture as a PNG file (snapshots of the screen).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// xrgb: 0x00RRGGBB per pixel, row by row. Returns false when the file
// cannot be written. Always a 24-bit RGB file.
bool WritePng(const std::string& path, const std::vector<std::uint32_t>& xrgb, int width, int height);

// The same picture as a palette file when it holds at most 256 colours (1, 2,
// 4 or 8 bits a pixel, the fewest that hold them; palette in order of first
// appearance), else as WritePng does. The pixels decode to those of WritePng,
// in a file a fraction of the size, written several times faster.
bool WriteIndexedPng(const std::string& path, const std::vector<std::uint32_t>& xrgb, int width,
                     int height);

}  // namespace platform
