// The first parallel port: a byte sink with a time-out status.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

constexpr int kPrinterTimeout = 0x01;  // status bit 0

// Sends one byte; returns the status byte (kPrinterTimeout set when the sink
// cannot take it, nothing written then).
int PrinterSend(std::uint8_t byte);
// The sink: a file appended to. Default: "velara.prn" in the data directory
// (set by the program at start-up). An empty path means no printer attached.
// makeFolder: the file's folder is made when it is missing at the first byte.
void SetPrinterPath(const std::string& path, bool makeFolder = false);
const std::string& PrinterPath();
// Bytes sent since start (for captures and tests).
std::uint64_t PrinterBytesSent();

// Backends: send the bytes to this capture file instead (emptied first),
// whatever path the program sets; an empty path detaches the printer (every
// byte times out). EndPrinterRedirect goes back to the program's sink.
void RedirectPrinter(const std::string& capturePath);
void EndPrinterRedirect();
// Backends: keep a copy of the bytes that reach the program's sink (not a
// capture), so that a finished printout can be offered as a picture.
// TakePrintedBytes moves the copy kept so far into `out`.
void KeepPrintedBytes(bool keep);
void TakePrintedBytes(std::vector<std::uint8_t>& out);

// Writes buffered bytes out to the sink (they are also written at each form
// feed and when the process ends).
void FlushPrinter();

}  // namespace platform
