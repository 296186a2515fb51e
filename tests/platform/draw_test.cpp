#include "platform/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/debugfont.h"
#include "platform/headless.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Runs one tick and one draw of a w × h headless screen and returns the drawn pixels.
Bitmap drawOnce(int w, int h, std::function<void(Image&)> draw) {
  testing::TestGame game;
  game.onDraw = std::move(draw);
  auto shot = RunHeadless(game, w, h, 1);
  EXPECT_TRUE(shot) << shot.error().Message();
  return shot ? *shot : Bitmap{};
}

// A 4 × 4 opaque picture whose pixels all differ.
Bitmap checker() {
  Bitmap b{4, 4, std::vector<uint8_t>(4 * 4 * 4)};
  for (int v = 0; v < 4; ++v) {
    for (int u = 0; u < 4; ++u) {
      uint8_t* p = &b.rgba[(v * 4 + u) * 4];
      p[0] = static_cast<uint8_t>(10 + 60 * u);
      p[1] = static_cast<uint8_t>(10 + 60 * v);
      p[2] = 100;
      p[3] = 255;
    }
  }
  return b;
}

// The pixels that are not black.
std::set<std::pair<int, int>> lit(const Bitmap& b) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      if (!(b.At(x, y) == kBlack)) out.insert({x, y});
    }
  }
  return out;
}

TEST(DrawImage, NearestSamplingAtScaleAndTranslation) {
  struct Case {
    double scale, tx, ty;
  };
  const Case cases[] = {
      {1, 3, 2}, {1, 2.25, 1.75}, {1, -2, -1},  // partly off the screen
      {2, 5, 1}, {2, 5.3, 0.6},   {0.5, 2, 3}, {0.5, 7.5, 0.25},
  };
  const Bitmap src = checker();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<double>{c.scale, c.tx, c.ty}));
    Image image(src);
    Bitmap got = drawOnce(16, 12, [&](Image& screen) {
      screen.DrawImage(image, {.scale = c.scale, .tx = c.tx, .ty = c.ty});
    });
    ASSERT_EQ(got.width, 16);
    // A screen pixel shows the source pixel under its centre, black elsewhere.
    for (int y = 0; y < got.height; ++y) {
      for (int x = 0; x < got.width; ++x) {
        double u = std::floor((x + 0.5 - c.tx) / c.scale);
        double v = std::floor((y + 0.5 - c.ty) / c.scale);
        Color want = (u >= 0 && u < 4 && v >= 0 && v < 4)
                         ? src.At(static_cast<int>(u), static_cast<int>(v))
                         : kBlack;
        ASSERT_EQ(got.At(x, y), want) << "at " << x << "," << y;
      }
    }
  }
}

TEST(DrawImage, BlendsSourceOverWithStraightAlphaInput) {
  // Half-covered red over blue: half of each.
  const uint8_t half[] = {255, 0, 0, 128, 255, 0, 0, 0};
  Image image(2, 1, half);
  Bitmap got = drawOnce(4, 1, [&](Image& screen) {
    screen.Fill(kBlue);
    screen.DrawImage(image, {.tx = 1});
  });
  EXPECT_EQ(got.At(0, 0), kBlue);
  EXPECT_EQ(got.At(1, 0), (Color{128, 0, 127, 255}));
  EXPECT_EQ(got.At(2, 0), kBlue);  // a fully transparent pixel leaves the background
}

TEST(DrawImage, ColorScaleMultipliesPremultipliedColour) {
  struct Case {
    const char* name;
    ColorScale scale;
    Color background;
    Color want;
  };
  const Case cases[] = {
      // 35 % of red over blue: 255 × 0.35 = 89.25 of red, the rest of blue.
      {"opacity 0.35", {0.35f, 0.35f, 0.35f, 0.35f}, kBlue, {89, 0, 166, 255}},
      // Tinting an opaque source keeps it opaque.
      {"tint", {0.5f, 0.25f, 1, 1}, kBlue, {128, 0, 0, 255}},
      // A quarter of the colour at half opacity over black: 255 × 0.25.
      {"darker and translucent", {0.25f, 0.25f, 0.25f, 0.5f}, kBlack, {64, 0, 0, 255}},
      {"invisible", {1, 1, 1, 0}, kBlue, kBlue},
  };
  Image red(1, 1, std::vector<uint8_t>{255, 0, 0, 255});
  Image white(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap got = drawOnce(1, 1, [&](Image& screen) {
      screen.Fill(c.background);
      screen.DrawImage(red, {.colorScale = c.scale});
    });
    EXPECT_EQ(got.At(0, 0), c.want);
  }
  Bitmap tinted = drawOnce(1, 1, [&](Image& screen) {
    screen.DrawImage(white, {.colorScale = {0.5f, 0.25f, 1, 1}});
  });
  EXPECT_EQ(tinted.At(0, 0), (Color{128, 64, 255, 255}));
}

