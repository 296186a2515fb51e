#include "game/view/prescale.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "platform/frame.h"
#include "platform/headless.h"

namespace halvenrook::game::detail {
namespace {

struct drawOnly final : platform::Game {
  std::function<void(platform::Image&)> draw;
  base::Status Update() override { return base::Ok(); }
  void Draw(platform::Image& s) override { draw(s); }
  platform::Size Layout(int w, int h) override { return {w, h}; }
};

platform::Bitmap picture(int w, int h, bool holes, uint32_t seed) {
  std::mt19937 rng(seed);
  platform::Bitmap bm;
  bm.width = w;
  bm.height = h;
  bm.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (size_t i = 0; i < bm.rgba.size(); i += 4) {
    bm.rgba[i] = static_cast<uint8_t>(rng());
    bm.rgba[i + 1] = static_cast<uint8_t>(rng());
    bm.rgba[i + 2] = static_cast<uint8_t>(rng());
    bm.rgba[i + 3] = holes && rng() % 3 == 0 ? 0 : 255;
  }
  return bm;
}

struct draw {
  const platform::Image* img;
  bool opaque;
  platform::DrawImageOptions op;
};

// A frame that draws a scene directly (mode 0) or through a prescaler (mode 1).
struct sceneFrame {
  std::vector<draw> scene;
  prescaler pre{prescaler::policy::always};
  int mode = 0;
  drawOnly g;
  std::unique_ptr<platform::Headless> frame;

  sceneFrame() {
    g.draw = [this](platform::Image& s) {
      pre.BeginFrame();
      for (const draw& d : scene) {
        if (mode == 0) {
          s.DrawImage(*d.img, d.op);
        } else {
          pre.Draw(s, *d.img, d.opaque, d.op);
        }
      }
    };
    auto f = platform::Headless::New(g, 160, 120);
    if (f) frame = std::move(*f);
  }
  platform::Bitmap drawn(int m) {
    mode = m;
    return frame->DrawFrame();
  }
  // Draws through the prescaler until the zoom has settled and every copy is made.
  platform::Bitmap settled() {
    platform::Bitmap got;
    for (int i = 0; i < prescaler::kSettleFrames + 2; ++i) got = drawn(1);
    return got;
  }
};

// Copies cover exactly the pixels of the scaled draw wherever it lies, and where the picture's
// origin lies where the copy was made (half a pixel in), they show exactly its pixels too.
TEST(Prescaler, CoversThePixelsOfScaledDraws) {
  const platform::Image holes(picture(37, 23, true, 1));
  const platform::Image solid(picture(20, 31, false, 2));
  sceneFrame f;
  ASSERT_NE(f.frame, nullptr);
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> pos(-20, 120);
  for (double scale : {0.7, 1.5, 2.0, 3.3}) {
    for (bool halfPixel : {true, false}) {
      f.scene.clear();
      for (int i = 0; i < 16; ++i) {
        // Without half pixels only the coverage is compared: opaque pictures, one colour.
        draw d{i % 2 && halfPixel ? &holes : &solid, !(i % 2 && halfPixel), {}};
        d.op.scale = scale;
        d.op.tx = halfPixel ? std::round(pos(rng)) + 0.5 : pos(rng);
        d.op.ty = halfPixel ? std::round(pos(rng)) + 0.5 : pos(rng);
        if (i % 5 == 0 && halfPixel) d.op.colorScale = {0.35f, 0.35f, 0.35f, 0.35f};
        f.scene.push_back(d);
      }
      const platform::Bitmap want = f.drawn(0);
      const platform::Bitmap got = f.settled();
      EXPECT_EQ(f.pre.Copies(), 2u) << scale;  // one per picture drawn at this scale
      int lit = 0;
      for (size_t i = 0; i < want.rgba.size(); i += 4) lit += want.rgba[i] + want.rgba[i + 1] > 0;
      EXPECT_GT(lit, 200) << scale;
      if (halfPixel) {
        EXPECT_EQ(got.rgba, want.rgba) << scale;
        continue;
      }
      for (size_t i = 0; i < want.rgba.size(); i += 4) {
        const bool wantLit = want.rgba[i] | want.rgba[i + 1] | want.rgba[i + 2];
        const bool gotLit = got.rgba[i] | got.rgba[i + 1] | got.rgba[i + 2];
        ASSERT_EQ(gotLit, wantLit) << scale << " at pixel " << i / 4;
      }
    }
  }
}

// A new zoom draws scaled for a few frames, then makes a bounded number of copies per frame
// until every picture has one; another zoom drops them all.
TEST(Prescaler, CopiesComeAFewPerFrameOnceTheZoomSettles) {
  std::vector<platform::Image> pictures;
  for (uint32_t i = 0; i < 120; ++i) pictures.emplace_back(picture(8, 8, i % 2 == 0, i));
  sceneFrame f;
  ASSERT_NE(f.frame, nullptr);
  auto place = [&](double scale) {
    f.scene.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
      draw d{&pictures[i], i % 2 != 0, {}};
      d.op.scale = scale;
      d.op.tx = static_cast<double>(i % 12) * 13 + 0.5;
      d.op.ty = static_cast<double>(i / 12) * 11 + 0.5;
      f.scene.push_back(d);
    }
  };
  for (double scale : {1.5, 0.75}) {
    place(scale);
    const platform::Bitmap want = f.drawn(0);
    for (int i = 0; i < prescaler::kSettleFrames; ++i) {
      EXPECT_EQ(f.drawn(1).rgba, want.rgba);
      EXPECT_EQ(f.pre.Copies(), 0u) << scale << " frame " << i;
    }
    size_t expected = 0;
    while (expected < pictures.size()) {
      expected = std::min(pictures.size(), expected + prescaler::kCopiesPerFrame);
      EXPECT_EQ(f.drawn(1).rgba, want.rgba) << scale;
      EXPECT_EQ(f.pre.Copies(), expected) << scale;
    }
    EXPECT_EQ(f.drawn(1).rgba, want.rgba);
    EXPECT_EQ(f.pre.Copies(), pictures.size());
  }
}

// Where scaled draws cost no more than copies (the exact renderer), no copy is made.
TEST(Prescaler, OnlyWhereScaledDrawsAreCostly) {
  const platform::Image solid(picture(20, 31, false, 2));
  prescaler pre;
  drawOnly g;
  g.draw = [&](platform::Image& s) {
    pre.BeginFrame();
    pre.Draw(s, solid, true, {.scale = 1.5, .tx = 3, .ty = 4});
  };
  auto frame = platform::Headless::New(g, 64, 64);
  ASSERT_TRUE(frame.has_value());
  EXPECT_FALSE(platform::ScaledDrawsCostly());
  for (int i = 0; i < prescaler::kSettleFrames + 2; ++i) (*frame)->DrawFrame();
  EXPECT_EQ(pre.Copies(), 0u);
}

}  // namespace
}  // namespace halvenrook::game::detail
