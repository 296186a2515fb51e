// Feeds arbitrary bytes to the object catalogue decoder as the whole file, in one piece and
// a few bytes per read. A decoded catalogue must have one entry per 148 bytes and survive
// being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/objects/objects.h"
#include "assets/objects/writer.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook;
  namespace objects = assets::objects;
  const std::span<const uint8_t> in(data, size);
  base::MemoryStream whole(in);
  auto cat = objects::Decode(whole);
  fuzz::TrickleStream trickle(in);
  auto again = objects::Decode(trickle);
  HV_FUZZ_CHECK(fuzz::SameOutcome(cat, again));
  HV_FUZZ_CHECK(cat.has_value() == (size % objects::kRecordSize == 0));
  if (!cat) {
    HV_FUZZ_CHECK(cat.error().Is(objects::ErrFileSize()));
    return 0;
  }
  HV_FUZZ_CHECK(cat->Entries == again->Entries);
  HV_FUZZ_CHECK(cat->Entries.size() == size / objects::kRecordSize);
  const auto bytes = objects::Encode(cat->Entries);
  HV_FUZZ_CHECK(bytes.size() == size);
  base::MemoryStream encoded(bytes);
  auto back = objects::Decode(encoded);
  HV_FUZZ_CHECK(back && back->Entries == cat->Entries);
  return 0;
}
