// Writes world sector files from plain records, for tests, benchmarks and the demo data
// generator. Cells of a sector may share one stored record.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "assets/world/world.h"
#include "base/error.h"

namespace halvenrook::assets::world {

// A cell record to store. The count written is Objects.size(); Header.ObjectCount is
// ignored. Placement fields are cut to their bit widths.
struct CellRecord {
  CellHeader Header;
  std::vector<Object> Objects;
};

// One row of the map: records stored once each, in this order, and for each of the 512
// columns the index of the record it shows. A sector without records is stored empty,
// and a walk skips it.
struct Sector {
  std::vector<CellRecord> Records;
  std::vector<uint16_t> Cells;
};

// A sector in which column j shows cells[j], each stored on its own.
Sector SectorOf(std::vector<CellRecord> cells);

// The bytes of one sector: its cell offset table and its records. Fails when Cells does
// not have 512 entries, names a missing record, a record holds more than 255 placements,
// or a record starts beyond the 16-bit offset range.
base::Result<std::vector<uint8_t>> EncodeSector(const Sector& s);

// The whole file: the sector offset table, then the sectors in order. Rows beyond the
// given sectors are empty. Fails on more than 1024 sectors or a file beyond 4 GiB.
base::Result<std::vector<uint8_t>> Encode(std::span<const Sector> sectors);

}  // namespace halvenrook::assets::world
