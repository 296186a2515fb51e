// The console font that DebugPrint writes with (Terminus 8 × 16, carried inside the
// program), its PSF1 decoder and the placement of debug text.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/error.h"
#include "platform/image.h"

namespace halvenrook::platform {

// A PSF1 bitmap font: glyphs of 8 × height pixels, one byte per row, leftmost pixel in the
// top bit.
struct PSFFont {
  int width = 8;
  int height = 0;
  int glyphCount = 0;
  std::vector<uint8_t> bitmaps;               // glyphCount × height bytes
  std::unordered_map<char32_t, int> glyphOf;  // code point → glyph index

  // The glyph for a code point, or -1 when the font has none.
  int Glyph(char32_t c) const noexcept;
  // Whether pixel (x, y) of the glyph is set.
  bool Pixel(int glyph, int x, int y) const noexcept;
};

// Decodes a PSF1 font ("psf: ..." errors for a bad magic number or truncated data). Without
// a Unicode table glyph i stands for code point i.
base::Result<PSFFont> ParsePSF1(std::span<const uint8_t> data);

// The embedded Terminus 8 × 16 font.
const PSFFont& DebugFont();

// One character cell of laid-out debug text.
struct GlyphPlacement {
  int glyph;
  int x;
  int y;
};

// Places UTF-8 text with the font: cells side by side from (x, y), "\n" starting a new line
// one glyph height lower at x. Characters without a glyph use "?" ("\r" is ignored);
// invalid UTF-8 bytes count as characters without a glyph. Blanks take a cell but give no
// placement.
std::vector<GlyphPlacement> LayoutDebugText(const PSFFont& font, std::string_view text, int x,
                                            int y);

// All glyphs in white on transparent, 16 glyphs per row: glyph g at
// ((g % 16) × width, (g / 16) × height).
Bitmap GlyphAtlas(const PSFFont& font);

}  // namespace halvenrook::platform
