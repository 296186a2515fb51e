// The point-in-polygon test that region music and the region overlay run for many
// polygons every frame, and decoding a table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/region/edges.h"
#include "assets/region/region.h"
#include "assets/region/writer.h"
#include "base/bytes.h"

namespace {

using halvenrook::assets::region::Record;
using halvenrook::assets::region::Vertex;

// A wobbly ring of n vertices around (1000, 2000), radius about 500.
Record ring(int n) {
  Record rec;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n;
    const double r = 500 + 60 * std::sin(7 * a);
    rec.Vertices.push_back(Vertex{.X = 1000 + r * std::cos(a), .Y = 2000 + r * std::sin(a)});
  }
  return rec;
}

void BM_RegionContains(benchmark::State& state) {
  const Record rec = ring(static_cast<int>(state.range(0)));
  double x = 400;
  int inside = 0;
  for (auto _ : state) {
    inside += rec.Contains(x, 2000) ? 1 : 0;
    x = x < 1600 ? x + 7.25 : 400;
  }
  benchmark::DoNotOptimize(inside);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RegionContains)->Arg(8)->Arg(64)->Arg(512)->Arg(200000);

// The same points through edge bands (what region music and the overlay use).
void BM_RegionContainsBanded(benchmark::State& state) {
  const Record rec = ring(static_cast<int>(state.range(0)));
  const halvenrook::assets::region::EdgeBands bands(rec);
  double x = 400;
  int inside = 0;
  for (auto _ : state) {
    inside += bands.Contains(x, 2000) ? 1 : 0;
    x = x < 1600 ? x + 7.25 : 400;
  }
  benchmark::DoNotOptimize(inside);
  state.SetItemsProcessed(state.iterations());
  state.counters["bands"] = static_cast<double>(bands.Bands());
}
BENCHMARK(BM_RegionContainsBanded)->Arg(8)->Arg(512)->Arg(200000);

// Sorting the edges of a damaged or generated table's polygon into bands, once per load.
void BM_RegionEdgeBandsBuild(benchmark::State& state) {
  const Record rec = ring(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const halvenrook::assets::region::EdgeBands bands(rec);
    benchmark::DoNotOptimize(bands.Bands());
  }
}
BENCHMARK(BM_RegionEdgeBandsBuild)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_RegionDecode(benchmark::State& state) {
  halvenrook::assets::region::File file{.Tag = "MusicV1.0"};
  for (int i = 0; i < 200; ++i) {
    Record rec = ring(40);
    rec.Name = "Zone";
    file.Records.push_back(std::move(rec));
  }
  const std::vector<uint8_t> data = halvenrook::assets::region::Encode(file);
  for (auto _ : state) {
    halvenrook::base::MemoryStream s(data);
    auto got = halvenrook::assets::region::Decode(s);
    benchmark::DoNotOptimize(got);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_RegionDecode);

}  // namespace
