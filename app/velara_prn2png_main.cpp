// velara-prn2png: the pages of a printout (the ESC/P bytes the printer dump
// sends) as pictures: -o page.png gives page.png, page-2.png... The file is
// read twice in pieces (checked, then rendered), and each sheet is written as
// it comes out, so a printout of any size takes the memory of one sheet.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/printout.h"

namespace {

constexpr const char* kUsage = "usage: velara-prn2png FILE.prn [-o PAGE.png]\n"
                               "  Renders the printout on 8.5 x 11 inch pages at 216 dpi, one picture per\n"
                               "  page: PAGE.png, PAGE-2.png... (default: FILE.png beside FILE.prn).\n"
                               "  PAGE.pgm or PAGE.ppm write netpbm pictures instead of PNG.\n";
// A piece of 65536 bytes: both passes read the file into this one buffer, so input memory stays
// the same whatever the file's size.
constexpr std::size_t kPiece = 1 << 16;

// Exit code 2 is for usage and read errors; 1 is returned below when the file is not a printout, a
// page cannot be written, or nothing prints.
int Fail(const std::string& message) {
    std::fprintf(stderr, "velara-prn2png: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input, output;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "-h" || word == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (word == "--version") {
            std::printf("velara-prn2png %s\n", VELARA_PACKAGE_VERSION);
            return 0;
        }
        if (word == "-o") {
            if (i + 1 >= argc) return Fail("-o needs a file name");
            output = argv[++i];
        } else if (word.size() > 1 && word[0] == '-') {
            return Fail("unknown option " + word);
        } else if (input.empty()) {
            input = word;
        } else {
            return Fail("unexpected word " + word);
        }
    }
    if (input.empty()) return Fail("no printout file given (velara-prn2png --help for the usage)");
    if (output.empty()) {
        const std::size_t slash = input.find_last_of('/');
        const std::size_t dot = input.find_last_of('.');
        // The dot counts only after the last slash and not right after it: "out/run.prn" gives
        // "out/run.png", but "a.b/run" gives "a.b/run.png" and "dir/.prn" gives "dir/.prn.png".
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
        output = (hasExtension ? input.substr(0, dot) : input) + ".png";
    }

    // The format comes from the output name and is checked before the file is read at all.
    const PictureFormat format = PictureFormatOf(output);
    if (format == PictureFormat::Unknown)
        return Fail("cannot write " + output + ": pictures are written as .png, .pgm or .ppm");

    std::vector<std::uint8_t> piece(kPiece);
    // Reads the file piece by piece into `use`; false when it cannot be read.
    auto readAll = [&](auto use) {
        std::ifstream in(input, std::ios::binary);
        if (!in) return false;
        // A short final read still sets gcount, so the last partial piece is used before eof ends
        // the loop.
        while (in) {
            in.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(piece.size()));
            const auto got = static_cast<std::size_t>(in.gcount());
            if (got > 0 && !use(piece.data(), got)) return true;
        }
        // True on a clean end of file, false on any other stream failure; it is also true when
        // `use` stops early, so callers must check their own state.
        return in.eof();
    };

    PrintoutCheck check;
    if (!readAll([&](const std::uint8_t* bytes, std::size_t size) {
            check.Feed(bytes, size);
            // The first pass stops reading at the first fault, so an invalid file is not read to
            // its end.
            return check.Fault().empty();
        }))
        return Fail("cannot read " + input);
    // The fault is tested here because readAll reports success when the check stops the reading
    // early.
    if (!check.Fault().empty()) {
        std::fprintf(stderr, "velara-prn2png: %s is not a printout (%s)\n", input.c_str(), check.Fault().c_str());
        return 1;
    }

    std::string failed;
    // Runs once for each finished page and names it after `output` and the page index; returning
    // false keeps the path for the message and stops printer.Feed, which ends the second pass.
    PrinterRenderer printer([&](const PrinterPage& page, int index) {
        const std::string path = PrinterPagePath(output, index);
        if (!WritePrinterPage(page, path, format)) {
            failed = path;
            return false;
        }
        std::printf("%s\n", path.c_str());
        return true;
    });
    if (!readAll([&](const std::uint8_t* bytes, std::size_t size) { return printer.Feed(bytes, size); }))
        return Fail("cannot read " + input);
    // Negative means a page could not be written, and `failed` holds its path; zero means the
    // input made no page.
    const int written = printer.Finish();
    if (written < 0) {
        std::fprintf(stderr, "velara-prn2png: cannot write %s\n", failed.c_str());
        return 1;
    }
    if (written == 0) {
        std::fprintf(stderr, "velara-prn2png: %s prints nothing\n", input.c_str());
        return 1;
    }
    return 0;
}
