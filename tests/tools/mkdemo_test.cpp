// Building blocks of the demo generator: determinism, seamless ground and shorelines,
// loops that join, sprites and their footprints, the world's layout rules.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tools/mkdemo/canvas.h"
#include "tools/mkdemo/catalog.h"
#include "tools/mkdemo/hero_art.h"
#include "tools/mkdemo/layout.h"
#include "tools/mkdemo/music.h"
#include "tools/mkdemo/rng.h"
#include "tools/mkdemo/synth.h"
#include "tools/mkdemo/tiles.h"

namespace halvenrook::tools::mkdemo {
namespace {

TEST(Rng, SameSeedSameSequenceOtherSeedOther) {
  Rng a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint64_t x = a.Next();
    EXPECT_EQ(x, b.Next());
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
  Rng r(7);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.Int(-3, 5);
    EXPECT_GE(v, -3);
    EXPECT_LE(v, 5);
    const double u = r.Uniform();
    EXPECT_GE(u, 0.0);
    EXPECT_LT(u, 1.0);
  }
}

TEST(Canvas, CoverageDecidesTransparencyAndBlackStaysOpaque) {
  Canvas c(8, 8);
  // Pure black over the left half.
  c.Paint(0, 0, 4, 8, [](float x, float) { return x < 4 ? Rgba{0, 0, 0, 1} : Rgba{}; });
  const Sprite s = c.ToSprite();
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const uint16_t v = s.px[static_cast<size_t>(y) * 8 + x];
      if (x < 4) {
        EXPECT_NE(v, 0) << "opaque black must not read as transparent at " << x << "," << y;
      } else {
        EXPECT_EQ(v, 0);
      }
    }
  }
  int ox = -1, oy = -1;
  const Sprite cropped = CropSprite(s, &ox, &oy);
  EXPECT_EQ(cropped.w, 4);
  EXPECT_EQ(cropped.h, 8);
  EXPECT_EQ(ox, 0);
  EXPECT_EQ(oy, 0);
}

// Neighbouring cells share their common edge's two corners, so the shoreline must meet at
// the seam: the mask along a tile's right edge equals the mask along the next tile's left.
TEST(Tiles, LiquidMaskMeetsAcrossTileEdges) {
  for (uint8_t left = 0; left < 16; ++left) {
    // The right neighbour's left corners are this tile's right corners.
    const bool tr = left & 2, br = left & 8;
    const uint8_t right = static_cast<uint8_t>((tr ? 1 : 0) | (br ? 4 : 0) | 2 | 8);
    for (float y = 0; y <= 64; y += 4) {
      EXPECT_FLOAT_EQ(LiquidMask(left, 64, y, 9), LiquidMask(right, 0, y, 9))
          << int(left) << " y=" << y;
    }
    // And downwards.
    const uint8_t below = static_cast<uint8_t>(((left & 4) ? 1 : 0) | ((left & 8) ? 2 : 0));
    for (float x = 0; x <= 64; x += 4) {
      EXPECT_FLOAT_EQ(LiquidMask(left, x, 64, 9), LiquidMask(below, x, 0, 9));
    }
  }
  EXPECT_LT(LiquidMask(0, 32, 32, 9), 0.5f);
  EXPECT_GT(LiquidMask(15, 32, 32, 9), 0.5f);
}

TEST(Tiles, UniformGroundTilesJoinWithoutSeams) {
  FloorTiles tiles(5);
  for (Terrain t : {Terrain::kGrass, Terrain::kCobble, Terrain::kSand, Terrain::kSnow}) {
    const int16_t a = tiles.Floor({t, t, t, t}, 1);
    const int16_t b = tiles.Floor({t, t, t, t}, 2);
    const Sprite& sa = tiles.Images()[a].sprite;
    const Sprite& sb = tiles.Images()[b].sprite;
    // Across the seam (a's last column next to b's first) the colour changes no more than
    // between two columns inside a tile, on average.
    auto diff = [](uint16_t p, uint16_t q) {
      return std::abs((p >> 11) - (q >> 11)) + std::abs(((p >> 5) & 63) / 2 - ((q >> 5) & 63) / 2) +
             std::abs((p & 31) - (q & 31));
    };
    double seam = 0, inside = 0;
    for (int y = 0; y < 64; ++y) {
      seam += diff(sa.px[y * 64 + 63], sb.px[y * 64]);
      inside += diff(sa.px[y * 64 + 31], sa.px[y * 64 + 32]);
    }
    EXPECT_LT(seam, inside * 1.6 + 64) << static_cast<int>(t);
  }
  EXPECT_EQ(tiles.Floor({Terrain::kGrass, Terrain::kGrass, Terrain::kGrass, Terrain::kGrass}, 1),
            tiles.Floor({Terrain::kGrass, Terrain::kGrass, Terrain::kGrass, Terrain::kGrass}, 1));
}

