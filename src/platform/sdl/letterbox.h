// Where the 4:3 picture sits in the window, and how window pixels map back
// onto the emulated screen.
#pragma once

namespace platform::sdl {

struct PictureRect {
    int x = 0, y = 0;          // top-left corner in output pixels
    int width = 0, height = 0; // size in output pixels (4:3)
};

// The largest 4:3 rectangle for a source picture of srcWidth x srcHeight in
// an output area of outWidth x outHeight, centred.
PictureRect LetterboxPicture(int outWidth, int outHeight, int srcWidth, int srcHeight);

// Sharp scaling onto the rectangle goes through a stage: the source enlarged
// by the largest whole factor per axis that fits the rectangle (at least 1),
// nearest-neighbour, so that every source pixel stays a block of equal
// pixels; the stage is then drawn on the rectangle with linear filtering,
// which only blends the seams of the last fraction.
void SharpStage(const PictureRect& rect, int srcWidth, int srcHeight, int& stageWidth, int& stageHeight);

// Maps an output pixel position to coordinates of a screen of
// screenWidth x screenHeight shown in the rectangle (floor division, so
// positions left of or above the picture give negative values).
void MapToScreen(const PictureRect& rect, int outX, int outY,
                 int screenWidth, int screenHeight, int& screenX, int& screenY);

}  // namespace platform::sdl
