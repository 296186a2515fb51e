// Loading a dense partition and drawing the world, on the headless software renderer and
// through SDL's software renderer in a hidden window, as the player sees it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include <SDL.h>

#include "base/log.h"
#include "bench/game/window.h"
#include "game/play/crashkeep.h"
#include "game/play/play.h"
#include "game/play/reload.h"
#include "platform/backend.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/sdl/frame.h"
#include "platform/sdl/renderer.h"
#include "tests/game/worldfix.h"
#include "tests/platform/test_game.h"

namespace halvenrook::game::detail {

// The world as the benchmarks drive it, through its public interface.
struct gameAccess {
  // Loads partition p anew; an error when it fails (logged).
  static base::Status loadRegion(Play& g, int64_t p) {
    Actions a;
    a.Partition = p;
    a.HeroMoves = false;
    if (g.WorldState().Tick(a).PartitionFailed) return base::Failf("region {} failed", p);
    return base::Ok();
  }
  static void setCamera(Play& g, double x, double y, double zoom) {
    g.View().CenterOn(x, y);
    g.View().SetZoom(zoom);
    g.View().SetFollow(false);
  }
  static size_t insts(Play& g) { return g.WorldState().Instances().size(); }
  static void showColliders(Play& g, bool on) { g.View().Layers().Colliders = on; }
  static double zoom(Play& g) { return g.View().Zoom(); }
  static bool moving(Play& g) { return g.WorldState().HeroMover()->Moving(); }
};

namespace {

using game::testing::cellSpec;

// Writes a partition with every cell floored and about `objects` placements with
// colliders, over sprites of 24 to 160 pixels; with `animated`, every fourth catalogue
// entry plays an animation of four pictures.
std::string denseWorld(const std::string& name, int objects, bool animated = false) {
  const std::string dir = std::filesystem::temp_directory_path() / ("hv-bench-" + name);
  if (std::filesystem::exists(dir + "/main/startup/world.x0")) return dir;
  std::mt19937 rng(11);
  game::testing::gameDir d;
  for (int t = 0; t < 24; ++t) {
    std::vector<uint16_t> px(64 * 64);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint16_t>(rng() | 0x0821);
    d.floors.push_back(*assets::cpacked::RawTile(px));
  }
  d.floors.push_back(game::testing::SpanPicture(64, 64, 0x7BEF, true));  // overlay 24
  std::uniform_int_distribution<uint32_t> side(24, 160);
  for (int s = 0; s < 64; ++s) {
    d.sprites.push_back(game::testing::SpanPicture(side(rng), side(rng), 0xC618 + s, true));
    assets::objects::Object o;
    o.AnimationIndex = -1;
    d.catalog.push_back(o);
  }
  if (animated) {
    std::vector<assets::apacked::Animation> anims(4);
    for (int a = 0; a < 4; ++a) {
      for (int f = 0; f < 4; ++f) {
        assets::apacked::Frame fr;
        fr.ImageIndex = (a * 4 + f) % 64;
        anims[a].Frames.push_back(fr);
      }
    }
    d.anims = assets::apacked::Build(anims);
    for (int s = 0; s < 64; s += 4) d.catalog[s].AnimationIndex = (s / 4) % 4;
  }
  d.collide = std::vector<game::testing::colliderRec>(64, {0, 0, 0, 48, 40, 24, 0, 0});
  const double perCell = static_cast<double>(objects) / (512 * 1024);
  std::uniform_real_distribution<double> u(0, 1);
  std::uniform_int_distribution<int> id(0, 63), sub(0, 63);
  auto& cells = d.partitions[0];
  cells.reserve(512 * 1024);
  for (int row = 0; row < 1024; ++row) {
    for (int col = 0; col < 512; ++col) {
      cellSpec c{.col = col, .row = row};
      c.floor = static_cast<int16_t>((row * 5 + col * 3) % 24);
      c.overlay = static_cast<int16_t>((row + col) % 9 == 0 ? 24 : -1);
      double want = perCell;
      while (want > 0 && u(rng) < want) {
        c.objects.push_back(game::testing::Place(static_cast<uint16_t>(id(rng)),
                                                 static_cast<uint8_t>(sub(rng)),
                                                 static_cast<uint8_t>(sub(rng))));
        want -= 1;
      }
      cells.push_back(std::move(c));
    }
  }
  d.WriteTo(dir);
  return dir;
}

std::unique_ptr<Play> open(const std::string& dir) {
  base::SetLogSink([](std::string_view) {});
  Config cfg;
  cfg.GamedataDir = dir;
  cfg.PosX = 16384;
  cfg.PosY = 32768;
  auto g = Play::New(cfg);
  base::SetLogSink(nullptr);
  return g ? std::move(*g) : nullptr;
}

void BM_LoadRegionDense(benchmark::State& state) {
  auto g = open(denseWorld("dense", 200000));
  if (!g) {
    state.SkipWithError("no world");
    return;
  }
  base::SetLogSink([](std::string_view) {});
  for (auto _ : state) {
    auto st = gameAccess::loadRegion(*g, 0);
    if (!st) state.SkipWithError(st.error().Message().c_str());
  }
  base::SetLogSink(nullptr);
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["objects"] = static_cast<double>(gameAccess::insts(*g));
  state.counters["peakMiB"] = static_cast<double>(ru.ru_maxrss) / 1024;
}
BENCHMARK(BM_LoadRegionDense)->Unit(benchmark::kMillisecond)->Iterations(10);

// The world's checksum, which a recording takes every 40 ticks, on a partition of 200,000
// objects.
void BM_StateChecksumDense(benchmark::State& state) {
  auto g = open(denseWorld("dense", 200000));
  if (!g) {
    state.SkipWithError("no world");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(g->StateChecksum());
  state.counters["objects"] = static_cast<double>(gameAccess::insts(*g));
}
BENCHMARK(BM_StateChecksumDense)->Unit(benchmark::kMicrosecond);

// A game object whose draw runs the benchmark loop over the world's Draw.
void drawBench(benchmark::State& state, double zoom, double camX, double camY, bool dense = false) {
  auto g = open(dense ? denseWorld("dense", 200000) : denseWorld("demo", 20000));
  if (!g) {
    state.SkipWithError("no world");
    return;
  }
  g->Layout(1280, 720);
  gameAccess::setCamera(*g, camX, camY, zoom);
  platform::testing::TestGame loop;
  loop.onDraw = [&](platform::Image& screen) {
    g->Draw(screen);  // the first frame fills the caches
    for (auto _ : state) g->Draw(screen);
  };
  auto frame = platform::Headless::New(loop, 1280, 720);
  if (!frame) {
    state.SkipWithError("no frame");
    return;
  }
  (*frame)->DrawFrame();
}

void BM_DrawZoom15(benchmark::State& state) { drawBench(state, 1.5, 16384, 32768); }
BENCHMARK(BM_DrawZoom15)->Unit(benchmark::kMillisecond);

void BM_DrawZoom1_64(benchmark::State& state) { drawBench(state, 1.0 / 64, 16384, 32768); }
BENCHMARK(BM_DrawZoom1_64)->Unit(benchmark::kMillisecond);

// The same views of the partition with 200,000 objects.
void BM_DrawZoom15Dense(benchmark::State& state) { drawBench(state, 1.5, 16384, 32768, true); }
BENCHMARK(BM_DrawZoom15Dense)->Unit(benchmark::kMillisecond);
void BM_DrawZoom1_64Dense(benchmark::State& state) {
  drawBench(state, 1.0 / 64, 16384, 32768, true);
}
BENCHMARK(BM_DrawZoom1_64Dense)->Unit(benchmark::kMillisecond);

// The camera moving every frame, as when it follows the walking hero: no frame can reuse
// the far floor composed for the one before.
void BM_DrawZoom1_64Moving(benchmark::State& state) {
  auto g = open(denseWorld("demo", 20000));
  if (!g) return;
  g->Layout(1280, 720);
  double x = 16384;
  platform::testing::TestGame loop;
  loop.onDraw = [&](platform::Image& screen) {
    for (auto _ : state) {
      x += 4;
      gameAccess::setCamera(*g, x, 32768, 1.0 / 64);
      g->Draw(screen);
    }
  };
  auto frame = platform::Headless::New(loop, 1280, 720);
  if (frame) (*frame)->DrawFrame();
}
BENCHMARK(BM_DrawZoom1_64Moving)->Unit(benchmark::kMillisecond);

// One world tick with the hero walking: keyboard steering, turned a quarter whenever the
// hero comes to a stop against something, over a partition whose objects animate.
void BM_GameUpdate(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  auto g = open(denseWorld(objects > 20000 ? "dense-anim" : "demo-anim", objects, true));
  if (!g) {
    state.SkipWithError("no world");
    return;
  }
  g->Layout(1280, 720);
  const platform::Key keys[] = {platform::Key::D, platform::Key::S, platform::Key::A,
                                platform::Key::W};
  size_t k = 0;
  int64_t turns = 0;
  platform::InputState in;
  in.held.set(static_cast<size_t>(keys[k]));
  platform::SetCurrentInput(in);
  for (auto _ : state) {
    auto st = g->Update();
    if (!st) {
      state.SkipWithError(st.error().Message().c_str());
      break;
    }
    if (!gameAccess::moving(*g)) {
      k = (k + 1) % 4;
      ++turns;
      in.held.reset();
      in.held.set(static_cast<size_t>(keys[k]));
      platform::SetCurrentInput(in);
    }
  }
  platform::SetCurrentInput({});
  state.counters["objects"] = static_cast<double>(gameAccess::insts(*g));
  state.counters["stops"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameUpdate)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// ---- What the player sees: SDL's software renderer in a window ----

// Frames of the demo-sized partition at one zoom, standing or walking (the camera moves by the
// walking hero's 4 world pixels per frame), with or without the collider overlay.
void windowFrames(benchmark::State& state, double zoom, bool walking, bool colliders) {
  auto g = open(denseWorld("demo", 20000));
  testing::softwareWindow w;
  if (!g || !w.ok()) {
    state.SkipWithError(!g ? "no world" : SDL_GetError());
    return;
  }
  double x = 16384;
  gameAccess::setCamera(*g, x, 32768, zoom);
  gameAccess::showColliders(*g, colliders);
  // The caches fill and the pre-scaled copies are made before timing.
  for (int i = 0; i < 30; ++i) w.frame(*g);
  double worst = 0;
  for (auto _ : state) {
    if (walking) {
      x += 4;
      gameAccess::setCamera(*g, x, 32768, zoom);
    }
    worst = std::max(worst, w.frame(*g));
  }
  state.counters["worst_ms"] = worst;
}

BENCHMARK_CAPTURE(windowFrames, zoom1_5, 1.5, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom0_5, 0.5, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom0_1, 0.1, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom1_64, 1.0 / 64, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom1_5_walking, 1.5, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom0_5_walking, 0.5, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom0_1_walking, 0.1, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom1_64_walking, 1.0 / 64, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom1_5_F10, 1.5, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom0_5_F10, 0.5, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom0_1_F10, 0.1, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom1_64_F10, 1.0 / 64, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom0_1_F10_walking, 0.1, true, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(windowFrames, zoom1_64_F10_walking, 1.0 / 64, true, true)
    ->Unit(benchmark::kMillisecond);

// The wheel turned one notch per frame across the whole range, 4 down to 1/64 and back, as
// the tick applies it: the mean and the worst frame.
void BM_WindowWheelSweep(benchmark::State& state) {
  auto g = open(denseWorld("demo", 20000));
  testing::softwareWindow w;
  if (!g || !w.ok()) {
    state.SkipWithError(!g ? "no world" : SDL_GetError());
    return;
  }
  double zoom = 4, notch = -1;
  gameAccess::setCamera(*g, 16384, 32768, zoom);
  w.frame(*g);
  double worst = 0;
  for (auto _ : state) {
    zoom = std::clamp(zoom * (1 + 0.1 * notch), 1.0 / 64, 4.0);
    if (zoom == 1.0 / 64 || zoom == 4) notch = -notch;
    gameAccess::setCamera(*g, 16384, 32768, zoom);
    worst = std::max(worst, w.frame(*g));
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_WindowWheelSweep)->Unit(benchmark::kMillisecond)->Iterations(200);

// The demo game directory of halvenrook-mkdemo named by HALVENROOK_BENCH_DEMO, if any.
std::string demoDir() {
  const char* d = std::getenv("HALVENROOK_BENCH_DEMO");
  return d != nullptr ? d : "";
}

// A partition key pressed: the new partition loaded and its first frame drawn, with every
// tile and sprite on it decoded and uploaded. On the demo (all five partitions in turn) when
// HALVENROOK_BENCH_DEMO names it, else reloading the demo-sized partition.
void BM_WindowPartitionSwitch(benchmark::State& state) {
  const std::string demo = demoDir();
  auto g = open(demo.empty() ? denseWorld("demo", 20000) : demo);
  testing::softwareWindow w;
  if (!g || !w.ok()) {
    state.SkipWithError(!g ? "no world" : SDL_GetError());
    return;
  }
  gameAccess::setCamera(*g, 16384, 32768, 1.5);
  w.frame(*g);
  int64_t p = 0;
  double worst = 0;
  base::SetLogSink([](std::string_view) {});
  for (auto _ : state) {
    if (!demo.empty()) p = (p + 1) % 5;
    const auto t0 = std::chrono::steady_clock::now();
    auto st = gameAccess::loadRegion(*g, p);
    if (!st) state.SkipWithError(st.error().Message().c_str());
    w.frame(*g);
    worst = std::max(
        worst,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  base::SetLogSink(nullptr);
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_WindowPartitionSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

// Start to first frame on the demo: the world built (New), one tick, one frame.
void BM_WindowDemoStart(benchmark::State& state) {
  const std::string demo = demoDir();
  testing::softwareWindow w;
  if (demo.empty() || !w.ok()) {
    state.SkipWithError("set HALVENROOK_BENCH_DEMO to a halvenrook-mkdemo directory");
    return;
  }
  for (auto _ : state) {
    base::SetLogSink([](std::string_view) {});
    Config cfg;
    cfg.GamedataDir = demo;
    auto g = Play::New(cfg);
    base::SetLogSink(nullptr);
    if (!g) {
      state.SkipWithError(g.error().Message().c_str());
      return;
    }
    platform::SetCurrentInput({});
    (void)(*g)->Update();
    w.frame(**g);
  }
}
BENCHMARK(BM_WindowDemoStart)->Unit(benchmark::kMillisecond)->Iterations(5);

// Save Game on the demo (or the demo-sized partition): the world's save made (its picture, the
// game files' fingerprints, the body) and written into a slot, flushed to the disk.
void BM_SaveGame(benchmark::State& state) {
  const std::string demo = demoDir();
  const std::string dir = demo.empty() ? denseWorld("demo", 20000) : demo;
  const std::string saves = std::filesystem::temp_directory_path() / "hv-bench-saves";
  base::SetLogSink([](std::string_view) {});
  Config cfg;
  cfg.GamedataDir = dir;
  cfg.SavesDir = saves;
  auto g = Play::New(cfg);
  if (!g) {
    base::SetLogSink(nullptr);
    state.SkipWithError(g.error().Message().c_str());
    return;
  }
  platform::Image screen(1280, 720);
  platform::SetCurrentInput({});
  (void)(*g)->Update();
  (*g)->Draw(screen);  // the first frame's picture is the thumbnail
  for (auto _ : state) {
    auto st = (*g)->SaveNow({savefile::SlotKind::Manual, 1});
    if (!st) state.SkipWithError(st.error().Message().c_str());
  }
  state.counters["bytes"] = static_cast<double>((*g)->SaveBytes().size());
  g->reset();
  base::SetLogSink(nullptr);
  std::filesystem::remove_all(saves);
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->Iterations(20);

// What keeping the last minutes of play for a crash report costs a tick, over five minutes of
// busy input (the mouse moving every tick, a key every second): the input recorded twice and
// published, a checksum every second, a snapshot (with its picture) every minute; the world
// itself is not ticked. The slowest tick is a snapshot's (the first one also fingerprints the
// game files); the memory counter is what the keeper holds at the end (snapshots, recordings,
// published copies).
void BM_CrashKeeperTick(benchmark::State& state) {
  const std::string demo = demoDir();
  const std::string dir = demo.empty() ? denseWorld("demo", 20000) : demo;
  base::SetLogSink([](std::string_view) {});
  Config cfg;
  cfg.GamedataDir = dir;
  // A session that saves takes pictures for its saves (this one is never ticked: it writes none).
  cfg.SavesDir = (std::filesystem::temp_directory_path() / "hv-bench-keeper").string();
  auto g = Play::New(cfg);
  if (!g) {
    base::SetLogSink(nullptr);
    state.SkipWithError(g.error().Message().c_str());
    return;
  }
  struct idle final : platform::Game {
    base::Status Update() override { return base::Ok(); }
    void Draw(platform::Image&) override {}
    platform::Size Layout(int w, int h) override { return {w, h}; }
  } inner;
  platform::Image screen(1280, 720);
  platform::SetCurrentInput({});
  (*g)->Draw(screen);  // the snapshots' picture
  constexpr int64_t kTicks = 40 * 60 * 5;
  size_t kept = 0;
  double seconds = 0, worst = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    crashKeeper keeper(cfg, inner, [&g] { return g->get(); });
    for (int64_t i = 0; i < kTicks; ++i) {
      platform::InputState in;
      in.cursorX = 640 + static_cast<int>(i % 300);
      in.cursorY = 360 + static_cast<int>(i % 170);
      if ((i / 40) % 2 == 0) in.held.set(static_cast<size_t>(platform::Key::D));
      platform::SetCurrentInput(in);
      const auto t0 = std::chrono::steady_clock::now();
      (void)keeper.Update();
      worst = std::max(
          worst,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    kept = keeper.KeptBytes();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["per_tick_us"] =
      1e6 * seconds / (static_cast<double>(kTicks) * static_cast<double>(state.iterations()));
  state.counters["kept_bytes"] = static_cast<double>(kept);
  state.counters["worst_tick_ms"] = worst;
  g->reset();
  base::SetLogSink(nullptr);
}
BENCHMARK(BM_CrashKeeperTick)->Unit(benchmark::kMillisecond)->Iterations(3);

// -watch's reload on the demo (or the demo-sized partition): the world built anew from the
// files and its state carried over, as a changed sprite list or partition file makes it (both
// rebuild the whole world, so that none is ever half loaded).
void BM_WatchReload(benchmark::State& state) {
  const std::string demo = demoDir();
  const std::string dir = demo.empty() ? denseWorld("demo", 20000) : demo;
  base::SetLogSink([](std::string_view) {});
  Config cfg;
  cfg.GamedataDir = dir;
  auto g = Play::New(cfg);
  if (!g) {
    base::SetLogSink(nullptr);
    state.SkipWithError(g.error().Message().c_str());
    return;
  }
  platform::SetCurrentInput({});
  (void)(*g)->Update();
  for (auto _ : state) {
    auto next = Reloaded(cfg, **g);
    if (!next) {
      state.SkipWithError(next.error().Message().c_str());
      break;
    }
    *g = std::move(*next);
  }
  g->reset();
  base::SetLogSink(nullptr);
}
BENCHMARK(BM_WatchReload)->Unit(benchmark::kMillisecond)->Iterations(10);

// Load Game on the demo (or the demo-sized partition) to its first frame in the window: the
// save read and checked, the world built from it, one tick, one frame; beside
// BM_WindowPartitionSwitch and BM_WindowDemoStart.
void BM_WindowLoadGame(benchmark::State& state) {
  const std::string demo = demoDir();
  const std::string dir = demo.empty() ? denseWorld("demo", 20000) : demo;
  const std::string saves = std::filesystem::temp_directory_path() / "hv-bench-loads";
  testing::softwareWindow w;
  if (!w.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  base::SetLogSink([](std::string_view) {});
  Config cfg;
  cfg.GamedataDir = dir;
  cfg.SavesDir = saves;
  {
    auto g = Play::New(cfg);
    if (!g || !(*g)->SaveNow({savefile::SlotKind::Manual, 1})) {
      base::SetLogSink(nullptr);
      state.SkipWithError("no save");
      return;
    }
  }
  // What LoadSlot does, into a world that makes no autosave when it is dropped.
  Config quiet = cfg;
  quiet.SavesDir.clear();
  for (auto _ : state) {
    auto g = [&]() -> base::Result<std::unique_ptr<Play>> {
      savefile::File f = HV_TRY(savefile::Read(saves, {savefile::SlotKind::Manual, 1}));
      HV_TRY(savefile::CheckGameData(f.Head, dir));
      return Play::Load(quiet, f.Body);
    }();
    if (!g) {
      state.SkipWithError(g.error().Message().c_str());
      break;
    }
    platform::SetCurrentInput({});
    (void)(*g)->Update();
    w.frame(**g);
  }
  base::SetLogSink(nullptr);
  std::filesystem::remove_all(saves);
}
BENCHMARK(BM_WindowLoadGame)->Unit(benchmark::kMillisecond)->Iterations(5);

// A scripted tour of the demo through the window: every partition, the wheel down to 1/64
// and up to 4 with walks (Shift held) at the zooms on the way, one frame per tick. Reports
// the peak resident memory of the process; run it alone
// (--benchmark_filter=BM_WindowDemoTour) so that no other benchmark's peak counts.
void BM_WindowDemoTour(benchmark::State& state) {
  const std::string demo = demoDir();
  testing::softwareWindow w;
  if (demo.empty() || !w.ok()) {
    state.SkipWithError("set HALVENROOK_BENCH_DEMO to a halvenrook-mkdemo directory");
    return;
  }
  using platform::Key;
  double worst = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    base::SetLogSink([](std::string_view) {});
    Config cfg;
    cfg.GamedataDir = demo;
    auto made = Play::New(cfg);
    if (!made) {
      state.SkipWithError(made.error().Message().c_str());
      return;
    }
    Play& g = **made;
    platform::InputState prev;
    auto tick = [&](platform::TickInput in) {
      prev = platform::NextInput(prev, in);
      platform::SetCurrentInput(prev);
      (void)g.Update();
      worst = std::max(worst, w.frame(g));
      ++frames;
    };
    const Key digits[] = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
    const Key ways[] = {Key::D, Key::S, Key::A, Key::W};
    int way = 0;
    for (Key digit : digits) {
      tick({.held = {digit}});
      tick({});
      for (double notch : {-1.0, 1.0}) {
        for (int n = 0; n < 60; ++n) {
          tick({.wheelY = notch});
          if (n % 12 == 11) {
            for (int t = 0; t < 20; ++t) tick({.held = {ways[way % 4], Key::ShiftLeft}});
            ++way;
          }
        }
      }
    }
    base::SetLogSink(nullptr);
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["worst_ms"] = worst;
  state.counters["peakMiB"] = static_cast<double>(ru.ru_maxrss) / 1024;
}
BENCHMARK(BM_WindowDemoTour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace halvenrook::game::detail
