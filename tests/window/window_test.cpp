// The real program in a real window: velara runs on an Xvfb X server, gets
// key presses and mouse clicks through the server (xdotool), and its window
// is photographed with xwd and looked at cell by cell.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>

#include "child_process.h"
#include "close_request.h"
#include "platform/sdl/letterbox.h"
#include "xwd_image.h"

namespace window_test {
namespace {

constexpr std::uint32_t kBlue = 0x0000AA;   // PC colour 1, the menu background
constexpr std::uint32_t kWhite = 0xFFFFFF;  // PC colour 15, the menu text
constexpr std::uint32_t kBlack = 0x000000;

std::string TempPath(const std::string& name) {
    return testing::TempDir() + "velara-window-" + std::to_string(getpid()) + "-" + name;
}

// Ends a child the test leaves behind when it fails early.
struct Reaper {
    pid_t pid;
    ~Reaper() { Stop(pid); }
};

// A private X server on a display number it picks itself.
class XServer {
public:
    bool Start(std::string& error) {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) {
            error = "pipe";
            return false;
        }
        SpawnOptions options;
        options.passFd = fds[1];
        pid_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                     EnvironmentWith({}, {}), options);
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            error = "cannot start Xvfb (is the xvfb package installed?)";
            return false;
        }
        // Xvfb writes the display number and a newline once it accepts clients.
        std::string number;
        pollfd readable{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&readable, 1, 15000) > 0) {
            char buffer[16];
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            number.append(buffer, static_cast<std::size_t>(n));
        }
        close(fds[0]);
        if (number.empty() || number.find('\n') == std::string::npos) {
            error = "Xvfb did not report its display";
            return false;
        }
        display_ = ":" + number.substr(0, number.find('\n'));
        return true;
    }
    ~XServer() { Stop(pid_); }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The program's window on the X server, and what it shows.
class VelaraWindow {
public:
    explicit VelaraWindow(const std::string& display) : env_(EnvironmentWith({}, {"DISPLAY=" + display})) {}

    std::string Tool(const std::vector<std::string>& argv, int& status) {
        return RunCommand(argv, env_, 10000, status);
    }
    bool Tool(const std::vector<std::string>& argv) {
        int status = 0;
        Tool(argv, status);
        return status == 0;
    }

