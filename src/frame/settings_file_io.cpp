/*
 * Reads and writes the settings file as a fixed run of text lines, all driven by the one table
 * kLines, which maps each line to an int member, a double member or a showBody slot. Because
 * WriteMenuLines and ReadMenuLines walk that same table, editing it changes the format in both
 * directions at once. StoreMenuFile writes the lines to a temporary file beside the final link
 * target, syncs it and renames it over the target. FetchMenuFile reads into a copy and hands it
 * over only when every line was read.
 */
#include "frame/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "frame/number_text.h"

namespace {

// One line of the file: an int or a double field, in file order.
struct MenuLine {
    // At most one of the two member pointers is set; when both are null the line is the showBody
    // slot named by bodyIndex.
    int MenuParameters::*intField;
    double MenuParameters::*doubleField;
    int bodyIndex;  // showBody slot, or -1
};

constexpr MenuLine IntLine(int MenuParameters::*field) { return {field, nullptr, -1}; }
constexpr MenuLine RealLine(double MenuParameters::*field) { return {nullptr, field, -1}; }
constexpr MenuLine BodyLine(int body) { return {nullptr, nullptr, body}; }

using P = MenuParameters;
constexpr MenuLine kLines[kMenuFileLines] = {
    IntLine(&P::menuBackground),
    RealLine(&P::longitude),
    RealLine(&P::latitude),
    IntLine(&P::timeZone),
    RealLine(&P::viewAzimuth),
    RealLine(&P::zenithViewAngle),
    IntLine(&P::trails),
    IntLine(&P::displayStars),
    IntLine(&P::displayComets),
    IntLine(&P::enlargedStars),
    RealLine(&P::magnitudeCutoff1),
    RealLine(&P::magnitudeCutoff2),
    RealLine(&P::magnitudeCutoff3),
    BodyLine(0),   // Sun
    BodyLine(10),  // Moon
    BodyLine(1), BodyLine(2), BodyLine(3), BodyLine(4), BodyLine(5),
    BodyLine(6), BodyLine(7), BodyLine(8), BodyLine(9),
    IntLine(&P::mapCenterRaHours),
    IntLine(&P::mapCenterRaMinutes),
    IntLine(&P::mapCenterDecDegrees),
    IntLine(&P::mapCenterDecMinutes),
    IntLine(&P::mapWidthRaHours),
    IntLine(&P::mapWidthRaMinutes),
};

// Permission bits of a newly created file under the current umask.
mode_t NewFileMode()
{
    // The mask can only be read by setting it, so it is set to zero and put straight back. For
    // example, a mask of 022 gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

int WriteMenuLines(std::FILE* file, const MenuParameters& settings)
{
    for (const MenuLine& line : kLines) {
        int written;
        if (line.intField != nullptr) {
            // Integers are written in full. Reals at 213 keep three decimals, so a longitude of
            // -71.05678 is stored and read back as -71.057.
            written = std::fprintf(file, "%d\n", settings.*line.intField);
        } else if (line.doubleField != nullptr) {
            written = std::fprintf(file, "%1.3lf\n", settings.*line.doubleField);
        } else {
            written = std::fprintf(file, "%d\n", settings.showBody[line.bodyIndex]);
        }
        // fprintf reports errors here only when they occur at once; buffered data that fails later
        // shows at the fflush or fclose in StoreMenuFile.
        if (written < 0) {
            return -1;
        }
    }
    return 0;
}

int ReadMenuLine(std::FILE* file, char (&line)[kMenuLineSize])
{
    // A line longer than 79 characters is split: its remainder is read as the next line and shifts
    // every later field.
    if (std::fgets(line, kMenuLineSize, file) == nullptr) {
        return -1;
    }
    std::size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') {
        line[length - 1] = '\0';
    }
    return 0;
}

int ReadMenuLines(std::FILE* file, MenuParameters& settings)
{
    char text[kMenuLineSize];
    for (const MenuLine& line : kLines) {
        // Fields read before the missing line stay set in the object passed in, which
        // FetchMenuFile gives as a copy.
        if (ReadMenuLine(file, text) != 0) {
            return kMenuFileShort;
        }
        if (line.intField != nullptr) {
            settings.*line.intField = ReadIntText(text);
        } else if (line.doubleField != nullptr) {
            settings.*line.doubleField = ReadRealText(text);
        } else {
            settings.showBody[line.bodyIndex] = ReadIntText(text);
        }
    }
    return kMenuFileOk;
}

namespace {

// The file a save replaces: the path itself, or the end of its chain of
// symbolic links, so that a linked settings file stays linked.
std::string FinalTarget(const std::string& path)
{
    // A chain that never ends, such as a link loop, stops after 40 hops and returns the path
    // reached.
    constexpr int kMostLinks = 40;  // the system's own limit on a chain
    std::string current = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        // st_size gives the link text's length and falls back to 255 when zero. The extra byte
        // lets a truncated result show as length == size at 267.
        std::vector<char> target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1);
        ssize_t length = readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return current;
        std::string next(target.data(), static_cast<std::size_t>(length));
        // A relative target is taken from the link's own directory: a link /home/u/menu.sav
        // pointing to conf/menu.sav gives /home/u/conf/menu.sav.
        if (!next.empty() && next.front() != '/') {
            std::size_t slash = current.rfind('/');
            if (slash != std::string::npos) next = current.substr(0, slash + 1) + next;
        }
        current = next;
    }
    return current;
}

}  // namespace

int StoreMenuFile(const std::string& path, const MenuParameters& settings)
{
    // Written beside the file it replaces under a fixed name, so that an
    // interrupted save leaves at most that one file, which the next save reuses.
    const std::string target = FinalTarget(path);
    const std::string tempPath = target + ".tmp";
    struct stat existing {};
    // An existing regular file keeps its permission bits; otherwise the file gets the bits a new
    // file would have.
    const mode_t mode = stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)
                            ? existing.st_mode & 07777
                            : NewFileMode();
    // A temporary file left by an interrupted save is removed first, so the O_EXCL open below can
    // succeed.
    unlink(tempPath.c_str());
    // O_EXCL refuses any existing file or link at that name; the final mode is applied by fchmod
    // after the open.
    int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return kMenuFileCannotOpen;
    }
    std::FILE* file = fdopen(fd, "w");
    if (file == nullptr) {
        close(fd);
        unlink(tempPath.c_str());
        return kMenuFileCannotOpen;
    }
    // Each step still runs after an earlier failure, so the stream is always closed; ok gathers
    // the results. fflush must come before fsync so the buffered lines reach the descriptor.
    bool ok = fchmod(fd, mode) == 0;
    ok = WriteMenuLines(file, settings) == 0 && ok;
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    // The rename happens only when every step succeeded, and it replaces the target in one step,
    // so a reader sees the old file or the new one.
    ok = ok && std::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        // On failure only the temporary file is removed; the target is not touched.
        unlink(tempPath.c_str());
        return kMenuFileWriteFailed;
    }
    return kMenuFileOk;
}

int FetchMenuFile(const std::string& path, MenuParameters& settings)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        return kMenuFileCannotOpen;
    }
    // Starting from the current settings keeps every field the file does not hold. Working on a
    // copy leaves settings unchanged when the file is short.
    MenuParameters read = settings;
    int result = ReadMenuLines(file, read);
    std::fclose(file);
    if (result != kMenuFileOk) {
        return result;
    }
    // A successful load always resets the update mode to 0.
    read.updateMode = 0;
    settings = read;
    return kMenuFileOk;
}
