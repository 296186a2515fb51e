// Depth ordering of one frame's visible sprites: the grid search of overlapping pairs and
// the walk, against the plain search of every ordered pair.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "game/view/sort.h"

namespace {

using halvenrook::game::detail::sortFootprint;
using halvenrook::game::detail::sortRecord;

// A zoomed-out view: n sprites of 32 to 256 pixels scattered so that each overlaps a few
// neighbours, as on a densely furnished map, with the hero in the middle.
std::vector<sortRecord> scene(size_t n) {
  std::mt19937 rng(42);
  const double side = 85.0 * std::sqrt(static_cast<double>(n));
  std::uniform_int_distribution<int64_t> pos(0, static_cast<int64_t>(side));
  std::uniform_int_distribution<int64_t> w(32, 256), h(32, 300), anchor(-16, 16), ext(16, 128);
  std::vector<sortRecord> recs;
  recs.reserve(n);
  recs.push_back(halvenrook::game::detail::heroSortRecord(
      side / 2, side / 2, 96, int64_t(side / 2) - 24, int64_t(side / 2) - 90,
      int64_t(side / 2) + 24, int64_t(side / 2) + 6));
  for (size_t i = 1; i < n; ++i) {
    const int64_t x = pos(rng), y = pos(rng), iw = w(rng), ih = h(rng);
    const sortFootprint fp{.AnchorX = anchor(rng),
                           .AnchorY = anchor(rng),
                           .XExtent = ext(rng),
                           .ZHeight = ih / 2,
                           .Width = ext(rng)};
    recs.push_back(halvenrook::game::detail::objectSortRecord(
        static_cast<int64_t>(i), x, y, 0, fp, x - iw / 2, y - ih, x - iw / 2 + iw, y));
  }
  return recs;
}

template <void (*build)(std::span<sortRecord>)>
void depthOrder(benchmark::State& state) {
  const auto base = scene(static_cast<size_t>(state.range(0)));
  auto recs = base;
  std::vector<int64_t> order;
  order.reserve(recs.size());
  size_t deps = 0;
  for (auto _ : state) {
    for (auto& r : recs) {
      r.deps.clear();
      r.visited = false;
    }
    order.clear();
    build(recs);
    halvenrook::game::detail::walkSortRecords(recs, order);
    benchmark::DoNotOptimize(order.data());
  }
  for (const auto& r : recs) deps += r.deps.size();
  state.counters["deps"] = static_cast<double>(deps);
}

void BM_DepthOrder(benchmark::State& state) {
  depthOrder<halvenrook::game::detail::buildSortDeps>(state);
}
void BM_DepthOrderPairwise(benchmark::State& state) {
  depthOrder<halvenrook::game::detail::buildSortDepsPairwise>(state);
}
BENCHMARK(BM_DepthOrder)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DepthOrderPairwise)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