TEST(FillRect, CoversPixelCentresInsideAndBlends) {
  Bitmap got = drawOnce(8, 6, [](Image& screen) {
    screen.FillRect(1.5f, 2, 3, 2, kRed);
    screen.FillRect(7.5f, 5, -2, 1, kWhite);  // a negative size extends to the left
  });
  std::set<std::pair<int, int>> want = {{1, 2}, {2, 2}, {3, 2}, {1, 3},
                                        {2, 3}, {3, 3}, {5, 5}, {6, 5}};
  EXPECT_EQ(lit(got), want);
  EXPECT_EQ(got.At(2, 3), kRed);

  Bitmap blended = drawOnce(2, 1, [](Image& screen) {
    screen.Fill(kBlue);
    screen.FillRect(0, 0, 1, 1, {255, 0, 0, 128});
  });
  EXPECT_EQ(blended.At(0, 0), (Color{128, 0, 127, 255}));
  EXPECT_EQ(blended.At(1, 0), kBlue);
}

TEST(StrokeLine, OnePixelLinesIncludeBothEnds) {
  using Pixels = std::set<std::pair<int, int>>;
  struct Case {
    const char* name;
    float x0, y0, x1, y1;
    Pixels want;
  };
  const Case cases[] = {
      {"horizontal", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {"backwards", 6.7f, 3.2f, 2, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}},
      {"vertical", 1, 1, 1, 4, {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"far outside",
       -1e6f,
       5,
       1e6f,
       5,
       {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}},
      {"point", 4, 4, 4, 4, {{4, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap got = drawOnce(
        8, 6, [&](Image& screen) { screen.StrokeLine(c.x0, c.y0, c.x1, c.y1, 1, kWhite); });
    EXPECT_EQ(lit(got), c.want);
  }
}

TEST(StrokeLine, WideLinesCoverTheirWidth) {
  Bitmap got = drawOnce(12, 12, [](Image& screen) { screen.StrokeLine(2, 6, 9, 6, 4, kWhite); });
  EXPECT_EQ(got.At(5, 5), kWhite);
  EXPECT_EQ(got.At(5, 6), kWhite);
  EXPECT_EQ(got.At(5, 7), kWhite);
  EXPECT_EQ(got.At(5, 2), kBlack);
  EXPECT_EQ(got.At(5, 9), kBlack);
  EXPECT_EQ(got.At(11, 6), kBlack);
}

// Segments for comparing StrokeLines with StrokeLine: inside, crossing the edges, far away,
// degenerate, not finite, and a chain whose lines share their ends.
const LineSegment kSegments[] = {
    {2, 3, 20, 3},
    {5, 5, 17, 14},
    {17.6f, 14.2f, 5.3f, 5.9f},
    {30.7f, 2.2f, 31.4f, 25.9f},
    {-100, 10, 200, 12.5f},
    {-1e7f, -1e7f, 1e7f, 1e7f},
    {10, 10, 10, 10},
    {10.5f, 20.5f, 10.5f, 20.5f},
    {35, -5, 45, 40},
    {50, 50, 60, 60},
    {-3, 31, 12, -4},
    {std::nanf(""), 1, 5, 5},
    {4, 20, 12, 24},
    {12, 24, 20, 20},
    {20, 20, 4, 20},
};

// kSegments and, after them, enough short lines strewn over a w x h image and a little
// beyond that a batch is drawn in bands of rows rather than in order.
std::vector<LineSegment> manySegments(int w, int h) {
  std::vector<LineSegment> out(std::begin(kSegments), std::end(kSegments));
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> ux(-4, static_cast<float>(w) + 4),
      uy(-4, static_cast<float>(h) + 4), d(-9, 9);
  for (int i = 0; i < 600; ++i) {
    const float x = ux(rng), y = uy(rng);
    out.push_back({x, y, x + d(rng), y + d(rng)});
  }
  return out;
}

TEST(StrokeLines, DrawsWhatTheSeparateStrokesDraw) {
  const Color background{20, 40, 60, 255};
  const std::vector<LineSegment> many = manySegments(40, 30);
  const Color colors[] = {kRed, {48, 192, 255, 192}, {255, 224, 48, 100}};
  const float widths[] = {1, 0.5f, 2, 3.5f};
  for (const std::span<const LineSegment> segments :
       {std::span<const LineSegment>(kSegments), std::span<const LineSegment>(many)}) {
    for (const Color& color : colors) {
      for (float width : widths) {
        SCOPED_TRACE(::testing::Message()
                     << segments.size() << " lines, width " << width << " alpha " << int{color.a});
        auto scene = [&](bool batched) {
          return drawOnce(40, 30, [&](Image& screen) {
            screen.Fill(background);
            if (batched) {
              screen.StrokeLines(segments, width, color);
              return;
            }
            for (const LineSegment& s : segments) {
              screen.StrokeLine(s.x0, s.y0, s.x1, s.y1, width, color);
            }
          });
        };
        const Bitmap want = scene(false), got = scene(true);
        size_t drawn = 0;
        for (int y = 0; y < want.height; ++y) {
          for (int x = 0; x < want.width; ++x) {
            drawn += !(want.At(x, y) == background);
            ASSERT_EQ(got.At(x, y), want.At(x, y)) << "at " << x << "," << y;
          }
        }
        EXPECT_GT(drawn, 100u);
      }
    }
  }
}

// A long batch drawn again is not worked out again; its pixels must not tell. Each scene
// draws the same batches three times, with other batches and another image in between.
TEST(StrokeLines, DrawnAgainGivesTheSamePixels) {
  const Color background{20, 40, 60, 255};
  const std::vector<LineSegment> many = manySegments(40, 30);
  std::vector<LineSegment> others = manySegments(23, 30);
  std::reverse(others.begin(), others.end());
  const Color colors[] = {{48, 192, 255, 192}, {255, 224, 48, 255}, {200, 10, 90, 3}};
  const float widths[] = {1, 2, 3.5f};
  for (const Color& color : colors) {
    for (float width : widths) {
      SCOPED_TRACE(::testing::Message() << "width " << width << " alpha " << int{color.a});
      auto scene = [&](bool batched, Bitmap& narrowPixels, Bitmap& lowPixels) {
        // As tall as the screen but narrower, and as wide but lower.
        Image narrow(23, 30), low(40, 17);
        const auto stroke = [&](Image& target, const std::vector<LineSegment>& lines, float wd,
                                Color c) {
          if (batched) {
            target.StrokeLines(lines, wd, c);
            return;
          }
          for (const LineSegment& s : lines) target.StrokeLine(s.x0, s.y0, s.x1, s.y1, wd, c);
        };
        Bitmap screen = drawOnce(40, 30, [&](Image& target) {
          target.Fill(background);
          narrow.Fill(background);
          low.Fill(background);
          for (int round = 0; round < 3; ++round) {
            stroke(target, many, width, color);
            stroke(target, others, 1, kRed);
            // The same lines on images of other sizes, and in another colour.
            stroke(narrow, many, width, color);
            stroke(low, many, width, color);
            stroke(target, many, width, {color.r, color.g, color.b, 128});
          }
        });
        narrowPixels = narrow.ReadPixels();
        lowPixels = low.ReadPixels();
        return screen;
      };
      Bitmap wantNarrow, gotNarrow, wantLow, gotLow;
      const Bitmap want = scene(false, wantNarrow, wantLow), got = scene(true, gotNarrow, gotLow);
      using pair = std::pair<const Bitmap*, const Bitmap*>;
      for (const auto& [w, g] :
           {pair{&want, &got}, pair{&wantNarrow, &gotNarrow}, pair{&wantLow, &gotLow}}) {
        ASSERT_EQ(g->width, w->width);
        for (int y = 0; y < w->height; ++y) {
          for (int x = 0; x < w->width; ++x) {
            ASSERT_EQ(g->At(x, y), w->At(x, y)) << "at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(StrokeLines, OverlappingLinesBlendOncePerLine) {
  // Two translucent lines over one pixel: the second blends over the first.
  const Color half{255, 255, 255, 128};
  const LineSegment lines[] = {{0, 1, 4, 1}, {2, 0, 2, 3}};
  Bitmap got = drawOnce(5, 4, [&](Image& screen) {
    screen.Fill(kBlack);
    screen.StrokeLines(lines, 1, half);
  });
  EXPECT_EQ(got.At(0, 1), (Color{128, 128, 128, 255}));
  EXPECT_EQ(got.At(2, 1), (Color{192, 192, 192, 255}));
  EXPECT_EQ(got.At(2, 3), (Color{128, 128, 128, 255}));
  EXPECT_EQ(got.At(3, 3), kBlack);
}

TEST(Fill, ReplacesEveryPixelWithoutBlending) {
  Image target(3, 2);
  Bitmap screen = drawOnce(3, 2, [&](Image& s) {
    // Translucent pixels are kept premultiplied; these values survive that exactly.
    target.Fill({51, 102, 153, 85});
    s.Fill({1, 2, 3, 255});
  });
  Bitmap pixels = target.ReadPixels();
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixels.At(x, y), (Color{51, 102, 153, 85}));
  }
  EXPECT_EQ(screen.At(2, 1), (Color{1, 2, 3, 255}));
}

TEST(Image, OffscreenTargetsKeepTheirDrawingAcrossFrames) {
  // Made before any frame exists, as the world's images are.
  Image tile(checker());
  Image cache(6, 6);
  drawOnce(1, 1, [&](Image&) {
    cache.Fill(kBlue);
    cache.DrawImage(tile, {.tx = 1, .ty = 1});
    cache.FillRect(0, 0, 1, 1, kRed);
  });
  // The first frame is gone; a second one uploads the cached picture again.
  Bitmap got = drawOnce(8, 8, [&](Image& screen) { screen.DrawImage(cache, {.tx = 2, .ty = 2}); });
  EXPECT_EQ(got.At(2, 2), kRed);
  EXPECT_EQ(got.At(3, 2), kBlue);
  EXPECT_EQ(got.At(3, 3), checker().At(0, 0));
  EXPECT_EQ(got.At(6, 6), checker().At(3, 3));
  EXPECT_EQ(got.At(1, 1), kBlack);
  Bitmap cached = cache.ReadPixels();
  EXPECT_EQ(cached.At(7 - 2, 7 - 2), kBlue);
  EXPECT_EQ(cached.At(4, 4), checker().At(3, 3));
}

TEST(Image, WithoutAFrameDrawingDoesNothingAndPixelsStayReadable) {
  const std::vector<uint8_t> px = {1, 2, 3, 4, 5, 6, 7, 8};
  Image image(2, 1, px);
  image.Fill(kRed);
  image.FillRect(0, 0, 2, 1, kRed);
  Bitmap got = image.ReadPixels();
  EXPECT_EQ(got.rgba, px);
  EXPECT_EQ(image.Width(), 2);
  EXPECT_EQ(image.Height(), 1);
  // A short buffer leaves the rest transparent; negative sizes are empty.
  EXPECT_EQ(Image(2, 1, std::vector<uint8_t>{9, 9, 9, 9}).ReadPixels().At(1, 0), (Color{}));
  EXPECT_EQ(Image(-3, 2).Width(), 0);
  EXPECT_EQ(Image(-3, 2).ReadPixels().rgba.size(), 0u);
}

TEST(Image, MovedImagesKeepTheirTexture) {
  Image a(checker());
  Bitmap got = drawOnce(4, 4, [&](Image& screen) {
    screen.DrawImage(a, {});
    Image b = std::move(a);
    screen.FillRect(0, 0, 4, 4, kBlack);
    screen.DrawImage(b, {});
  });
  EXPECT_EQ(got.At(3, 3), checker().At(3, 3));
}

TEST(DebugPrint, WritesTheConsoleFontInWhite) {
  const PSFFont& font = DebugFont();
  // "é" is in the font; "中" is not and shows as "?".
  Bitmap got =
      drawOnce(40, 40, [](Image& screen) { screen.DebugPrint("Ab\n\xc3\xa9 \xe4\xb8\xad", 3, 4); });
  struct Cell {
    char32_t c;
    int x, y;
  };
  const Cell cells[] = {{U'A', 3, 4}, {U'b', 11, 4}, {U'é', 3, 20}, {U'?', 19, 20}};
  std::set<std::pair<int, int>> want;
  for (const Cell& cell : cells) {
    int g = font.Glyph(cell.c);
    ASSERT_GE(g, 0);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (font.Pixel(g, x, y)) want.insert({cell.x + x, cell.y + y});
      }
    }
  }
  EXPECT_EQ(lit(got), want);
  for (auto [x, y] : want) ASSERT_EQ(got.At(x, y), kWhite);
  EXPECT_GT(want.size(), 40u);
}

}  // namespace
}  // namespace halvenrook::platform
