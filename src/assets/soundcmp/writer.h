// Writes sound archives in the game's sound.cmp layout, for tests, benchmarks and the demo
// world generator.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/soundcmp/soundcmp.h"

namespace halvenrook::assets::soundcmp {

// One file to store: its name as it should read back and its bytes.
struct Source {
  std::string Name;
  std::vector<uint8_t> Data;
  uint32_t Flags = 0;
};

// A complete archive: the index of `files` in order, then their data back to back.
std::vector<uint8_t> Encode(std::span<const Source> files, const NameKey& key = kNameKey);

// Only the index, with each entry's Offset, Size and Flags exactly as given (stored as 32-bit
// values), for archives whose data area is laid out by hand.
std::vector<uint8_t> EncodeIndex(std::span<const Entry> entries, const NameKey& key = kNameKey);

}  // namespace halvenrook::assets::soundcmp
