// Feeds arbitrary bytes to the agent class reader, once in one piece and once a few bytes
// per read; both must find the same hero class or fail the same way.
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/agentclass/agentclass.h"
#include "base/bytes.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace agentclass = halvenrook::assets::agentclass;
  const std::span<const uint8_t> in(data, size);
  halvenrook::base::MemoryStream whole(in);
  auto hero = agentclass::ReadHero(whole);
  halvenrook::fuzz::TrickleStream trickle(in);
  auto again = agentclass::ReadHero(trickle);
  HV_FUZZ_CHECK(halvenrook::fuzz::SameOutcome(hero, again));
  if (!hero) return 0;
  HV_FUZZ_CHECK(hero->Name == again->Name && hero->DirCounts == again->DirCounts);
  HV_FUZZ_CHECK(hero->Name.size() <= agentclass::kMaxNameLength);
  return 0;
}
