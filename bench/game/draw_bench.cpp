// Cost of the renderer's basic draws that the world's drawing is built on.
#include <benchmark/benchmark.h>

#include <functional>

#include "game/view/prescale.h"
#include "platform/frame.h"
#include "platform/sdl/frame.h"

namespace {

using namespace halvenrook;

struct drawOnly final : platform::Game {
  std::function<void(platform::Image&)> draw;
  base::Status Update() override { return base::Ok(); }
  void Draw(platform::Image& s) override { draw(s); }
  platform::Size Layout(int w, int h) override { return {w, h}; }
};

platform::Bitmap sprite(int w, int h, bool holes) {
  platform::Bitmap bm;
  bm.width = w;
  bm.height = h;
  bm.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int i = 0; i < w * h; ++i) {
    bm.rgba[4 * i] = static_cast<uint8_t>(i);
    bm.rgba[4 * i + 1] = static_cast<uint8_t>(i >> 3);
    bm.rgba[4 * i + 2] = 90;
    bm.rgba[4 * i + 3] = holes && (i % 7 == 0) ? 0 : 255;
  }
  return bm;
}

// One 100x150 sprite with transparent pixels, drawn at the given scale.
void BM_DrawSprite(benchmark::State& state) {
  const double scale = static_cast<double>(state.range(0)) / 10;
  const bool prescaled = state.range(1) != 0;
  const platform::Image img(sprite(100, 150, true));
  game::detail::prescaler pre{game::detail::prescaler::policy::always};
  drawOnly g;
  g.draw = [&](platform::Image& s) {
    for (auto _ : state) {
      platform::DrawImageOptions op;
      op.scale = scale;
      op.tx = 300.25;
      op.ty = 200.5;
      if (prescaled) {
        pre.BeginFrame();  // each draw a frame of its own: the copy is made once settled
        pre.Draw(s, img, false, op);
      } else {
        s.DrawImage(img, op);
      }
    }
  };
  auto frame = platform::Headless::New(g, 1280, 720);
  if (!frame) {
    state.SkipWithError("no headless frame");
    return;
  }
  (*frame)->DrawFrame();
}
BENCHMARK(BM_DrawSprite)
    ->Args({10, 0})
    ->Args({15, 0})
    ->Args({15, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
