// Feeds arbitrary bytes to the world sector walk as the whole file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "assets/world/world.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook::assets::world;
  size_t placements = 0;
  (void)Walk(std::span<const uint8_t>(data, size),
             [&placements](int, int, const CellHeader&, std::vector<Object> objects) {
               placements += objects.size();
             });
  return 0;
}
