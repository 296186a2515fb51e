// Feeds arbitrary bytes to the height map decoder: it must return a map or an error,
// never crash, and a map it returns must answer every query within its own lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "assets/height/height.h"
#include "base/bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook::assets::height;
  halvenrook::base::MemoryStream stream(std::span<const uint8_t>(data, size));
  auto m = Decode(stream);
  if (!m) return 0;
  if (m->Heights.size() != static_cast<size_t>(kCells)) std::abort();
  for (int64_t i : {int64_t{-1}, int64_t{0}, kCells / 2, kCells - 1, kCells}) {
    const int64_t cell = i;
    const bool inside = cell >= 0 && cell < kCells;
    if (m->Height(cell) != (inside ? data[cell * 3] : 0)) std::abort();
    const bool blocked = inside && (data[cell * 3 + 2] & 0x02) != 0;
    if (m->Blocker(cell) != blocked) std::abort();
  }
  return 0;
}
