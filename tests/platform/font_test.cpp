// The TrueType wrapper on the menu's font: parsing, hinted metrics, the pen that measuring
// and drawing share, blending and clipping.
#include "platform/font/font.h"

#include <gtest/gtest.h>

#include <string>

#include "base/file.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

const std::string kFontPath =
    HALVENROOK_SOURCE_DIR "/src/game/mainmenu/fonts/UncialAntiqua-Regular.ttf";

Font loadFont() {
  auto bytes = base::ReadFile(kFontPath);
  EXPECT_TRUE(bytes) << bytes.error().Message();
  auto font = Font::Parse(*bytes);
  EXPECT_TRUE(font) << font.error().Message();
  if (!font) std::abort();
  return std::move(*font);
}

FontFace faceOf(int px) {
  auto face = loadFont().NewFace(px);
  EXPECT_TRUE(face) << face.error().Message();
  if (!face) std::abort();
  return std::move(*face);
}

Bitmap blank(int w, int h, Color c = {}) {
  Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (size_t i = 0; i < b.rgba.size(); i += 4) {
    b.rgba[i] = c.r;
    b.rgba[i + 1] = c.g;
    b.rgba[i + 2] = c.b;
    b.rgba[i + 3] = c.a;
  }
  return b;
}

TEST(Font, RefusesWhatIsNotAFont) {
  const std::pair<std::vector<uint8_t>, std::string> cases[] = {
      {{}, "font: parse: no data"},
      {{'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, "font: parse: invalid stream operation"},
      {std::vector<uint8_t>(400, 'x'), "font: parse: unknown file format"},
  };
  for (const auto& [bytes, message] : cases) {
    auto font = Font::Parse(bytes);
    ASSERT_FALSE(font);
    EXPECT_EQ(font.error().Message(), message);
  }
  // A real font cut short.
  auto bytes = base::ReadFile(kFontPath);
  ASSERT_TRUE(bytes);
  bytes->resize(2000);
  EXPECT_FALSE(Font::Parse(*bytes));

  auto face = loadFont().NewFace(0);
  ASSERT_FALSE(face);
  EXPECT_EQ(face.error().Message(), "font: invalid pixel size 0");
}

TEST(Font, HintedMetricsAreWholePixelsThatGrowWithTheSize) {
  int64_t lastHeight = 0, lastWidth = 0;
  for (int px : {11, 12, 20, 38, 72, 144}) {
    FontFace face = faceOf(px);
    EXPECT_EQ(face.PixelSize(), px);
    EXPECT_EQ(face.Ascent() % 64, 0) << px;
    EXPECT_EQ(face.Descent() % 64, 0) << px;
    EXPECT_GT(face.Ascent(), 0);
    EXPECT_GT(face.Descent(), 0);
    const int64_t height = face.Ascent() + face.Descent();
    // The line spans about the em size (more with the font's accents and descenders).
    EXPECT_GE(height, px * 64) << px;
    EXPECT_LE(height, 2 * px * 64) << px;
    const int64_t width = face.MeasureString("New Game");
    EXPECT_EQ(width % 64, 0) << px;
    EXPECT_GT(height, lastHeight);
    EXPECT_GT(width, lastWidth);
    lastHeight = height;
    lastWidth = width;
  }
  EXPECT_EQ(faceOf(38).MeasureString(""), 0);
}

// The ink of the text's pixels: coverage by position.
std::vector<uint8_t> ink(const Bitmap& b) {
  std::vector<uint8_t> out;
  for (size_t i = 3; i < b.rgba.size(); i += 4) out.push_back(b.rgba[i]);
  return out;
}

TEST(Font, DrawingAdvancesThePenAsMeasured) {
  FontFace face = faceOf(38);
  const int baseline = static_cast<int>(face.Ascent() / 64);
  const int h = static_cast<int>((face.Ascent() + face.Descent()) / 64);
  for (const char* glyph : {"I", "o", "Q"}) {
    const std::string two = std::string(glyph) + glyph;
    const int adv = static_cast<int>(face.MeasureString(glyph) / 64);
    ASSERT_GT(adv, 0);
    EXPECT_EQ(face.MeasureString(two), 2 * adv * 64) << glyph;  // no kerning in these pairs
    // The second glyph of the pair is the first moved right by the advance.
    Bitmap pair = blank(4 * adv, h), a = blank(4 * adv, h), b = blank(4 * adv, h);
    face.DrawString(pair, two, 10, baseline, {255, 255, 255, 255});
    face.DrawString(a, glyph, 10, baseline, {255, 255, 255, 255});
    face.DrawString(b, glyph, 10 + adv, baseline, {255, 255, 255, 255});
    std::vector<uint8_t> expect = ink(a);
    const std::vector<uint8_t> second = ink(b);
    for (size_t i = 0; i < expect.size(); ++i) expect[i] = std::max(expect[i], second[i]);
    EXPECT_EQ(ink(pair), expect) << glyph;
  }
}

TEST(Font, DrawsInTheColourByCoverageOverWhatIsThere) {
  FontFace face = faceOf(38);
  const int baseline = static_cast<int>(face.Ascent() / 64);
  const int w = static_cast<int>(face.MeasureString("Quit") / 64);
  const int h = static_cast<int>((face.Ascent() + face.Descent()) / 64);

  // White on transparent: every inked pixel is white with the coverage as alpha, some of
  // them fully covered, all of them inside the text's box.
  Bitmap clear = blank(w + 20, h + 20);
  face.DrawString(clear, "Quit", 10, 10 + baseline, {255, 255, 255, 255});
  int full = 0, partial = 0;
  for (int y = 0; y < clear.height; ++y) {
    for (int x = 0; x < clear.width; ++x) {
      const Color c = clear.At(x, y);
      if (c.a == 0) continue;
      EXPECT_EQ(c, (Color{255, 255, 255, c.a}));
      EXPECT_GE(y, 10);
      EXPECT_LT(y, 10 + h);
      (c.a == 255 ? full : partial)++;
    }
  }
  EXPECT_GT(full, 50);
  EXPECT_GT(partial, 10);

  // Red over opaque blue: fully covered pixels turn red, partly covered ones mix, the rest
  // stays blue and everything stays opaque.
  Bitmap blue = blank(w + 20, h + 20, {0, 0, 255, 255});
  face.DrawString(blue, "Quit", 10, 10 + baseline, {255, 0, 0, 255});
  for (int y = 0; y < blue.height; ++y) {
    for (int x = 0; x < blue.width; ++x) {
      const Color c = blue.At(x, y);
      const uint8_t cover = clear.At(x, y).a;
      EXPECT_EQ(c.a, 255);
      EXPECT_NEAR(c.r, cover, 1) << x << "," << y;
      EXPECT_NEAR(c.b, 255 - cover, 1) << x << "," << y;
    }
  }
}

TEST(Font, ClipsAtTheBufferAndTakesAnyBytes) {
  FontFace face = faceOf(38);
  const int baseline = static_cast<int>(face.Ascent() / 64);
  Bitmap b = blank(30, 30);
  // Half outside on every side, and text that is not valid UTF-8.
  for (auto [x, y] : {std::pair{-20, baseline - 20}, {15, baseline + 15}, {-500, 0}, {500, 500}}) {
    face.DrawString(b, "Wm\xff\xc3(", x, y, {255, 255, 255, 255});
  }
  EXPECT_GT(face.MeasureString("\xff\xc3("), 0);
  Bitmap empty;
  face.DrawString(empty, "W", 0, baseline, {255, 255, 255, 255});
  Bitmap shortBuffer{10, 10, std::vector<uint8_t>(8)};
  face.DrawString(shortBuffer, "W", 0, baseline, {255, 255, 255, 255});
  EXPECT_EQ(shortBuffer.rgba, std::vector<uint8_t>(8));
  int inked = 0;
  for (size_t i = 3; i < b.rgba.size(); i += 4) inked += b.rgba[i] != 0;
  EXPECT_GT(inked, 0);
}

}  // namespace
}  // namespace halvenrook::platform
