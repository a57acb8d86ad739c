#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "velara_run.h"

namespace {

using e2e_settings::kLeave;
using e2e_settings::VelaraRun;

const std::string kDefaultFile =
    "1\n93.210\n45.050\n6\n180.000\n45.000\n0\n1\n1\n0\n1.750\n3.100\n4.200\n"
    "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n5\n0\n0\n0\n6\n30\n";

// The default file with line n (1-based) replaced.
std::string DefaultFileWith(int n, const std::string& text)
{
    std::string file;
    int line = 1;
    for (std::size_t at = 0; at < kDefaultFile.size(); ++line) {
        std::size_t end = kDefaultFile.find('\n', at);
        file += (line == n ? text : kDefaultFile.substr(at, end - at)) + "\n";
        at = end + 1;
    }
    return file;
}

std::string FirstLines(const std::string& file, int count)
{
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) at = file.find('\n', at) + 1;
    return file.substr(0, at);
}

std::string ShortFileMessage(const std::string& path)
{
    return "The MENU.SAV file has changed format sinced the last\n"
           "release of VELARA.  You will need to delete the file\n"
           "menu.sav  ( del " + path + " )  and set \n"
           "up your defaults again.\n";
}

// From the menu, with no item highlighted: Left reaches Restore, a second
// Left Menu Save.
const char* kMenuSave =
    "wait \"Select a Displays\"\nkeys <Left><Left><Enter>\nwait \"Menu Setup Saved\"\nkeys x\n";

TEST_F(VelaraRun, SavingTheDefaultsWritesTheThirtyDefaultLines)
{
    ASSERT_EQ(Run({}, std::string(kMenuSave) + kLeave), 0) << errors_;
    EXPECT_EQ(MenuFile(), kDefaultFile);
}

TEST_F(VelaraRun, TheSavedCutoffsAreThoseShiftedByAPositiveMagnitudeLimit)
{
    ASSERT_EQ(Run({"-l2.0"}, std::string(kMenuSave) + kLeave), 0) << errors_;
    std::string shifted = DefaultFileWith(11, "3.750");
    shifted.replace(shifted.find("3.100"), 5, "5.100");
    shifted.replace(shifted.find("4.200"), 5, "6.200");
    EXPECT_EQ(MenuFile(), shifted);
}

TEST_F(VelaraRun, TheSettingsFileComesFirstAndTheColourOptionWins)
{
    WriteMenuFile(DefaultFileWith(1, "4"));
    const std::string script = "wait \"Select a Displays\"\ntext menu.txt attrs\n" + std::string(kLeave);
    ASSERT_EQ(Run({}, script), 0) << errors_;
    // Row 3, column 3: inside the menu's frame.
    EXPECT_EQ(Attribute("menu.txt", 3, 3), "4F") << "red menus from the file";
    ASSERT_EQ(Run({"-C2"}, script), 0) << errors_;
    EXPECT_EQ(Attribute("menu.txt", 3, 3), "2F") << "green menus from the option";
    ASSERT_EQ(Run({"-C0"}, script), 0) << errors_;
    EXPECT_EQ(Attribute("menu.txt", 3, 3), "0F") << "black menus from the option";
}

TEST_F(VelaraRun, ExtraLinesAreIgnoredAndAMissingLineEndsTheProgramAtStartUp)
{
    WriteMenuFile(DefaultFileWith(7, "12.5") + "99\n");
    ASSERT_EQ(Run({}, std::string(kMenuSave) + kLeave), 0) << errors_;
    EXPECT_EQ(MenuFile(), DefaultFileWith(7, "12")) << "trails read as 12, the 31st line ignored";

    WriteMenuFile(FirstLines(kDefaultFile, 29));
    EXPECT_EQ(Run({}, "expect-exit 255\n"), 255);
    EXPECT_EQ(errors_, ShortFileMessage(MenuFilePath()));
    EXPECT_EQ(Beeps(), 5);
}

// Restore is the last item: Left from no selection.
const char* kRestore = "wait \"Select a Displays\"\nkeys <Left><Enter>\n";

// The settings file is a link to a pipe here, so that the test hands the
// quiet read at start-up a whole file and the Restore that follows a short
// one. Once the start-up read has opened the first pipe, the link is turned
// to a second pipe: whatever the timing, each read meets its own writer.
TEST_F(VelaraRun, RestoringAShortFileEndsTheProgram)
{
    const std::string startUpPipe = MenuFilePath() + ".first";
    const std::string restorePipe = MenuFilePath() + ".second";
    ASSERT_EQ(mkfifo(startUpPipe.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(restorePipe.c_str(), 0600), 0);
    ASSERT_EQ(symlink(startUpPipe.c_str(), MenuFilePath().c_str()), 0);
    std::atomic<bool> written = false;
    signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        auto send = [](int fd, const std::string& text) {
            return fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        };
        int fd = open(startUpPipe.c_str(), O_WRONLY);  // returns once the reader has opened it
        const std::string turned = MenuFilePath() + ".link";
        if (symlink(restorePipe.c_str(), turned.c_str()) != 0 ||
            rename(turned.c_str(), MenuFilePath().c_str()) != 0)
            ADD_FAILURE() << "cannot turn the link to the second pipe";
        send(fd, kDefaultFile);
        if (fd >= 0) close(fd);
        fd = open(restorePipe.c_str(), O_WRONLY);
        send(fd, FirstLines(kDefaultFile, 29));
        if (fd >= 0) close(fd);  // the end of the file for the reader
        written = true;
    });
    const int status = Run({}, std::string(kRestore) + "expect-exit 255\n");
    // Should the run have ended before opening both, open them here so that
    // the writer does not wait for ever.
    while (!written) {
        for (const std::string& pipe : {startUpPipe, restorePipe}) {
            int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    writer.join();
    EXPECT_EQ(status, 255);
    EXPECT_EQ(errors_, ShortFileMessage(MenuFilePath()));
}

TEST_F(VelaraRun, ARestoreThatCannotOpenTheFileShowsARedMessageAndBeepsThreeTimes)
{
    const std::string script = std::string(kRestore) +
                               "wait \"Error opening\"\n"
                               "text restore.txt attrs\n"
                               "keys x\n"
                               "wait \"Select a Displays\"\n" +
                               kLeave;
    ASSERT_EQ(Run({}, script), 0) << errors_;
    EXPECT_EQ(Beeps(), 3);
    const std::string message = "Error opening '" + MenuFilePath() + "' file";
    EXPECT_EQ(Cells("restore.txt", 9, 9, static_cast<int>(message.size())), message);
    EXPECT_EQ(Cells("restore.txt", 11, 6, 26), "        Press any Key ... ");
    EXPECT_EQ(Attribute("restore.txt", 9, 9), "74") << "red on the window's grey";
}

}  // namespace
