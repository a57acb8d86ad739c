// Where the 4:3 picture sits in the window, and how window pixels map back
// onto the emulated screen.
#pragma once

namespace platform::sdl {

struct PictureRect {
    int x = 0, y = 0;          // top-left corner in output pixels
    int width = 0, height = 0; // size in output pixels (4:3)
};

// The 4:3 rectangle for a source picture of srcWidth x srcHeight in an output
// area of outWidth x outHeight, centred. When the area holds the source width
// k times over (k >= 1), the width is exactly k x srcWidth, so columns scale by
// a whole number and stay crisp; otherwise the largest 4:3 rectangle is used.
PictureRect LetterboxPicture(int outWidth, int outHeight, int srcWidth, int srcHeight);

// Maps an output pixel position to coordinates of a screen of
// screenWidth x screenHeight shown in the rectangle (floor division, so
// positions left of or above the picture give negative values).
void MapToScreen(const PictureRect& rect, int outX, int outY,
                 int screenWidth, int screenHeight, int& screenX, int& screenY);

}  // namespace platform::sdl