    // Finds the window by its title and reads its place on the screen.
    bool Find(int timeoutMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            std::string ids = Tool({"xdotool", "search", "--name", "^VELARA$"}, status);
            if (status == 0 && !ids.empty()) {
                id_ = ids.substr(0, ids.find('\n'));
                std::istringstream geometry(Tool({"xdotool", "getwindowgeometry", "--shell", id_}, status));
                for (std::string line; std::getline(geometry, line);) {
                    if (line.rfind("X=", 0) == 0) x_ = std::atoi(line.c_str() + 2);
                    if (line.rfind("Y=", 0) == 0) y_ = std::atoi(line.c_str() + 2);
                    if (line.rfind("WIDTH=", 0) == 0) width_ = std::atoi(line.c_str() + 6);
                    if (line.rfind("HEIGHT=", 0) == 0) height_ = std::atoi(line.c_str() + 7);
                }
                if (status == 0 && width_ > 0 && height_ > 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }

    // Photographs the whole screen and keeps the window's picture: the 4:3
    // rectangle of the 640x400 text screen.
    bool Snap(std::string& error) { return Snap(640, 400, error); }
    // The same for a screen of a size (graphics modes).
    bool Snap(int screenWidth, int screenHeight, std::string& error) {
        const std::string path = TempPath("screen.xwd");
        int status = 0;
        Tool({"xwd", "-root", "-silent", "-out", path}, status);
        if (status != 0) {
            error = "xwd failed";
            return false;
        }
        bool ok = ReadXwd(path, screen_, error);
        unlink(path.c_str());
        picture_ = platform::sdl::LetterboxPicture(width_, height_, screenWidth, screenHeight);
        picture_.x += x_;
        picture_.y += y_;
        return ok;
    }

    // Pixels of one text cell (column 1..80, row 1..25) in the last photograph.
    template <typename Visit>
    void ForCellPixels(int column, int row, Visit visit) const {
        int x0 = picture_.x + (column - 1) * 8 * picture_.width / 640;
        int x1 = picture_.x + column * 8 * picture_.width / 640;
        int y0 = picture_.y + (row - 1) * 16 * picture_.height / 400;
        int y1 = picture_.y + row * 16 * picture_.height / 400;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) visit(x - x0, y - y0, screen_.At(x, y));
    }
    int CountInCells(int firstColumn, int lastColumn, int row, std::uint32_t colour) const {
        int count = 0;
        for (int column = firstColumn; column <= lastColumn; ++column)
            ForCellPixels(column, row, [&](int, int, std::uint32_t p) { count += p == colour; });
        return count;
    }
    int CountOtherInCells(int firstColumn, int lastColumn, int row, std::uint32_t colour) const {
        int count = 0;
        for (int column = firstColumn; column <= lastColumn; ++column)
            ForCellPixels(column, row, [&](int, int, std::uint32_t p) { count += p != colour; });
        return count;
    }
    bool CellAll(int column, int row, std::uint32_t colour) const {
        bool all = true;
        ForCellPixels(column, row, [&](int, int, std::uint32_t p) { all = all && p == colour; });
        return all;
    }
    // Runs of white along each pixel column (vertical) or row (horizontal)
    // of a cell, every other pixel blue: the lines of a frame character. The
    // last fraction of the scale is linear, so rows at a seam may be a blend
    // of the two: such a pixel counts as the colour it is nearer to.
    bool FrameLines(int column, int row, bool vertical, int runs) const {
        int x0 = picture_.x + (column - 1) * 8 * picture_.width / 640;
        int x1 = picture_.x + column * 8 * picture_.width / 640;
        int y0 = picture_.y + (row - 1) * 16 * picture_.height / 400;
        int y1 = picture_.y + row * 16 * picture_.height / 400;
        int outer0 = vertical ? x0 : y0, outer1 = vertical ? x1 : y1;
        int inner0 = vertical ? y0 : x0, inner1 = vertical ? y1 : x1;
        for (int a = outer0; a < outer1; ++a) {
            int count = 0;
            bool inside = false;
            for (int b = inner0; b < inner1; ++b) {
                const std::uint32_t p = vertical ? screen_.At(a, b) : screen_.At(b, a);
                const std::uint32_t r = p >> 16 & 0xFF, g = p >> 8 & 0xFF, blue = p & 0xFF;
                if (r != g || blue < 0xAA || blue < r) return false;  // not white, blue or between
                const bool white = r >= 0x80;
                if (white && !inside) ++count;
                inside = white;
            }
            if (count != runs) return false;
        }
        return true;
    }

    // Where to point for a driver position of the text-mode mouse (640x200).
    void DriverToScreen(int driverX, int driverY, int& x, int& y) const {
        x = picture_.x + (driverX * picture_.width + picture_.width / 2) / 640;
        y = picture_.y + (driverY * picture_.height + picture_.height / 2) / 200;
    }

    // A pixel of the last photograph, in root window coordinates.
    std::uint32_t At(int x, int y) const { return screen_.At(x, y); }
    // Where screen pixel (x, y) of a graphics mode shows on the X screen
    // (after Snap with that mode's size).
    void PixelToRoot(int screenX, int screenY, int screenWidth, int screenHeight, int& x, int& y) const {
        x = picture_.x + (2 * screenX + 1) * picture_.width / (2 * screenWidth);
        y = picture_.y + (2 * screenY + 1) * picture_.height / (2 * screenHeight);
    }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    const std::string& Id() const { return id_; }
    const platform::sdl::PictureRect& Picture() const { return picture_; }

private:
    Environment env_;
    std::string id_;
    int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    RgbImage screen_;
    platform::sdl::PictureRect picture_;
};

// Takes photographs until the condition holds (true) or the time is up.
bool SnapUntil(VelaraWindow& window, int timeoutMs, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string error;
    while (std::chrono::steady_clock::now() < deadline) {
        if (window.Snap(error) && condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Labels of the setup bar on row 22, as the menu centres them.
constexpr int kTimeFirst = 9, kTimeLast = 12;     // "Time" between columns 2 and 17
constexpr int kStarsFirst = 24, kStarsLast = 28;  // "Stars" between columns 17 and 33

// A blinking label shows in some photographs and is gone in others; a steady
// one is always there.
struct LabelWatch {
    int shots = 0, timeShown = 0, starsShown = 0;
    bool TimeBlinks() const { return timeShown > 0 && timeShown < shots; }
    bool StarsBlinks() const { return starsShown > 0 && starsShown < shots; }
    bool TimeSteady() const { return shots > 0 && timeShown == shots; }
    bool StarsSteady() const { return shots > 0 && starsShown == shots; }
};

std::ostream& operator<<(std::ostream& out, const LabelWatch& watch) {
    return out << "Time shown in " << watch.timeShown << ", Stars in " << watch.starsShown << " of "
               << watch.shots << " photographs";
}

// Photographs at uneven intervals, for at least 1.5 s and 6 photographs
// (three blink periods and more), and until a blinking label has been seen in
// both phases when one is expected; a loaded machine gets up to 20 s.
LabelWatch WatchLabels(VelaraWindow& window, bool expectBlinking) {
    LabelWatch watch;
    const auto start = std::chrono::steady_clock::now();
    auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    };
    const int pausesMs[] = {20, 110, 60, 170, 40};
    std::string error;
    while (elapsedMs() < 20000 && (elapsedMs() < 1500 || watch.shots < 6 ||
                                   (expectBlinking && !watch.TimeBlinks() && !watch.StarsBlinks()))) {
        if (window.Snap(error)) {
            ++watch.shots;
            watch.timeShown += window.CountInCells(kTimeFirst, kTimeLast, 22, kWhite) > 0;
            watch.starsShown += window.CountInCells(kStarsFirst, kStarsLast, 22, kWhite) > 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pausesMs[watch.shots % 5]));
    }
    return watch;
}

// velara on its own X server, started and waited for until its main menu
// shows (after the title screen).
class Window : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server_.Start(error)) << error;
        SpawnOptions options;
        options.stdoutPath = out_;
        options.stderrPath = err_;
        velara_ = Spawn({VELARA_PROGRAM},
                        EnvironmentWith({"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                                        {"DISPLAY=" + server_.Display(), "VELARA=" VELARA_DATA_DIR,
                                         "SDL_AUDIODRIVER=dummy"}),
                        options);
        ASSERT_GT(velara_, 0);
        window_ = std::make_unique<VelaraWindow>(server_.Display());
        ASSERT_TRUE(window_->Find(60000)) << "no window titled VELARA; stderr: " << ReadFile(err_);
        // The menu is there when the frame's top line (double: two runs of
        // white in every pixel column) stands on blue.
        ASSERT_TRUE(SnapUntil(*window_, 90000, [&] { return window_->FrameLines(10, 1, true, 2); }))
            << "no main menu; stderr: " << ReadFile(err_);
        ASSERT_TRUE(window_->Tool({"xdotool", "windowfocus", "--sync", window_->Id()}));
    }
    void TearDown() override {
        Stop(velara_);
        unlink(out_.c_str());
        unlink(err_.c_str());
    }

    XServer server_;
    pid_t velara_ = -1;
    std::unique_ptr<VelaraWindow> window_;
    const std::string out_ = TempPath("stdout.txt"), err_ = TempPath("stderr.txt");
};

