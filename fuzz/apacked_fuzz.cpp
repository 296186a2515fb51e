// Feeds arbitrary bytes to the object animation decoder: the first byte splits the input
// into an index and a frame table, and every animation of a decoded table is looked up.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "assets/apacked/apacked.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::span<const uint8_t> rest(data + 1, size - 1);
  const size_t split = (static_cast<size_t>(data[0]) * 16) % (rest.size() + 1);
  auto file = halvenrook::assets::apacked::Decode(rest.first(split), rest.subspan(split));
  if (!file) return 0;
  const int64_t records = static_cast<int64_t>(file->Records.size());
  for (int64_t a = -1; a <= records; ++a) {
    for (int64_t f : {int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{3}, INT64_MAX}) {
      const auto frame = file->Frame(a, f);
      // Every decoded record's frames exist: a lookup fails only for a bad animation or
      // frame number, or an animation without frames.
      const bool valid = a >= 0 && a < records && f >= 0 && file->Records[a].FrameCount > 0;
      HV_FUZZ_CHECK(frame.has_value() == valid);
      if (frame) HV_FUZZ_CHECK(frame->ImageBank == file->Records[a].ImageBank);
    }
  }
  return 0;
}