// A note that runs past the loop's end continues at its start.
TEST(Synth, NotesWrapAroundTheLoop) {
  Loop loop(kSampleRate);  // one second
  Note n;
  n.start = 0.9;
  n.length = 0.5;
  n.freq = 220;
  n.velocity = 0.5f;
  Pad(loop, n);
  float head = 0;
  for (int i = 0; i < kSampleRate / 4; ++i) head = std::max(head, std::fabs(loop.Left()[i]));
  EXPECT_GT(head, 0.05f);
  // The join is as smooth as the rest of the note.
  double step = 0;
  for (int i = 1; i < kSampleRate; ++i)
    step = std::max(step, double(std::fabs(loop.Left()[i] - loop.Left()[i - 1])));
  EXPECT_LE(std::fabs(loop.Left()[0] - loop.Left()[kSampleRate - 1]), step);
}

TEST(Synth, ReverbTailWrapsToTheStart) {
  Loop loop(kSampleRate);
  loop.Left()[kSampleRate - 10] = 1;
  loop.Right()[kSampleRate - 10] = 1;
  Reverb(loop, 0.5f, 0.8f);
  float head = 0;
  for (int i = 0; i < kSampleRate / 2; ++i) head = std::max(head, std::fabs(loop.Left()[i]));
  EXPECT_GT(head, 1e-4f);
}

TEST(Music, AmbientIsDeterministicAndNormalised) {
  const Loop a = RenderMusic("amb_wind", 11);
  const Loop b = RenderMusic("amb_wind", 11);
  ASSERT_EQ(a.Frames(), b.Frames());
  EXPECT_EQ(a.Left(), b.Left());
  EXPECT_EQ(a.Right(), b.Right());
  float peak = 0;
  for (float v : a.Left()) peak = std::max(peak, std::fabs(v));
  for (float v : a.Right()) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.55f, 1e-4f);
  const double seconds = static_cast<double>(a.Frames()) / kSampleRate;
  EXPECT_GE(seconds, 10.0);
  EXPECT_LE(seconds, 30.0);
}

TEST(Music, SpecsNameTheTitleAndUniqueFiles) {
  std::set<std::string> labels, files;
  bool title = false;
  for (const MusicSpec& s : MusicSpecs()) {
    EXPECT_TRUE(labels.insert(s.label).second) << s.label;
    EXPECT_TRUE(files.insert(s.filename).second) << s.filename;
    title |= s.label == "Title" && !s.ambient;
  }
  EXPECT_TRUE(title);
}

TEST(Hero, EveryFrameFitsTheBoxAndShowsSomething) {
  const HeroClassArt art = MakeHeroClass("wizf", 1);
  EXPECT_EQ(art.max_height, HeroAnchorY("wizf") + 12);
  ASSERT_EQ(art.layers.size(), 5u);
  EXPECT_TRUE(art.layers[2].frames.empty());  // no weapon
  EXPECT_TRUE(art.layers[4].frames.empty());  // no shield
  for (int layer : {0, 1, 3}) {
    const auto& frames = art.layers[layer].frames;
    ASSERT_EQ(frames.size(), static_cast<size_t>(kHeroFacings * (kStandFrames + kWalkFrames)));
    for (const HeroFrame& f : frames) {
      EXPECT_GE(f.x_min, 0);
      EXPECT_GE(f.y_min, 0);
      EXPECT_LE(f.x_min + f.sprite.w, art.max_width);
      EXPECT_LE(f.y_min + f.sprite.h, art.max_height);
      EXPECT_GT(f.sprite.w * f.sprite.h, 20);
    }
  }
  // Facing the viewer and facing away look different (the face, the back).
  const auto& heads = art.layers[3].frames;
  EXPECT_NE(heads[0].sprite.px, heads[4 * kStandFrames].sprite.px);
}

TEST(Layout, ZoneLabelsReplaceEverythingButLettersDigitsAndUnderscores) {
  EXPECT_EQ(ZoneLabel("Halvenrook Square"), "Halvenrook_Square");
  EXPECT_EQ(ZoneLabel("Hunter's Camp"), "Hunter_s_Camp");
  EXPECT_EQ(ZoneLabel("a_B9"), "a_B9");
}

}  // namespace
}  // namespace halvenrook::tools::mkdemo