TEST_F(Window, MainMenuShowsAndAnswersKeysAndMouse) {
    VelaraWindow& window = *window_;
    // The frame's top line is the first sign of the menu: the photograph
    // looked at is one with the whole menu in it (a loaded machine may show a
    // screen still being drawn).
    const auto wholeMenu = [&] {
        return window.CellAll(1, 1, kBlue) && window.CellAll(40, 2, kBlue) && window.CellAll(80, 25, kBlue) &&
               window.FrameLines(2, 5, false, 2) && window.FrameLines(79, 5, false, 2) &&
               window.FrameLines(40, 25, true, 2) && window.CountInCells(2, 2, 1, kWhite) > 0;
    };
    SnapUntil(window, 20000, wholeMenu);
    EXPECT_TRUE(window.CellAll(1, 1, kBlue)) << "background left of the frame";
    EXPECT_TRUE(window.CellAll(40, 2, kBlue)) << "background inside the frame";
    EXPECT_TRUE(window.CellAll(80, 25, kBlue)) << "background right of the frame";
    EXPECT_TRUE(window.FrameLines(2, 5, false, 2)) << "left double line";
    EXPECT_TRUE(window.FrameLines(79, 5, false, 2)) << "right double line";
    EXPECT_TRUE(window.FrameLines(40, 25, true, 2)) << "bottom double line";
    EXPECT_GT(window.CountInCells(2, 2, 1, kWhite), 0) << "top-left corner";
    EXPECT_EQ(window.CountInCells(30, 50, 19, kWhite), 0) << "no \"Setup Selections\" yet";

    LabelWatch watch = WatchLabels(window, false);
    EXPECT_TRUE(watch.TimeSteady() && watch.StarsSteady()) << "no item highlighted at first: " << watch;

    // Tab highlights the first setup item (blinking) under "Setup Selections".
    ASSERT_TRUE(window.Tool({"xdotool", "key", "Tab"}));
    EXPECT_TRUE(SnapUntil(window, 20000, [&] { return window.CountInCells(30, 50, 19, kWhite) > 0; }))
        << "\"Setup Selections\" did not appear after Tab";
    // Time's label is gone in the dark phase of its blinking.
    EXPECT_TRUE(SnapUntil(window, 20000, [&] { return window.CountInCells(kTimeFirst, kTimeLast, 22, kWhite) == 0; }))
        << "Time does not blink after Tab";
    watch = WatchLabels(window, true);
    EXPECT_TRUE(watch.TimeBlinks()) << "Time is not highlighted after Tab: " << watch;
    EXPECT_TRUE(watch.StarsSteady()) << "Stars is highlighted too early: " << watch;

    // A right click is the menu's Tab: the highlight moves on to Stars.
    int x = 0, y = 0;
    window.DriverToScreen(320, 100, x, y);
    ASSERT_TRUE(window.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "3"}));
    EXPECT_TRUE(SnapUntil(window, 20000, [&] { return window.CountInCells(kStarsFirst, kStarsLast, 22, kWhite) == 0; }))
        << "Stars does not blink after the right click";
    watch = WatchLabels(window, true);
    EXPECT_TRUE(watch.StarsBlinks()) << "a right click did not move the highlight to Stars: " << watch;
    EXPECT_TRUE(watch.TimeSteady()) << "Time still highlighted after the right click: " << watch;

    // A left click on "Esc to Exit" (right third of row 15) asks to exit;
    // 'n' declines. The question sits on row 12, blank in the menu.
    window.DriverToScreen(500, 116, x, y);
    ASSERT_TRUE(window.Tool({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}));
    EXPECT_TRUE(SnapUntil(window, 20000, [&] { return window.CountOtherInCells(12, 31, 12, kBlue) > 50; }))
        << "a left click on \"Esc to Exit\" did not ask to exit";
    ASSERT_TRUE(window.Tool({"xdotool", "key", "n"}));
    EXPECT_TRUE(SnapUntil(window, 20000, [&] { return window.CountOtherInCells(12, 31, 12, kBlue) == 0; }))
        << "the question stayed after 'n'";

    // Esc asks again; 'y' leaves with status 0.
    ASSERT_TRUE(window.Tool({"xdotool", "key", "Escape"}));
    EXPECT_TRUE(SnapUntil(window, 20000, [&] { return window.CountOtherInCells(12, 31, 12, kBlue) > 50; }))
        << "Esc did not ask to exit";
    ASSERT_TRUE(window.Tool({"xdotool", "key", "y"}));
    int status = -1;
    ASSERT_TRUE(WaitExit(velara_, 30000, status)) << "velara did not end after Esc, y";
    EXPECT_EQ(status, 0) << ReadFile(err_);
    // The last text screen (the exit notice) went to the standard output.
    EXPECT_FALSE(ReadFile(out_).empty());
}

