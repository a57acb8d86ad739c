#include "platform/printer.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/break_state.h"

namespace platform {

namespace {

constexpr int kPrinterReady = 0x90;  // not busy, selected
constexpr int kFlushEvery = 4096;

struct PrinterPort {
    std::string programPath;   // the program's sink
    std::string redirectPath;  // a backend's capture, used instead when redirected
    bool redirected = false;
    bool makeFolder = false;  // the program's sink may need its folder made
    std::FILE* sink = nullptr;
    std::string sinkPath;  // the file `sink` has open
    int unflushed = 0;
    std::uint64_t sent = 0;
    bool keep = false;
    std::vector<std::uint8_t> kept;  // bytes sent to the program's sink, for a backend

    ~PrinterPort() { Close(); }
    void Close() {
        if (sink) std::fclose(sink);
        sink = nullptr;
        sinkPath.clear();
    }
};

PrinterPort port;

// The open sink, or null when no printer answers (no path, or the file
// cannot be opened: tried again at every byte, as a printer may come on line).
std::FILE* Sink() {
    const std::string& path = port.redirected ? port.redirectPath : port.programPath;
    if (port.sink && port.sinkPath == path) return port.sink;
    port.Close();
    if (path.empty()) return nullptr;
    port.sink = std::fopen(path.c_str(), "ab");
    if (!port.sink && port.makeFolder && !port.redirected) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        port.sink = std::fopen(path.c_str(), "ab");
    }
    if (port.sink) port.sinkPath = path;
    return port.sink;
}

}  // namespace

int PrinterSend(std::uint8_t byte) {
    detail::TestBreak();
    std::FILE* sink = Sink();
    if (!sink || std::fputc(byte, sink) == EOF) return kPrinterTimeout;
    ++port.sent;
    if (port.keep && !port.redirected) port.kept.push_back(byte);
    // Flushed at each form feed, so that a finished page is on file at once.
    if (byte == 0x0C || ++port.unflushed >= kFlushEvery) {
        std::fflush(sink);
        port.unflushed = 0;
    }
    return kPrinterReady;
}

void SetPrinterPath(const std::string& path, bool makeFolder) {
    detail::TestBreak();
    port.programPath = path;
    port.makeFolder = makeFolder;
    if (!port.redirected) port.Close();
}

const std::string& PrinterPath() { return port.programPath; }

std::uint64_t PrinterBytesSent() { return port.sent; }

void RedirectPrinter(const std::string& capturePath) {
    port.Close();
    port.redirected = true;
    port.redirectPath = capturePath;
    if (!capturePath.empty()) {
        if (std::FILE* f = std::fopen(capturePath.c_str(), "wb")) std::fclose(f);
    }
}

void EndPrinterRedirect() {
    port.Close();
    port.redirected = false;
}

void KeepPrintedBytes(bool keep) {
    port.keep = keep;
    if (!keep) port.kept.clear();
}

void TakePrintedBytes(std::vector<std::uint8_t>& out) {
    out.clear();
    out.swap(port.kept);
}

void FlushPrinter() {
    if (port.sink) std::fflush(port.sink);
    port.unflushed = 0;
}

}  // namespace platform
