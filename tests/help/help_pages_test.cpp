// The help pages on the text screen: which inputs leave and which turn the
// page, the mouse only when one was found, and the key lines' columns and
// colours on every page.
#include "textui/help_pages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devices/devices.h"
#include "frame/records.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "stand_in/stand_in_backend.h"

namespace {

// The headings in page order, compared as trimmed rows, so the two spaces in "Zenith  Display"
// must match exactly. A test that expects the first n pages takes a prefix of this list.
const std::vector<std::string> kHeadings = {
    "Mouse Button Notation",    "Horizon Display",            "Zenith  Display",
    "Sky Map Display",          "Orbital (zenith) Display",   "Orbital (ecliptic) Display",
    "Size Display",
};

// Inputs: a key code, or Mouse(buttons) for a button combination.
constexpr int Mouse(int buttons) { return -buttons; }

// Takes a 1-based screen row as text, using the low byte of each cell as its character.
std::string Row(int row) {
    const platform::Cell* cells = platform::ConsoleCells();
    std::string text;
    for (int column = 0; column < platform::kConsoleColumns; ++column)
        text += static_cast<char>(cells[(row - 1) * platform::kConsoleColumns + column] & 0xFF);
    return text;
}

// A row of spaces gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Feeds the next input whenever a new page has been written (or the program
// blocks for a key while the page stands), and records each page it sees; it
// runs at every pump of the stand-in PC.
class HelpScript {
public:
    // Non-negative entries are key codes; negative ones are button combinations made by Mouse.
    std::vector<int> inputs;
    std::vector<std::string> headings;  // first line of text of each page seen
    std::vector<std::vector<std::string>> screens;        // rows of each page seen
    std::vector<std::vector<platform::Cell>> cells;       // and its cells
    // The index of the next input; Show checks that every input was used.
    std::size_t next = 0;

    void Pump(bool blocking) {
        // A pressed combination stays down until the second pump after the press, and no other
        // input is fed meanwhile.
        if (held) {
            if (++pumpsSinceClick >= 2) {
                platform::MouseSetButtons(0);
                held = false;
            }
            return;
        }
        // Keys still queued mean the program has not read the last input yet.
        if (platform::QueuedKeys() > 0) return;
        const std::uint64_t generation = platform::ConsoleGeneration();
        // The generation changes when the screen is written, so a new value marks a page not yet
        // recorded.
        const bool newPage = generation != seen;
        if (newPage) {
            seen = generation;
            RecordPage();
        }
        // An input is fed only when a new page appears or the program blocks for a key, so the
        // pages and the inputs stay in step.
        if (!newPage && !blocking) return;
        if (next >= inputs.size()) {
            platform::PushKey(27);  // the script ran out: leave rather than hang
            return;
        }
        const int input = inputs[next++];
        // Mouse(3) is -3 and presses combination 3.
        if (input < 0) {
            platform::MouseSetButtons(-input);
            held = true;
            pumpsSinceClick = 0;
        } else {
            platform::PushKey(input);
        }
    }
private:
    // The heading is the first row that is not blank, trimmed.
    void RecordPage() {
        std::vector<std::string> rows;
        std::string heading;
        for (int row = 1; row <= platform::kConsoleRows; ++row) {
            rows.push_back(Row(row));
            if (heading.empty()) heading = Trimmed(rows.back());
        }
        headings.push_back(heading);
        screens.push_back(rows);
        const platform::Cell* shown = platform::ConsoleCells();
        // The cells are copied, so later pages do not overwrite the recorded ones.
        cells.emplace_back(shown, shown + platform::kConsoleColumns * platform::kConsoleRows);
    }

    std::uint64_t seen = 0;
    bool held = false;
    int pumpsSinceClick = 0;
};

class HelpPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc.sleepsMoveTheClock = false;
        pc.shellStatus = -1;
        // The backend calls the script at every pump; blocking tells whether the program is
        // waiting for a key.
        pc.onPump = [this](bool blocking) { script.Pump(blocking); };
        platform::InstallBackend(&pc);
        platform::SetTextMode();
        platform::DiscardKeys();
        platform::MouseAttach(true);
        platform::MouseReset();
        SetMousePresent(true);
    }
    void TearDown() override {
        // No held button, mouse presence or backend is carried into the next test.
        platform::MouseSetButtons(0);
        SetMousePresent(false);
        platform::InstallBackend(nullptr);
    }

    // Runs the pages with the inputs; the headings of the pages shown.
    std::vector<std::string> Show(const std::vector<int>& inputs) {
        // A fresh script for each call, since one test may call Show several times.
        script = HelpScript{};
        script.inputs = inputs;
        ShowHelpPages();
        // An input left over means the pages were left early.
        EXPECT_EQ(script.next, inputs.size()) << "inputs left unread";
        return script.headings;
    }

    static std::vector<std::string> FirstPages(std::size_t count) {
        return std::vector<std::string>(kHeadings.begin(),
                                        kHeadings.begin() + static_cast<long>(count));
    }

    stand_in::Backend pc;
    HelpScript script;
};

