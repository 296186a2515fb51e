// Feeds arbitrary bytes to the region table decoder and tests a few points against every
// polygon of a decoded table.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/region/region.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  halvenrook::base::MemoryStream stream(std::span<const uint8_t>(data, size));
  auto file = halvenrook::assets::region::Decode(stream);
  if (!file) return 0;
  for (const auto& rec : file->Records) {
    for (const auto& v : rec.Vertices) (void)rec.Contains(v.X, v.Y);
    (void)rec.Contains(0, 0);
  }
  return 0;
}
