// The music's costs on the tick thread: starting a track (one archive read and the
// decoder's set-up) and region music while the hero stands in one region.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>

#include "base/log.h"
#include "game/audio/music.h"
#include "game/audio/region_music.h"
#include "platform/vorbiswriter/vorbis_writer.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/audio/musicfix.h"

namespace halvenrook::game::audio {
namespace {

// A track of about 3 MB: noise under a tone at the encoder's top quality, so the file is
// big for its length.
std::vector<uint8_t> bigTrack() {
  constexpr size_t kFrames = 44100 * 50;
  std::vector<float> samples(kFrames * 2);
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> noise(-0.3f, 0.3f);
  for (size_t i = 0; i < kFrames; ++i) {
    const auto tone = static_cast<float>(
        0.3 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 44100));
    samples[2 * i] = tone + noise(rng);
    samples[2 * i + 1] = tone + noise(rng);
  }
  auto ogg = platform::EncodeVorbis(samples, 2, 44100, 1.0f);
  return ogg ? std::move(*ogg) : std::vector<uint8_t>{};
}

void BM_PlayMusicStart(benchmark::State& state) {
  halvenrook::testing::TempDir dir;
  const std::vector<uint8_t> ogg = bigTrack();
  assets::musicdat::File table;
  table.Tracks = {{"Big", "big.ogg"}};
  testing::WriteMusic(dir.Path(), table, {{"big.ogg", ogg}});
  auto ctx = platform::NewNullAudioContext();
  auto m = newMusicManager(dir.Path(), ctx.get());
  if (!m) {
    state.SkipWithError(m.error().Message().c_str());
    return;
  }
  for (auto _ : state) {
    if (auto st = (*m)->PlayMusic("Big", true, 1); !st) {
      state.SkipWithError(st.error().Message().c_str());
      break;
    }
    state.PauseTiming();
    (*m)->Stop();
    state.ResumeTiming();
  }
  state.counters["track_bytes"] = static_cast<double>(ogg.size());
}
BENCHMARK(BM_PlayMusicStart)->Unit(benchmark::kMillisecond);

// Calls nothing: standing still must not reach the manager.
class idlePlayer final : public musicPlayer {
 public:
  void FadeOut() override {}
  base::Status PlayMusic(std::string_view, bool, double) override { return base::Ok(); }
  base::Status SetVolume(double) override { return base::Ok(); }
};

void BM_RegionMusicUpdate(benchmark::State& state) {
  // 100 octagons of radius 520 on a 10 x 10 lattice of partition 0; the hero stands in the
  // last, so every tick tests all of them.
  assets::region::File table;
  table.Tag = "MusicV1.0";
  for (int i = 0; i < 100; ++i) {
    assets::region::Record r;
    r.Name = "Zone " + std::to_string(i);
    const double cx = 15000 + 1100.0 * (i % 10), cy = 30000 + 1100.0 * (i / 10);
    for (int k = 0; k < 8; ++k) {
      const double a = std::numbers::pi / 4 * k;
      r.Vertices.push_back({cx + 520 * std::cos(a), cy + 520 * std::sin(a)});
    }
    table.Records.push_back(std::move(r));
  }
  std::vector<assets::musicdat::Zone> zones(1);
  zones[0].Label = "Zone_99";
  zones[0].Lists[0] = {{"Theme", 0.8f}};
  idlePlayer player;
  auto rm = newRegionMusic(&player, zones, &table);
  base::SetLogSink([](std::string_view) {});
  const double x = 15000 + 1100.0 * 9 + 10, y = 30000 + 1100.0 * 9 - 10;
  (void)(*rm)->Update(0, x, y);
  base::SetLogSink({});
  for (auto _ : state) benchmark::DoNotOptimize((*rm)->Update(0, x, y));
}
BENCHMARK(BM_RegionMusicUpdate);

// One music polygon of 200,000 vertices (a damaged or generated table), a wobbly ring of
// radius about 3000, with the hero walking through it: a new point every tick.
void BM_RegionMusicUpdateHugePolygon(benchmark::State& state) {
  assets::region::File table;
  table.Tag = "MusicV1.0";
  assets::region::Record r;
  r.Name = "Huge";
  constexpr int kVertices = 200000;
  for (int i = 0; i < kVertices; ++i) {
    const double a = 2 * std::numbers::pi * i / kVertices;
    const double rad = 3000 + 200 * std::sin(13 * a) + 3 * std::sin(4001 * a);
    r.Vertices.push_back({16000 + rad * std::cos(a), 32000 + rad * std::sin(a)});
  }
  table.Records.push_back(std::move(r));
  std::vector<assets::musicdat::Zone> zones(1);
  zones[0].Label = "Huge";
  zones[0].Lists[0] = {{"Theme", 0.8f}};
  idlePlayer player;
  auto rm = newRegionMusic(&player, zones, &table);
  base::SetLogSink([](std::string_view) {});
  double x = 13500;
  const bool moving = state.range(0) != 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize((*rm)->Update(0, x, 32100));
    if (moving) x = x < 18500 ? x + 0.75 : 13500;
  }
  base::SetLogSink({});
}
BENCHMARK(BM_RegionMusicUpdateHugePolygon)->ArgName("walking")->Arg(0)->Arg(1);

}  // namespace
}  // namespace halvenrook::game::audio
