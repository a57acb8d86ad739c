#include "platform/sdl/presenter.h"

#include <algorithm>

namespace platform::sdl {

Presenter::~Presenter() { Close(); }

bool Presenter::Open(const char* title, std::string& error) {
    int scale = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(1, std::min(usable.w * 9 / 10 / 640, usable.h * 9 / 10 / 480));
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               640 * scale, 480 * scale,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    // The software renderer straight onto the window serves a small palette
    // picture best: a GL one costs tens of megabytes (and, on a software GL,
    // more CPU a frame). The environment entry SDL_RENDER_DRIVER (opengl,
    // opengles2...) wins over this choice.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Presentation is paced by the backend's own timer, not by vsync, so that
    // pacing can be switched off.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
}

void Presenter::Close() {
    if (stage_ != nullptr) SDL_DestroyTexture(stage_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    stage_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
    stageWidth_ = stageHeight_ = 0;
}

void Presenter::Hide() {
    if (window_ != nullptr) SDL_HideWindow(window_);
}

// The stage texture of a size, made afresh when the size changes; null when
// the renderer cannot draw into textures (the picture is then scaled in one
// nearest-neighbour step).
SDL_Texture* Presenter::Stage(int width, int height) {
    if (stage_ != nullptr && width == stageWidth_ && height == stageHeight_) return stage_;
    if (stage_ != nullptr) SDL_DestroyTexture(stage_);
    stage_ = nullptr;
    stageWidth_ = stageHeight_ = 0;
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    stage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (stage_ == nullptr) return nullptr;
    SDL_SetTextureScaleMode(stage_, SDL_ScaleModeLinear);
    stageWidth_ = width;
    stageHeight_ = height;
    stageFresh_ = true;
    return stage_;
}

void Presenter::Present(const std::uint32_t* xrgb, int width, int height, int firstChanged,
                        int changedRows) {
    if (renderer_ == nullptr || width <= 0 || height <= 0) return;
    const bool newTexture = texture_ == nullptr || width != textureWidth_ || height != textureHeight_;
    if (newTexture) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height);
        if (texture_ == nullptr) return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        textureWidth_ = width;
        textureHeight_ = height;
    }
    if (newTexture || contentsLost_) {
        stageFresh_ = true;
        contentsLost_ = false;
        firstChanged = 0;
        changedRows = height;
    }
    sourceWidth_ = width;
    sourceHeight_ = height;
    // Only the rows that changed go up; the texture keeps the others.
    firstChanged = std::clamp(firstChanged, 0, height);
    changedRows = std::clamp(changedRows, 0, height - firstChanged);
    if (changedRows > 0) {
        const SDL_Rect band{0, firstChanged, width, changedRows};
        SDL_UpdateTexture(texture_, &band, xrgb + static_cast<std::size_t>(firstChanged) * width,
                          width * 4);
    }
    int outWidth = 0, outHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    PictureRect rect = LetterboxPicture(outWidth, outHeight, width, height);
    SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
    int stageWidth = 0, stageHeight = 0;
    SharpStage(rect, width, height, stageWidth, stageHeight);
    SDL_Texture* stage = nullptr;
    if (stageWidth != rect.width || stageHeight != rect.height) stage = Stage(stageWidth, stageHeight);
    if (stage != nullptr && SDL_SetRenderTarget(renderer_, stage) == 0) {
        // The stage is the picture enlarged by whole factors: a changed band
        // of rows covers a band of whole stage rows, and the rest stays.
        if (stageFresh_) {
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        } else if (changedRows > 0) {
            const int factor = stageHeight / height;
            const SDL_Rect from{0, firstChanged, width, changedRows};
            const SDL_Rect to{0, firstChanged * factor, stageWidth, changedRows * factor};
            SDL_RenderCopy(renderer_, texture_, &from, &to);
        }
        stageFresh_ = false;
        SDL_SetRenderTarget(renderer_, nullptr);
    } else {
        stage = nullptr;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, stage != nullptr ? stage : texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

// Full screen covers the display the window is on. A window manager does
// that for the full-screen request; without one nobody would, so the window
// is first made borderless and laid over the display's bounds by hand. The
// windowed place and size are put back afterwards.
void Presenter::ToggleFullscreen() {
    if (window_ == nullptr) return;
    if (!fullscreen_) {
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_Rect bounds;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0) {
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, bounds.x, bounds.y);
            SDL_SetWindowSize(window_, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        SDL_RaiseWindow(window_);
        fullscreen_ = true;
    } else {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        if (windowedWidth_ > 0 && windowedHeight_ > 0) {
            SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
            SDL_SetWindowPosition(window_, windowedX_, windowedY_);
        }
        fullscreen_ = false;
    }
}

int Presenter::RefreshHz() const {
    SDL_DisplayMode mode;
    int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Presenter::WindowToScreen(int windowX, int windowY, int screenWidth, int screenHeight,
                               int& screenX, int& screenY) const {
    int windowWidth = 1, windowHeight = 1, outWidth = 1, outHeight = 1;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    if (windowWidth <= 0 || windowHeight <= 0) {
        screenX = screenY = 0;
        return;
    }
    // Window coordinates to output pixels (they differ on high-density displays).
    int outX = static_cast<int>(static_cast<long long>(windowX) * outWidth / windowWidth);
    int outY = static_cast<int>(static_cast<long long>(windowY) * outHeight / windowHeight);
    PictureRect rect = LetterboxPicture(outWidth, outHeight, sourceWidth_, sourceHeight_);
    MapToScreen(rect, outX, outY, screenWidth, screenHeight, screenX, screenY);
}

void Presenter::ScreenToWindow(int screenX, int screenY, int screenWidth, int screenHeight,
                               int& windowX, int& windowY) const {
    int windowWidth = 1, windowHeight = 1, outWidth = 1, outHeight = 1;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    windowX = windowY = 0;
    if (outWidth <= 0 || outHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return;
    const PictureRect rect = LetterboxPicture(outWidth, outHeight, sourceWidth_, sourceHeight_);
    const long long outX = rect.x + (2LL * screenX + 1) * rect.width / (2LL * screenWidth);
    const long long outY = rect.y + (2LL * screenY + 1) * rect.height / (2LL * screenHeight);
    windowX = static_cast<int>(outX * windowWidth / outWidth);
    windowY = static_cast<int>(outY * windowHeight / outHeight);
}

void Presenter::WarpPointer(int windowX, int windowY) {
    if (window_ != nullptr) SDL_WarpMouseInWindow(window_, windowX, windowY);
}

}  // namespace platform::sdl