// Ctrl+C typed into the window is the interrupt key: the program shows its
// message and ends as interrupted, and the message stays on the terminal.
TEST_F(Window, CtrlCInTheWindowInterruptsTheProgram) {
    ASSERT_TRUE(window_->Tool({"xdotool", "key", "ctrl+c"}));
    int status = -1;
    ASSERT_TRUE(WaitExit(velara_, 30000, status)) << "velara did not end after Ctrl+C";
    EXPECT_EQ(status, 130) << ReadFile(err_);
    EXPECT_NE(ReadFile(out_).find("Ctrl-Break Terminated Program at Your Request."), std::string::npos)
        << ReadFile(out_);
}

// The close button ends the program as Ctrl+C does (status, notice), without
// the pause the interrupt key's message takes.
TEST_F(Window, CloseButtonEndsTheProgramAsTheInterruptKeyDoes) {
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PressCloseButton(server_.Display(), window_->Id()));
    int status = -1;
    ASSERT_TRUE(WaitExit(velara_, 30000, status)) << "velara did not end after the close button";
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(status, 130) << ReadFile(err_);
    EXPECT_NE(ReadFile(out_).find("Ctrl-Break Terminated Program at Your Request."), std::string::npos)
        << ReadFile(out_);
    RecordProperty("close_to_exit_ms", static_cast<int>(ms));
}

