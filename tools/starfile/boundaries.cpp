/*
 * Loads constellation outlines from a text file in which a line starting with ':' opens a new
 * outline and the lines after it add RA/Dec points to that outline. FindConstellation then returns
 * the index of the first outline that contains a point, using an even-odd ray test. The point is
 * also tried at RA ±24 h so that outlines written across 0 h still match. Indices refer to the
 * vector that ReadBoundaries filled.
 */
#include "boundaries.h"

#include <fstream>
#include <sstream>

namespace starfile_tool {

bool ReadBoundaries(const std::string& path, std::vector<ConstellationOutline>& out,
                    std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    out.clear();
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == ':') {
            std::string name = line.substr(1);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
            out.push_back({name, {}, {}});
            continue;
        }
        std::istringstream fields(line);
        double ra, dec;
        // Lines that do not begin with two numbers are skipped silently.
        if (!(fields >> ra >> dec)) continue;  // blank or malformed: not a point
        if (out.empty()) {
            error = path + ": point before the first constellation name at line " + std::to_string(lineNo);
            return false;
        }
        out.back().ra.push_back(ra);
        out.back().dec.push_back(dec);
    }
    if (out.empty()) {
        error = path + ": no constellation outlines";
        return false;
    }
    return true;
}

namespace {

bool InsideOutline(const ConstellationOutline& c, double x, double y) {
    bool inside = false;
    std::size_t n = c.ra.size();
    // j trails i by one and starts at the last vertex, so each edge is tested once, including the
    // closing edge from the last point back to the first.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        double xi = c.ra[i], yi = c.dec[i], xj = c.ra[j], yj = c.dec[j];
        // The edge must straddle the horizontal line through y; the half-open comparison counts a
        // vertex lying on that line only once.
        if ((yi > y) != (yj > y)) {
            // For the edge (1,0)–(3,2) and y = 1, xCross = 2, so a point at x = 1.5 toggles
            // inside.
            double xCross = xi + (y - yi) * (xj - xi) / (yj - yi);
            if (x < xCross) inside = !inside;
        }
    }
    return inside;
}

}  // namespace

int FindConstellation(const std::vector<ConstellationOutline>& outlines, double raHours,
                      double decDegrees) {
    for (std::size_t k = 0; k < outlines.size(); ++k) {
        // Fewer than three points cannot enclose anything, and this also keeps n - 1 from wrapping
        // in InsideOutline.
        if (outlines[k].ra.size() < 3) continue;
        // A point at 23.9 h is also tried at -0.1 h, matching an outline that runs below 0.
        for (double shift : {0.0, -24.0, 24.0})
            if (InsideOutline(outlines[k], raHours + shift, decDegrees)) return int(k);
    }
    return -1;
}

std::string StarFileConstellationName(const std::string& boundaryName) {
    // "Serpens Caput" and "Serpens Cauda" both become "Serpens"; other names are cut to 16
    // characters.
    if (boundaryName.rfind("Serpens", 0) == 0) return "Serpens";
    return boundaryName.substr(0, 16);
}

}  // namespace starfile_tool
