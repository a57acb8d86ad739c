/*
 * Tests PrepareStarClasses on a star list headed by a sentinel. It gives each star a display class
 * from 11 to 14 from three magnitude cutoffs, or 14 to every star when stars are not shown. It
 * also resets each screen position to -1, leaves the sentinel alone, and writes a note on the text
 * screen while it works.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/starfile.h"
#include "frame/program.h"
#include "platform/console.h"

namespace {

// A sentinel and stars of the given magnitudes, linked in order, each with a
// stale class and screen position from an earlier display.
struct StarList {
    StarRecord sentinel;
    std::vector<StarRecord> stars;
    // The stale values 99 and 123 make an overwrite visible; a default value could pass unchanged.
    explicit StarList(const std::vector<float>& magnitudes) : stars(magnitudes.size()) {
        StarRecord* previous = &sentinel;
        for (std::size_t i = 0; i < magnitudes.size(); ++i) {
            stars[i].magnitude = magnitudes[i];
            stars[i].displayClass = 99;
            stars[i].screenX = 123;
            previous->next = &stars[i];
            previous = &stars[i];
        }
        // The sentinel gets its own marks so the test can show that the walk starts at
        // sentinel.next.
        sentinel.displayClass = 77;
        sentinel.screenX = 77;
    }
    std::vector<int> Classes() const {
        std::vector<int> classes;
        for (const StarRecord& s : stars) classes.push_back(s.displayClass);
        return classes;
    }
};

// A magnitude equal to a cutoff falls in the fainter class: 1.74 gives 11, but 1.75 gives 12.
// Likewise 3.0 gives 12, 3.2 gives 13, and 4.3 gives 14.
TEST(PrepareStarClasses, ClassesFollowTheCutoffs) {
    // The text screen is set up first so the note lands in the console cells read below.
    platform::SetTextMode();
    StarList list({-1.5f, 1.74f, 1.75f, 3.0f, 3.2f, 4.1f, 4.3f, 6.5f});
    PrepareStarClasses(&list.sentinel, 1.75, 3.1, 4.2, 1);
    EXPECT_EQ(list.Classes(), (std::vector<int>{11, 11, 12, 12, 13, 13, 14, 14}));
    for (const StarRecord& s : list.stars) EXPECT_EQ(s.screenX, -1);
    EXPECT_EQ(list.sentinel.displayClass, 77) << "the sentinel carries no object";
    EXPECT_EQ(list.sentinel.screenX, 77);

    // The note while the classes are set.
    const platform::Cell* row12 = platform::ConsoleCells() + 11 * platform::kConsoleColumns;
    std::string note;
    // Reads 13 cells from column index 34 of row 12, whose cells start at row index 11.
    for (int column = 34; column < 34 + 13; ++column) note += static_cast<char>(row12[column] & 0xFF);
    EXPECT_EQ(note, " Standyby ...");
}

// With display off, even the brightest star at -1.5 gets class 14, and the positions are still
// reset.
TEST(PrepareStarClasses, NoStarsShownPutsEveryStarOff) {
    StarList list({-1.5f, 2.0f, 9.0f});
    PrepareStarClasses(&list.sentinel, 1.75, 3.1, 4.2, 0);
    EXPECT_EQ(list.Classes(), (std::vector<int>{14, 14, 14}));
    for (const StarRecord& s : list.stars) EXPECT_EQ(s.screenX, -1);
}

TEST(PrepareStarClasses, CutoffsShiftedByAMagnitudeLimit) {
    // Cutoffs 1.75, 3.1, 4.2 shifted by a limit of 2.0.
    StarList list({3.7f, 3.8f, 5.0f, 6.1f, 6.3f});
    PrepareStarClasses(&list.sentinel, 3.75, 5.1, 6.2, 1);
    EXPECT_EQ(list.Classes(), (std::vector<int>{11, 12, 12, 13, 14}));
}

}  // namespace