// The picture fills the largest 4:3 area of the window at any size, with
// black only beside it.
TEST_F(Window, ThePictureFillsTheLargestFourThreeAreaOfAResizedWindow) {
    VelaraWindow& window = *window_;
    ASSERT_TRUE(window.Tool({"xdotool", "windowmove", "--sync", window.Id(), "0", "0"}));
    ASSERT_TRUE(window.Tool({"xdotool", "windowsize", "--sync", window.Id(), "1000", "600"}));
    ASSERT_TRUE(window.Find(10000));
    ASSERT_EQ(window.Width(), 1000);
    ASSERT_EQ(window.Height(), 600);
    // 800 x 600, 100 pixels of black either side.
    EXPECT_TRUE(SnapUntil(window, 20000, [&] {
        const platform::sdl::PictureRect& p = window.Picture();
        return window.CellAll(1, 1, kBlue) && window.CellAll(80, 25, kBlue) &&
               window.At(p.x - 1, p.y + 10) == kBlack && window.At(p.x + p.width, p.y + 10) == kBlack;
    })) << "the menu does not fill the 800x600 picture of a 1000x600 window";
    EXPECT_EQ(window.Picture().width, 800);
    EXPECT_TRUE(window.FrameLines(2, 5, false, 2)) << "left double line, scaled 1.25x";
}

// Without a window manager, Alt+Enter covers the whole screen with the
// picture, and a second Alt+Enter puts the window back where it was.
TEST_F(Window, FullScreenWithoutAWindowManagerCoversTheScreenAndComesBack) {
    VelaraWindow& window = *window_;
    const int x = window.X(), y = window.Y(), width = window.Width(), height = window.Height();
    ASSERT_TRUE(window.Tool({"xdotool", "key", "alt+Return"}));
    bool full = false;
    for (int i = 0; i < 100 && !full; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        full = window.Find(5000) && window.X() == 0 && window.Y() == 0 && window.Width() == 1024 &&
               window.Height() == 768;
    }
    ASSERT_TRUE(full) << "window at " << window.X() << "," << window.Y() << " " << window.Width() << "x"
                      << window.Height();
    EXPECT_TRUE(SnapUntil(window, 20000, [&] {
        return window.CellAll(1, 1, kBlue) && window.CellAll(80, 25, kBlue) && window.At(0, 0) == kBlue &&
               window.At(1023, 767) == kBlue;
    })) << "the menu does not cover the screen";

    ASSERT_TRUE(window.Tool({"xdotool", "key", "alt+Return"}));
    bool back = false;
    for (int i = 0; i < 100 && !back; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        back = window.Find(5000) && window.X() == x && window.Y() == y && window.Width() == width &&
               window.Height() == height;
    }
    ASSERT_TRUE(back) << "window at " << window.X() << "," << window.Y() << " " << window.Width() << "x"
                      << window.Height() << ", was " << x << "," << y << " " << width << "x" << height;
    EXPECT_TRUE(SnapUntil(window, 20000, [&] { return window.CellAll(1, 1, kBlue) && window.CellAll(80, 25, kBlue); }))
        << "the menu is not back in the window";
}

// The arrow of pick mode (white pixels of the 8x8 arrow at its corner).
bool ArrowAt(const VelaraWindow& window, int screenX, int screenY) {
    static const char* const kArrowRows[8] = {"........", ".#####..", ".####...", ".###....",
                                              ".##.#...", ".#...#..", "......#.", "........"};
    for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i) {
            if (kArrowRows[j][i] != '#') continue;
            int x = 0, y = 0;
            window.PixelToRoot(screenX + i, screenY + j, 640, 480, x, y);
            if (window.At(x, y) != kWhite) return false;
        }
    }
    return true;
}

