// The astronomy engine: body identifiers, angles, sidereal time, coordinate
// transforms, rising and setting, the Sun, the Moon, the planets, the comets
// and the handling of maths errors. All functions are pure but for the
// Earth cache of the planets and the maths-error report.
#pragma once

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/comets.h"
#include "astro/math_errors.h"
#include "astro/planets.h"
#include "astro/rise_set.h"
#include "astro/sidereal.h"
#include "astro/sun_moon.h"
#include "astro/transforms.h"
