#include <gtest/gtest.h>

#include <filesystem>

#include "catalog_fixture.h"

namespace {

// Removes the test's temporary folder once all tests have run.
class TempDirCleanup : public ::testing::Environment {
public:
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(std::filesystem::path(catalog_test::TempFile("x")).parent_path(),
                                    ignored);
    }
};
[[maybe_unused]] ::testing::Environment* const cleanup =
    ::testing::AddGlobalTestEnvironment(new TempDirCleanup);

}  // namespace
