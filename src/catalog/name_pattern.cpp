// The name pattern of the find dialog.
#include "catalog/name_pattern.h"

#include <cctype>

namespace {

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

}  // namespace

int MatchPattern(const char* name, const char* pattern) {
    const char* star = nullptr;    // the last "*" met
    const char* resume = nullptr;  // where the name resumes when that "*" takes one more
    while (*name != '\0') {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern != '\0' && (*pattern == '?' || SameLetter(*pattern, *name))) {
            ++pattern;
            ++name;
        } else if (star != nullptr) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return 0;
        }
    }
    while (*pattern == '*') ++pattern;
    return *pattern == '\0' ? 1 : 0;
}
