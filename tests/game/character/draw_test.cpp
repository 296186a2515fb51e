#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/log.h"
#include "game/character/character.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "tests/game/character/herodata.h"

namespace halvenrook::game::character {
namespace {

using detail::CharacterAccess;
using testdata::FrameOfColor;
using testdata::LayerFiles;
using testdata::SolidGroup;
using testdata::WriteHero;
namespace heroes = assets::heroes;

constexpr int kScreenW = 64;
constexpr int kScreenH = 48;

// Draws the hero once on a headless screen with the camera at (camX, camY).
class HeroScene : public platform::Game {
 public:
  HeroScene(Character& hero, double camX, double camY, double zoom)
      : hero_(hero), camX_(camX), camY_(camY), zoom_(zoom) {}
  base::Status Update() override { return base::Ok(); }
  void Draw(platform::Image& screen) override {
    drawn = hero_.Draw(screen, zoom_, [this](double x, double y) {
      return std::pair<double, double>{(x - camX_) * zoom_ + kScreenW * 0.5,
                                       (y - camY_) * zoom_ + kScreenH * 0.5};
    });
  }
  platform::Size Layout(int w, int h) override { return {w, h}; }
  bool drawn = false;

 private:
  Character& hero_;
  double camX_, camY_, zoom_;
};

using Grid = std::vector<std::vector<std::pair<int, int64_t>>>;

// A screen as text: one character per pixel ('.' for nothing, 'A' + layer where a layer
// drew), then a line per frame seen with the box it covers, so that a failure shows where
// what went.
std::string Describe(const Grid& g) {
  std::string art;
  std::map<std::pair<int, int64_t>, std::array<int, 4>> boxes;
  for (int y = 0; y < static_cast<int>(g.size()); ++y) {
    for (int x = 0; x < static_cast<int>(g[y].size()); ++x) {
      const auto [layer, frame] = g[y][x];
      art += layer < 0 ? '.' : static_cast<char>('A' + layer);
      if (layer < 0) continue;
      auto [it, fresh] = boxes.try_emplace({layer, frame}, std::array<int, 4>{x, y, x, y});
      auto& b = it->second;
      b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    }
    art += '\n';
  }
  for (const auto& [key, b] : boxes) {
    art += fmt::format("layer {} frame {}: ({}, {}) to ({}, {})\n", key.first, key.second, b[0],
                       b[1], b[2], b[3]);
  }
  return art;
}

// What the screen shows, by the layer and frame of each pixel's colour.
std::string Picture(const platform::Bitmap& b) {
  Grid g(b.height, std::vector<std::pair<int, int64_t>>(b.width));
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      const platform::Color c = b.At(x, y);
      g[y][x] = FrameOfColor(c.r, c.g, c.b);
    }
  }
  return Describe(g);
}

struct Rect {
  int x, y, w, h;
  int layer;
  int64_t frame;
};

// Rectangles painted in order over a black screen.
std::string Expected(const std::vector<Rect>& rects) {
  Grid g(kScreenH, std::vector<std::pair<int, int64_t>>(kScreenW, {-1, -1}));
  for (const Rect& r : rects) {
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, kScreenH); ++y) {
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, kScreenW); ++x) {
        g[y][x] = {r.layer, r.frame};
      }
    }
  }
  return Describe(g);
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override { base::SetLogSink(nullptr); }

  platform::Bitmap Shoot(Character& hero, double camX, double camY, double zoom,
                         bool* drawn = nullptr) {
    HeroScene scene(hero, camX, camY, zoom);
    auto shot = platform::RunHeadless(scene, kScreenW, kScreenH, 1);
    EXPECT_TRUE(shot) << shot.error().Message();
    if (drawn != nullptr) *drawn = scene.drawn;
    return shot ? *shot : platform::Bitmap{};
  }

  testing::TempDir dir_;
  std::vector<std::string> log_;
};

TEST_F(DrawTest, LayersAtTheirFramesAndPlacesForTwoZooms) {
  // Layer A: standing in 8 rows of 2 frames, 6 x 4 pixels, frame f at (10 + f, 20 + f).
  // Layer B: standing in 8 rows of 1 frame, 3 x 2 pixels, frame f at (14 + f, 25 + f).
  WriteHero(dir_, "surm", 120, 200,
            {{"A", {SolidGroup("MBA0", 0, 0, 16, 6, 4, 10, 20)}},
             {"B", {SolidGroup("MBB0", 1, 0, 8, 3, 2, 14, 25)}}});
  std::array<uint8_t, kSlotCount> counts{};
  counts[0] = 8;
  testdata::WriteDirCounts(dir_, counts);
  auto hero = Load(dir_.Path(), "surm", {"A", "B"});
  ASSERT_TRUE(hero) << hero.error().Message();
  hero->X = 1000;
  hero->Y = 2000;
  hero->Dir = 3;      // row 3
  hero->AnimIdx = 1;  // second frame of the row in A
  // A shows frame 7 with its corner at world (1000 + 17 - 60, 2000 + 27 - 158) = (957, 1869);
  // B shows frame 3 at (1000 + 17 - 60, 2000 + 28 - 158) = (957, 1870), over A.
  struct Case {
    double zoom;
    std::vector<Rect> want;
  };
  const std::vector<Case> cases = {
      {1, {{29, 13, 6, 4, 0, 7}, {29, 14, 3, 2, 1, 3}}},
      {2, {{26, 2, 12, 8, 0, 7}, {26, 4, 6, 4, 1, 3}}},
  };
  for (const Case& c : cases) {
    bool drawn = false;
    const platform::Bitmap shot = Shoot(*hero, 960, 1880, c.zoom, &drawn);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(Picture(shot), Expected(c.want)) << "zoom " << c.zoom;
  }
  // Each frame was decoded once and kept.
  EXPECT_EQ(hero->Layers[0].frames.size(), 1u);
  EXPECT_EQ(hero->Layers[1].frames.size(), 1u);
  EXPECT_TRUE(log_.empty());

  // Moving the counter on picks the next frame of the swing.
  hero->AnimIdx = 2;
  EXPECT_EQ(Picture(Shoot(*hero, 960, 1880, 1)),
            Expected({{28, 12, 6, 4, 0, 6}, {29, 14, 3, 2, 1, 3}}));
}

