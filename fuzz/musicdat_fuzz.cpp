// Feeds arbitrary bytes to the music table decoder, from memory and from a stream that
// delivers a few bytes per read; both must agree, and every volume of a decoded table must
// lie between 0 and 1.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/musicdat/musicdat.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace musicdat = halvenrook::assets::musicdat;
  const std::span<const uint8_t> in(data, size);
  auto file = musicdat::Decode(in);
  halvenrook::fuzz::TrickleStream trickle(in);
  auto again = musicdat::Decode(trickle);
  HV_FUZZ_CHECK(halvenrook::fuzz::SameOutcome(file, again));
  if (!file) return 0;
  HV_FUZZ_CHECK(file->Tracks.size() == again->Tracks.size());
  HV_FUZZ_CHECK(file->Zones.size() == again->Zones.size());
  for (const auto& zone : file->Zones) {
    for (const auto& list : zone.Lists) {
      for (const auto& a : list) HV_FUZZ_CHECK(a.Volume >= 0 && a.Volume <= 1);
    }
  }
  return 0;
}
