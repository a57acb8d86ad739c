// A small reader for the comet element file: a JSON array of flat objects
// whose values are strings, numbers, true, false or null.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace cometfile_tool {

// One object: member name -> value (strings unescaped, numbers as written).
using JsonRecord = std::map<std::string, std::string>;

// Parses the text; false with a message (and its byte offset) when it is
// not an array of flat objects.
bool ParseJsonRecords(const std::string& text, std::vector<JsonRecord>& out, std::string& error);

// Reads a file, gzip-compressed or plain, into text.
bool ReadMaybeGzipped(const std::string& path, std::string& text, std::string& error);

}  // namespace cometfile_tool
