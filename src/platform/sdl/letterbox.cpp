/*
 * Fits the 4:3 picture into the window and maps window positions back onto the emulated screen.
 * LetterboxPicture gives the centred rectangle. SharpStage and MapToScreen both take that
 * rectangle, so it is computed first and then passed to them.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// Floor division for possibly negative numerators (positive divisor).
long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

}  // namespace

PictureRect LetterboxPicture(int outWidth, int outHeight, int srcWidth, int srcHeight) {
    PictureRect rect;
    if (outWidth <= 0 || outHeight <= 0 || srcWidth <= 0 || srcHeight <= 0) return rect;
    // Largest 4:3 rectangle: width limited by the area's width and by 4/3 of its height.
    const long long width = std::min<long long>(outWidth, static_cast<long long>(outHeight) * 4 / 3);
    // Adding 2 rounds 3/4 of the width to the nearest pixel. For a 1920x1080 window the width is
    // min(1920, 1440) = 1440 and the height is min(1080, 1080) = 1080, at x 240, y 0.
    const long long height = std::min<long long>(outHeight, (width * 3 + 2) / 4);
    rect.width = static_cast<int>(width);
    rect.height = static_cast<int>(height);
    rect.x = (outWidth - rect.width) / 2;
    rect.y = (outHeight - rect.height) / 2;
    return rect;
}

void SharpStage(const PictureRect& rect, int srcWidth, int srcHeight, int& stageWidth, int& stageHeight) {
    // For example, a 1440x1080 rectangle and a 640x400 source give factors 2 and 2, so the stage
    // is 1280x800.
    stageWidth = srcWidth * std::max(1, srcWidth > 0 ? rect.width / srcWidth : 1);
    stageHeight = srcHeight * std::max(1, srcHeight > 0 ? rect.height / srcHeight : 1);
}

void MapToScreen(const PictureRect& rect, int outX, int outY,
                 int screenWidth, int screenHeight, int& screenX, int& screenY) {
    if (rect.width <= 0 || rect.height <= 0) {
        screenX = screenY = 0;
        return;
    }
    // Plain division would truncate a point one pixel left of the picture to 0; floor division
    // gives -1.
    screenX = static_cast<int>(FloorDiv(static_cast<long long>(outX - rect.x) * screenWidth, rect.width));
    screenY = static_cast<int>(FloorDiv(static_cast<long long>(outY - rect.y) * screenHeight, rect.height));
}

}  // namespace platform::sdl
