// Feeds arbitrary bytes to the location table decoder, once in one piece and once a few
// bytes per read; both must give the same table or the same error.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/location/location.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace location = halvenrook::assets::location;
  const std::span<const uint8_t> in(data, size);
  halvenrook::base::MemoryStream whole(in);
  auto file = location::Decode(whole);
  halvenrook::fuzz::TrickleStream trickle(in);
  auto again = location::Decode(trickle);
  HV_FUZZ_CHECK(halvenrook::fuzz::SameOutcome(file, again));
  if (!file) return 0;
  HV_FUZZ_CHECK(file->Tag == again->Tag);
  HV_FUZZ_CHECK(file->Records.size() == again->Records.size());
  for (size_t i = 0; i < file->Records.size(); ++i) {
    HV_FUZZ_CHECK(file->Records[i].Name == again->Records[i].Name);
    HV_FUZZ_CHECK(file->Records[i].V0 == again->Records[i].V0);
  }
  return 0;
}
