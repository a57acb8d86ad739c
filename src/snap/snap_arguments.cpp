// The command line of velara-snap: the view, then options in any order,
// each with its value in the next word or after '='.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "snap/snap.h"
#include "astro/body_names.h"
#include "time/calendar.h"

namespace {

// The usage text printed for --help, listing the views and each option with its value's form. The
// view names and option values shown here match the tables and checks below.
constexpr const char* kUsage =
    "usage: velara-snap VIEW [options]\n"
    "\n"
    "VIEW: horizon, zenith, skymap, orbit-top, orbit-edge, sizes [A:B],\n"
    "      positions, distances, riseset\n"
    "\n"
    "  --at YYYY-MM-DDTHH:MM[:SS]  the instant (default: now), the observer's civil time\n"
    "  --utc                       --at is Universal Time\n"
    "  --lat D  --lon D            observer, degrees (north and west positive)\n"
    "  --tz H                      hours added to local standard time to get UT\n"
    "  --dst none|us|european|australian   daylight-saving rule (default us)\n"
    "  --mode vga|ega|egamono|cga|cgamono|hercules|8514lo|8514hi\n"
    "  --view-dir N|NE|E|SE|S|SW|W|NW      Horizon view direction\n"
    "  --angle A                   Zenith view angle, degrees\n"
    "  --map RA,DEC,WIDTH          Sky Map centre (hours, degrees) and width (hours)\n"
    "  --trails N                  trails on; the picture after N frames\n"
    "  --step MODE[:RATE]          clock steps between frames: realtime, seconds, minutes,\n"
    "                              hours, days, months, years, sidereal, lunar (or 0..8)\n"
    "  --outline                   constellation figures over a sky display\n"
    "  --stars C1,C2,C3            star brightness cutoffs (magnitudes)\n"
    "  --data DIR                  data directory (default: $VELARA, else as velara finds it)\n"
    "  --model classic|precise     the sky's model (default: $VELARA_MODEL, else classic)\n"
    "  --csv                       reports: CSV, one row per body, numbers unrounded\n"
    "  -o FILE                     output (default: VIEW.png; reports: standard output)\n"
    "\n"
    "sizes A:B compares objects A and B, numbers 0..28 or names (Earth:Moon).\n"
    "Settings not given come from menu.sav in the data directory, else the defaults.\n";

// One entry of the view table: a word on the command line and the view it selects.
struct ViewName {
    const char* name;
    SnapView view;
};
// The view words are matched exactly and case-sensitively against the first positional word.
// "sizes" is the only view that takes a second word.
constexpr ViewName kViews[] = {
    {"horizon", SnapView::Horizon},      {"zenith", SnapView::Zenith},
    {"skymap", SnapView::SkyMap},        {"orbit-top", SnapView::OrbitTop},
    {"orbit-edge", SnapView::OrbitEdge}, {"sizes", SnapView::Sizes},
    {"positions", SnapView::Positions},  {"distances", SnapView::Distances},
    {"riseset", SnapView::RiseSet},
};

// One entry of the --mode table: a value word and the forced graphics mode it selects.
struct ModeName {
    const char* name;
    ForcedMode mode;
};
// The --mode values, matched case-sensitively. Without --mode the request keeps ForcedMode::None.
constexpr ModeName kModes[] = {
    {"vga", ForcedMode::Vga},           {"ega", ForcedMode::Ega},
    {"egamono", ForcedMode::EgaMono},   {"cga", ForcedMode::Cga},
    {"cgamono", ForcedMode::CgaMono},   {"hercules", ForcedMode::Hercules},
    {"8514lo", ForcedMode::Ibm8514Low}, {"8514hi", ForcedMode::Ibm8514High},
};

// The --view-dir names in steps of 45 degrees from north. The index times 45 is the azimuth, so
// "E" (index 2) gives 90 and "NW" (index 7) gives 315.
constexpr const char* kDirections[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// The --step mode names. Each name's index is the same number 0..8 that the numeric form of MODE
// accepts.
constexpr const char* kStepModes[9] = {"realtime", "seconds", "minutes", "hours", "days",
                                       "months",   "years",   "sidereal", "lunar"};

// Compares byte by byte after tolower. It is used for --view-dir, the --step mode names and the
// size-object names.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Returns true only when the whole text is one number. A leading space is rejected because strtod
// would skip it silently. `*end` must be the terminator, so "12x" fails. Text with no number
// leaves `end` at the start and fails too.
bool ParseDouble(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && !std::isspace(static_cast<unsigned char>(text[0]));
}

// Accepts decimal text only, inside [low, high]. Out-of-range values fail rather than being
// clamped, and `value` is untouched on failure. Leading whitespace is refused for the same reason
// as in ParseDouble.
bool ParseInt(const std::string& text, long low, long high, int& value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// Returns at least one part and keeps empty parts. "" gives {""}, "a,,b" gives three parts, and
// "1,2," gives {"1","2",""}. Callers therefore catch a missing field when that empty part fails to
// parse.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// YYYY-MM-DDTHH:MM[:SS], a real calendar date.
bool ParseInstant(const std::string& text, SnapInstant& at) {
    // Each field must have exactly its width in digits: the year is four digits, the others two.
    // Signs and missing leading zeros are refused.
    int fields[6] = {0, 0, 0, 0, 0, 0};
    const char separators[5] = {'-', '-', 'T', ':', ':'};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    std::size_t pos = 0;
    int count = 0;
    // Field 0 has no separator before it. Every later field must begin with its separator. The
    // loop stops early only when the text ends at a field boundary.
    for (; count < 6; ++count) {
        if (count > 0) {
            if (pos >= text.size()) break;
            if (text[pos] != separators[count - 1]) return false;
            ++pos;
        }
        const std::string digits = text.substr(pos, widths[count]);
        if (digits.size() != static_cast<std::size_t>(widths[count])) return false;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
        }
        fields[count] = std::atoi(digits.c_str());
        pos += digits.size();
    }
    // At least five fields, so the seconds are optional. Nothing may trail the last field:
    // "…T10:00:" fails because the empty seconds field is shorter than two digits.
    if (count < 5 || pos != text.size()) return false;
    at = SnapInstant{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
    // The digits-only fields cannot be negative, so only the upper bounds and the calendar need
    // checks. Day 30 of month 2 fails through DaysInMonth, as does day 29 in a year that
    // DaysInMonth gives 28.
    return at.year >= 1 && at.month >= 1 && at.month <= 12 && at.day >= 1 &&
           at.day <= DaysInMonth(at.month, at.year) && at.hour <= 23 && at.minute <= 59 && at.second <= 59;
}

// A size-comparison object: its number 0..28 or its name.
bool ParseSizeObject(const std::string& text, int& object) {
    // A number is tried first. Only text that is not an in-range number is matched against the
    // names, ignoring case.
    if (ParseInt(text, 0, kSizeObjectCount - 1, object)) return true;
    for (int i = 0; i < kSizeObjectCount; ++i) {
        if (SameIgnoringCase(text, SizeObjectNames[i])) {
            object = i;
            return true;
        }
    }
    return false;
}

// The text-table displays, the only ones --csv may be used with.
bool IsReport(SnapView view) {
    return view == SnapView::Positions || view == SnapView::Distances || view == SnapView::RiseSet;
}

// The star-sky displays, the only ones --outline may be used with.
bool IsSky(SnapView view) {
    return view == SnapView::Horizon || view == SnapView::Zenith || view == SnapView::SkyMap;
}

// Parses the value of one option into the request; false with `why` set
// when it is not understood.
bool ApplyValue(const std::string& option, const std::string& value, SnapRequest& r, std::string& why) {
    double d = 0.0;
    int n = 0;
    // Each branch parses one option's value and sets its request field. On failure it leaves a
    // short reason in `why`, which the caller prefixes with the option and value. An option
    // matching no branch changes nothing and returns true, but TakesValue lets only the listed
    // names reach this point.
    if (option == "--at") {
        SnapInstant at;
        if (!ParseInstant(value, at)) {
            why = "wants a date and time as YYYY-MM-DDTHH:MM[:SS]";
            return false;
        }
        r.at = at;
    } else if (option == "--lat" || option == "--lon") {
        if (!ParseDouble(value, d)) {
            why = "wants a number of degrees";
            return false;
        }
        (option == "--lat" ? r.latitude : r.longitude) = d;
    } else if (option == "--tz") {
        // The time zone is limited to the range of a 16-bit signed integer.
        if (!ParseInt(value, -32768, 32767, n)) {
            why = "wants a whole number of hours";
            return false;
        }
        r.timeZone = n;
    } else if (option == "--dst") {
        static constexpr const char* kNames[4] = {"none", "us", "european", "australian"};
        static constexpr DstRule kRules[4] = {DstRule::None, DstRule::Us, DstRule::European,
                                              DstRule::Australian};
        for (int i = 0; i < 4; ++i) {
            // These names are case-sensitive. The check below tests the optional itself, so an
            // unmatched value leaves it empty and is reported.
            if (value == kNames[i]) r.dst = kRules[i];
        }
        if (!r.dst) {
            why = "wants none, us, european or australian";
            return false;
        }
    } else if (option == "--mode") {
        bool found = false;
        for (const ModeName& m : kModes) {
            if (value == m.name) {
                r.mode = m.mode;
                found = true;
            }
        }
        if (!found) {
            why = "wants vga, ega, egamono, cga, cgamono, hercules, 8514lo or 8514hi";
            return false;
        }
    } else if (option == "--view-dir") {
        bool found = false;
        for (int i = 0; i < 8; ++i) {
            if (SameIgnoringCase(value, kDirections[i])) {
                // The request holds degrees. For example, "sw" matches index 5 and gives 225.
                r.viewAzimuth = 45.0 * i;
                found = true;
            }
        }
        if (!found) {
            why = "wants N, NE, E, SE, S, SW, W or NW";
            return false;
        }
    } else if (option == "--angle") {
        if (!ParseDouble(value, d)) {
            why = "wants a number of degrees";
            return false;
        }
        r.zenithAngle = d;
    } else if (option == "--map") {
        const std::vector<std::string> parts = SplitAt(value, ',');
        double ra = 0.0, dec = 0.0, width = 0.0;
        // All three fields must parse before any range is checked. So "1,2" fails on the count,
        // and "x,2,3" fails on parsing, both with the same message.
        if (parts.size() != 3 || !ParseDouble(parts[0], ra) || !ParseDouble(parts[1], dec) ||
            !ParseDouble(parts[2], width)) {
            why = "wants RA,DEC,WIDTH (hours, degrees, hours)";
            return false;
        }
        // The three map fields are set together or not at all. Code reading the RA can rely on the
        // declination and width being present.
        if (ra < 0.0 || ra >= 24.0 || dec < -90.0 || dec > 90.0 || width <= 0.0 || width >= 24.0) {
            why = "wants 0 <= RA < 24, -90 <= DEC <= 90 and 0 < WIDTH < 24";
            return false;
        }
        r.mapCentreRa = ra;
        r.mapCentreDec = dec;
        r.mapWidth = width;
    } else if (option == "--trails") {
        if (!ParseInt(value, 1, 100000, n)) {
            why = "wants a number of frames from 1 to 100000";
            return false;
        }
        r.trailFrames = n;
    } else if (option == "--step") {
        const std::vector<std::string> parts = SplitAt(value, ':');
        int mode = -1, rate = 1;
        // A numeric mode outside 0..8, such as "9", fails ParseInt and then matches no name. That
        // leaves mode at -1, which the next check rejects.
        if (!parts.empty() && !ParseInt(parts[0], 0, 8, mode)) {
            for (int i = 0; i < 9; ++i) {
                if (SameIgnoringCase(parts[0], kStepModes[i])) mode = i;
            }
        }
        // Without ":RATE" the rate stays 1. Three or more parts, such as "days:2:3", are refused.
        if (mode < 0 || parts.size() > 2 || (parts.size() == 2 && !ParseInt(parts[1], -32768, 32767, rate))) {
            why = "wants MODE[:RATE], MODE realtime, seconds, minutes, hours, days, months, years, "
                  "sidereal or lunar (or 0..8)";
            return false;
        }
        r.updateMode = mode;
        r.updateRate = rate;
    } else if (option == "--stars") {
        const std::vector<std::string> parts = SplitAt(value, ',');
        double c[3];
        if (parts.size() != 3 || !ParseDouble(parts[0], c[0]) || !ParseDouble(parts[1], c[1]) ||
            !ParseDouble(parts[2], c[2])) {
            why = "wants three magnitudes C1,C2,C3";
            return false;
        }
        // The cutoffs are stored only after all three parse, so a bad value leaves every cutoff at
        // the settings' value.
        for (int i = 0; i < 3; ++i) r.cutoffs[i] = c[i];
    } else if (option == "--model") {
        if (value == "classic") {
            r.precise = false;
        } else if (value == "precise") {
            r.precise = true;
        } else {
            why = "wants classic or precise";
            return false;
        }
    } else if (option == "--data") {
        if (value.empty()) {
            why = "wants a directory";
            return false;
        }
        r.dataDir = value;
    } else if (option == "-o") {
        if (value.empty()) {
            why = "wants a file name";
            return false;
        }
        r.output = value;
    }
    return true;
}

bool TakesValue(const std::string& option) {
    // The options that need a value, inline after '=' or in the next word. The switches --utc,
    // --outline and --csv are handled before this test.
    static constexpr const char* kWithValue[] = {"--at",   "--lat",  "--lon",   "--tz",    "--dst",
                                                 "--mode", "--view-dir", "--angle", "--map", "--trails",
                                                 "--step", "--stars", "--data", "--model", "-o"};
    for (const char* name : kWithValue) {
        if (option == name) return true;
    }
    return false;
}

}  // namespace

const char* SnapUsage() { return kUsage; }

// `argv` holds only the words after the program name. The request is reset first, so no earlier
// values survive. Option errors are found in word order before the view is checked, and --help
// returns -1 as soon as it is met.
int ParseSnapArguments(int argc, const char* const argv[], SnapRequest& request, std::string& error) {
    request = SnapRequest{};
    std::vector<std::string> positional;
    for (int i = 0; i < argc; ++i) {
        std::string word = argv[i];
        if (word == "--help" || word == "-h") return -1;
        // A lone "-" or any word not starting with '-' is positional. The first such word is the
        // view and the second is used only by sizes.
        if (word.size() < 2 || word[0] != '-') {
            positional.push_back(word);
            continue;
        }
        std::string value;
        bool inlineValue = false;
        // '=' splits only words that start with "--". So "--lat=-33" works, while "-o=x" stays
        // whole and is reported as an unknown option.
        if (const std::size_t eq = word.find('='); eq != std::string::npos && word.rfind("--", 0) == 0) {
            value = word.substr(eq + 1);
            word.resize(eq);
            inlineValue = true;
        }
        if (word == "--utc" || word == "--outline" || word == "--csv") {
            if (inlineValue) {
                error = word + " takes no value";
                return kSnapBadArguments;
            }
            if (word == "--utc") request.utc = true;
            if (word == "--outline") request.outline = true;
            if (word == "--csv") request.csv = true;
            continue;
        }
        if (!TakesValue(word)) {
            error = "unknown option " + word;
            return kSnapBadArguments;
        }
        if (!inlineValue) {
            if (i + 1 >= argc) {
                error = word + " needs a value";
                return kSnapBadArguments;
            }
            // The next word is taken whatever it looks like. This lets "--lat -33" give a negative
            // value instead of being read as an option.
            value = argv[++i];
        }
        std::string why;
        if (!ApplyValue(word, value, request, why)) {
            error = word + " " + value + ": " + why;
            return kSnapBadArguments;
        }
    }

    if (positional.empty()) {
        error = "no view given (horizon, zenith, skymap, orbit-top, orbit-edge, sizes, positions, "
                "distances or riseset)";
        return kSnapBadArguments;
    }
    bool known = false;
    for (const ViewName& v : kViews) {
        // The table has no duplicate names, so at most one entry matches.
        if (positional[0] == v.name) {
            request.view = v.view;
            known = true;
        }
    }
    if (!known) {
        error = "unknown view " + positional[0];
        return kSnapBadArguments;
    }
    std::size_t used = 1;
    // Only sizes accepts a second positional word, and it must be exactly one ':' between two
    // objects. For example, "Earth:Moon" or "3:10" set sizeA and sizeB, while "3" or "1:2:3" fail.
    if (request.view == SnapView::Sizes && positional.size() > 1) {
        const std::vector<std::string> pair = SplitAt(positional[1], ':');
        if (pair.size() != 2 || !ParseSizeObject(pair[0], request.sizeA) ||
            !ParseSizeObject(pair[1], request.sizeB)) {
            error = "sizes " + positional[1] + ": wants A:B, two objects 0..28 or their names";
            return kSnapBadArguments;
        }
        used = 2;
    }
    // Any positional word beyond the view and the optional sizes pair is refused.
    if (positional.size() > used) {
        error = "unexpected word " + positional[used];
        return kSnapBadArguments;
    }
    // These checks need the view, so they run after all the words are read.
    if (request.csv && !IsReport(request.view)) {
        error = "--csv applies to the reports only (positions, distances, riseset)";
        return kSnapBadArguments;
    }
    if (request.outline && !IsSky(request.view)) {
        error = "--outline applies to the sky displays only (horizon, zenith, skymap)";
        return kSnapBadArguments;
    }
    return kSnapOk;
}
