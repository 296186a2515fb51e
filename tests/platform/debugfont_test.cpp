/*
 * Builds PSF1 fonts in memory, parses them, and checks the parsed font, the embedded debug font,
 * text layout into glyph cells, and the glyph atlas. Each glyph is one byte per row, eight pixels
 * wide with the high bit leftmost. Layout and atlas tests reuse tinyFont so their positions can be
 * worked out by hand.
 */
#include "platform/debugfont.h"

#include <gtest/gtest.h>

#include "base/file.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

// A PSF1 font with 256 glyphs of 8 × 2 pixels and a Unicode table.
std::vector<uint8_t> tinyFont() {
  // The magic bytes, then mode 0x02 (a Unicode table follows, 256 glyphs) and 2 bytes per glyph,
  // which is also the height.
  std::vector<uint8_t> f = {0x36, 0x04, 0x02, 0x02};
  std::vector<uint8_t> glyphs(256 * 2, 0);
  glyphs[2] = 0x80;  // glyph 1: top-left pixel
  glyphs[3] = 0x01;  //          and bottom-right pixel
  glyphs[4] = 0xFF;  // glyph 2: full top row
  f.insert(f.end(), glyphs.begin(), glyphs.end());
  // Table entries are 16-bit little-endian.
  auto u16 = [&f](uint16_t v) {
    f.push_back(static_cast<uint8_t>(v));
    f.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Every glyph's entry list ends with 0xFFFF, so glyphs without code points still take two bytes.
  for (int g = 0; g < 256; ++g) {
    if (g == 1) {
      u16('A');
      u16(0x391);  // Greek capital alpha shares the glyph
      // After 0xFFFE the entries form sequences, so 'a' maps to glyph 1 only when followed by
      // U+0301.
      u16(0xFFFE);
      u16('a');  // only as part of a sequence
      u16(0x301);
    }
    if (g == 2) u16('-');
    u16(0xFFFF);
  }
  return f;
}

TEST(ParsePSF1, ReadsGlyphsAndUnicodeTable) {
  auto font = ParsePSF1(tinyFont());
  ASSERT_TRUE(font) << font.error().Message();
  EXPECT_EQ(font->glyphCount, 256);
  EXPECT_EQ(font->height, 2);
  EXPECT_EQ(font->width, 8);
  EXPECT_EQ(font->Glyph(U'A'), 1);
  EXPECT_EQ(font->Glyph(U'Α'), 1);
  EXPECT_EQ(font->Glyph(U'-'), 2);
  EXPECT_EQ(font->Glyph(U'a'), -1);
  EXPECT_TRUE(font->Pixel(1, 0, 0));
  EXPECT_TRUE(font->Pixel(1, 7, 1));
  EXPECT_FALSE(font->Pixel(1, 1, 0));
  // x = 8 is past the 8-pixel width and glyph 300 is past the count; both read as unset, not as an
  // error.
  EXPECT_FALSE(font->Pixel(1, 8, 0));
  EXPECT_FALSE(font->Pixel(300, 0, 0));
}

TEST(ParsePSF1, WithoutTableGlyphsAreCodePoints) {
  // Mode 0x01 means 512 glyphs and no table, so glyph numbers are code points; 512 glyphs of 1
  // byte each follow.
  std::vector<uint8_t> f = {0x36, 0x04, 0x01, 0x01};
  f.resize(4 + 512, 0);
  auto font = ParsePSF1(f);
  ASSERT_TRUE(font);
  EXPECT_EQ(font->glyphCount, 512);
  EXPECT_EQ(font->Glyph(U'A'), 65);
  EXPECT_EQ(font->Glyph(511), 511);
  EXPECT_EQ(font->Glyph(512), -1);
}

TEST(ParsePSF1, RefusesDamagedFonts) {
  std::vector<uint8_t> good = tinyFont();
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    const char* want;
  };
  std::vector<uint8_t> badMagic = good;
  badMagic[0] = 0x72;
  std::vector<uint8_t> zeroHeight = good;
  zeroHeight[3] = 0;
  // The table ends with glyph 255's lone 0xFFFF. Cutting 2 bytes removes exactly that entry (EOF
  // at glyph 255); cutting 3 also splits glyph 254's terminator (unexpected EOF).
  const Case cases[] = {
      {"empty", {}, "psf: read header: EOF"},
      {"short header", {0x36, 0x04}, "psf: read header: unexpected EOF"},
      {"bad magic", badMagic, "psf: bad magic 72 04"},
      {"zero height", zeroHeight, "psf: glyph height 0"},
      {"truncated glyphs", {good.begin(), good.begin() + 100}, "psf: read glyphs: unexpected EOF"},
      {"truncated table",
       {good.begin(), good.end() - 3},
       "psf: unicode table of glyph 254: unexpected EOF"},
      {"table ends early", {good.begin(), good.end() - 2}, "psf: unicode table of glyph 255: EOF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto font = ParsePSF1(c.data);
    ASSERT_FALSE(font);
    EXPECT_EQ(font.error().Message(), c.want);
  }
}

TEST(DebugFont, IsTheEmbeddedTerminusFont) {
  const PSFFont& font = DebugFont();
  EXPECT_EQ(font.glyphCount, 256);
  EXPECT_EQ(font.width, 8);
  EXPECT_EQ(font.height, 16);
  for (char32_t c : {U'A', U'z', U'0', U'?', U'[', U'é', U'ß'}) {
    EXPECT_GE(font.Glyph(c), 0) << static_cast<uint32_t>(c);
  }
  // The program carries the same bytes as the committed font file.
  auto file = base::ReadFile(HALVENROOK_SOURCE_DIR "/src/platform/fonts/Lat15-Terminus16.psf");
  // The file is read from the source tree, so the test needs HALVENROOK_SOURCE_DIR to point at it.
  ASSERT_TRUE(file);
  auto parsed = ParsePSF1(*file);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->bitmaps, font.bitmaps);
}

