// The graphics adapter of the emulated PC: a palette framebuffer of one byte per
// pixel with the classic raster operations the displays are written against.
//
// Coordinates are pixels from the top-left corner of the screen, y downward.
// Drawing operations take coordinates relative to the current viewport and
// clip to it when its clip flag is set (and always to the screen). Colours are
// masked to the mode's largest colour (colour & MaxColour()), as the hardware
// would. Every entry point of the program's side checks the interrupt key
// first (CheckBreak); the read access for backends at the end does not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Driver numbers of the classic interface.
enum AdapterDriver : int {
    kDetect = 0, kCga = 1, kMcga = 2, kEga = 3, kEga64 = 4, kEgaMono = 5,
    kIbm8514 = 6, kHercMono = 7, kAtt400 = 8, kVga = 9, kPc3270 = 10
};
// Mode numbers used with those drivers.
enum AdapterMode : int {
    kCgaC1 = 1, kCgaHi = 4, kEgaHi = 1, kEgaMonoMode = 0, kVgaHi = 2,
    kHercMonoHi = 0, kIbm8514Lo = 0, kIbm8514Hi = 1
};

// Result codes of OpenGraphics.
constexpr int kGraphicsOk = 0;
constexpr int kGraphicsNotDetected = -2;
constexpr int kGraphicsInvalidMode = -10;

// Fill patterns (only solid and empty are drawn distinctly; others fill solid).
constexpr int kEmptyFill = 0;
constexpr int kSolidFill = 1;

// Text fonts and justification.
constexpr int kBitmapFont = 0;   // built-in 8x8 code page 437 font, normal size
constexpr int kTriplexFont = 1;  // stroked font, scaled by the user char size
constexpr int kHorizDir = 0;
constexpr int kVertDir = 1;      // text runs upward, rotated 90 degrees left
constexpr int kLeftText = 0, kCentreText = 1, kRightText = 2;   // horizontal
constexpr int kBottomText = 0, kTopText = 2;                    // vertical (1 = centre)

// How PutImage combines an image with the screen.
enum class PutOp { Copy, Xor, Or, And, Not };

// A graphics text drawn with OutTextXY and still shown: its box (absolute
// screen pixels, corners inclusive), its colour and its bytes.
struct ShownText {
    int left = 0, top = 0, right = 0, bottom = 0;
    int colour = 0;
    std::string text;
};

// A saved rectangle of pixels (GetImage / PutImage).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height, row by row
    // Shown texts that lay wholly inside the rectangle, boxes relative to its
    // top-left corner: copying the image back shows them again.
    std::vector<ShownText> texts;
};

// Detection: reports VGA with its recommended mode VGAHI on this machine.
void DetectAdapter(int& driver, int& mode);

// Starts a graphics mode: clears the framebuffer, resets viewport (full
// screen, clipping on), colour (largest colour), fill (solid, largest
// colour), text style (bitmap font, horizontal, scale 1, left/top) and shows
// the framebuffer. Returns kGraphicsOk or a negative code for an unknown
// driver/mode pair (nothing changes then).
int OpenGraphics(int driver, int mode);
// Back to 80x25 colour text mode with a cleared text screen (as the hardware
// mode switch did); does nothing harmful when graphics are not open.
void EndGraphics();
bool GraphicsOpen();  // no break check: also read by the devices and backends

// Facts of the current (or last opened) mode.
int MaxX();
int MaxY();
// Aspect factors: yAspect/xAspect is the height of a pixel over its width,
// 0.75 * width/height for the 4:3 picture. xAspect is 10000.
void GetAspectRatio(int& xAspect, int& yAspect);
int MaxColour();
int PaletteSize();
const char* ModeName();  // at most 19 characters, e.g. "640 x 480 VGA"
int CurrentDriver();
int CurrentMode();

// Drawing state.
void SetColour(int colour);
int GetColour();
void SetFillPattern(int pattern, int colour);
// Absolute corners, inclusive; a rectangle not on the screen is ignored.
void SetViewport(int left, int top, int right, int bottom, bool clip);
void GetViewport(int& left, int& top, int& right, int& bottom, bool& clip);
// Fills the viewport with colour 0 (the shown texts wholly inside it go).
void ClearViewport();
void ClearDevice();    // clears the whole screen, resets the viewport to full screen

