// Writes an agent class section holding the hero's class, for tests, benchmarks and demo
// data.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/agentclass/agentclass.h"

namespace halvenrook::assets::agentclass {

struct EncodeOptions {
  // Follow the section text with one zero byte. Without it, a Count whose low byte is 0
  // would be taken for that zero byte and shift the record by one.
  bool SectionNul = true;
  // Store the name with a trailing zero byte.
  bool NameNul = true;
  // The section's class count (the reader does not use it).
  uint32_t Count = 1;
};

// The bytes of a section whose class 0 is hero: the section text, the count, the
// direction counts and the name at their offsets, zeros elsewhere. A data file may hold
// other sections before and after it.
std::vector<uint8_t> Encode(const Class& hero, const EncodeOptions& options = {});

}  // namespace halvenrook::assets::agentclass
