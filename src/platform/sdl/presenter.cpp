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
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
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
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    textureWidth_ = textureHeight_ = 0;
}

void Presenter::Present(const std::uint32_t* xrgb, int width, int height) {
    if (renderer_ == nullptr || width <= 0 || height <= 0) return;
    if (texture_ == nullptr || width != textureWidth_ || height != textureHeight_) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        // Nearest-neighbour sampling keeps the pixels crisp at any size.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height);
        if (texture_ == nullptr) return;
        textureWidth_ = width;
        textureHeight_ = height;
    }
    sourceWidth_ = width;
    sourceHeight_ = height;
    SDL_UpdateTexture(texture_, nullptr, xrgb, width * 4);
    int outWidth = 0, outHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outWidth, &outHeight);
    PictureRect rect = LetterboxPicture(outWidth, outHeight, width, height);
    SDL_Rect target{rect.x, rect.y, rect.width, rect.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void Presenter::ToggleFullscreen() {
    if (window_ == nullptr) return;
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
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

}  // namespace platform::sdl
