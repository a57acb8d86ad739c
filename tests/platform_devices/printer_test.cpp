/*
 * Tests printer output that goes to a file. SetPrinterPath names the file that sent bytes are
 * appended to, PrinterSend reports kPrinterTimeout in its status when that file can't be opened,
 * and RedirectPrinter overrides whatever path the program sets until EndPrinterRedirect. Each test
 * uses file names built from the test's own name and removes them before and after.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace platform;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Building the name from the test's name keeps tests from sharing or clobbering a file.
        sink = ::testing::TempDir() + "velara_" + info->name() + ".prn";
        capture = sink + ".capture";
        std::remove(sink.c_str());
        std::remove(capture.c_str());
    }
    void TearDown() override {
        EndPrinterRedirect();
        // Ending the redirect and clearing the path keeps either of them from carrying over into
        // the next test.
        SetPrinterPath("");
        std::remove(sink.c_str());
        std::remove(capture.c_str());
    }
    std::string sink, capture;
};

TEST_F(PrinterTest, BytesAreAppendedToTheSinkFile) {
    std::ofstream(sink, std::ios::binary) << "AB";
    SetPrinterPath(sink);
    const std::uint64_t before = PrinterBytesSent();
    EXPECT_EQ(PrinterSend('C') & kPrinterTimeout, 0);
    EXPECT_EQ(PrinterSend(0x00) & kPrinterTimeout, 0);
    EXPECT_EQ(PrinterSend(0x0C) & kPrinterTimeout, 0);  // a form feed reaches the file at once
    // The length argument keeps the NUL byte in the expected string. The "AB" already in the file
    // stayed, and the bytes were appended after it.
    EXPECT_EQ(Slurp(sink), std::string("ABC\0\x0C", 5));
    EXPECT_EQ(PrinterBytesSent() - before, 3u);
    EXPECT_EQ(PrinterPath(), sink);
}

TEST_F(PrinterTest, ASinkThatCannotBeOpenedTimesOutAndTakesNothing) {
    const std::uint64_t before = PrinterBytesSent();
    // A path in a missing directory and an empty path both count as a printer that is not ready.
    for (const std::string& path : {std::string("/nonexistent-directory/velara.prn"), std::string()}) {
        SCOPED_TRACE(path);
        SetPrinterPath(path);
        EXPECT_EQ(PrinterSend(0x02) & kPrinterTimeout, kPrinterTimeout);
    }
    EXPECT_EQ(PrinterBytesSent(), before);
    SetPrinterPath(sink);  // the printer comes on line
    EXPECT_EQ(PrinterSend(0x02) & kPrinterTimeout, 0);
}

TEST_F(PrinterTest, ARedirectCapturesTheBytesWhateverThePathTheProgramSets) {
    std::ofstream(capture, std::ios::binary) << "old run";
    // The capture file afterwards holds only "xy", so redirecting discards the "old run" text.
    RedirectPrinter(capture);
    SetPrinterPath(sink);
    PrinterSend('x');
    PrinterSend('y');
    // Flushing makes the bytes reach the file before it is read back.
    FlushPrinter();
    EXPECT_EQ(Slurp(capture), "xy");
    EXPECT_EQ(Slurp(sink), "");
    RedirectPrinter("");  // no printer attached
    EXPECT_EQ(PrinterSend('z') & kPrinterTimeout, kPrinterTimeout);
    EndPrinterRedirect();
    PrinterSend('w');
    FlushPrinter();
    EXPECT_EQ(Slurp(sink), "w");
}

}  // namespace
