/*
 * Reads deep-sky objects from the SQLite catalogue, keeps the Messier objects and the NGC and IC
 * objects brighter than a limit, and maps KStars type numbers to star-file type codes. ReadDeepSky
 * steps through every row of cat and names each row through MessierNumber. It then drops rows for
 * which DeepSkyTypeCode gives no code, converts RA from degrees to hours, and sorts the result by
 * name. GalaxyForms is a static table consulted only for galaxies.
 */
#include "deep_sky.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace starfile_tool {

namespace {

// KStars object type numbers.
enum KStarsType {
    // These are the catalogue's type numbers; types not matched in DeepSkyTypeCode fall to the
    // default case.
    kStar = 0, kOpenCluster = 3, kGlobularCluster = 4, kGaseousNebula = 5,
    kPlanetaryNebula = 6, kSupernovaRemnant = 7, kGalaxy = 8, kAsterism = 13,
    kGalaxyCluster = 14, kMultipleStar = 17, kUnknown = 255
};

// Galaxies whose form is not the common spiral: ellipticals and lenticulars
// (shown as spherical), barred spirals, and the starburst M82.
const std::map<std::string, std::string>& GalaxyForms() {
    // This function-local static is built on the first call. Its keys are star-file names such as
    // "M87", not catalogue names such as "M 87".
    static const std::map<std::string, std::string> forms = {
        {"M32", "GP"},  {"M49", "GP"},  {"M59", "GP"},  {"M60", "GP"},  {"M84", "GP"},
        {"M85", "GP"},  {"M86", "GP"},  {"M87", "GP"},  {"M89", "GP"},  {"M102", "GP"},
        {"M105", "GP"}, {"M110", "GP"}, {"NGC 5128", "GP"},
        {"M58", "BS"},  {"M83", "BS"},  {"M91", "BS"},  {"M95", "BS"},  {"M108", "BS"},
        {"M109", "BS"},
        {"M82", "EX"},
    };
    return forms;
}

// "M 45" -> 45; anything else -> 0.
int MessierFromItem(std::string item) {
    while (!item.empty() && item.front() == ' ') item.erase(item.begin());
    while (!item.empty() && item.back() == ' ') item.pop_back();
    // The item must be "M " followed only by digits: "M 45" gives 45, while "M45" and "M 4a" give
    // 0.
    if (item.size() < 3 || item[0] != 'M' || item[1] != ' ') return 0;
    for (std::size_t i = 2; i < item.size(); ++i)
        if (item[i] < '0' || item[i] > '9') return 0;
    return std::atoi(item.c_str() + 2);
}

std::string ColumnText(sqlite3_stmt* st, int column) {
    const unsigned char* t = sqlite3_column_text(st, column);
    // A NULL column becomes "", which names no Messier object.
    return t ? reinterpret_cast<const char*>(t) : "";
}

}  // namespace

int MessierNumber(const std::string& name, const std::string& longName) {
    if (int m = MessierFromItem(name)) return m;
    std::size_t start = 0;
    // The long name is split on commas, and each piece is trimmed inside MessierFromItem.
    // "Pleiades, M 45" tests "Pleiades" (0) and then " M 45" (45). The <= lets the piece after the
    // last comma be tested.
    while (start <= longName.size()) {
        std::size_t comma = longName.find(',', start);
        if (comma == std::string::npos) comma = longName.size();
        if (int m = MessierFromItem(longName.substr(start, comma - start))) return m;
        start = comma + 1;
    }
    return 0;
}

std::string DeepSkyTypeCode(int kstarsType, const std::string& name) {
    // The name here is the star-file form, such as "M45", so a digit must follow the 'M'.
    bool messier = name.size() > 1 && name[0] == 'M' && name[1] >= '0' && name[1] <= '9';
    switch (kstarsType) {
    case kOpenCluster: return "CO";
    case kGlobularCluster: return "CG";
    case kGaseousNebula: return "ND";
    case kPlanetaryNebula: return "NP";
    case kSupernovaRemnant: return "SN";
    case kGalaxy: {
        auto it = GalaxyForms().find(name);
        // Galaxies not listed in GalaxyForms get the spiral code "GS".
        return it == GalaxyForms().end() ? "GS" : it->second;
    }
    case kAsterism: return "CO";  // star clouds and groupings: shown with the clusters
    case kMultipleStar: return messier ? "SD" : "";
    case kUnknown: return messier ? "CO" : "";  // M73, an asterism
    case kStar:
    case kGalaxyCluster:
    default: return "";
    }
}

bool ReadDeepSky(const std::string& path, double ngcMagnitudeLimit,
                 std::vector<DeepSkyObject>& out, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 may return a handle even when it fails, so the handle is closed; db is
        // null only when allocation failed.
        error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close(db);
        return false;
    }
    const char* sql = "SELECT type, ra, dec, magnitude, name, long_name FROM cat";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        error = path + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    out.clear();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        int type = sqlite3_column_int(st, 0);
        double ra = sqlite3_column_double(st, 1);
        double dec = sqlite3_column_double(st, 2);
        bool hasMagnitude = sqlite3_column_type(st, 3) != SQLITE_NULL;
        // sqlite3_column_double gives 0.0 for NULL, which is why hasMagnitude is read separately.
        double magnitude = sqlite3_column_double(st, 3);
        std::string name = ColumnText(st, 4);
        std::string longName = ColumnText(st, 5);

        int messier = MessierNumber(name, longName);
        std::string fileName;
        // Messier objects are kept at any magnitude, while NGC and IC objects need a magnitude
        // below the limit. With a limit of 10, "NGC 7000" at magnitude 4 is kept and an IC object
        // without a magnitude is dropped.
        if (messier)
            fileName = "M" + std::to_string(messier);
        else if ((name.rfind("NGC ", 0) == 0 || name.rfind("IC ", 0) == 0) && hasMagnitude &&
                 magnitude < ngcMagnitudeLimit)
            fileName = name;
        else
            continue;
        // The code is looked up with fileName so that Messier galaxies match the keys of
        // GalaxyForms.
        std::string code = DeepSkyTypeCode(type, fileName);
        if (code.empty()) continue;
        if (!hasMagnitude) magnitude = 99.0;  // none given: never among the bright
        // Names are cut to 20 characters, and RA goes from degrees to hours: 83.82° becomes 5.588
        // h.
        out.push_back({fileName.substr(0, 20), code, ra / 15.0, dec, magnitude});
    }
    // Any result other than SQLITE_DONE ends the loop as an error; the rows read before it are
    // still sorted and returned.
    bool ok = rc == SQLITE_DONE;
    if (!ok) error = path + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Names sort as strings, so "M100" comes before "M2".
    std::sort(out.begin(), out.end(), [](const DeepSkyObject& a, const DeepSkyObject& b) {
        return a.name < b.name;
    });
    return ok;
}

}  // namespace starfile_tool
