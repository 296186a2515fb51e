// A small save for the save file tests: a header with every field set, and a body.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/sha256.h"
#include "game/savefile/savefile.h"

namespace halvenrook::game::savefile::testing {

inline Header SampleHeader(int64_t savedAt = 1797000000) {
  Header h;
  h.EngineVersion = "0.9.1";
  h.GameData = {{"static/objects.000", 9, 0x1234}, {"main/startup/world.x0", 100, 0xabcdef}};
  h.Picture.Width = 4;
  h.Picture.Height = 3;
  for (int i = 0; i < 4 * 3 * 3; ++i) h.Picture.RGB.push_back(static_cast<uint8_t>(i * 7));
  h.Slot = {"Rogue", 3, savedAt, 40 * 3723};
  return h;
}

inline std::vector<uint8_t> SampleBody(size_t n = 100, uint8_t seed = 1) {
  std::vector<uint8_t> b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 31 + seed);
  return b;
}

// Where the thumbnail's width is in a file of the header.
inline size_t ThumbnailAt(const Header& h) {
  size_t at = kPrefixSize + 4 + h.EngineVersion.size() + 8 + 32 + 4;
  for (const auto& f : h.GameData) at += 4 + f.Name.size() + 16;
  return at;
}

// Writes the header's checksum again, as a writer of the changed header would have.
inline void Reseal(std::vector<uint8_t>& file) {
  const size_t sumAt = kPrefixSize + base::LoadU32(file.data() + 16);
  const auto sum = base::Sha256Of(std::span(file).first(sumAt));
  std::copy(sum.begin(), sum.end(), file.begin() + static_cast<ptrdiff_t>(sumAt));
}

inline void PutU32(std::vector<uint8_t>& file, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace halvenrook::game::savefile::testing
