// Writes object animation tables from plain records, for tests, benchmarks and demo data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/apacked/apacked.h"

namespace halvenrook::assets::apacked {

// The two files of a table.
struct Encoded {
  std::vector<uint8_t> Index;   // the animation index
  std::vector<uint8_t> Frames;  // the frame table
};

// The bytes of file's records and frames exactly as given: offsets and counts are not
// checked, so damaged tables can be made too. Frames' ImageBank is not stored.
Encoded Encode(const File& file);

// One animation to lay out: its bank and its frames in playing order.
struct Animation {
  uint32_t ImageBank = 0;
  std::vector<apacked::Frame> Frames;
};

// A table holding the animations in the given order, each one's frames right after the
// previous one's.
File Build(std::span<const Animation> animations);

}  // namespace halvenrook::assets::apacked