TEST_F(HelpPagesTest, EscOrBothButtonsLeaveAtOnceFromAnyPage) {
    // For page n, n-1 spaces turn to it and then the leave input follows. Page 3, for example,
    // takes two spaces and Esc, so three headings are seen.
    for (int leave : {27, Mouse(kLeftButton + kRightButton)}) {
        for (std::size_t page = 1; page <= kHeadings.size(); ++page) {
            SCOPED_TRACE("page " + std::to_string(page) + " input " + std::to_string(leave));
            std::vector<int> inputs(page - 1, ' ');
            inputs.push_back(leave);
            EXPECT_EQ(Show(inputs), FirstPages(page));
        }
    }
}

TEST_F(HelpPagesTest, OtherKeysAndButtonsTurnThePageAndTheLastOneLeaves) {
    // Seven inputs, one per page: only left+right exactly leaves, so combination 7 turns the page,
    // and 'q' on the last page leaves because no page follows.
    const std::vector<int> inputs = {'a', 13, Mouse(kLeftButton), Mouse(kRightButton),
                                     Mouse(kCentreButton), Mouse(7), 'q'};
    EXPECT_EQ(Show(inputs), kHeadings);
}

TEST_F(HelpPagesTest, ButtonsDoNothingWithoutAMouse) {
    // Without a mouse both button inputs are used but ignored. The space turns to page 2, and Esc
    // leaves, so two headings are seen.
    SetMousePresent(false);
    EXPECT_EQ(Show({Mouse(kLeftButton + kRightButton), Mouse(kLeftButton), ' ', 27}),
              FirstPages(2));
}

// Foreground colour of a recorded cell (row and column 1-based).
int Colour(const std::vector<platform::Cell>& cells, int row, int column) {
    // Bits 8 to 11 of a cell hold its foreground colour.
    return (cells[static_cast<std::size_t>((row - 1) * platform::kConsoleColumns + column - 1)] >>
            8) & 0x0F;
}

TEST_F(HelpPagesTest, KeyLinesHeadingsAndPromptKeepTheirColumnsAndColours) {
    ASSERT_EQ(Show(std::vector<int>(kHeadings.size(), ' ')), kHeadings);
    // The expected number of key lines on each page; the first and last pages have none.
    const int keyLinesPerPage[] = {0, 9, 8, 13, 9, 8, 0};
    for (std::size_t page = 0; page < kHeadings.size(); ++page) {
        SCOPED_TRACE(kHeadings[page]);
        const std::vector<std::string>& rows = script.screens[page];
        const std::vector<platform::Cell>& cells = script.cells[page];
        int keyLines = 0;
        int promptRow = 0;
        for (int row = 1; row <= platform::kConsoleRows; ++row) {
            const std::string& text = rows[static_cast<std::size_t>(row - 1)];
            if (Trimmed(text) == kHeadings[page]) {
                const int column = static_cast<int>(text.find_first_not_of(' ')) + 1;
                // The heading is colour 10 on the first page and 11 on the others.
                EXPECT_EQ(Colour(cells, row, column), page == 0 ? 10 : 11);
            }
            if (text.rfind("   Any key ( L ) Continues or ESC ( L-R ) to Exit ...", 0) == 0)
                promptRow = row;
            // A key line: the key right-aligned in 19 columns, then ": ".
            if (text.compare(19, 2, ": ") != 0 || text[18] == ' ') continue;
            ++keyLines;
            for (int column = 1; column <= 19; ++column) {
                if (text[static_cast<std::size_t>(column - 1)] != ' ') {
                    EXPECT_EQ(Colour(cells, row, column), 12) << text;
                }
            }
            // "  ( " starts the button notation. The description from column 20 up to it is colour
            // 3, and from the "(" on (column notation+3, being 1-based) the notation is colour 10.
            const std::size_t notation = text.find("  ( ");
            const std::size_t end = notation == std::string::npos ? text.find_last_not_of(' ') + 1 : notation;
            for (std::size_t column = 20; column <= end; ++column)
                EXPECT_EQ(Colour(cells, row, static_cast<int>(column)), 3) << text;
            if (notation != std::string::npos) {
                const std::size_t last = text.find_last_not_of(' ') + 1;
                for (std::size_t column = notation + 3; column <= last; ++column)
                    EXPECT_EQ(Colour(cells, row, static_cast<int>(column)), 10) << text;
            }
        }
        EXPECT_EQ(keyLines, keyLinesPerPage[page]);
        // Every page must have the prompt row, found by its prefix; the columns checked below are
        // 1-based.
        ASSERT_GT(promptRow, 0);
        EXPECT_EQ(Colour(cells, promptRow, 4), 7);    // "Any key "
        EXPECT_EQ(Colour(cells, promptRow, 12), 10);  // "( L )"
        EXPECT_EQ(Colour(cells, promptRow, 18), 7);   // " Continues or ESC "
        EXPECT_EQ(Colour(cells, promptRow, 36), 10);  // "( L-R )"
        EXPECT_EQ(Colour(cells, promptRow, 44), 7);   // " to Exit ..."
    }
}

}  // namespace
