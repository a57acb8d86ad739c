// velara-prn2png: the pages of a printout (the ESC/P bytes the printer dump
// sends) as PNG pictures: -o page.png gives page.png, page-2.png...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "snap/printout.h"

namespace {

constexpr const char* kUsage = "usage: velara-prn2png FILE.prn [-o PAGE.png]\n"
                               "  Renders the printout on 8.5 x 11 inch pages at 216 dpi, one PNG per\n"
                               "  page: PAGE.png, PAGE-2.png... (default: FILE.png beside FILE.prn).\n";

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
        const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
        output = (hasExtension ? input.substr(0, dot) : input) + ".png";
    }

    std::ifstream in(input, std::ios::binary);
    if (!in) return Fail("cannot read " + input);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<PrinterPage> pages = RenderPrinterPages(bytes.data(), bytes.size());
    if (pages.empty()) {
        std::fprintf(stderr, "velara-prn2png: %s prints nothing\n", input.c_str());
        return 1;
    }
    const int written = WritePrinterPages(pages, output);
    if (written < 0) {
        std::fprintf(stderr, "velara-prn2png: cannot write %s\n", output.c_str());
        return 1;
    }
    for (int i = 0; i < written; ++i) std::printf("%s\n", PrinterPagePath(output, i).c_str());
    return 0;
}
