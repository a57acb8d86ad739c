// The constellation tables and the drawing of the stick figures.
#include "catalog/constellations.h"

#include <cstdlib>
#include <cstring>

#include "astro/body_place.h"
#include "astro/transforms.h"
#include "devices/devices.h"
#include "platform/adapter.h"
#include "sky/projections.h"

// Pairs each Latin constellation name with its English meaning. ConstellationMeaning scans it in
// order for an exact, case-sensitive match on the Latin name.
const ConstellationName ConstellationNames[kConstellationNameCount] = {
    {"Canis Minor", "Little Dog"},
    {"Canis Major", "Large Dog"},
    {"Andromeda", "Chained Lady"},
    {"Capricornus", "Sea Goat"},
    {"Corona Borealis", "Northern Crown"},
    {"Corvus", "Crow"},
    {"Crux", "Southern Cross"},
    {"Eridanus", "River"},
    {"Taurus", "Bull"},
    {"Pegasus", "Flying Horse"},
    {"Perseus", "Hero"},
    {"Pisces", "Fish"},
    {"Piscis Austrinus", "Southern Fish"},
    {"Serpens", "Serpent"},
    {"Aquila", "Eagle"},
    {"Auriga", "Charioteer"},
    {"Bootes", "Herdsman"},
    {"Ophiuchus", "Serpent Holder"},
    {"Aquarius", "Water Carrier"},
    {"Draco", "Dragon"},
    {"Scorpius", "Scorpion"},
    {"Cetus", "Whale"},
    {"Cygnus", "Swan"},
    {"Aries", "Ram"},
    {"Cepheus", "King"},
    {"Hercules", "Hero"},
    {"Lyra", "Lyre"},
    {"Sagittarius", "Archer"},
    {"Orion", "Hunter"},
    {"Libra", "Scales"},
    {"Cassiopeia", "Queen"},
    {"Leo", "Lion"},
    {"Virgo", "Virgin"},
    {"Gemini", "Twins"},
    {"Cancer", "Crab"},
    {"Hydra", "Water Snake"},
    {"Lepus", "Hare"},
    {"Canes Venatici", "Hunting Dogs"},
    {"Ursa Major", "Big Dipper"},
    {"Ursa Minor", "Little Dipper"},
};

