/*
 * Walks the console cells row by row. Trailing blanks are cut and rows left empty are dropped,
 * which closes up blank lines between text. Each remaining cell's low byte is converted from code
 * page 437 to UTF-8.
 */
#include "platform/sdl/screen_dump.h"

#include "platform/sdl/cp437.h"

namespace platform::sdl {

std::string TextScreenToUtf8(const Cell* cells) {
    std::string out;
    for (int row = 0; row < kConsoleRows; ++row) {
        const Cell* line = cells + row * kConsoleColumns;
        int end = kConsoleColumns;
        // Blank: space, NUL and the no-break space (255) all show nothing.
        auto blank = [](Cell cell) {
            // Only the low byte is the character; the rest of the cell is ignored.
            unsigned ch = cell & 0xFF;
            return ch == ' ' || ch == 0 || ch == 0xFF;
        };
        while (end > 0 && blank(line[end - 1])) --end;
        if (end == 0) continue;
        for (int column = 0; column < end; ++column)
            AppendUtf8(out, Cp437ToUnicode(static_cast<std::uint8_t>(line[column] & 0xFF)));
        out += '\n';
    }
    return out;
}

}  // namespace platform::sdl
