// The seven help pages: plain console text, one page at a time, with the
// keys of each graphics display and their mouse buttons.
#include "textui/help_pages.h"

#include <cstdio>

#include "devices/devices.h"
#include "platform/console.h"

namespace {

constexpr int kNotationColour = 10;  // the first page and every mouse notation
constexpr int kHeadingColour = 11;
constexpr int kTextColour = 3;
// Keys are printed in this colour so that they stand apart from the text colour of their
// descriptions.
constexpr int kKeyColour = 12;
constexpr int kPromptColour = 7;

// Sets the colour before each write, so every piece of text carries its own colour and nothing
// depends on what an earlier call left set.
void Put(int colour, const char* text) {
    platform::SetTextColour(colour);
    platform::ConsoleWrite(text);
}

// One line of a key table: the key right-aligned in 19 columns, what it
// does, and the mouse buttons that do the same (null for none).
struct KeyLine {
    // The longest key used, "Left / Right Arrows", fills the 19 columns exactly.
    const char* key;
    // Begins with ": " so that it follows the key directly. A description may carry its own line
    // break and indent, as kPickLine does.
    const char* description;
    const char* mouse;
};

// Writes count entries of lines. Every line ends with a carriage return and line feed in the text
// colour, whether or not a mouse notation was added.
void PutKeyLines(const KeyLine* lines, int count) {
    for (int i = 0; i < count; ++i) {
        // Nineteen columns plus the terminator fit. A key longer than 23 characters would be cut
        // by snprintf rather than run past the buffer.
        char key[24];
        // For "p" this gives 18 spaces and then the letter, so every description starts in the
        // same column.
        std::snprintf(key, sizeof key, "%19s", lines[i].key);
        Put(kKeyColour, key);
        Put(kTextColour, lines[i].description);
        if (lines[i].mouse != nullptr) {
            Put(kNotationColour, "  ");
            Put(kNotationColour, lines[i].mouse);
        }
        Put(kTextColour, "\r\n");
    }
}

// Takes the count from the array's type, so each page can pass its local table without counting
// the entries.
template <int N>
void PutKeyLines(const KeyLine (&lines)[N]) {
    PutKeyLines(lines, N);
}

// Opens with a blank line so that the heading stands apart from the page's description above it.
void PutControlKeysHeading() { Put(kHeadingColour, "\n\r   CONTROL KEYS for this display are:\r\n"); }

// Keys shared by the pages of the sky displays.
constexpr const char* kPickLine =
    ": Pause the Updating of the Display\r\n                      and Enter Pick mode.";
// The pick key's description runs over two lines. The second line is indented with spaces so it
// sits under the first.
constexpr KeyLine kPick = {"p", kPickLine, "( L )"};
constexpr KeyLine kSelect = {"Enter", ": Select Object at Cursor (In Pick Mode)", "( L )"};
constexpr KeyLine kOutlines = {"o", ": Toggle Outlines of the Constellations (Pick Mode)",
                               "( C )"};
// The sky pages say that objects leave trails. The orbit pages use kPlanetTrails instead, which
// also names a mouse button.
constexpr KeyLine kTrails = {"t", ": Toggles whether objects leave a trail as they move",
                             nullptr};
constexpr KeyLine kFind = {"f", ": Find an object by name and point to it", nullptr};
constexpr KeyLine kSidereal = {"s", ": Toggles between Sidereal time and Local time", nullptr};
constexpr KeyLine kPrint = {"l", ": Print Current Display to Print Device", nullptr};

// Keys shared by the two orbit pages.
constexpr KeyLine kPlanetTrails = {
    "t", ": Toggles whether planets leave a trail as they move", "( C )"};
// The four zoom keys are shared by both orbit pages. Only "*" has no mouse equivalent.
constexpr KeyLine kZoomIn = {"+", ": Zooms in on the Sun", "( L-C )"};
constexpr KeyLine kZoomOut = {"-", ": Zooms out from the Sun", "( C-R )"};
constexpr KeyLine kZoomOutTen = {"*", ": Zooms out from the Sun (x10)", nullptr};
constexpr KeyLine kDefaultZoom = {"r", ": Return to Default Zoom Factor", "( L-C-R )"};

// The first page is written entirely in the notation colour. It explains the button letters that
// the later pages use.
void MouseNotationPage() {
    Put(kNotationColour,
        "\n\n                          Mouse Button Notation\r\n"
        "\n\r"
        "   The pages that follow list the control keys of each graphics display.\r\n"
        "   Where a mouse button does the same as a key, the button is shown beside\r\n"
        "   the key.  On color displays the buttons are shown in light green and\r\n"
        "   are enclosed in parentheses.\r\n"
        "\n\r"
        "   L stands for the Left button, R for the Right button and C for the\r\n"
        "   Center button.  A dash between two letters means that the buttons are\r\n"
        "   pressed together,\r\n"
        "   eg. (L-R) means the Left AND Right button should be pressed at the\r\n"
        "   SAME time.\r\n"
        "\n\r"
        "   On the Main Menu a display is selected by moving the mouse onto it and\r\n"
        "   pressing the Left button.  The Right button acts like the TAB key, which\r\n"
        "   takes you to the setup sub-menus, and L-R acts like the RETRN key.\r\n"
        "\n\r"
        "   The mouse buttons work only when a mouse driver was found as the\r\n"
        "   program started; the keys always work.\r\n");
    Put(kNotationColour, "\n\r");
}

// Built from the shared sky keys plus this page's own scroll and ESC lines.
void HorizonPage() {
    Put(kHeadingColour, "                             Horizon Display\r\n\n\r");
    Put(kTextColour,
        "   This display shows the quarter of the sky you see when looking at the\r\n"
        "   horizon in the View Direction.  The top of the arc is straight overhead\r\n"
        "   and the sides of the arc are directly over your left and right shoulders.\r\n");
    PutControlKeysHeading();
    const KeyLine keys[] = {
        kPick, kSelect, kOutlines, kTrails, kFind, kSidereal, kPrint,
        {"Left / Right Arrows", ": Scroll View Direction left/right", "( L-C ) ( C-R )"},
        {"ESC", ": Exit  Pick Mode / Horizon Display", "( L-R )"},
    };
    PutKeyLines(keys);
    // Trailing blank lines separate the key list from the prompt that ShowHelpPages writes after
    // each page.
    Put(kTextColour, "\n\n\n\n\n\n\r");
}

// Adds the view-angle explanation and the fixed compass orientation before the same shared keys.
void ZenithPage() {
    Put(kHeadingColour, "                             Zenith  Display\r\n\n\r");
    Put(kTextColour,
        "   This display shows the objects overhead, as if you were lying on your back\r\n"
        "   looking straight up.  How much of the sky is shown is set by the Zenith\r\n"
        "   View Angle, which counts from 0 degrees at the horizon to 90 degrees at\r\n"
        "   the zenith.  With an angle of 0 every object above the horizon is shown;\r\n"
        "   with an angle of 89 only the objects within one degree of the zenith are\r\n"
        "   shown.  A typical value is 45.\r\n\n\r");
    Put(kHeadingColour, "                      The Orientation of the Display is:\r\n");
    Put(kTextColour, "             North - UP   South - DOWN  East - LEFT  West - RIGHT\r\n");
    PutControlKeysHeading();
    const KeyLine keys[] = {
        kPick, kSelect, kOutlines, kTrails, kFind, kSidereal, kPrint,
        {"ESC", ": Exit  Pick Mode / Zenith Display", "( L-R )"},
    };
    PutKeyLines(keys);
    Put(kTextColour, "\n\r");
}

void SkyMapPage() {
    Put(kHeadingColour, "                             Sky Map Display\r\n\n\r");
    Put(kTextColour,
        "   This display is a map of the sky centered at a given Right Ascension and\r\n"
        "   Declination.  Every object inside the boundary of the map is shown, which\r\n"
        "   makes the display useful for 'zooming' in on a region of the sky.\r\n");
    PutControlKeysHeading();
    // Lists the pan and zoom keys first. The shared sky keys follow in a different order from the
    // other sky pages.
    const KeyLine keys[] = {
        {"Left / Right Arrows", ": Pan Display Window Left / Right", "( L-C ) ( C-R )"},
        {"Up / Down Arrows", ": Pan Display Window Up / Down   ", "( L-C ) ( C-R )"},
        {"+", ": Zooms in on the Center of the Window", "( C )"},
        {"-", ": Zooms out from Center of the Window", "( R )"},
        {"m", ": Toggle Between Current View and Full-Map View", nullptr},
        kSidereal, kFind, kPick, kSelect, kOutlines, kTrails, kPrint,
        {"ESC", ": Exit  Pick Mode / Sky Map Display", "( L-R )"},
    };
    PutKeyLines(keys);
    // The footnote explains the three-button press that switches the arrow buttons between the two
    // axes. It has no key line of its own.
    Put(kNotationColour,
        "\n ( L-C-R ): Changes ( L-C ) ( C-R ) buttons between left/right and up/down\n\r");
    Put(kTextColour, "\r");
}

void OrbitTopPage() {
    Put(kHeadingColour, "\n\n                             Orbital (zenith) Display\r\n\n\r");
    Put(kTextColour,
        "   This display represents the view of the solar system as seen from above.\r\n");
    PutControlKeysHeading();
    // The top view reuses pick and select but has none of the outline, find or sidereal keys of
    // the sky pages.
    const KeyLine keys[] = {
        kPick, kSelect, kPlanetTrails, kZoomIn, kZoomOut, kZoomOutTen, kDefaultZoom, kPrint,
        {"ESC", ": Exit the Orbit Display", "( L-R )"},
    };
    PutKeyLines(keys);
    Put(kTextColour, "\n\n\n\n\n\n\r");
}

void OrbitEdgePage() {
    Put(kHeadingColour, "\n\n                        Orbital (ecliptic) Display\r\n\n\r");
    Put(kTextColour,
        "   This display represents the view of the solar system as seen edge on.\r\n"
        "   The edge on view is from the bottom direction of the ORBIT display.\r\n");
    PutControlKeysHeading();
    // This page has its own "p" line, with no pick mode and no mouse button, unlike kPick.
    const KeyLine keys[] = {
        {"p", ": Pause the Updating of the Display", nullptr},
        kPlanetTrails, kZoomIn, kZoomOut, kZoomOutTen, kDefaultZoom, kPrint,
        {"ESC", ": Exit the Ecliptic Orbit Display", "( L-R )"},
    };
    PutKeyLines(keys);
    Put(kTextColour, "\n\n\n\n\n\r");
}

// Names the moons by planet. The numbers used to choose them are on the form that key 6 opens from
// the main menu.
void SizePage() {
    Put(kHeadingColour, "\n\n                               Size Display\r\n\n\r");
    Put(kTextColour,
        "   This display shows the relative size of two planets, moons or stars.\r\n"
        "   Each object is labeled with its name at the bottom of the screen and\r\n"
        "   with its diameter in miles above it.  The ratio of the two diameters\r\n"
        "   is written between the objects.\r\n"
        "\n\r"
        "   The two objects are chosen by number on the Main Menu: key 6 opens the\r\n"
        "   list of objects before the display is drawn.\r\n"
        "\n\r"
        "       Io, Europa, Ganymede, Callisto  are moons of Jupiter.\r\n"
        "       Titan, Rhea, Phoebe, Iapetus    are moons of Saturn.\r\n"
        "       Miranda, Oberon, Ariel, 1986 U8 are moons of Uranus.\r\n"
        "       Tritan, Nereid, 1989 N1         are moons of Neptune.\r\n"
        "       Charon                          is a moon of Pluto.\r\n"
        "       (1986 U8  and  1989 N1  were discovered by Voyager Space Craft)\r\n"
        "\n\r"
        "   NOTE: A Size Ratio written in Red indicates that the screen\r\n"
        "         resolution limits would not allow true scaling.\r\n");
    Put(kTextColour, "\n\r");
}

// Mouse notations appear in their own colour here too, so the prompt reads like the key tables.
void PutPrompt() {
    Put(kPromptColour, "\n\r   Any key ");
    Put(kNotationColour, "( L )");
    Put(kPromptColour, " Continues or ESC ");
    Put(kNotationColour, "( L-R )");
    Put(kPromptColour, " to Exit ...");
}

// The pages run in this order. ShowHelpPages walks the array, so adding an entry adds a page.
constexpr void (*kPages[])() = {MouseNotationPage, HorizonPage,   ZenithPage, SkyMapPage,
                                OrbitTopPage,      OrbitEdgePage, SizePage};

}  // namespace

// For each entry it clears the screen, draws the page and the prompt, then waits. The loop ends
// early by return on an exit answer, or falls out after the last entry.
void ShowHelpPages() {
    for (void (*page)() : kPages) {
        ClearTextScreen();
        page();
        PutPrompt();
        const int answer = WaitKeyOrMouse();
        // 27 is the Esc code. Pressed buttons come back as the sum of their constants, so both
        // buttons together compare equal to kLeftButton + kRightButton.
        if (answer == 27 || answer == kLeftButton + kRightButton) return;
    }
}
