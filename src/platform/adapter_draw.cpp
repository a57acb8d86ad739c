// The graphics adapter: pixels, lines, rectangles, circles and flood fill.
#include <algorithm>
#include <cstdlib>

#include "platform/adapter.h"
#include "platform/adapter_state.h"
#include "platform/system.h"

namespace platform {

namespace adapter_detail {

// Rejects a line whose bounding box misses the clip area. Otherwise it walks only the major-axis
// steps that land inside the clip range, computing the minor offset of the first such step
// directly. A line from far off the screen therefore costs no more than its visible part. Example:
// for (0,0) to (10,4), major is 10 and minor is 4, so step 5 sits at minor offset floor((2·5·4 +
// 10) / 20) = 2, giving the pixel (5,2).
void LineAbsolute(long long x1, long long y1, long long x2, long long y2, std::uint8_t colour) {
    const Rect& r = state.clipRect;
    if (std::max(x1, x2) < r.left || std::min(x1, x2) > r.right || std::max(y1, y2) < r.top ||
        std::min(y1, y2) > r.bottom) {
        return;
    }
    // Step along the major axis; after i steps the minor axis has moved
    // floor((2 i minor + major) / (2 major)), the Bresenham choice. Only the
    // steps whose major coordinate is inside the clip area are walked.
    const long long dx = std::llabs(x2 - x1), dy = std::llabs(y2 - y1);
    // Ties go to x, so a 45-degree line steps along x.
    const bool xMajor = dx >= dy;
    const long long major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const long long a0 = xMajor ? x1 : y1, b0 = xMajor ? y1 : x1;
    const int sa = (xMajor ? x2 >= x1 : y2 >= y1) ? 1 : -1;
    const int sb = (xMajor ? y2 >= y1 : x2 >= x1) ? 1 : -1;
    // The clip range along the major axis, against which the step indices are limited.
    const long long lo = xMajor ? r.left : r.top, hi = xMajor ? r.right : r.bottom;
    // Since minor never exceeds major, major 0 means both ends are the same point: one pixel.
    if (major == 0) {
        PlotAbsolute(x1, y1, colour);
        return;
    }
    // first and last are the step indices whose major coordinate falls within [lo, hi]. Example:
    // a0 = -5 stepping up with lo = 0 gives first = 5. When stepping downward, the distances are
    // measured from hi and lo instead.
    long long first = sa > 0 ? std::max(0LL, lo - a0) : std::max(0LL, a0 - hi);
    long long last = sa > 0 ? std::min(major, hi - a0) : std::min(major, a0 - lo);
    if (first > last) return;
    const long long twoMajor = 2 * major;
    // The 2·first·minor product is formed in 128 bits because coordinates offset by the viewport
    // can make both factors large enough to overflow 64 bits.
    const __int128 num = static_cast<__int128>(2) * first * minor + major;
    // q is the minor offset at step first; rem carries the remainder so the loop can update q
    // without dividing again.
    long long q = static_cast<long long>(num / twoMajor);
    long long rem = static_cast<long long>(num % twoMajor);
    for (long long i = first; i <= last; ++i) {
        // The minor coordinate is not clipped here; PlotAbsolute drops those pixels.
        long long a = a0 + sa * i, b = b0 + sb * q;
        if (xMajor) {
            PlotAbsolute(a, b, colour);
        } else {
            PlotAbsolute(b, a, colour);
        }
        // Adding 2·minor per step and carrying once rem reaches 2·major keeps q equal to the floor
        // formula above.
        rem += 2 * minor;
        if (rem >= twoMajor) {
            rem -= twoMajor;
            ++q;
        }
    }
}

namespace {

// The four mirror images of a point of the first quadrant, each once.
void PlotFour(long long cx, long long cy, long long x, long long y, std::uint8_t colour) {
    PlotAbsolute(cx + x, cy + y, colour);
    if (x != 0) PlotAbsolute(cx - x, cy + y, colour);
    if (y != 0) PlotAbsolute(cx + x, cy - y, colour);
    if (x != 0 && y != 0) PlotAbsolute(cx - x, cy - y, colour);
}

// Midpoint ellipse with the decision values scaled by 4 to stay integral.
void EllipseAbsolute(long long cx, long long cy, long long rx, long long ry, std::uint8_t colour) {
    if (ry == 0) {
        LineAbsolute(cx - rx, cy, cx + rx, cy, colour);
        return;
    }
    // 128-bit decision values: the products of squared radii outgrow 64 bits.
    using Wide = __int128;
    const Wide rx2 = Wide{rx} * rx, ry2 = Wide{ry} * ry;
    long long x = 0, y = ry;
    // dx and dy are 2·ry²·x and 2·rx²·y. The first region runs while the curve's slope is
    // shallower than 1 (dx < dy) and advances x every step.
    Wide dx = 0, dy = 2 * rx2 * y;
    // The decision value at the midpoint (1, ry − 1/2), multiplied by 4 to remove the quarter.
    Wide d = 4 * ry2 - 4 * rx2 * ry + rx2;
    while (dx < dy) {
        PlotFour(cx, cy, x, y, colour);
        ++x;
        dx += 2 * ry2;
        // Negative means the midpoint lies inside the ellipse, so y stays.
        if (d < 0) {
            d += 4 * (dx + ry2);
        } else {
            --y;
            dy -= 2 * rx2;
            d += 4 * (dx - dy + ry2);
        }
    }
    // The decision value is restarted for the second region at the midpoint (x + 1/2, y − 1),
    // again times 4.
    d = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
    // The second region steps y down to 0 each iteration; x advances only when the midpoint is
    // inside or on the ellipse (d <= 0).
    while (y >= 0) {
        PlotFour(cx, cy, x, y, colour);
        --y;
        dy -= 2 * rx2;
        if (d > 0) {
            d += 4 * (rx2 - dy);
        } else {
            ++x;
            dx += 2 * ry2;
            d += 4 * (dx - dy + rx2);
        }
    }
}

}  // namespace

}  // namespace adapter_detail

using adapter_detail::Rect;
using adapter_detail::state;

namespace {
constexpr int kMaxRadius = 65535;
}

// The colour is masked here. Example: colour 18 in a mode whose largest colour is 15 plots 2.
void PutPixel(int x, int y, int colour) {
    CheckBreak();
    adapter_detail::PlotAbsolute(static_cast<long long>(x) + state.viewport.left,
                                 static_cast<long long>(y) + state.viewport.top,
                                 static_cast<std::uint8_t>(colour & state.maxColour));
    // The generation is bumped even when the pixel was clipped away.
    adapter_detail::Touch();
}

int GetPixel(int x, int y) {
    CheckBreak();
    long long ax = static_cast<long long>(x) + state.viewport.left;
    long long ay = static_cast<long long>(y) + state.viewport.top;
    const Rect& r = state.clipRect;
    // Screen pixels outside a clipping viewport read as 0 as well.
    if (ax < r.left || ax > r.right || ay < r.top || ay > r.bottom) return 0;
    return state.frame[static_cast<std::size_t>(ay) * state.width + static_cast<std::size_t>(ax)];
}

bool PixelHoldsXorPlot(int x, int y, int colour, bool monoUnder) {
    CheckBreak();
    const long long ax = static_cast<long long>(x) + state.viewport.left;
    const long long ay = static_cast<long long>(y) + state.viewport.top;
    const Rect& r = state.clipRect;
    // True only when the exclusive-or would give 0 and the pixel already holds the masked colour.
    // Example with monoUnder: colour 15 over a pixel of 15 gives true. Over a pixel of 7 the
    // result is also 0, but 7 is not 15, so a second call would show 15 rather than 7, and the
    // answer is false.
    if (ax < r.left || ax > r.right || ay < r.top || ay > r.bottom) return true;
    const int shown = state.frame[static_cast<std::size_t>(ay) * state.width + static_cast<std::size_t>(ax)];
    // With monoUnder, any lit pixel counts as 15, matching XorPixel.
    const int under = monoUnder && shown != 0 ? 15 : shown;
    return ((colour ^ under) & state.maxColour) == 0 && (colour & state.maxColour) == shown;
}

void XorPixel(int x, int y, int colour, bool monoUnder) {
    CheckBreak();
    const long long ax = static_cast<long long>(x) + state.viewport.left;
    const long long ay = static_cast<long long>(y) + state.viewport.top;
    const Rect& r = state.clipRect;
    if (ax >= r.left && ax <= r.right && ay >= r.top && ay <= r.bottom) {
        std::uint8_t& pixel =
            state.frame[static_cast<std::size_t>(ay) * state.width + static_cast<std::size_t>(ax)];
        int under = pixel;
        if (monoUnder && under != 0) under = 15;
        pixel = static_cast<std::uint8_t>((colour ^ under) & state.maxColour);
    }
    // The generation is bumped even when the pixel lies outside the clip area.
    adapter_detail::Touch();
}

void Line(int x1, int y1, int x2, int y2) {
    CheckBreak();
    const long long ox = state.viewport.left, oy = state.viewport.top;
    // The ends may come in either order; LineAbsolute works out the step directions itself.
    adapter_detail::LineAbsolute(x1 + ox, y1 + oy, x2 + ox, y2 + oy,
                                 static_cast<std::uint8_t>(state.colour));
    adapter_detail::Touch();
}

void Rectangle(int left, int top, int right, int bottom) {
    CheckBreak();
    const long long ox = state.viewport.left, oy = state.viewport.top;
    const long long l = left + ox, t = top + oy, r = right + ox, b = bottom + oy;
    const auto c = static_cast<std::uint8_t>(state.colour);
    // The corners are not sorted; each corner is plotted by two of the four lines.
    adapter_detail::LineAbsolute(l, t, r, t, c);
    adapter_detail::LineAbsolute(r, t, r, b, c);
    adapter_detail::LineAbsolute(r, b, l, b, c);
    adapter_detail::LineAbsolute(l, b, l, t, c);
    adapter_detail::Touch();
}

// Corners may come in any order; they are sorted, moved by the viewport and cut to the clip area.
// An empty fill pattern erases with colour 0.
void Bar(int left, int top, int right, int bottom) {
    CheckBreak();
    const Rect& clip = state.clipRect;
    long long l = std::min(left, right) + static_cast<long long>(state.viewport.left);
    long long r = std::max(left, right) + static_cast<long long>(state.viewport.left);
    long long t = std::min(top, bottom) + static_cast<long long>(state.viewport.top);
    long long b = std::max(top, bottom) + static_cast<long long>(state.viewport.top);
    l = std::max<long long>(l, clip.left);
    r = std::min<long long>(r, clip.right);
    t = std::max<long long>(t, clip.top);
    b = std::min<long long>(b, clip.bottom);
    const std::uint8_t colour =
        state.fillPattern == kEmptyFill ? 0 : static_cast<std::uint8_t>(state.fillColour);
    // The l <= r test skips every row when the clipped rectangle has no width. t > b skips it when
    // it has no height.
    for (long long y = t; y <= b && l <= r; ++y) {
        std::uint8_t* row = state.frame.data() + static_cast<std::size_t>(y) * state.width;
        std::fill(row + l, row + r + 1, colour);
    }
    adapter_detail::Touch();
}

void Circle(int x, int y, int radius) {
    CheckBreak();
    // The classic interface took 16-bit radii; larger ones would overflow
    // the ellipse's decision values and are refused.
    if (radius < 0 || radius > kMaxRadius) return;
    int xAspect = 0, yAspect = 0;
    GetAspectRatio(xAspect, yAspect);
    const long long rx = radius;
    // ry = rx · xAspect / yAspect, rounded half up. Example: a 640 x 200 mode gives yAspect 24000
    // by the header's formula, so radius 48 yields (480000 + 12000) / 24000 = 20.
    const long long ry = (rx * xAspect + yAspect / 2) / yAspect;
    adapter_detail::EllipseAbsolute(static_cast<long long>(x) + state.viewport.left,
                                    static_cast<long long>(y) + state.viewport.top, rx, ry,
                                    static_cast<std::uint8_t>(state.colour));
    adapter_detail::Touch();
}

void FillRegion(int x, int y, int borderColour) {
    CheckBreak();
    const Rect& r = state.clipRect;
    const long long ax = static_cast<long long>(x) + state.viewport.left;
    const long long ay = static_cast<long long>(y) + state.viewport.top;
    // A seed outside the clip area fills nothing.
    if (ax < r.left || ax > r.right || ay < r.top || ay > r.bottom) return;
    const std::uint8_t border = static_cast<std::uint8_t>(borderColour & state.maxColour);
    const std::uint8_t fill =
        state.fillPattern == kEmptyFill ? 0 : static_cast<std::uint8_t>(state.fillColour);
    const int screenWidth = state.width;
    std::uint8_t* frame = state.frame.data();
    auto pixel = [&](int px, int py) -> std::uint8_t& {
        return frame[static_cast<std::size_t>(py) * screenWidth + px];
    };
    // A seed that is itself border-coloured fills nothing.
    if (pixel(static_cast<int>(ax), static_cast<int>(ay)) == border) return;

    // Scan-line fill over the 4-connected region; the seen marks let the
    // fill colour equal the region's colour without looping.
    const int w = r.right - r.left + 1, h = r.bottom - r.top + 1;
    // The marks cover only the clip area and are indexed relative to its corner; the buffer is
    // reused between calls.
    std::vector<std::uint8_t>& seen = state.fillSeen;
    seen.assign(static_cast<std::size_t>(w) * h, 0);
    auto seenAt = [&](int px, int py) -> std::uint8_t& {
        return seen[static_cast<std::size_t>(py - r.top) * w + (px - r.left)];
    };
    auto open = [&](int px, int py) { return !seenAt(px, py) && pixel(px, py) != border; };
    std::vector<std::int32_t>& stack = state.fillStack;
    stack.clear();
    stack.push_back(static_cast<std::int32_t>(ax));
    stack.push_back(static_cast<std::int32_t>(ay));
    while (!stack.empty()) {
        const int py = stack.back();
        stack.pop_back();
        const int px = stack.back();
        stack.pop_back();
        // The same seed can be pushed more than once; entries already filled or on the border are
        // skipped here.
        if (!open(px, py)) continue;
        // The seed is widened into the longest open run on its row, bounded by the clip edges.
        int left = px, right = px;
        while (left > r.left && open(left - 1, py)) --left;
        while (right < r.right && open(right + 1, py)) ++right;
        for (int i = left; i <= right; ++i) {
            pixel(i, py) = fill;
            seenAt(i, py) = 1;
        }
        // Each open stretch beneath or above the filled run gets one seed, at its left end. Only
        // pixels directly above or below the run are examined, which keeps the fill 4-connected.
        for (int ny : {py - 1, py + 1}) {
            if (ny < r.top || ny > r.bottom) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                bool o = open(i, ny);
                if (o && !inRun) {
                    stack.push_back(i);
                    stack.push_back(ny);
                }
                inRun = o;
            }
        }
    }
    adapter_detail::Touch();
}

}  // namespace platform
