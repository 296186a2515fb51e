// Feeds arbitrary bytes to the collider table decoder as the whole file, in one piece and a
// few bytes per read. A decoded table stores every byte of its file, so writing it again
// must give the input back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "assets/collide/collide.h"
#include "assets/collide/writer.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook;
  namespace collide = assets::collide;
  const std::span<const uint8_t> in(data, size);
  base::MemoryStream whole(in);
  auto file = collide::Decode(whole);
  fuzz::TrickleStream trickle(in);
  auto again = collide::Decode(trickle);
  HV_FUZZ_CHECK(fuzz::SameOutcome(file, again));
  if (!file) {
    HV_FUZZ_CHECK(size % collide::kRecordSize != 0);
    HV_FUZZ_CHECK(file.error().Message() ==
                  "collide: size " + std::to_string(size) + " is not a multiple of 16");
    return 0;
  }
  HV_FUZZ_CHECK(file->Records == again->Records);
  const auto bytes = collide::Encode(file->Records);
  HV_FUZZ_CHECK(bytes.size() == size && std::equal(bytes.begin(), bytes.end(), data));
  return 0;
}
