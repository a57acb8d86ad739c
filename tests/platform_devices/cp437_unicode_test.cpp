/*
 * Tests the two-way mapping between code page 437 bytes and UTF-8: screen bytes turn into their
 * symbols, codes 1 to 255 survive a round trip, and text outside the page or cut-off sequences are
 * refused.
 */
#include "platform/cp437_unicode.h"

#include <gtest/gtest.h>

namespace {

using platform::Cp437ToUtf8;
using platform::Utf8ToCp437;

TEST(Cp437Unicode, ScreenCharactersShowAsTheirSymbols) {
    const std::pair<int, const char*> cases[] = {
        {0x00, " "}, {0x01, "☺"}, {0x18, "↑"}, {0x41, "A"}, {0x7F, "⌂"}, {0x81, "ü"},
        {0xC9, "╔"}, {0xCD, "═"}, {0xB3, "│"}, {0xE3, "π"}, {0xF8, "°"}, {0xFF, "\u00A0"}};
    // Code 0 appears as a space, which is why the round trip below starts at 1.
    for (const auto& [code, utf8] : cases) EXPECT_STREQ(Cp437ToUtf8(static_cast<std::uint8_t>(code)), utf8) << code;
}

TEST(Cp437Unicode, EveryCharacterButTheBlankZeroComesBack) {
    for (int code = 1; code < 256; ++code) {
        std::string back;
        ASSERT_TRUE(Utf8ToCp437(Cp437ToUtf8(static_cast<std::uint8_t>(code)), back)) << code;
        EXPECT_EQ(back, std::string(1, static_cast<char>(code))) << code;
    }
}

TEST(Cp437Unicode, TextOutsideTheCodePageIsRefused) {
    std::string out;
    EXPECT_TRUE(Utf8ToCp437("N 45°30'", out));
    // The literal is split so that "30" isn't read as more hex digits of the \xF8 escape.
    EXPECT_EQ(out, "N 45\xF8" "30'");
    // The euro sign has no code in this page, so the conversion fails.
    EXPECT_FALSE(Utf8ToCp437("€", out));
    EXPECT_FALSE(Utf8ToCp437("\xC3", out));      // cut short
    EXPECT_FALSE(Utf8ToCp437("\xE2\x95", out));  // cut short
    EXPECT_FALSE(Utf8ToCp437("\x80", out));      // not a lead byte
}

}  // namespace
