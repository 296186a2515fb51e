// Feeds arbitrary bytes to the object animation decoder: the first byte splits the input
// into an index and a frame table, and every animation of a decoded table is looked up.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/apacked/apacked.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::span<const uint8_t> rest(data + 1, size - 1);
  const size_t split = (static_cast<size_t>(data[0]) * 16) % (rest.size() + 1);
  auto file = halvenrook::assets::apacked::Decode(rest.first(split), rest.subspan(split));
  if (!file) return 0;
  for (int64_t a = -1; a <= static_cast<int64_t>(file->Records.size()); ++a) {
    for (int64_t f = -1; f < 4; ++f) (void)file->Frame(a, f);
  }
  return 0;
}