TEST_F(DrawTest, NothingToDraw) {
  WriteHero(dir_, "surm", 120, 200, {{"A", {SolidGroup("MBA0", 0, 0, 20, 4, 4, 0, 0)}}});
  auto hero = Load(dir_.Path(), "surm", {"A"});
  ASSERT_TRUE(hero) << hero.error().Message();
  hero->X = 1000;
  hero->Y = 2000;
  hero->AnimSlot = 7;  // no names without a two-handed hold
  bool drawn = true;
  EXPECT_EQ(Picture(Shoot(*hero, 1000, 2000, 1, &drawn)), Expected({}));
  EXPECT_FALSE(drawn);

  Character blank;
  blank.Dir = 2;
  drawn = true;
  EXPECT_EQ(Picture(Shoot(blank, 0, 0, 1, &drawn)), Expected({}));
  EXPECT_FALSE(drawn);
}

TEST_F(DrawTest, BoxAtTheIntegerLimitsDrawsOffScreen) {
  const int64_t huge = std::numeric_limits<int64_t>::max();
  WriteHero(dir_, "abcd", huge, huge, {{"A", {SolidGroup("MBA0", 0, 0, 20, 4, 4, -5, -5)}}});
  auto hero = Load(dir_.Path(), "abcd", {"A"});
  ASSERT_TRUE(hero) << hero.error().Message();
  EXPECT_EQ(hero->ClassAnchorX, huge / 2);
  EXPECT_EQ(hero->ClassAnchorY, huge);
  EXPECT_EQ(Picture(Shoot(*hero, 0, 0, 1)), Expected({}));
  EXPECT_EQ(hero->CameraTarget().second, -0.5 * static_cast<double>(huge));
}

// Frames without pixels (a record of width or height 0) are skipped: nothing is drawn for
// them, nothing is logged, and the other layers draw as usual.
TEST_F(DrawTest, EmptyFramesAreSkipped) {
  WriteHero(dir_, "surm", 120, 200,
            {{"A", {SolidGroup("MBA0", 0, 0, 20, 0, 4, 0, 0)}},
             {"B", {SolidGroup("MBB0", 1, 0, 20, 5, 0, 0, 0)}},
             {"D", {SolidGroup("MBD0", 3, 0, 20, 3, 2, 0, 0)}}});
  auto hero = Load(dir_.Path(), "surm", {"A", "B", "D"});
  ASSERT_TRUE(hero) << hero.error().Message();
  hero->X = 60;
  hero->Y = 158;  // the box's corner at world (0, 0); Dir 2 shows frame 10 of each layer
  bool drawn = false;
  EXPECT_EQ(Picture(Shoot(*hero, 0, 0, 1, &drawn)), Expected({{42, 34, 3, 2, 3, 10}}));
  EXPECT_TRUE(drawn);
  for (int layer : {0, 1}) {
    EXPECT_EQ(CharacterAccess::layerSprite(*hero, layer, 10).first, nullptr) << layer;
  }
  EXPECT_NE(CharacterAccess::layerSprite(*hero, 2, 10).first, nullptr);
  EXPECT_TRUE(log_.empty()) << log_.front();
}

TEST_F(DrawTest, DamagedFrameIsLoggedOnceAndNotRetried) {
  // One direction row, three walk frames per layer; frame 1 of layer A claims 4 bytes.
  LayerFiles a{"A", {SolidGroup("MAA0", 0, 0, 3, 4, 4, 0, 0)}};
  a.patch = [](std::vector<heroes::IDCRecord>& r) { r[1].Size = 4; };
  WriteHero(dir_, "surm", 120, 200, {a, {"B", {SolidGroup("MAB0", 1, 0, 3, 2, 2, 0, 0)}}});
  std::array<uint8_t, kSlotCount> counts{};
  counts[1] = 1;
  testdata::WriteDirCounts(dir_, counts);
  auto hero = Load(dir_.Path(), "surm", {"A", "B"});
  ASSERT_TRUE(hero) << hero.error().Message();
  hero->X = 60;
  hero->Y = 158;
  hero->AnimSlot = kSlotWalk;
  hero->AnimIdx = 1;
  // Camera at the box's corner: frame f sits at (f, f) + screen centre.
  for (int i = 0; i < 3; ++i) {
    bool drawn = false;
    EXPECT_EQ(Picture(Shoot(*hero, 0, 0, 1, &drawn)), Expected({{33, 25, 2, 2, 1, 1}})) << i;
    EXPECT_TRUE(drawn);
  }
  EXPECT_EQ(
      log_,
      (std::vector<std::string>{"character layer 0 frame 1: heroes: frame too small (4 bytes)"}));
  auto [image, record] = CharacterAccess::layerSprite(*hero, 0, 1);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(record.Size, 4u);
  EXPECT_EQ(log_.size(), 1u);

  // The other frames of the damaged layer still draw.
  hero->AnimIdx = 2;
  EXPECT_EQ(Picture(Shoot(*hero, 0, 0, 1)), Expected({{34, 26, 4, 4, 0, 2}, {34, 26, 2, 2, 1, 2}}));
}

}  // namespace
}  // namespace halvenrook::game::character
