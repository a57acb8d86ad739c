// Names of the object type codes of the star file.
#include <cstring>

#include "catalog/starfile.h"

namespace {

struct ObjectType {
    const char* code;
    const char* name;
};

// The names as the information panel has always shown them.
constexpr ObjectType kObjectTypes[] = {
    {"SS", "Star"},
    {"GP", "Sphereical Galaxy"},
    {"SD", "Double Star"},
    {"ND", "Diffused Nebula"},
    {"CG", "Globular Cluster"},
    {"SV", "Variable Star"},
    {"CO", "Open Cluster"},
    {"GS", "Spiral Galaxy"},
    {"NP", "Planetary Nebula"},
    {"SB", "Binary Star"},
    {"GC", "Galactic Cluster"},
    {"GE", "Eliptical Cluster"},
    {"GI", "Irregular Cluster"},
    {"GY", "Yound Galaxy"},
    {"BS", "Barred Spiral"},
    {"EX", "Exploding Galaxy"},
    {"QS", "Quasar"},
    {"N", "Nova"},
    {"SN", "Super Nova Remnant"},
};

}  // namespace

const char* ObjectTypeName(const char* code) {
    for (const auto& t : kObjectTypes)
        if (std::strcmp(code, t.code) == 0) return t.name;
    return code;
}
