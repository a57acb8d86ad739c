/*
 * Parses a JSON array of flat objects into maps of member name to string, and reads that text from
 * a gzip-compressed or plain file. A single Parser walks one byte offset p_ over the text by
 * recursive descent: Records calls Object for each element, and Object calls String for names and
 * Value for values. Each step first calls Peek to skip whitespace, and Fail stores a message
 * tagged with the current offset. ParseJsonRecords runs the parser and copies its message out on
 * failure.
 */
#include "json_records.h"

#include <zlib.h>

#include <cctype>

namespace cometfile_tool {

namespace {

class Parser {
public:
    // Only a reference to text is kept, so the string must outlive the parser.
    explicit Parser(const std::string& text) : s_(text) {}

    // On failure out keeps the records parsed so far. "[ ]" yields no records, and a comma before
    // ']' fails because Object then expects '{'.
    bool Records(std::vector<JsonRecord>& out) {
        out.clear();
        if (!Expect('[')) return false;
        if (Peek() == ']') return Expect(']') && End();
        for (;;) {
            JsonRecord record;
            if (!Object(record)) return false;
            out.push_back(std::move(record));
            if (Peek() == ',') {
                ++p_;
                continue;
            }
            return Expect(']') && End();
        }
    }

    std::string error;

private:
    // Always returns false so that callers can write return Fail(...); the offset is where parsing
    // stopped, as in "expected ':' at byte 17".
    bool Fail(const std::string& what) {
        error = what + " at byte " + std::to_string(p_);
        return false;
    }
    void SkipSpace() {
        while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
    }
    char Peek() {
        SkipSpace();
        // At the end of the text this returns '\0', so every Expect and every Peek comparison
        // fails there.
        return p_ < s_.size() ? s_[p_] : '\0';
    }
    bool Expect(char c) {
        if (Peek() != c) return Fail(std::string("expected '") + c + "'");
        ++p_;
        return true;
    }
    bool End() {
        SkipSpace();
        // Only whitespace may follow the closing bracket.
        return p_ == s_.size() || Fail("text after the array");
    }
    bool Object(JsonRecord& record) {
        if (!Expect('{')) return false;
        if (Peek() == '}') return Expect('}');
        for (;;) {
            std::string key, value;
            if (Peek() != '"') return Fail("expected a member name");
            if (!String(key) || !Expect(':') || !Value(value)) return false;
            // When a member name repeats, the later value replaces the earlier one.
            record[key] = value;
            if (Peek() == ',') {
                ++p_;
                continue;
            }
            return Expect('}');
        }
    }
    bool Value(std::string& value) {
        char c = Peek();
        if (c == '"') return String(value);
        // Nested arrays and objects are refused outright, not skipped.
        if (c == '{' || c == '[') return Fail("nested values are not expected");
        std::size_t start = p_;
        // A bare value is any run of letters, digits, '-', '+' and '.', kept as written:
        // "-1.5e+3", "true" or "null".
        while (p_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[p_])) || s_[p_] == '-' ||
                                  s_[p_] == '+' || s_[p_] == '.'))
            ++p_;
        if (p_ == start) return Fail("expected a value");
        value = s_.substr(start, p_ - start);
        return true;
    }
    bool String(std::string& out) {
        // Callers reach this only after Peek has seen the opening quote, so this step consumes it.
        ++p_;  // opening quote
        out.clear();
        while (p_ < s_.size()) {
            char c = s_[p_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p_ >= s_.size()) break;
            char e = s_[p_++];
            switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                unsigned code = 0;
                for (int i = 0; i < 4; ++i, ++p_) {
                    if (p_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[p_])))
                        return Fail("bad \\u escape");
                    char h = char(std::tolower(static_cast<unsigned char>(s_[p_])));
                    code = code * 16 + unsigned(h <= '9' ? h - '0' : h - 'a' + 10);
                }
                // Names are ASCII; anything else becomes '?'.
                out += code < 0x80 ? char(code) : '?';
                break;
            }
            default: out += e; break;  // \" \\ \/
            }
        }
        // Reached when the text ends inside a string or right after a backslash.
        return Fail("unterminated string");
    }

    const std::string& s_;
    std::size_t p_ = 0;
};

}  // namespace

bool ParseJsonRecords(const std::string& text, std::vector<JsonRecord>& out, std::string& error) {
    Parser parser(text);
    if (parser.Records(out)) return true;
    error = parser.error;
    return false;
}

bool ReadMaybeGzipped(const std::string& path, std::string& text, std::string& error) {
    // gzread passes plain files through unchanged.
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    text.clear();
    char buffer[65536];
    int n;
    while ((n = gzread(f, buffer, sizeof buffer)) > 0) text.append(buffer, n);
    // gzread returns 0 at the end and a negative value on error, so only a clean end counts as
    // success; text may hold partial content otherwise.
    bool ok = n == 0;
    if (!ok) error = "cannot read " + path;
    gzclose(f);
    return ok;
}

}  // namespace cometfile_tool