TEST(LayoutDebugText, PlacesCellsAndBreaksLines) {
  auto font = ParsePSF1(tinyFont());
  ASSERT_TRUE(font);
  // '-' and 'A' have glyphs; the blank has none and '?' neither, so unknown characters
  // are skipped here; "\r" takes no cell.
  auto cells = LayoutDebugText(*font, "A-\r\nx-A", 10, 20);
  // 'x' has no glyph but still takes its column: after the line break at y 22 it covers x 10 to
  // 17, so '-' lands at 18 and 'A' at 26.
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ((std::vector<int>{cells[0].glyph, cells[0].x, cells[0].y}),
            (std::vector<int>{1, 10, 20}));
  EXPECT_EQ((std::vector<int>{cells[1].glyph, cells[1].x, cells[1].y}),
            (std::vector<int>{2, 18, 20}));
  EXPECT_EQ((std::vector<int>{cells[2].glyph, cells[2].x, cells[2].y}),
            (std::vector<int>{2, 18, 22}));
  EXPECT_EQ((std::vector<int>{cells[3].glyph, cells[3].x, cells[3].y}),
            (std::vector<int>{1, 26, 22}));
}

TEST(LayoutDebugText, BadUtf8ShowsQuestionMarks) {
  const PSFFont& font = DebugFont();
  // Every case checks that the first cell is '?' and that the last cell sits at 8 × (cells − 1),
  // so each bad byte sequence yields one cell per byte on one line.
  const int q = font.Glyph(U'?');
  struct Case {
    const char* name;
    std::string text;
    int cells;
  };
  const Case cases[] = {
      {"stray continuation", "\x80", 1},
      {"truncated", "\xc3", 1},
      {"overlong", "\xc0\xaf", 2},
      {"surrogate", "\xed\xa0\x80", 3},
      {"invalid lead",
       "\xff"
       "A",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cells = LayoutDebugText(font, c.text, 0, 0);
    ASSERT_EQ(static_cast<int>(cells.size()), c.cells);
    EXPECT_EQ(cells[0].glyph, q);
    EXPECT_EQ(cells.back().x, 8 * (c.cells - 1));
  }
}

TEST(GlyphAtlas, LaysGlyphsOutSixteenPerRow) {
  auto font = ParsePSF1(tinyFont());
  ASSERT_TRUE(font);
  Bitmap atlas = GlyphAtlas(*font);
  // Sixteen 8-pixel glyphs per row give 128; 256 glyphs make 16 rows of 2 pixels, giving 32, and
  // glyph n starts at x = 8 × (n mod 16).
  EXPECT_EQ(atlas.width, 128);
  EXPECT_EQ(atlas.height, 32);
  EXPECT_EQ(atlas.At(8, 0), (Color{255, 255, 255, 255}));   // glyph 1, top-left
  EXPECT_EQ(atlas.At(15, 1), (Color{255, 255, 255, 255}));  // glyph 1, bottom-right
  EXPECT_EQ(atlas.At(9, 0), (Color{}));
  EXPECT_EQ(atlas.At(16, 0), (Color{255, 255, 255, 255}));  // glyph 2
}

}  // namespace
}  // namespace halvenrook::platform
