// Walking a full partition's sector file with a visitor that only counts: the cost the
// region loader pays before it does anything with the cells.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "assets/world/world.h"
#include "assets/world/writer.h"

namespace {

using namespace halvenrook::assets::world;

// Every one of the 524,288 cells has a record of its own; about one cell in four holds
// one to three placements, as a furnished map would.
std::vector<uint8_t> FullWorld() {
  std::vector<Sector> sectors(kSectors);
  uint32_t seed = 1;
  for (int i = 0; i < kSectors; ++i) {
    std::vector<CellRecord> cells(kCellsPerSector);
    for (int j = 0; j < kCellsPerSector; ++j) {
      seed = seed * 1664525 + 1013904223;
      CellRecord& c = cells[j];
      c.Header.Floor = static_cast<int16_t>(seed >> 20);
      c.Header.Overlay = (seed & 7) == 0 ? static_cast<int16_t>(seed >> 22) : int16_t{-1};
      if ((seed >> 8) % 4 == 0) {
        const int n = 1 + static_cast<int>((seed >> 12) % 3);
        for (int k = 0; k < n; ++k) {
          c.Objects.push_back({static_cast<uint8_t>((j + k) & 63), static_cast<uint8_t>(k * 9), 0,
                               static_cast<uint16_t>((seed >> 4) & 0x3FFF),
                               static_cast<uint16_t>(k)});
        }
      }
    }
    sectors[i] = SectorOf(std::move(cells));
  }
  auto file = Encode(sectors);
  if (!file) std::abort();
  return std::move(*file);
}

void BM_WorldWalk(benchmark::State& state) {
  const std::vector<uint8_t> file = FullWorld();
  uint64_t cells = 0;
  for (auto _ : state) {
    uint64_t visited = 0;
    auto st =
        Walk(file, [&visited](int, int, const CellHeader&, std::vector<Object>) { ++visited; });
    if (!st || visited != uint64_t{kSectors} * kCellsPerSector) std::abort();
    cells += visited;
  }
  state.SetItemsProcessed(static_cast<int64_t>(cells));
  // Seconds of CPU time per cell (shown with an SI prefix, e.g. 10.6n).
  state.counters["time_per_cell"] = benchmark::Counter(
      static_cast<double>(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_WorldWalk)->Unit(benchmark::kMillisecond);

}  // namespace
