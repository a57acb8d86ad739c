// Names of the bodies, indexed by BodyId, and of the Object Sizes objects.
#pragma once

#include "astro/bodies.h"

extern const char* const BodyShortNames[kBodyIdCount];
extern const char* const BodyLongNames[kBodyIdCount];

constexpr int kSizeObjectCount = 29;
extern const char* const SizeObjectNames[kSizeObjectCount];
