// The graphics adapter: modes, start and end of graphics, screen facts,
// palette, drawing state, viewport and clearing.
#include "platform/adapter.h"

#include <algorithm>
#include <iterator>

#include "platform/adapter_state.h"
#include "platform/backend.h"
#include "platform/console.h"
#include "platform/system.h"

namespace platform {

namespace adapter_detail {

namespace {

// Every mode is shown on a 4:3 picture.
constexpr ModeInfo kModes[] = {
    {kVga, kVgaHi, 640, 480, 15, 16, "640 x 480 VGA"},
    {kEga, kEgaHi, 640, 350, 15, 16, "640 x 350 EGA"},
    {kEgaMono, kEgaMonoMode, 640, 350, 1, 2, "640 x 350 EGA MONO"},
    {kCga, kCgaC1, 320, 200, 3, 4, "320 x 200 CGA C1"},
    {kCga, kCgaHi, 640, 200, 1, 2, "640 x 200 CGA"},
    {kHercMono, kHercMonoHi, 720, 348, 1, 2, "720 x 348 HERCULES"},
    {kIbm8514, kIbm8514Lo, 640, 480, 255, 256, "640 x 480 8514"},
    {kIbm8514, kIbm8514Hi, 1024, 768, 255, 256, "1024 x 768 8514"},
};

// The 16 standard PC colours.
constexpr std::uint32_t kStandardRgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// CGA palette 1: black, light cyan, light magenta, white.
constexpr std::uint32_t kCgaPalette1Rgb[4] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

Rect ScreenRect() { return Rect{0, 0, state.width - 1, state.height - 1}; }

void UpdateClipRect() {
    Rect screen = ScreenRect();
    if (!state.clip) {
        state.clipRect = screen;
        return;
    }
    state.clipRect.left = std::max(state.viewport.left, screen.left);
    state.clipRect.top = std::max(state.viewport.top, screen.top);
    state.clipRect.right = std::min(state.viewport.right, screen.right);
    state.clipRect.bottom = std::min(state.viewport.bottom, screen.bottom);
}

void ResetViewport() {
    state.viewport = ScreenRect();
    state.clip = true;
    UpdateClipRect();
}

// Sets up the mode's framebuffer and default drawing state.
void Start(const ModeInfo& mode) {
    state.mode = &mode;
    state.width = mode.width;
    state.height = mode.height;
    state.maxColour = mode.maxColour;
    state.frame.assign(static_cast<std::size_t>(mode.width) * mode.height, 0);
    state.colour = mode.maxColour;
    state.fillPattern = kSolidFill;
    state.fillColour = mode.maxColour;
    state.text = TextState{};
    state.shown.clear();
    ResetViewport();
    Touch();
}

bool DriverKnown(int driver) {
    return std::any_of(std::begin(kModes), std::end(kModes),
                       [driver](const ModeInfo& m) { return m.driver == driver; });
}

}  // namespace

AdapterState state;

const ModeInfo* FindMode(int driver, int mode) {
    for (const ModeInfo& m : kModes) {
        if (m.driver == driver && m.mode == mode) return &m;
    }
    return nullptr;
}

// Before the first OpenGraphics the adapter reports the mode detection would
// choose, with a blank framebuffer, so readers always see a valid picture.
struct InitialMode {
    InitialMode() { Start(kModes[0]); }
};
const InitialMode initialMode;

void PaletteEntry(int index, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    std::uint32_t rgb = 0;
    index &= state.maxColour;
    if (state.maxColour == 1) {
        rgb = index ? 0xFFFFFF : 0x000000;
    } else if (state.maxColour == 3) {
        rgb = kCgaPalette1Rgb[index];
    } else if (index < 16) {
        rgb = kStandardRgb[index];
    } else if (index < 232) {
        // 256-colour modes: a 6x6x6 colour cube after the standard colours...
        int n = index - 16;
        static constexpr std::uint8_t kLevels[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
        rgb = (std::uint32_t{kLevels[n / 36]} << 16) | (std::uint32_t{kLevels[(n / 6) % 6]} << 8) |
              kLevels[n % 6];
    } else {
        // ... and a ramp of greys at the end.
        std::uint32_t level = 8 + 10 * static_cast<std::uint32_t>(index - 232);
        rgb = (level << 16) | (level << 8) | level;
    }
    r = static_cast<std::uint8_t>(rgb >> 16);
    g = static_cast<std::uint8_t>(rgb >> 8);
    b = static_cast<std::uint8_t>(rgb);
}

}  // namespace adapter_detail

using adapter_detail::Rect;
using adapter_detail::state;

void DetectAdapter(int& driver, int& mode) {
    CheckBreak();
    driver = kVga;
    mode = kVgaHi;
}

int OpenGraphics(int driver, int mode) {
    CheckBreak();
    if (driver == kDetect) DetectAdapter(driver, mode);
    const adapter_detail::ModeInfo* info = adapter_detail::FindMode(driver, mode);
    if (info == nullptr) {
        return adapter_detail::DriverKnown(driver) ? kGraphicsInvalidMode : kGraphicsNotDetected;
    }
    adapter_detail::Start(*info);
    state.open = true;
    if (Backend* backend = CurrentBackend()) backend->ModeChanged();
    return kGraphicsOk;
}

void EndGraphics() {
    CheckBreak();
    if (!state.open) return;
    // Marked closed first: SetTextMode closes graphics only when they are open.
    state.open = false;
    state.shown.clear();
    adapter_detail::Touch();
    SetTextMode();
    if (Backend* backend = CurrentBackend()) backend->ModeChanged();
}

// A plain query without the break check: the console, the mouse driver and
// the backends ask it from inside their own work.
bool GraphicsOpen() { return state.open; }

int MaxX() {
    CheckBreak();
    return state.width - 1;
}

int MaxY() {
    CheckBreak();
    return state.height - 1;
}

void GetAspectRatio(int& xAspect, int& yAspect) {
    CheckBreak();
    // Height over width of a pixel on the 4:3 picture: 0.75 * width / height.
    xAspect = 10000;
    yAspect = static_cast<int>((7500LL * state.width + state.height / 2) / state.height);
}

int MaxColour() {
    CheckBreak();
    return state.maxColour;
}

int PaletteSize() {
    CheckBreak();
    return state.mode->paletteSize;
}

const char* ModeName() {
    CheckBreak();
    return state.mode->name;
}

int CurrentDriver() {
    CheckBreak();
    return state.mode->driver;
}

int CurrentMode() {
    CheckBreak();
    return state.mode->mode;
}

void SetColour(int colour) {
    CheckBreak();
    state.colour = colour & state.maxColour;
}

int GetColour() {
    CheckBreak();
    return state.colour;
}

void SetFillPattern(int pattern, int colour) {
    CheckBreak();
    state.fillPattern = pattern;
    state.fillColour = colour & state.maxColour;
}

void SetViewport(int left, int top, int right, int bottom, bool clip) {
    CheckBreak();
    // A viewport that is not on the screen is refused, as the classic call did.
    if (left < 0 || top < 0 || right >= state.width || bottom >= state.height || left > right ||
        top > bottom) {
        return;
    }
    state.viewport = Rect{left, top, right, bottom};
    state.clip = clip;
    adapter_detail::UpdateClipRect();
}

void GetViewport(int& left, int& top, int& right, int& bottom, bool& clip) {
    CheckBreak();
    left = state.viewport.left;
    top = state.viewport.top;
    right = state.viewport.right;
    bottom = state.viewport.bottom;
    clip = state.clip;
}

void ClearViewport() {
    CheckBreak();
    const Rect& v = state.viewport;
    for (int y = v.top; y <= v.bottom; ++y) {
        std::uint8_t* row = state.frame.data() + static_cast<std::size_t>(y) * state.width;
        std::fill(row + v.left, row + v.right + 1, std::uint8_t{0});
    }
    adapter_detail::ForgetTextsWithin(v);
    adapter_detail::Touch();
}

void ClearDevice() {
    CheckBreak();
    std::fill(state.frame.begin(), state.frame.end(), std::uint8_t{0});
    state.shown.clear();
    adapter_detail::ResetViewport();
    adapter_detail::Touch();
}

int ScreenWidth() { return state.width; }
int ScreenHeight() { return state.height; }
const std::uint8_t* Framebuffer() { return state.frame.data(); }

void PaletteRgb(int index, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b) {
    adapter_detail::PaletteEntry(index, r, g, b);
}

std::uint64_t FramebufferGeneration() { return state.generation; }

}  // namespace platform
