// The graphics adapter: saving and restoring rectangles of pixels.
#include <algorithm>
#include <climits>

#include "platform/adapter.h"
#include "platform/adapter_state.h"
#include "platform/system.h"

namespace platform {

using adapter_detail::Rect;
using adapter_detail::state;

namespace {

// Bytes of the size header that precedes the pixels in a classic image buffer.
constexpr std::size_t kImageHeaderBytes = 4;

// Sorts the corners so that left <= right and top <= bottom.
void Normalise(int& left, int& top, int& right, int& bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

}  // namespace

// The differences are taken in long long so that extreme corners cannot overflow int. Example:
// corners (0,0) and (9,4) give 4 + 10·5 = 54 bytes.
std::size_t ImageSize(int left, int top, int right, int bottom) {
    CheckBreak();
    Normalise(left, top, right, bottom);
    const auto w = static_cast<std::size_t>(static_cast<long long>(right) - left + 1);
    const auto h = static_cast<std::size_t>(static_cast<long long>(bottom) - top + 1);
    return kImageHeaderBytes + w * h;
}

void GetImage(int left, int top, int right, int bottom, Image& out) {
    CheckBreak();
    Normalise(left, top, right, bottom);
    // l and t are the absolute top-left corner after the corners are sorted.
    const long long l = static_cast<long long>(left) + state.viewport.left;
    const long long t = static_cast<long long>(top) + state.viewport.top;
    const long long w = static_cast<long long>(right) - left + 1;
    const long long h = static_cast<long long>(bottom) - top + 1;
    // Images are for screen areas; a rectangle larger than the screen is cut
    // down to its size (parts off the screen read as colour 0).
    out.width = static_cast<int>(std::min<long long>(w, state.width));
    out.height = static_cast<int>(std::min<long long>(h, state.height));
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        const long long sy = t + y;
        // Rows and columns off the screen are skipped and keep the 0 assigned above.
        if (sy < 0 || sy >= state.height) continue;
        for (int x = 0; x < out.width; ++x) {
            const long long sx = l + x;
            if (sx < 0 || sx >= state.width) continue;
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                state.frame[static_cast<std::size_t>(sy) * state.width + static_cast<std::size_t>(sx)];
        }
    }
    out.texts.clear();
    // The captured area is clamped into int range to fit a Rect. Only texts whose boxes lie wholly
    // inside it are kept, stored relative to its corner.
    const Rect area{static_cast<int>(std::clamp<long long>(l, INT_MIN, INT_MAX)),
                    static_cast<int>(std::clamp<long long>(t, INT_MIN, INT_MAX)),
                    static_cast<int>(std::clamp<long long>(l + out.width - 1, INT_MIN, INT_MAX)),
                    static_cast<int>(std::clamp<long long>(t + out.height - 1, INT_MIN, INT_MAX))};
    for (const ShownText& e : state.shown) {
        if (!adapter_detail::Within(Rect{e.left, e.top, e.right, e.bottom}, area)) continue;
        out.texts.push_back(ShownText{e.left - area.left, e.top - area.top, e.right - area.left,
                                      e.bottom - area.top, e.colour, e.text});
    }
}

void PutImage(int left, int top, const Image& image, PutOp op) {
    CheckBreak();
    // An empty image, or one with fewer pixels than width · height, draws nothing.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * image.height) {
        return;
    }
    const Rect& clip = state.clipRect;
    const long long l = static_cast<long long>(left) + state.viewport.left;
    const long long t = static_cast<long long>(top) + state.viewport.top;
    // x0..x1 and y0..y1 are the part of the placed image that falls inside the clip area.
    const long long x0 = std::max<long long>(l, clip.left);
    const long long x1 = std::min<long long>(l + image.width - 1, clip.right);
    const long long y0 = std::max<long long>(t, clip.top);
    const long long y1 = std::min<long long>(t + image.height - 1, clip.bottom);
    if (x0 > x1 || y0 > y1) return;
    const auto mask = static_cast<std::uint8_t>(state.maxColour);
    for (long long y = y0; y <= y1; ++y) {
        const std::uint8_t* src =
            image.pixels.data() + static_cast<std::size_t>(y - t) * image.width + (x0 - l);
        std::uint8_t* dst = state.frame.data() + static_cast<std::size_t>(y) * state.width + x0;
        const long long n = x1 - x0 + 1;
        for (long long i = 0; i < n; ++i) {
            const std::uint8_t s = src[i];
            switch (op) {
                case PutOp::Copy: dst[i] = s & mask; break;
                case PutOp::Xor: dst[i] = (dst[i] ^ s) & mask; break;
                case PutOp::Or: dst[i] = (dst[i] | s) & mask; break;
                case PutOp::And: dst[i] = (dst[i] & s) & mask; break;
                // Example: a source pixel of 3 in a mode whose largest colour is 15 writes ~3 & 15
                // = 12.
                case PutOp::Not: dst[i] = static_cast<std::uint8_t>(~s) & mask; break;
            }
        }
    }
    // The other operations leave the list of shown texts unchanged.
    if (op == PutOp::Copy) {
        // The written area shows the image now, its texts included.
        const Rect written{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                           static_cast<int>(y1)};
        // Texts wholly inside the written, clipped area are dropped first. Then only those image
        // texts that land wholly inside that area are listed again, so a text partly clipped away
        // stays unlisted.
        adapter_detail::ForgetTextsWithin(written);
        for (const ShownText& e : image.texts) {
            const long long el = l + e.left, et = t + e.top, er = l + e.right, eb = t + e.bottom;
            if (el < x0 || er > x1 || et < y0 || eb > y1) continue;
            adapter_detail::RecordShownText(Rect{static_cast<int>(el), static_cast<int>(et),
                                                 static_cast<int>(er), static_cast<int>(eb)},
                                            e.text, e.colour);
        }
    }
    adapter_detail::Touch();
}

}  // namespace platform