// In pick mode the arrow starts under the host's pointer and follows it one
// pixel for one on both axes, and stops at the edges instead of wrapping.
TEST_F(Window, PickModeArrowFollowsTheHostPointerOneForOne) {
    VelaraWindow& window = *window_;
    ASSERT_TRUE(window.Tool({"xdotool", "key", "1"}));
    // The Horizon display is up when the photograph has no menu blue left.
    std::string error;
    ASSERT_TRUE(SnapUntil(window, 60000, [&] { return !window.CellAll(1, 1, kBlue) && !window.CellAll(40, 2, kBlue); }))
        << "no Horizon display";
    ASSERT_TRUE(window.Snap(640, 480, error)) << error;
    int x = 0, y = 0;
    auto pointTo = [&](int screenX, int screenY) {
        window.PixelToRoot(screenX, screenY, 640, 480, x, y);
        return window.Tool({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y)});
    };
    ASSERT_TRUE(pointTo(300, 200));
    ASSERT_TRUE(window.Tool({"xdotool", "key", "p"}));
    EXPECT_TRUE(SnapUntil(window, 30000, [&] { return window.Snap(640, 480, error) && ArrowAt(window, 300, 200); }))
        << "the arrow is not under the pointer when pick mode begins";
    const struct {
        int x, y, arrowX, arrowY;
    } moves[] = {{337, 223, 337, 223}, {336, 150, 336, 150}, {639, 479, 632, 472}, {20, 30, 20, 30}};
    for (const auto& m : moves) {
        ASSERT_TRUE(pointTo(m.x, m.y));
        EXPECT_TRUE(SnapUntil(window, 30000, [&] { return window.Snap(640, 480, error) && ArrowAt(window, m.arrowX, m.arrowY); }))
            << "pointer at " << m.x << "," << m.y << ": no arrow at " << m.arrowX << "," << m.arrowY;
    }
}

// The command line is dealt with before the window opens: its messages, the
// usage text and their statuses also come where there is no display.
TEST(NoDisplay, CommandLineMessagesAndUsageReachTheTerminal) {
    const struct {
        std::vector<std::string> options;
        int status;
        const char* says;
    } cases[] = {
        {{"-C7"}, 255, "Menu Background Color must be between 0 and 6"},
        {{"-q"}, 0, "Examples:"},
        {{"-n", "-d"}, 255, "'n'  'd' and 'A' options can not be set together"},
    };
    for (const auto& c : cases) {
        const std::string out = TempPath("cmdline-out.txt"), err = TempPath("cmdline-err.txt");
        SpawnOptions options;
        options.stdoutPath = out;
        options.stderrPath = err;
        std::vector<std::string> argv = {VELARA_PROGRAM};
        argv.insert(argv.end(), c.options.begin(), c.options.end());
        pid_t velara = Spawn(argv, EnvironmentWith({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                                                   {"VELARA=" VELARA_DATA_DIR}),
                             options);
        ASSERT_GT(velara, 0);
        Reaper reaper{velara};
        int status = -1;
        ASSERT_TRUE(WaitExit(velara, 15000, status)) << c.options[0] << ": still runs";
        EXPECT_EQ(status, c.status) << c.options[0];
        const std::string message = ReadFile(err);
        EXPECT_NE(message.find(c.says), std::string::npos) << c.options[0] << ": " << message;
        EXPECT_EQ(message.find("velara: "), std::string::npos) << c.options[0] << ": " << message;
        unlink(out.c_str());
        unlink(err.c_str());
    }
}

TEST(NoDisplay, VelaraSaysSoInOneLineAndExitsWithOne) {
    const std::string out = TempPath("nodisplay-out.txt"), err = TempPath("nodisplay-err.txt");
    SpawnOptions options;
    options.stdoutPath = out;
    options.stderrPath = err;
    pid_t velara = Spawn({VELARA_PROGRAM},
                         EnvironmentWith({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                                         {"VELARA=" VELARA_DATA_DIR}),
                         options);
    ASSERT_GT(velara, 0);
    Reaper reaper{velara};
    int status = -1;
    ASSERT_TRUE(WaitExit(velara, 15000, status)) << "velara still runs without a display";
    EXPECT_EQ(status, 1);
    const std::string message = ReadFile(err);
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "not one line: " << message;
    EXPECT_EQ(message.rfind("velara: ", 0), 0u) << message;
    EXPECT_EQ(ReadFile(out), "");
    unlink(out.c_str());
    unlink(err.c_str());
}

}  // namespace
}  // namespace window_test
