// The window and what is shown in it: the picture of the emulated screen,
// scaled onto a 4:3 rectangle with nearest-neighbour sampling, black around.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/sdl/letterbox.h"

namespace platform::sdl {

class Presenter {
public:
    Presenter() = default;
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Creates the window (sized to a whole multiple of 640x480 that fits the
    // desktop) and its renderer. SDL video must be initialised.
    bool Open(const char* title, std::string& error);
    void Close();

    // Uploads width x height pixels (0x00RRGGBB) and shows them.
    void Present(const std::uint32_t* xrgb, int width, int height);
    void ToggleFullscreen();
    // The display's refresh rate (60 when the display does not say).
    int RefreshHz() const;
    // Maps a mouse position in window coordinates onto a screen of the given
    // size, through the rectangle the picture was last shown in.
    void WindowToScreen(int windowX, int windowY, int screenWidth, int screenHeight,
                        int& screenX, int& screenY) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    int sourceWidth_ = 640, sourceHeight_ = 480;
};

}  // namespace platform::sdl
