// Building a partition's walkability grid beside the cost of fresh zeroed memory of the
// same size, and the step test the mover runs up to sixteen times a tick.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/height/height.h"
#include "assets/height/writer.h"
#include "base/bytes.h"
#include "game/collision/collision.h"

namespace {

using namespace halvenrook;
using game::collision::Grid;
using game::collision::NewGrid;

assets::height::Map DecodeCells(const std::vector<assets::height::Cell>& cells) {
  auto file = assets::height::Encode(cells);
  base::MemoryStream s(*file);
  return std::move(*assets::height::Decode(s));
}

// A map shaped like a partition: the storage corners outside the playable diamond are
// blocked, raised plateaus and blocked patches (water, buildings) are scattered over it.
const assets::height::Map& SampleMap() {
  static const assets::height::Map m = [] {
    std::vector<assets::height::Cell> cells(assets::height::kCells);
    uint32_t seed = 777;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int64_t i = 0; i < assets::height::kCells; ++i) {
      const int64_t row = i / 1025, col = i % 1025;
      const int64_t dx = std::abs(col - 512) * 2, dy = std::abs(row - 1024);
      if (dx + dy > 1000) cells[i].Flags = assets::height::kBlockedFlag;
    }
    for (int p = 0; p < 400; ++p) {
      const int64_t row = next() % 2000, col = next() % 1000;
      const int64_t h = 10 + next() % 60, w = 10 + next() % 60;
      const bool blocked = next() % 4 == 0;
      const auto base = static_cast<uint8_t>(5 + next() % 120);
      for (int64_t r = row; r < std::min<int64_t>(row + h, 2048); ++r) {
        for (int64_t c = col; c < std::min<int64_t>(col + w, 1025); ++c) {
          auto& cell = cells[r * 1025 + c];
          if (blocked) {
            cell.Flags = assets::height::kBlockedFlag;
          } else {
            cell.Height = static_cast<uint8_t>(base + next() % 8);
          }
        }
      }
    }
    return DecodeCells(cells);
  }();
  return m;
}

// The worst case for skipping flat ground: every cell drawn at random, about a quarter of
// them raised and one in twelve blocked.
const assets::height::Map& NoiseMap() {
  static const assets::height::Map m = [] {
    std::vector<assets::height::Cell> cells(assets::height::kCells);
    uint32_t seed = 777;
    for (auto& c : cells) {
      seed = seed * 1664525u + 1013904223u;
      c.Height = (seed >> 24) < 64 ? static_cast<uint8_t>(seed >> 8) : 0;
      c.Flags = ((seed >> 16) & 0xFF) < 21 ? assets::height::kBlockedFlag : 0;
    }
    return DecodeCells(cells);
  }();
  return m;
}

void BM_GridBuild(benchmark::State& state) {
  const auto& m = state.range(0) == 0 ? SampleMap() : NoiseMap();
  state.SetLabel(state.range(0) == 0 ? "partition-like" : "noise");
  for (auto _ : state) {
    Grid g = NewGrid();
    auto counts = g.LoadHeights(m);
    benchmark::DoNotOptimize(counts);
    benchmark::DoNotOptimize(g);
  }
}
BENCHMARK(BM_GridBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The physical floor: allocating and zeroing 10.5 MB of fresh memory.
void BM_FreshZeroed10MB(benchmark::State& state) {
  constexpr size_t kBytes = static_cast<size_t>(game::collision::kCells) * 5;
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> p(new uint8_t[kBytes]());
    benchmark::DoNotOptimize(p.get());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FreshZeroed10MB)->Unit(benchmark::kMicrosecond);

void BM_WalkableUV(benchmark::State& state) {
  Grid g = NewGrid();
  g.LoadHeights(SampleMap());
  struct Query {
    int64_t u, v;
    int dir;
  };
  std::vector<Query> queries(4096);
  uint32_t seed = 42;
  for (auto& q : queries) {
    seed = seed * 1664525u + 1013904223u;
    const int64_t v = 4 + (seed >> 8) % 2030;
    seed = seed * 1664525u + 1013904223u;
    q = {v + (seed >> 8) % 1010, v, static_cast<int>(seed >> 28)};
  }
  size_t k = 0;
  int64_t allowed = 0;
  for (auto _ : state) {
    const Query& q = queries[k++ & 4095];
    allowed += g.WalkableUV(q.u, q.v, q.dir, game::collision::kMoverMask);
  }
  benchmark::DoNotOptimize(allowed);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WalkableUV);

}  // namespace