// Pixels and shapes (viewport-relative, clipped).
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);  // 0 outside the clip area
// PutPixel(x, y, colour ^ under) with under the pixel there (GetPixel), read
// as 15 when lit and monoUnder: the exclusive-or plot in one call.
void XorPixel(int x, int y, int colour, bool monoUnder);
// Whether XorPixel(x, y, colour, monoUnder) would blank the pixel and a second
// such call would then bring back what it shows now; true outside the clip
// area, where neither call changes anything.
bool PixelHoldsXorPlot(int x, int y, int colour, bool monoUnder);
void Line(int x1, int y1, int x2, int y2);   // current colour, end points included
void Rectangle(int left, int top, int right, int bottom);
void Bar(int left, int top, int right, int bottom);  // filled with the fill colour, no outline
// Circle of the given radius along x; the y radius is corrected for the pixel
// aspect (radius * xAspect / yAspect, rounded), so it looks round on the 4:3
// picture. Radii above 65535 draw nothing.
void Circle(int x, int y, int radius);
// Fills the region containing (x, y) with the fill colour, up to pixels of the
// border colour (only that colour stops the fill) and the viewport edges.
void FillRegion(int x, int y, int borderColour);

// Images (viewport-relative corners, inclusive). ImageSize is the bytes of a
// classic image buffer: a 4-byte size header and one byte per pixel.
// GetImage reads whatever is on the screen (off-screen parts read as 0);
// PutImage clips like drawing. A copy (PutOp::Copy) replaces the shown texts
// wholly inside the area it writes by the image's own texts.
std::size_t ImageSize(int left, int top, int right, int bottom);
void GetImage(int left, int top, int right, int bottom, Image& out);
void PutImage(int left, int top, const Image& image, PutOp op);

// Text. A text fills a box of TextWidth x TextHeight pixels (its length runs
// up the screen for vertical text); the justification puts the box's left
// edge, centre or right edge at x and its top, centre or bottom at y, a right
// or bottom edge being the pixel at x or y.
// Bitmap font: 8x8 per character, times charSize when charSize >= 1; the
// user size does not scale it. Triplex font: capitals 21 pixels (22 rows)
// tall at the normal size, in a box 31 pixels high whose 25th row is the
// baseline (brackets and descenders reach a unit beyond it), each glyph its
// own width; scaled by the user size (charSize 0) or by charSize (>= 1).
// Codes without a triplex glyph (below 32, above 127) draw nothing and take
// no room.
void SetTextStyle(int font, int direction, int charSize);  // charSize 0 = user size
void SetUserCharSize(int multX, int divX, int multY, int divY);  // factors <= 0 ignored
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, const char* text);  // code page 437 bytes
int TextWidth(const char* text);
int TextHeight(const char* text);

// Standard output while a graphics mode is up, as the PC's BIOS wrote it:
// the 8x8 bitmap font in cells of 8x8 pixels, whole screen (the viewport
// ignored), white on black. "\n" starts the next row at column 1, "\r" goes
// to column 1, "\b" one column back, "\t" to the next 8-column stop; a full
// row wraps, and a row past the bottom scrolls the picture up one row.
// column and row are 1-based cells, given and advanced.
void GraphicsTeletype(const char* text, int& column, int& row);

// Read access for backends and captures (no break check).
int ScreenWidth();   // pixels of the current mode (MaxX() + 1)
int ScreenHeight();
const std::uint8_t* Framebuffer();  // ScreenWidth() * ScreenHeight() colour indices
// RGB of colour index i in the current mode (2-colour modes: black and white;
// CGA palette 1: black, light cyan, light magenta, white).
void PaletteRgb(int index, std::uint8_t& r, std::uint8_t& g, std::uint8_t& b);
// Graphics texts still shown (see velara-script's wait): texts drawn with
// OutTextXY whose box was not cleared or overwritten by a copied image, and
// that were not redrawn in colour 0 at the same place since. The pointers stay valid until the next
// graphics call that draws text or clears.
std::vector<const char*> ShownTexts();
// The same list with where each text lies and the colour it was drawn in,
// oldest first.
const std::vector<ShownText>& ShownTextEntries();
// Increases whenever the framebuffer changes (for presentation).
std::uint64_t FramebufferGeneration();

}  // namespace platform
