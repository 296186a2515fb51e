// Encoder of height maps, for tests, benchmarks and generated demo data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::assets::height {

// One stored cell as plain values.
struct Cell {
  uint8_t Height = 0;
  // The whole flags word; only kBlockedFlag means anything to the reader.
  uint16_t Flags = 0;
};

// Encodes a complete height map file from the first cells of the grid, in cell index
// order; cells not given are flat and unblocked. More cells than the grid holds is an error.
base::Result<std::vector<uint8_t>> Encode(std::span<const Cell> cells);

}  // namespace halvenrook::assets::height