// Stick figures as runs of (right ascension in hours, declination in degrees) at 1980.0, and count
// is the number of entries used, sentinels included. An entry with a negative right ascension
// lifts the pen. In Pegasus, entries 0 to 4 join into a closed outline because entry 4 repeats
// entry 0. Entry 5 breaks the line, and entries 6 to 10 form a second run that starts from a point
// of the first. Some constellations are split across several figures with suffixed names such as
// Taurus1 and Taurus2.
const ConstellationFigure ConstellationFigures[kConstellationFigureCount] = {
    {"Pegasus", 11,
     {{0.14f, 29.083f}, {0.221f, 15.183f}, {23.079f, 15.2f}, {23.063f, 28.083f},
      {0.14f, 29.083f}, {-1.0f, 0.0f}, {23.079f, 15.2f}, {22.778f, 12.183f},
      {22.691f, 10.833f}, {22.17f, 6.2f}, {21.736f, 9.883f}}},
    {"Pisces2", 8,
     {{1.757f, 9.15f}, {1.525f, 15.35f}, {1.191f, 21.033f}, {0.954f, 23.417f},
      {1.194f, 30.1f}, {1.324f, 27.267f}, {1.229f, 24.583f}, {1.191f, 21.033f}}},
    {"Aries", 4,
     {{1.892f, 19.283f}, {1.911f, 20.8f}, {2.119f, 23.45f}, {1.892f, 19.283f}}},
    {"Cassiopeia", 5,
     {{1.907f, 63.683f}, {1.43f, 60.233f}, {0.945f, 60.717f}, {0.675f, 56.533f},
      {0.153f, 59.15f}}},
    {"Ursa Minor", 8,
     {{2.52f, 89.25f}, {17.536f, 86.583f}, {16.766f, 82.033f}, {15.734f, 77.8f},
      {16.292f, 75.75f}, {15.346f, 71.833f}, {14.845f, 74.15f}, {15.734f, 77.8f}}},
    {"Cetus", 17,
     {{2.722f, 3.233f}, {3.083f, 4.1f}, {2.995f, 8.917f}, {2.749f, 10.117f},
      {2.469f, 8.467f}, {2.722f, 3.233f}, {2.658f, -0.333f}, {1.857f, -10.333f},
      {1.4f, -8.183f}, {1.143f, -10.183f}, {0.726f, -17.983f}, {-1.0f, 0.0f},
      {1.857f, -10.333f}, {1.734f, -15.933f}, {1.143f, -10.183f}, {1.734f, -15.933f},
      {2.0f, -21.083f}}},
    {"Perseus", 7,
     {{3.08f, 53.5f}, {3.406f, 49.85f}, {3.715f, 47.783f}, {3.964f, 40.0f},
      {-1.0f, 0.0f}, {3.406f, 49.85f}, {3.136f, 40.95f}}},
    {"Taurus2", 3,
     {{3.791f, 24.117f}, {4.078f, 22.083f}, {4.382f, 17.533f}}},
    {"Lepus", 11,
     {{5.091f, -22.367f}, {5.471f, -20.75f}, {5.741f, -22.45f}, {5.855f, -20.867f},
      {5.546f, -17.833f}, {5.216f, -16.2f}, {-1.0f, 0.0f}, {5.471f, -20.75f},
      {5.546f, -17.833f}, {5.782f, -14.833f}, {5.94f, -14.167f}}},
    {"Auriga", 7,
     {{5.278f, 46.0f}, {5.992f, 44.95f}, {5.995f, 37.2f}, {5.438f, 28.6f},
      {4.95f, 33.15f}, {5.041f, 41.083f}, {5.278f, 46.0f}}},
    {"Taurus1", 14,
     {{5.628f, 21.15f}, {4.599f, 16.5f}, {4.476f, 15.95f}, {4.33f, 15.617f},
      {4.052f, 6.0f}, {3.614f, -0.4f}, {-1.0f, 0.0f}, {5.438f, 28.6f},
      {4.704f, 22.967f}, {4.477f, 19.183f}, {4.382f, 17.533f}, {4.33f, 15.617f},
      {4.011f, 12.483f}, {3.804f, 11.133f}}},
    {"Orion", 7,
     {{5.796f, -9.667f}, {5.679f, -1.95f}, {5.919f, 7.4f}, {5.419f, 6.35f},
      {5.534f, -0.3f}, {5.242f, -8.2f}, {5.796f, -9.667f}}},
    {"Canis Major", 9,
     {{7.062f, -15.633f}, {6.753f, -16.717f}, {6.378f, -17.95f}, {6.753f, -16.717f},
      {7.051f, -23.833f}, {7.14f, -26.4f}, {7.401f, -29.3f}, {6.977f, -28.967f},
      {7.14f, -26.4f}}},
    {"Canis Minor", 2,
     {{7.655f, 5.233f}, {7.452f, 8.283f}}},
    {"Gemini", 10,
     {{7.755f, 28.017f}, {7.335f, 21.983f}, {7.069f, 20.567f}, {6.629f, 16.4f},
      {-1.0f, 0.0f}, {7.577f, 31.883f}, {6.732f, 25.133f}, {6.383f, 22.517f},
      {6.248f, 22.5f}, {6.069f, 23.267f}}},
    {"Cancer", 6,
     {{8.975f, 11.867f}, {8.745f, 18.15f}, {8.275f, 9.2f}, {8.745f, 18.15f},
      {8.721f, 21.467f}, {8.778f, 28.767f}}},
    {"Leo", 11,
     {{11.238f, 15.433f}, {11.235f, 20.517f}, {11.818f, 14.567f}, {11.238f, 15.433f},
      {-1.0f, 0.0f}, {10.139f, 11.967f}, {10.122f, 16.767f}, {10.333f, 19.85f},
      {10.278f, 23.417f}, {9.978f, 26.017f}, {9.764f, 23.767f}}},
    {"Corvus", 5,
     {{12.169f, -22.617f}, {12.264f, -17.533f}, {12.498f, -16.517f}, {12.573f, -23.4f},
      {12.169f, -22.617f}}},
    {"Crux", 5,
     {{12.796f, -59.7f}, {12.252f, -58.75f}, {-1.0f, 0.0f}, {12.443f, -63.1f},
      {12.519f, -57.117f}}},
    {"Triangulum Austr", 4,
     {{15.315f, -68.683f}, {15.919f, -63.433f}, {16.811f, -69.033f}, {15.315f, -68.683f}}},
    {"Virgo", 14,
     {{13.036f, 10.967f}, {12.927f, 3.383f}, {13.578f, -0.6f}, {14.027f, 1.55f},
      {14.771f, 1.9f}, {14.717f, -5.65f}, {14.267f, -6.0f}, {13.42f, -11.15f},
      {12.694f, -1.45f}, {12.927f, 3.383f}, {12.694f, -1.45f}, {12.332f, -0.667f},
      {11.845f, 1.767f}, {11.764f, 6.517f}}},
    {"Ursa Major", 7,
     {{13.792f, 49.317f}, {13.42f, 55.0f}, {12.901f, 55.95f}, {12.257f, 57.033f},
      {11.897f, 53.7f}, {11.031f, 56.383f}, {11.062f, 61.75f}}},
    {"Bootes", 7,
     {{14.261f, 19.183f}, {14.75f, 27.083f}, {15.258f, 33.317f}, {15.033f, 40.383f},
      {14.535f, 38.317f}, {14.531f, 30.383f}, {14.261f, 19.183f}}},
    {"Libra", 5,
     {{15.068f, -25.283f}, {14.845f, -16.0f}, {15.283f, -9.383f}, {15.592f, -14.783f},
      {15.068f, -25.283f}}},
    {"Scorpius", 14,
     {{16.091f, -19.8f}, {16.006f, -22.617f}, {15.981f, -26.117f}, {16.006f, -22.617f},
      {16.353f, -25.583f}, {16.49f, -26.433f}, {16.598f, -28.217f}, {16.836f, -34.3f},
      {16.872f, -38.017f}, {16.9f, -42.367f}, {17.202f, -43.233f}, {17.622f, -43.0f},
      {17.609f, -38.633f}, {17.56f, -37.1f}}},
    {"Draco", 14,
     {{17.892f, 56.867f}, {17.536f, 55.183f}, {17.507f, 52.317f}, {17.943f, 51.483f},
      {17.892f, 56.867f}, {17.824f, 76.967f}, {17.699f, 72.15f}, {16.682f, 64.6f},
      {16.4f, 61.5f}, {16.032f, 58.567f}, {15.416f, 58.967f}, {14.073f, 64.367f},
      {12.558f, 69.783f}, {11.523f, 69.333f}}},
    {"Lyra", 6,
     {{18.616f, 38.783f}, {18.746f, 37.6f}, {18.834f, 33.367f}, {18.746f, 37.6f},
      {18.908f, 36.9f}, {18.982f, 32.683f}}},
    {"Sagittarius", 14,
     {{19.044f, -29.867f}, {18.403f, -34.383f}, {18.35f, -29.817f}, {18.466f, -25.433f},
      {18.761f, -27.0f}, {18.35f, -29.817f}, {18.097f, -30.433f}, {18.403f, -34.383f},
      {-1.0f, 0.0f}, {19.044f, -29.867f}, {18.761f, -27.0f}, {18.921f, -26.3f},
      {19.116f, -27.667f}, {19.044f, -29.867f}}},
    {"Cygnus", 8,
     {{20.691f, 45.267f}, {20.37f, 40.25f}, {19.984f, 35.083f}, {19.512f, 27.967f},
      {-1.0f, 0.0f}, {20.77f, 33.967f}, {20.37f, 40.25f}, {19.749f, 45.133f}}},
    {"Aquila", 10,
     {{20.188f, -0.817f}, {19.922f, 6.4f}, {19.846f, 8.867f}, {19.771f, 10.617f},
      {19.09f, 13.867f}, {19.771f, 10.617f}, {19.425f, 3.117f}, {19.922f, 6.4f},
      {19.425f, 3.117f}, {19.104f, -4.883f}}},
    {"Capricornus", 12,
     {{21.784f, -16.133f}, {21.668f, -16.667f}, {21.371f, -16.833f}, {21.099f, -17.233f},
      {20.294f, -12.5f}, {20.35f, -14.783f}, {20.768f, -25.267f}, {20.864f, -26.933f},
      {21.119f, -25.0f}, {21.444f, -22.417f}, {21.479f, -21.817f}, {21.784f, -16.133f}}},
    {"Aquarius", 4,
     {{22.589f, -0.117f}, {22.481f, -0.017f}, {22.361f, -1.383f}, {22.096f, -0.317f}}},
    {"Pisces1", 15,
     {{23.666f, 5.633f}, {23.466f, 6.383f}, {23.339f, 5.383f}, {23.286f, 3.283f},
      {23.449f, 1.25f}, {23.701f, 1.783f}, {23.773f, 3.483f}, {23.666f, 5.633f},
      {23.989f, 6.867f}, {0.811f, 7.583f}, {1.049f, 7.883f}, {1.503f, 6.15f},
      {1.691f, 5.483f}, {2.034f, 2.767f}, {1.757f, 9.15f}}},
    {"Canes Venatici", 3,
     {{13.229f, 40.15f}, {12.934f, 38.317f}, {12.562f, 41.35f}}},
    {"Piscis Austrinus", 7,
     {{22.678f, -27.05f}, {22.961f, -29.617f}, {22.933f, -32.533f}, {22.875f, -32.867f},
      {22.525f, -32.35f}, {22.169f, -32.55f}, {21.749f, -33.033f}}},
    {"Cephus", 6,
     {{23.132f, 75.383f}, {22.828f, 66.2f}, {22.251f, 57.05f}, {21.31f, 62.503f},
      {22.596f, 73.633f}, {23.132f, 75.383f}}},
    {"Andromeda", 11,
     {{2.065f, 42.333f}, {1.162f, 35.617f}, {0.656f, 30.867f}, {0.14f, 29.083f},
      {0.615f, 33.717f}, {0.946f, 38.5f}, {1.727f, 50.683f}, {-1.0f, 0.0f},
      {1.162f, 35.617f}, {0.946f, 38.5f}, {0.723f, 41.283f}}},
    {"Hercules1", 10,
     {{15.878f, 42.45f}, {16.146f, 44.933f}, {16.329f, 46.317f}, {16.568f, 42.45f},
      {16.715f, 38.933f}, {16.688f, 31.6f}, {16.504f, 21.483f}, {16.366f, 19.15f},
      {-1.0f, 0.0f}, {16.688f, 31.6f}}},
    {"Hercules2", 10,
     {{16.688f, 31.6f}, {17.005f, 30.917f}, {17.251f, 24.833f}, {17.244f, 14.383f},
      {-1.0f, 0.0f}, {17.005f, 30.917f}, {17.251f, 36.8f}, {16.715f, 38.933f},
      {17.251f, 36.8f}, {17.657f, 46.017f}}},
    {"Corona Borealis", 7,
     {{16.024f, 29.85f}, {15.96f, 26.883f}, {15.827f, 26.067f}, {15.712f, 26.3f},
      {15.578f, 26.717f}, {15.464f, 29.1f}, {15.549f, 31.36f}}},
    {"Serpens", 16,
     {{15.77f, 15.417f}, {15.941f, 15.65f}, {15.812f, 18.133f}, {15.692f, 19.683f},
      {15.77f, 15.417f}, {15.58f, 10.533f}, {15.738f, 6.417f}, {15.847f, 4.483f},
      {15.827f, -3.417f}, {16.239f, -3.683f}, {16.305f, -4.7f}, {16.619f, -10.567f},
      {17.173f, -15.717f}, {17.627f, -15.4f}, {17.69f, -12.867f}, {17.984f, -9.783f}}},
    {"Ophiuchus", 17,
     {{16.536f, -21.467f}, {16.451f, -18.467f}, {16.519f, -16.617f}, {16.619f, -10.567f},
      {16.305f, -4.7f}, {16.239f, -3.683f}, {16.515f, 1.983f}, {16.962f, 9.383f},
      {17.582f, 12.567f}, {17.724f, 4.567f}, {17.798f, 2.717f}, {17.444f, -5.083f},
      {17.347f, -12.85f}, {17.173f, -15.717f}, {17.35f, -21.1f}, {17.439f, -24.183f},
      {17.367f, -25.0f}}},
    {"Hydra", 15,
     {{10.827f, -16.183f}, {10.435f, -16.85f}, {10.176f, -12.367f}, {9.585f, -14.85f},
      {9.46f, -8.667f}, {9.533f, -1.183f}, {9.239f, 2.317f}, {9.1f, 5.1f},
      {8.923f, 5.95f}, {8.807f, 5.833f}, {8.78f, 6.417f}, {8.628f, 5.7f},
      {8.646f, 3.35f}, {8.721f, 3.383f}, {8.807f, 5.833f}}},
};

