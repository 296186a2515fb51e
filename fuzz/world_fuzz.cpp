// Feeds arbitrary bytes to the world sector walk as the whole file. Every visit must name a
// cell of the map, come in map order (rows from the top, left to right) and carry as many
// placements as its header counts, each field within its stored bit width.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/world/world.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook::assets::world;
  int64_t last = -1;  // index of the last cell visited, 512 per row
  auto st = Walk(std::span<const uint8_t>(data, size),
                 [&last](int x, int y, const CellHeader& h, std::vector<Object> objects) {
                   HV_FUZZ_CHECK(x >= 0 && x < kCellsPerSector * kCellSize && x % kCellSize == 0);
                   HV_FUZZ_CHECK(y >= 0 && y < kSectors * kCellSize && y % kCellSize == 0);
                   const int64_t cell = int64_t{y / kCellSize} * kCellsPerSector + x / kCellSize;
                   HV_FUZZ_CHECK(cell > last);
                   last = cell;
                   HV_FUZZ_CHECK(objects.size() == h.ObjectCount);
                   for (const Object& o : objects) {
                     HV_FUZZ_CHECK(o.SubX < 64 && o.SubY < 64 && o.FlagIndex < 16);
                     HV_FUZZ_CHECK(o.CatalogueID < 16384 && o.Layer < 1024);
                   }
                 });
  if (size < kOffsetTableSize) HV_FUZZ_CHECK(!st && last == -1);
  return 0;
}
