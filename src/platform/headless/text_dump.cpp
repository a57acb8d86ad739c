/*
 * Reads the console's text screen cell by cell. Each cell's low byte is the code page 437
 * character and the bits above it are the attribute. TextScreenUtf8 builds the text capture and
 * the failure dump from these cells, and TextOnScreen lets wait lines search the rows for their
 * text.
 */
#include "platform/headless/text_dump.h"

#include <cstdio>

#include "platform/console.h"
#include "platform/cp437_unicode.h"

namespace headless {

namespace {

// Copies one row's characters as raw code page 437 bytes, with the attribute bits masked off.
std::string RowBytes(int row) {
    std::string bytes(platform::kConsoleColumns, ' ');
    const platform::Cell* cells = platform::ConsoleCells() + row * platform::kConsoleColumns;
    for (int c = 0; c < platform::kConsoleColumns; ++c) bytes[c] = static_cast<char>(cells[c] & 0xFF);
    return bytes;
}

}  // namespace

std::string TextScreenUtf8(bool withAttributes) {
    std::string out;
    for (int r = 0; r < platform::kConsoleRows; ++r) {
        std::string row;
        for (char c : RowBytes(r)) row += platform::Cp437ToUtf8(static_cast<std::uint8_t>(c));
        // Trailing blanks are cut after conversion, and a row of blanks becomes an empty line.
        const auto end = row.find_last_not_of(' ');
        row.erase(end == std::string::npos ? 0 : end + 1);
        out += row + "\n";
    }
    if (withAttributes) {
        out += "\n";
        for (int r = 0; r < platform::kConsoleRows; ++r) {
            const platform::Cell* cells = platform::ConsoleCells() + r * platform::kConsoleColumns;
            for (int c = 0; c < platform::kConsoleColumns; ++c) {
                char hex[3];
                // Three bytes hold the two hex digits and the terminating null.
                std::snprintf(hex, sizeof hex, "%02X", cells[c] >> 8);
                out += hex;
            }
            out += "\n";
        }
    }
    return out;
}

bool TextOnScreen(const std::string& cp437) {
    for (int r = 0; r < platform::kConsoleRows; ++r) {
        // Each row is searched separately, so text that wraps from one row into the next is not
        // found.
        if (RowBytes(r).find(cp437) != std::string::npos) return true;
    }
    return false;
}

}  // namespace headless
