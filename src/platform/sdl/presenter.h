// The window and what is shown in it: the picture of the emulated screen,
// scaled sharply onto the largest 4:3 rectangle of the window, black around.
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

    // Shows width x height pixels (0x00RRGGBB), uploading the rows given as
    // changed since the last call (all of them when the size changed or
    // nothing was uploaded yet).
    void Present(const std::uint32_t* xrgb, int width, int height, int firstChanged, int changedRows);
    // The renderer lost what its textures held (SDL's render reset events):
    // the next Present uploads and enlarges the whole picture.
    void ContentsLost() { contentsLost_ = true; }
    void ToggleFullscreen();
    // Takes the window off the screen at once (the program is ending).
    void Hide();
    // The display's refresh rate (60 when the display does not say).
    int RefreshHz() const;
    // Maps a mouse position in window coordinates onto a screen of the given
    // size, through the rectangle the picture was last shown in.
    void WindowToScreen(int windowX, int windowY, int screenWidth, int screenHeight,
                        int& screenX, int& screenY) const;
    // The window position over the middle of a screen pixel (the inverse).
    void ScreenToWindow(int screenX, int screenY, int screenWidth, int screenHeight,
                        int& windowX, int& windowY) const;
    // The window, null while closed.
    SDL_Window* Window() const { return window_; }
    // Moves the host's pointer to a window position.
    void WarpPointer(int windowX, int windowY);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* Stage(int width, int height);

    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    SDL_Texture* stage_ = nullptr;  // the picture enlarged by whole factors
    int stageWidth_ = 0, stageHeight_ = 0;
    bool stageFresh_ = false;  // made anew: holds nothing of the picture yet
    bool contentsLost_ = false;
    bool fullscreen_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
    int sourceWidth_ = 640, sourceHeight_ = 480;
};

}  // namespace platform::sdl
