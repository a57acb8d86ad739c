// Comparison of the text screen with a reviewed reference in screens/.
// VELARA_UPDATE_SCREENS=1 writes the references instead (review the diff);
// a mismatch writes the screen as found into the build directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/text_dump.h"

namespace settings_test {

inline ::testing::AssertionResult ScreenMatches(const std::string& name)
{
    const std::string actual = headless::TextScreenUtf8(false);
    const std::string reference = std::string(VELARA_SCREENS_DIR) + "/" + name + ".txt";
    if (const char* update = std::getenv("VELARA_UPDATE_SCREENS"); update && *update == '1') {
        std::ofstream(reference, std::ios::binary) << actual;
        return ::testing::AssertionSuccess();
    }
    std::ifstream in(reference, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    if (in && expected.str() == actual) return ::testing::AssertionSuccess();
    const std::string found = std::string(VELARA_SCREENS_OUT) + "/" + name + ".txt";
    std::ofstream(found, std::ios::binary) << actual;
    return ::testing::AssertionFailure() << "screen differs from " << reference
                                         << "\nfound (written to " << found << "):\n" << actual;
}

}  // namespace settings_test
