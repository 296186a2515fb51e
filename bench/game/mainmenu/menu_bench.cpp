// Cost of the title screen: a frame of the menu once its text is cached, and the text
// rasterisation that the first frame pays.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/mainmenu/mainmenu.h"
#include "game/mainmenu/text.h"
#include "platform/frame.h"
#include "platform/headless.h"

namespace {

using namespace halvenrook;
using game::mainmenu::Button;

const std::vector<Button> kButtons = {
    {"Resume", 7, true},  {"New Game", 1, false},  {"Load Game", 2, true}, {"Save Game", 3, true},
    {"Options", 4, true}, {"View Intro", 5, true}, {"Credits", 6, true},   {"Quit", 8, false}};

// A 1280 x 720 opaque picture with some variation, like the game's menu backdrop.
platform::Bitmap backdrop() {
  platform::Bitmap bm{1280, 720, std::vector<uint8_t>(1280 * 720 * 4)};
  for (int i = 0; i < 1280 * 720; ++i) {
    bm.rgba[4 * i] = static_cast<uint8_t>(i / 1280 / 3);
    bm.rgba[4 * i + 1] = static_cast<uint8_t>(i % 1280 / 5);
    bm.rgba[4 * i + 2] = 90;
    bm.rgba[4 * i + 3] = 255;
  }
  return bm;
}

struct menuFrame final : platform::Game {
  game::mainmenu::Menu menu = game::mainmenu::New(kButtons);
  benchmark::State* state = nullptr;
  base::Status Update() override { return base::Ok(); }
  void Draw(platform::Image& s) override {
    menu.Draw(s);  // the first frame makes and caches the text
    for (auto _ : *state) menu.Draw(s);
  }
  platform::Size Layout(int w, int h) override { return menu.Layout(w, h); }
};

// One 1280 x 720 frame of the menu with its eight labels cached: with the backdrop picture
// (arg 1) or the gradient and title (arg 0).
void BM_MenuDraw(benchmark::State& state) {
  menuFrame g;
  g.state = &state;
  if (state.range(0) != 0) g.menu.Backdrop.emplace(backdrop());
  auto frame = platform::Headless::New(g, 1280, 720);
  if (!frame) {
    state.SkipWithError("no headless frame");
    return;
  }
  (*frame)->DrawFrame();
}
BENCHMARK(BM_MenuDraw)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The text work of the first frame at 1280 x 720, without the caches: the faces at 38 and
// 20 pixels (76 with the title), each label, the version line (and the title and
// subtitle) rasterised and turned into images.
void BM_MenuFirstFrameText(benchmark::State& state) {
  const bool title = state.range(0) != 0;
  const platform::Font& font = game::mainmenu::detail::embeddedFont();
  for (auto _ : state) {
    auto item = font.NewFace(38);
    auto version = font.NewFace(20);
    if (!item || !version) {
      state.SkipWithError("no face");
      return;
    }
    for (const Button& b : kButtons) {
      platform::Image img(game::mainmenu::detail::renderText(*item, b.Label));
      benchmark::DoNotOptimize(img);
    }
    platform::Image v(game::mainmenu::detail::renderText(*version, game::mainmenu::kVersionLine));
    benchmark::DoNotOptimize(v);
    if (title) {
      auto big = font.NewFace(76);
      if (!big) {
        state.SkipWithError("no face");
        return;
      }
      platform::Image t(game::mainmenu::detail::renderText(*big, game::mainmenu::kTitle));
      platform::Image s(game::mainmenu::detail::renderText(*item, game::mainmenu::kSubtitle));
      benchmark::DoNotOptimize(t);
      benchmark::DoNotOptimize(s);
    }
  }
}
BENCHMARK(BM_MenuFirstFrameText)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
