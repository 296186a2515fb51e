// The exact renderer's cost for many short translucent lines, as the debug overlays draw
// them: one StrokeLine call per line against one StrokeLines call for all of them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "tests/platform/test_game.h"

namespace {

using namespace halvenrook;
using platform::LineSegment;

// 80,000 lines of 1 to 12 pixels in a 512 x 1024 area of the screen.
std::vector<LineSegment> shortLines() {
  std::mt19937 rng(80);
  std::uniform_real_distribution<float> ux(704, 1216), uy(28, 1052), len(1, 12), angle(0, 6.3f);
  std::vector<LineSegment> out;
  for (int i = 0; i < 80000; ++i) {
    const float x = ux(rng), y = uy(rng), l = len(rng), a = angle(rng);
    out.push_back({x, y, x + l * std::cos(a), y + l * std::sin(a)});
  }
  return out;
}

// Arg 0: a StrokeLine call per line; arg 1: one StrokeLines call, the same lines every
// time; arg 2: one StrokeLines call, the lines moved by a quarter pixel every time (up to
// 256 pixels, then back), as walking moves them.
void BM_StrokeShortLines(benchmark::State& state) {
  const std::vector<LineSegment> original = shortLines();
  std::vector<LineSegment> lines = original;
  int step = 0;
  const platform::Color color{48, 192, 255, 192};
  platform::testing::TestGame loop;
  loop.onDraw = [&](platform::Image& screen) {
    for (auto _ : state) {
      if (state.range(0) == 2) {
        step = (step + 1) % 1024;
        const float shift = static_cast<float>(step) / 4;
        for (size_t i = 0; i < lines.size(); ++i) {
          lines[i] = {original[i].x0 + shift, original[i].y0, original[i].x1 + shift,
                      original[i].y1};
        }
      }
      if (state.range(0) >= 1) {
        screen.StrokeLines(lines, 1, color);
        continue;
      }
      for (const LineSegment& l : lines) screen.StrokeLine(l.x0, l.y0, l.x1, l.y1, 1, color);
    }
  };
  auto frame = platform::Headless::New(loop, 1920, 1080);
  if (!frame) {
    state.SkipWithError("no frame");
    return;
  }
  (*frame)->DrawFrame();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_StrokeShortLines)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
