// TrueType text: a font parsed from memory, faces of it at a pixel size (72 dots per inch,
// so points equal pixels, with full hinting), string measurement and drawing into an RGBA
// buffer. Metrics are in 26.6 fixed point (64 units per pixel). Built on FreeType, without
// SDL, so the menu's text can be made and tested anywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/error.h"
#include "platform/image.h"

namespace halvenrook::platform {

namespace detail {
struct FontData;
struct FaceData;
}  // namespace detail

// A face of a font at one pixel size. Movable, not copyable; it keeps its font alive.
class FontFace {
 public:
  FontFace(FontFace&&) noexcept;
  FontFace& operator=(FontFace&&) noexcept;
  ~FontFace();

  int PixelSize() const noexcept;
  // Distance from the baseline up to the top of the face's tallest glyphs, and down to the
  // bottom of its deepest ones (positive), in 26.6; whole pixels, as the hinting rounds them.
  int64_t Ascent() const noexcept;
  int64_t Descent() const noexcept;
  // The pen advance of the UTF-8 text in 26.6: hinted glyph advances (whole pixels) plus the
  // font's kerning between neighbours. Bytes that are not valid UTF-8 count as U+FFFD;
  // characters the font lacks take its missing-glyph shape.
  int64_t MeasureString(std::string_view text);
  // Draws the text into dst with the pen starting at x and the baseline at y (pixels),
  // blending `color` over what is there by each pixel's glyph coverage (straight alpha).
  // Pixels outside dst are skipped. The pen advances as MeasureString measures.
  void DrawString(Bitmap& dst, std::string_view text, int x, int y, Color color);

 private:
  friend class Font;
  explicit FontFace(std::unique_ptr<detail::FaceData> data) noexcept;
  std::unique_ptr<detail::FaceData> data_;
};

// A parsed TrueType or OpenType font. Copies share the parsed font.
class Font {
 public:
  // Parses the font; the bytes are copied. Errors begin with "font: ".
  static base::Result<Font> Parse(std::span<const uint8_t> data);
  // A face at `pixelSize` pixels per em (at least 1, else an error).
  base::Result<FontFace> NewFace(int pixelSize) const;

 private:
  explicit Font(std::shared_ptr<detail::FontData> data) noexcept : data_(std::move(data)) {}
  std::shared_ptr<detail::FontData> data_;
};

}  // namespace halvenrook::platform