namespace {

// Drawing colour used when DrawConstellation is asked to show the figures.
constexpr int kFigureColour = 10;

// Linear search by exact name: the first match wins, and an unknown name gives null, which
// DrawConstellation treats as nothing to draw.
const ConstellationFigure* FindFigure(const char* name) {
    for (const ConstellationFigure& figure : ConstellationFigures)
        if (std::strcmp(figure.name, name) == 0) return &figure;
    return nullptr;
}

// The screen point of a sky position on the display, (-1, -1) when it is not
// on it; nothing is drawn.
void ProjectPoint(int kind, double ra, double dec, double longitude, double latitude,
                  double viewDirection, DayNumber day, double hours, double leftRa,
                  double rightRa, double topDec, double bottomDec, int enlarge,
                  EphemerisModel model, int& x, int& y) {
    x = y = -1;
    // The figures' points are 1980.0 places: the precise model brings them to
    // the date as it does the stars.
    Observer observer;
    // Only longitude and latitude are set; every other Observer member keeps its default for
    // MakeSkyInstant and the placement calls.
    observer.longitude = longitude;
    observer.latitude = latitude;
    // The classic model needs no instant, so MakeSkyInstant runs only for the precise model,
    // though then once for every point of every figure.
    const SkyInstant when = model == EphemerisModel::Classic
                                ? SkyInstant{}
                                : MakeSkyInstant(day, hours, observer, model);
    // Kind 2 is the map bounded by leftRa, rightRa, topDec and bottomDec; the other kinds go
    // through horizontal coordinates below.
    if (kind == 2) {
        // Overwrites ra and dec in place with the place of date, so the map uses the position the
        // stars get under the precise model.
        if (model != EphemerisModel::Classic) PlaceOfFixedObject(ra, dec, when, observer, ra, dec);
        PlotSkyMap(ra, dec, -1, 0, x, y, 0, leftRa, rightRa, topDec, bottomDec, enlarge);
        return;
    }
    double alt = 0.0, az = 0.0;
    // The classic transform runs when the model is classic, because the short-circuit then skips
    // the precise call. It also runs when the precise horizontal place cannot be had, and in that
    // fallback the 1980.0 place is used unchanged.
    if (model == EphemerisModel::Classic ||
        !HorizontalOfFixedObject(ra, dec, when, observer, alt, az))
        EquatorialToHorizontal(ra, dec, observer, day, hours, alt, az);
    // Kind 0 is the horizon view facing viewDirection; any other kind reaching here gets the
    // zenith view, which takes no direction.
    if (kind == 0) PlotHorizon(alt, az, viewDirection, -1, 0, x, y, 0, enlarge);
    else PlotZenith(alt, az, -1, 0, x, y, 0, enlarge);
}

// A stroke in the current colour that leaves the colours of its end points.
void Stroke(int x1, int y1, int x2, int y2) {
    // Both end colours are read before the line overwrites them; putting them back keeps whatever
    // was plotted at a vertex, such as a star, in its own colour.
    const int c1 = platform::GetPixel(x1, y1);
    const int c2 = platform::GetPixel(x2, y2);
    platform::Line(x1, y1, x2, y2);
    platform::PutPixel(x1, y1, c1);
    platform::PutPixel(x2, y2, c2);
}

}  // namespace

