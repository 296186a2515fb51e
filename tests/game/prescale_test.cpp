#include "game/prescale.h"

#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "platform/frame.h"
#include "platform/sdl/frame.h"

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

// Draws the same scene directly and through the copies (twice, so that the second frame
// takes the copies made by the first), at one scale per frame as the world does.
TEST(Prescaler, SamePixelsAsScaledDraws) {
  const platform::Image holes(picture(37, 23, true, 1));
  const platform::Image solid(picture(20, 31, false, 2));
  struct draw {
    const platform::Image* img;
    bool opaque;
    platform::DrawImageOptions op;
  };
  std::vector<draw> scene;
  prescaler pre;
  int mode = 0;
  drawOnly g;
  g.draw = [&](platform::Image& s) {
    for (const draw& d : scene) {
      if (mode == 0) {
        s.DrawImage(*d.img, d.op);
      } else {
        pre.Draw(s, *d.img, d.opaque, d.op);
      }
    }
  };
  auto frame = platform::Headless::New(g, 160, 120);
  ASSERT_TRUE(frame.has_value());
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> pos(-20, 120);
  for (double scale : {0.25, 0.7, 1.0, 1.5, 2.0, 3.3}) {
    scene.clear();
    for (int i = 0; i < 16; ++i) {
      draw d{i % 2 ? &holes : &solid, i % 2 == 0, {}};
      d.op.scale = scale;
      // Some positions on whole and half pixels, where rounding decides.
      d.op.tx = i % 3 == 0 ? std::round(pos(rng)) + 0.5 : pos(rng);
      d.op.ty = i % 4 == 0 ? std::round(pos(rng)) : pos(rng);
      if (i % 5 == 0) d.op.colorScale = {0.35f, 0.35f, 0.35f, 0.35f};
      scene.push_back(d);
    }
    mode = 0;
    const platform::Bitmap want = (*frame)->DrawFrame();
    mode = 1;
    const platform::Bitmap first = (*frame)->DrawFrame();
    const size_t copies = pre.Copies();
    const platform::Bitmap again = (*frame)->DrawFrame();
    EXPECT_EQ(first.rgba, want.rgba) << scale;
    EXPECT_EQ(again.rgba, want.rgba) << scale;
    if (scale != 1.0 && scale >= 0.5) {
      EXPECT_GT(copies, 0u) << scale;
    }
    EXPECT_EQ(pre.Copies(), copies) << scale;  // the second frame made none
    int lit = 0;
    for (size_t i = 0; i < want.rgba.size(); i += 4) lit += want.rgba[i] + want.rgba[i + 1] > 0;
    EXPECT_GT(lit, 200) << scale;
  }
}

}  // namespace
}  // namespace halvenrook::game::detail
