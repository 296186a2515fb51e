// Images: drawable pictures made from RGBA pixels, and the drawing operations the game uses.
//
// An image keeps its pixels on the CPU until a frame first draws it; then it is uploaded to
// a texture of that frame's renderer, so images may be made anywhere, also before a frame
// runs. Drawing into an image (or the screen) needs a running frame (RunGame or Headless):
// without one, drawing calls do nothing.
//
// All RGBA buffers are 8 bits per channel, rows top to bottom, red, green, blue, alpha,
// straight (not premultiplied) alpha. Renderers keep translucent pixels premultiplied, so a
// translucent colour read back may differ from the one drawn by rounding. (A window without
// a GPU renderer falls back to SDL's software renderer, which blends straight colour:
// translucent drawing into a transparent offscreen image comes out darker there.)
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

// A colour as four 8-bit numbers, straight alpha.
struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  friend bool operator==(const Color&, const Color&) = default;
};

// A picture in memory: width × height RGBA pixels.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes

  // Pixel (x, y) as a colour; transparent black outside the bitmap.
  Color At(int x, int y) const noexcept;
};

// One line of a StrokeLines batch, from (x0, y0) to (x1, y1).
struct LineSegment {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Multiplies the source's premultiplied colour per component: {s, s, s, s} draws the
// source at opacity s, {r, g, b, 1} tints an opaque source. Components above 1 are not
// supported for red, green and blue beyond the alpha factor (they are clamped to it).
struct ColorScale {
  float r = 1, g = 1, b = 1, a = 1;
};

// Where and how DrawImage puts the source: source pixel (u, v) covers the destination area
// from (tx + u × scale, ty + v × scale) to (tx + (u + 1) × scale, ty + (v + 1) × scale).
// A destination pixel is drawn when its centre lies inside the scaled source; it takes the
// nearest source pixel (no smoothing) and is blended source-over.
//
// srcW and srcH, when above 0, draw only the top-left srcW × srcH pixels of the source, as if
// the source were that size.
struct DrawImageOptions {
  double scale = 1;
  double tx = 0;
  double ty = 0;
  ColorScale colorScale;
  int srcW = 0;
  int srcH = 0;
};

namespace detail {
struct ImageState;
}

// Where the pixels of a picture that is not held in memory come from: a renderer reads its
// rows when it needs them (see Image's constructor that takes one).
class RowSource {
 public:
  virtual ~RowSource() = default;
  // Writes row y (0 is the top) as RGBA, straight alpha, into `out` (width × 4 bytes).
  virtual base::Status ReadRow(int y, std::span<uint8_t> out) = 0;
};

// A drawable image. Movable, not copyable. A default-constructed image is empty (0 × 0).
class Image {
 public:
  Image();
  // A transparent image of the given size, usable as a draw target (negative sizes count
  // as 0).
  Image(int width, int height);
  // An image holding a copy of the bitmap's pixels. Missing bytes (a buffer shorter than
  // width × height × 4) are transparent.
  explicit Image(const Bitmap& bitmap);
  Image(int width, int height, std::span<const uint8_t> rgba);
  // The same, taking the buffer over as the image's own pixels instead of copying them: a
  // large picture is then held once.
  Image(int width, int height, std::vector<uint8_t>&& rgba);
  // An image whose pixels stay in `rows` until a renderer needs them. A window's renderer
  // reads them band by band straight into its texture, so a large picture (a menu backdrop)
  // is held once, in the texture, instead of twice. `opaque` says that every pixel has alpha
  // 255. A row that cannot be read is transparent; the first failure is logged.
  Image(int width, int height, std::shared_ptr<RowSource> rows, bool opaque);
  Image(Image&&) noexcept;
  Image& operator=(Image&&) noexcept;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image();

  int Width() const noexcept;
  int Height() const noexcept;

  // Draws `src` into this image (see DrawImageOptions). Drawing an image into itself does
  // nothing.
  void DrawImage(const Image& src, const DrawImageOptions& options);
  // Replaces every pixel with the colour (no blending).
  void Fill(Color color);
  // Fills the pixels whose centres lie in [x, x + w) × [y, y + h), blended source-over,
  // without anti-aliasing.
  void FillRect(float x, float y, float w, float h, Color color);
  // Strokes a line from (x0, y0) to (x1, y1), both ends included, without anti-aliasing,
  // blended source-over. A width of 1 or less gives a one-pixel line; a wider one is the
  // rectangle of that width around the segment.
  void StrokeLine(float x0, float y0, float x1, float y1, float width, Color color);
  // Strokes the segments in order, each exactly as StrokeLine with this width and colour
  // would: the same pixels as the separate calls, at a fraction of their cost when there
  // are many short lines.
  void StrokeLines(std::span<const LineSegment> segments, float width, Color color);
  // Writes the text in white with the built-in 8 × 16 console font; the first character's
  // cell has its top-left corner at (x, y). "\n" starts a new line 16 pixels lower at x.
  // The text is UTF-8; characters the font lacks show as "?".
  void DebugPrint(std::string_view text, int x, int y);
  // Replaces the image's pixels with `rgba` (width × height × 4 bytes, straight alpha; missing
  // bytes are transparent). A texture the image already has is updated in place, so that a
  // picture composed on the CPU for every frame does not cost a new texture each time.
  void WritePixels(std::span<const uint8_t> rgba);
  // The image's pixels as RGBA (straight alpha). On a frame's screen this is what was drawn
  // so far in the current frame.
  Bitmap ReadPixels() const;

  // The renderer-side state; for the frame implementations only.
  detail::ImageState* State() const noexcept { return state_.get(); }

 private:
  std::unique_ptr<detail::ImageState> state_;
};

// Whether the running frame's renderer draws a scaled picture much slower than a 1:1 copy
// (SDL's software renderer): there, pictures drawn at one scale again and again are worth
// scaling once into copies of their own. False without a running frame.
bool ScaledDrawsCostly() noexcept;

}  // namespace halvenrook::platform
