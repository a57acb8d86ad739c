/*
 * Name tables looked up by BodyId, so every row must follow the enumerator order of bodies.h; the
 * five catalogue classes 11 to 15 all read "Star".
 */
#include "astro/body_names.h"

// Abbreviations of three or four letters, except the two comet kinds, which keep their full names
// as in the long table.
const char* const BodyShortNames[kBodyIdCount] = {
    "Sun",  "Mer",  "Ven",  "Ear",  "Mars", "Jup",  "Sat",            "Ura",
    "Nep",  "Plu",  "Moon", "Star", "Star", "Star", "Star",           "Star",
    "Periodic Comet", "Parabolic Comet"};

const char* const BodyLongNames[kBodyIdCount] = {
    "Sun",     "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn",         "Uranus",
    "Neptune", "Pluto",   "Moon",  "Star",  "Star", "Star",    "Star",           "Star",
    "Periodic Comet", "Parabolic Comet"};

// The first eleven entries follow BodyId order from the Sun to the Moon; the rest are the further
// objects of the Object Sizes list.
const char* const SizeObjectNames[kSizeObjectCount] = {
    "Sun",      "Mercury",  "Venus",    "Earth",   "Mars",     "Jupiter", "Saturn",
    "Uranus",   "Neptune",  "Pluto",    "Moon",    "Auriga B", "Betelgeuse", "Io",
    "Europa",   "Ganymede", "Callisto", "Titan",   "Rhea",     "Phoebe",  "Iapetus",
    "Miranda",  "Oberon",   "Ariel",    "1986 U8", "Triton",   "Nereid",  "1989 N1",
    "Charon"};
