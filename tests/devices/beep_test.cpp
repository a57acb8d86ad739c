/*
 * Checks that Beep plays the notes 1046, 1318 and 1568 once per count and then a tone of 0 for
 * silence, with one sleep of 1 before the notes and a sleep of 25 after each note.
 */
#include <gtest/gtest.h>

#include <vector>

#include "device_backend.h"
#include "devices/devices.h"

namespace {

// A count of 0 or below plays no notes, only the closing tone 0 after the sleep of 1; for example,
// -3 gives tones {0} and sleeps {1}.
TEST(Beep, PlaysTheThreeNotesCountTimesThenSilence) {
    struct Case {
        int count;
        std::vector<int> tones, sleeps;
    } cases[] = {
        {2, {1046, 1318, 1568, 1046, 1318, 1568, 0}, {1, 25, 25, 25, 25, 25, 25}},
        {1, {1046, 1318, 1568, 0}, {1, 25, 25, 25}},
        {0, {0}, {1}},
        {-3, {0}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        devices_test::DeviceBackend backend;
        Beep(c.count);
        EXPECT_EQ(backend.tones, c.tones);
        EXPECT_EQ(backend.sleeps, c.sleeps);
    }
}

}  // namespace
