/*
 * Reads a PSF1 bitmap font, maps code points to glyph indices, lays text out one glyph per
 * fixed-width cell, and draws every glyph into an RGBA atlas 16 glyphs wide. ParsePSF1 builds the
 * PSFFont that Glyph, Pixel, LayoutDebugText and GlyphAtlas read. DebugFont parses the embedded
 * font once, on first use, and ends the program if it fails to parse. LayoutDebugText's placements
 * carry glyph indices, which pick out cells in the atlas by the same index.
 */
#include "platform/debugfont.h"

#include <cstddef>

#include "base/bytes.h"
#include "base/log.h"
#include "base/utf8.h"

namespace halvenrook::platform {

namespace detail {
extern const unsigned char kTerminus16[];
extern const std::size_t kTerminus16Size;
}  // namespace detail

namespace {

constexpr uint8_t kMagic0 = 0x36;
constexpr uint8_t kMagic1 = 0x04;
constexpr uint8_t kMode512 = 0x01;
constexpr uint8_t kModeHasTab = 0x02;
constexpr uint8_t kModeSeq = 0x04;
constexpr uint16_t kSeparator = 0xFFFF;
constexpr uint16_t kStartSeq = 0xFFFE;

// Stands for a byte that is not part of valid UTF-8; no font has a glyph for it (unlike
// U+FFFD, which a font may well draw).
constexpr char32_t kInvalid = 0xFFFFFFFF;

}  // namespace

int PSFFont::Glyph(char32_t c) const noexcept {
  auto it = glyphOf.find(c);
  // Returns -1 when there is no glyph; kInvalid never has one.
  return it == glyphOf.end() ? -1 : it->second;
}

bool PSFFont::Pixel(int glyph, int x, int y) const noexcept {
  if (glyph < 0 || glyph >= glyphCount || x < 0 || x >= width || y < 0 || y >= height) {
    return false;
  }
  // Each glyph is height bytes, one per row, with the leftmost pixel in the high bit: a row of
  // 0x40 sets only x = 1. Out-of-range arguments read as unset.
  uint8_t row = bitmaps[static_cast<size_t>(glyph) * height + y];
  return (row & (0x80 >> x)) != 0;
}

base::Result<PSFFont> ParsePSF1(std::span<const uint8_t> data) {
  base::ByteReader r(data);
  const auto h = HV_TRYF(r.Bytes(4), "psf: read header");
  if (h[0] != kMagic0 || h[1] != kMagic1) {
    return base::Failf("psf: bad magic {:02x} {:02x}", h[0], h[1]);
  }
  PSFFont font;
  uint8_t mode = h[2];
  font.height = h[3];
  if (font.height == 0) return base::Fail(base::Error::New("psf: glyph height 0"));
  // The glyph bitmaps follow the 4-byte header directly, glyphCount times height bytes of them.
  font.glyphCount = (mode & kMode512) != 0 ? 512 : 256;
  size_t glyphBytes = static_cast<size_t>(font.glyphCount) * font.height;
  const auto bitmaps = HV_TRYF(r.Bytes(glyphBytes), "psf: read glyphs");
  font.bitmaps.assign(bitmaps.begin(), bitmaps.end());
  // Without a unicode table, glyph g stands for code point g.
  if ((mode & (kModeHasTab | kModeSeq)) == 0) {
    for (int g = 0; g < font.glyphCount; ++g) font.glyphOf.emplace(static_cast<char32_t>(g), g);
    return font;
  }
  // Each glyph's list of entries runs up to a separator. Entries after a start-of-sequence marker
  // are skipped until that separator. Because emplace is used, the first glyph to claim a code
  // point keeps it.
  for (int g = 0; g < font.glyphCount; ++g) {
    bool inSequence = false;
    while (true) {
      auto v = r.U16();
      if (!v) return base::Failf("psf: unicode table of glyph {}: {}", g, v.error());
      if (*v == kSeparator) break;
      if (*v == kStartSeq) {
        // Sequences (a base letter with combining marks) never reach the debug text, which
        // places one code point per cell.
        inSequence = true;
        continue;
      }
      if (!inSequence) font.glyphOf.emplace(static_cast<char32_t>(*v), g);
    }
  }
  return font;
}

const PSFFont& DebugFont() {
  static const PSFFont font = [] {
    auto parsed = ParsePSF1({detail::kTerminus16, detail::kTerminus16Size});
    if (!parsed) base::Fatalf("platform: parsing embedded debug font: {}", parsed.error());
    return std::move(*parsed);
  }();
  return font;
}

std::vector<GlyphPlacement> LayoutDebugText(const PSFFont& font, std::string_view text, int x,
                                            int y) {
  std::vector<GlyphPlacement> out;
  out.reserve(text.size());
  // A code point with no glyph is drawn as '?', or left empty if the font has no '?'. A cell whose
  // glyph is the blank one is skipped, since it draws nothing, but it still advances the pen.
  const int question = font.Glyph(U'?');
  const int blank = font.Glyph(U' ');
  int cx = x;
  int cy = y;
  size_t i = 0;
  while (i < text.size()) {
    const base::DecodedRune d = base::DecodeRune(text, i);
    i += d.size;
    const char32_t c = base::IsInvalidRune(d) ? kInvalid : d.rune;
    // '\n' goes back to x and down one glyph height, and '\r' is dropped, so "\r\n" breaks the
    // line only once.
    if (c == U'\n') {
      cx = x;
      cy += font.height;
      continue;
    }
    if (c == U'\r') continue;
    int g = font.Glyph(c);
    if (g < 0) g = question;
    if (g >= 0 && g != blank) out.push_back({g, cx, cy});
    cx += font.width;
  }
  return out;
}

Bitmap GlyphAtlas(const PSFFont& font) {
  Bitmap atlas;
  // The row count rounds up, so 256 glyphs give 16 rows and 512 give 32. Set pixels are opaque
  // white and all others are zero.
  int rows = (font.glyphCount + 15) / 16;
  atlas.width = 16 * font.width;
  atlas.height = rows * font.height;
  atlas.rgba.assign(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
  for (int g = 0; g < font.glyphCount; ++g) {
    int ox = (g % 16) * font.width;
    int oy = (g / 16) * font.height;
    for (int y = 0; y < font.height; ++y) {
      for (int x = 0; x < font.width; ++x) {
        if (!font.Pixel(g, x, y)) continue;
        size_t p = (static_cast<size_t>(oy + y) * atlas.width + (ox + x)) * 4;
        atlas.rgba[p] = atlas.rgba[p + 1] = atlas.rgba[p + 2] = atlas.rgba[p + 3] = 255;
      }
    }
  }
  return atlas;
}

}  // namespace halvenrook::platform
