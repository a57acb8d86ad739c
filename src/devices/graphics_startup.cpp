// Graphics start-up: choice of driver and mode, and the screen facts.
#include <algorithm>
#include <cstring>

#include "devices/devices.h"
#include "devices/colour_state.h"
#include "platform/adapter.h"
#include "platform/console.h"

ScreenInfo screenInfo;

namespace {

struct DriverMode {
    int driver;
    int mode;
};

// The driver and mode each forced option asks for.
DriverMode ForcedDriverMode(ForcedMode forced) {
    switch (forced) {
    case ForcedMode::Vga: return {platform::kVga, platform::kVgaHi};
    case ForcedMode::Ega: return {platform::kEga, platform::kEgaHi};
    case ForcedMode::EgaMono: return {platform::kEgaMono, platform::kEgaMonoMode};
    case ForcedMode::Cga: return {platform::kCga, platform::kCgaC1};
    case ForcedMode::CgaMono: return {platform::kCga, platform::kCgaHi};
    case ForcedMode::Hercules: return {platform::kHercMono, platform::kHercMonoHi};
    case ForcedMode::Ibm8514Low: return {platform::kIbm8514, platform::kIbm8514Lo};
    case ForcedMode::Ibm8514High: return {platform::kIbm8514, platform::kIbm8514Hi};
    case ForcedMode::None: break;
    }
    return {platform::kDetect, 0};
}

// Detected adapters other than these run in CGA 320x200, four colours.
DriverMode DetectedDriverMode() {
    int driver = platform::kDetect;
    int mode = 0;
    platform::DetectAdapter(driver, mode);
    switch (driver) {
    case platform::kVga:
    case platform::kEga:
    case platform::kCga:
    case platform::kHercMono:
    case platform::kEgaMono:
        return {driver, mode};
    default:
        return {platform::kCga, platform::kCgaC1};
    }
}

}  // namespace

int RegisterGraphicsDrivers() {
    // The drivers and the stroked font are compiled into the platform's
    // adapter, and the console always writes straight into its cells:
    // nothing can be missing here.
    return 0;
}

int StartGraphics(ForcedMode forced) {
    DriverMode choice = forced != ForcedMode::None ? ForcedDriverMode(forced) : DetectedDriverMode();
    if (platform::OpenGraphics(choice.driver, choice.mode) < 0) return -1;

    int xAspect = 0, yAspect = 0;
    platform::GetAspectRatio(xAspect, yAspect);
    screenInfo.driver = static_cast<std::int16_t>(platform::CurrentDriver());
    screenInfo.mode = static_cast<std::int16_t>(platform::CurrentMode());
    screenInfo.maxX = static_cast<std::int16_t>(platform::MaxX());
    screenInfo.maxY = static_cast<std::int16_t>(platform::MaxY());
    screenInfo.xAspect = static_cast<std::int16_t>(xAspect);
    screenInfo.yAspect = static_cast<std::int16_t>(yAspect);
    screenInfo.aspectRatio = xAspect != 0 ? static_cast<double>(yAspect) / xAspect : 1.0;
    screenInfo.colourCount =
        static_cast<std::int16_t>(std::max(platform::PaletteSize(), platform::MaxColour() + 1));
    const char* name = platform::ModeName();
    std::strncpy(screenInfo.modeName, name ? name : "", sizeof screenInfo.modeName - 1);
    screenInfo.modeName[sizeof screenInfo.modeName - 1] = '\0';

    devices_detail::SetModeColours(screenInfo.driver, screenInfo.mode);
    return 0;
}

void CloseGraphics() { platform::EndGraphics(); }
