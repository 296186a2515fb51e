// The named region overlay's cost per frame with every table full and the whole partition
// in view: the overlay alone on the headless software renderer, and whole frames in the window
// as the player sees them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <random>

#include "assets/region/writer.h"
#include "base/file.h"
#include "base/log.h"
#include "bench/game/window.h"
#include "game/play/play.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "tests/game/worldfix.h"
#include "tests/platform/test_game.h"

namespace halvenrook::game::detail {

// The world's region tables and the view's overlay, through their public interfaces.
struct regionsAccess {
  static void loadNamedRegions(Play& g) {
    Actions a;
    a.LoadRegionTables = true;
    a.HeroMoves = false;
    g.WorldState().Tick(a);
  }
  // The hero at (x, y) and the free camera on it.
  static void view(Play& g, double x, double y, double zoom) {
    g.WorldState().PlaceHero(x, y);
    g.View().CenterOn(x, y);
    g.View().SetZoom(zoom);
    g.View().SetFollow(false);
  }
  static std::string draw(Play& g, platform::Image& screen) {
    return g.View().DrawNamedRegions(screen);
  }
  static void showRegions(Play& g) { g.View().Layers().Regions = true; }
};

namespace {

constexpr int kTables = 8, kPolygons = 200, kVertices = 50;

// A one-cell partition 0 and eight tables of polygons strewn over the whole partition: rough
// circles of 300 to 3000 world pixels, some of them around the middle, where the hero stands.
std::string regionWorld() {
  const std::string dir = std::filesystem::temp_directory_path() / "hv-bench-regions";
  if (std::filesystem::exists(dir + "/global/region.007")) return dir;
  testing::gameDir d;
  d.floors = {testing::SolidTile(0x0000)};
  d.sprites = {testing::SpanPicture(16, 16, 0xFFE0)};
  d.catalog.resize(1);
  d.catalog[0].AnimationIndex = -1;
  d.partitions[0] = {{.col = 256, .row = 512, .floor = 0}};
  d.WriteTo(dir);
  std::mt19937 rng(14);
  std::uniform_real_distribution<double> ux(0, 32768), uy(0, 65536), radius(300, 3000),
      jitter(0.8, 1.2);
  (void)base::MkdirAll(dir + "/global");
  for (int t = 0; t < kTables; ++t) {
    assets::region::File f{.Tag = std::string(assets::region::kSubTags[t])};
    for (int p = 0; p < kPolygons; ++p) {
      assets::region::Record r;
      r.Name = "area " + std::to_string(p);
      const bool middle = p % 50 == 0;
      const double cx = middle ? 16384 : ux(rng), cy = middle ? 32768 : uy(rng);
      const double rad = radius(rng);
      for (int v = 0; v < kVertices; ++v) {
        const double a = 2 * std::numbers::pi * v / kVertices;
        r.Vertices.push_back(
            {.X = cx + rad * jitter(rng) * std::cos(a), .Y = cy + rad * jitter(rng) * std::sin(a)});
      }
      f.Records.push_back(std::move(r));
    }
    (void)base::WriteFile(fmt::format("{}/global/region.{:03d}", dir, t),
                          assets::region::Encode(f));
  }
  return dir;
}

// 8 tables x 200 polygons x 50 vertices, zoom 1/64 in a 1920 x 1080 window: the whole
// partition (512 x 1024 screen pixels) in view. Standing still, every frame draws the same
// outlines; `moving` shifts the view by a quarter of a screen pixel every frame, as walking
// does, so that no frame's outlines are those of the frame before.
void drawNamedRegions(benchmark::State& state, bool moving) {
  base::SetLogSink([](std::string_view) {});
  auto g = Play::New(testing::ConfigFor(regionWorld(), 16384, 32768));
  if (!g) {
    base::SetLogSink(nullptr);
    state.SkipWithError(g.error().Message().c_str());
    return;
  }
  regionsAccess::loadNamedRegions(**g);
  base::SetLogSink(nullptr);
  (*g)->Layout(1920, 1080);
  regionsAccess::view(**g, 16384, 32768, 1.0 / 64);
  size_t textBytes = 0;
  double shift = 0;
  platform::testing::TestGame loop;
  loop.onDraw = [&](platform::Image& screen) {
    for (auto _ : state) {
      if (moving) {
        shift = shift >= 16384 ? 0 : shift + 16;
        regionsAccess::view(**g, 16384 + shift, 32768, 1.0 / 64);
      }
      textBytes = regionsAccess::draw(**g, screen).size();
    }
  };
  auto frame = platform::Headless::New(loop, 1920, 1080);
  if (!frame) {
    state.SkipWithError("no frame");
    return;
  }
  (*frame)->DrawFrame();
  state.counters["edges"] = kTables * kPolygons * kVertices;
  state.counters["textBytes"] = static_cast<double>(textBytes);
}

void BM_DrawNamedRegions(benchmark::State& state) { drawNamedRegions(state, false); }
BENCHMARK(BM_DrawNamedRegions)->Unit(benchmark::kMillisecond);

void BM_DrawNamedRegionsMoving(benchmark::State& state) { drawNamedRegions(state, true); }
BENCHMARK(BM_DrawNamedRegionsMoving)->Unit(benchmark::kMillisecond);

// The hero walking (4 world pixels a frame) at zoom 1/64 with the overlay on (F11), whole
// frames through SDL's renderer in the window: the world, the overlay's outlines and its
// text, presented. The goal is 60 frames per second (the `fps` counter) or more.
void BM_WindowNamedRegionsWalking(benchmark::State& state) {
  base::SetLogSink([](std::string_view) {});
  auto g = Play::New(testing::ConfigFor(regionWorld(), 16384, 32768));
  base::SetLogSink(nullptr);
  testing::softwareWindow w;
  if (!g || !w.ok()) {
    state.SkipWithError(!g ? g.error().Message().c_str() : "no window");
    return;
  }
  regionsAccess::loadNamedRegions(**g);
  regionsAccess::showRegions(**g);
  double x = 16384;
  regionsAccess::view(**g, x, 32768, 1.0 / 64);
  for (int i = 0; i < 30; ++i) w.frame(**g);
  double worst = 0;
  for (auto _ : state) {
    x = x >= 20000 ? 16384 : x + 4;
    regionsAccess::view(**g, x, 32768, 1.0 / 64);
    worst = std::max(worst, w.frame(**g));
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_WindowNamedRegionsWalking)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace halvenrook::game::detail