// Returns the English meaning of a Latin name, or null when the name is not in the table; a figure
// name such as Taurus1 finds nothing.
const char* ConstellationMeaning(const char* latinName) {
    for (const ConstellationName& entry : ConstellationNames)
        if (std::strcmp(entry.latin, latinName) == 0) return entry.meaning;
    return nullptr;
}

// Projects each point of the named figure and joins consecutive shown points with Stroke.
// Longitude and latitude are the observer's, and day and hours the instant. The window bounds
// matter only for kind 2, and viewDirection only for kind 0.
void DrawConstellation(int kind, const char* figureName, int colourFlag, double longitude,
                       double latitude, double viewDirection, DayNumber day, double hours,
                       double leftRa, double rightRa, double topDec, double bottomDec,
                       int enlarge, EphemerisModel model) {
    const ConstellationFigure* figure = FindFigure(figureName);
    // An unknown figure or a kind outside 0..2 draws nothing and sets no colour.
    if (figure == nullptr || kind < 0 || kind > 2) return;
    // A colourFlag of 1 draws in kFigureColour; any other value draws in colour 0.
    platform::SetColour(colourFlag == 1 ? kFigureColour : 0);
    // (-1, -1) means no point has been projected yet, so the first real point starts the line
    // without a stroke.
    int prevX = -1, prevY = -1;
    bool penUp = false;
    // Also bounded by kMaxFigurePoints, so a count above the array size never reads past points.
    for (int i = 0; i < figure->count && i < kMaxFigurePoints; ++i) {
        const double ra = figure->points[i][0];
        const double dec = figure->points[i][1];
        // A negative right ascension is the pen-up sentinel; its declination is ignored and
        // nothing is projected for it.
        if (ra < 0.0) {
            penUp = true;
            continue;
        }
        int x = -1, y = -1;
        ProjectPoint(kind, ra, dec, longitude, latitude, viewDirection, day, hours, leftRa,
                     rightRa, topDec, bottomDec, enlarge, model, x, y);
        // A coordinate of 0 counts as off the display just as -1 does, so a segment is drawn only
        // when all four end coordinates are strictly positive.
        const bool bothShown = prevX != -1 && prevY != -1 && x > 0 && y > 0 && prevX > 0 &&
                               prevY > 0;
        // Only on the map, two points half the screen width or more apart are not joined, as
        // points on either side of 0 h can be. With a maxX of 639, the integer limit is 319
        // pixels.
        const bool noWrap = kind != 2 || std::abs(x - prevX) < screenInfo.maxX / 2;
        if (!penUp && bothShown && noWrap) Stroke(prevX, prevY, x, y);
        // The previous point is kept even when nothing was drawn, so an off-screen point drops
        // both segments touching it, while a sentinel drops only the one after it.
        prevX = x;
        prevY = y;
        // The pen lowers again after one real point, so several sentinels in a row act as one.
        penUp = false;
    }
}

// Draws every figure in table order with the same settings. Each figure is looked up again by its
// own name, which costs a linear search per figure and finds an earlier entry instead if one
// shares the name.
void DrawAllConstellations(int kind, int colourFlag, double longitude, double latitude,
                           double viewDirection, DayNumber day, double hours, double leftRa,
                           double rightRa, double topDec, double bottomDec, int enlarge,
                           EphemerisModel model) {
    for (const ConstellationFigure& figure : ConstellationFigures) {
        DrawConstellation(kind, figure.name, colourFlag, longitude, latitude, viewDirection, day,
                          hours, leftRa, rightRa, topDec, bottomDec, enlarge, model);
    }
}
