// Folding of the 16 standard colours onto two- and four-colour modes.
#include "devices/devices.h"
#include "platform/adapter.h"

ColourClass ColourClassOf(int driver, int mode) {
    // Only the high-resolution mode of each of these three drivers is two-colour. Their other
    // modes are four-colour, and every other driver is full colour.
    if ((driver == platform::kCga && mode == platform::kCgaHi) ||
        (driver == platform::kHercMono && mode == platform::kHercMonoHi) ||
        (driver == platform::kEgaMono && mode == platform::kEgaMonoMode))
        return ColourClass::TwoColour;
    if (driver == platform::kCga || driver == platform::kHercMono || driver == platform::kEgaMono)
        return ColourClass::FourColour;
    return ColourClass::FullColour;
}

int FoldColour(ColourClass colourClass, int colour) {
    // Colour 0, the background, is never changed. In two-colour modes any other colour becomes 15.
    // In four-colour modes, 4 gives 2, 5 gives 3 and 6 gives 1, while 7, 8 and 15 give 15.
    if (colour == 0 || colourClass == ColourClass::FullColour) return colour;
    if (colourClass == ColourClass::TwoColour) return 15;
    if (colour == 7 || colour == 8 || colour == 15) return 15;
    return colour % 3 + 1;
}

int FoldTextColour(ColourClass colourClass, int colour) {
    // Here 7 folds to 7 % 3 + 1 = 2 instead of 15.
    if (colour != 0 && colourClass == ColourClass::FourColour) return colour % 3 + 1;
    return FoldColour(colourClass, colour);
}
