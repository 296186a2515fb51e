/*
 * Lays out world sector files in the form Walk reads. EncodeSector writes each record once into a
 * record area and notes where it starts. It then writes a 512-entry table of those 16-bit starts,
 * one per column, so several columns can point at one record. Encode places the sector bodies
 * behind a table of 1024 32-bit file offsets.
 */
#include "assets/world/writer.h"

#include <limits>

#include "base/bytes.h"

namespace halvenrook::assets::world {

// Column j shows record j. A list that is not 512 long is only refused later, by EncodeSector.
Sector SectorOf(std::vector<CellRecord> cells) {
  Sector s;
  s.Cells.resize(cells.size());
  for (size_t j = 0; j < cells.size(); ++j) s.Cells[j] = static_cast<uint16_t>(j);
  s.Records = std::move(cells);
  return s;
}

base::Result<std::vector<uint8_t>> EncodeSector(const Sector& s) {
  // This is checked before the cell count, so a sector with no records encodes as empty whatever
  // Cells holds.
  if (s.Records.empty()) return std::vector<uint8_t>{};
  if (s.Cells.size() != kCellsPerSector) {
    return base::Failf("world: sector has {} cells, want {}", s.Cells.size(), kCellsPerSector);
  }
  base::ByteWriter records;
  std::vector<uint16_t> at(s.Records.size());
  for (size_t k = 0; k < s.Records.size(); ++k) {
    const CellRecord& r = s.Records[k];
    if (records.Size() > std::numeric_limits<uint16_t>::max()) {
      return base::Failf("world: record {} starts at {}, beyond 16-bit cell offsets", k,
                         records.Size());
    }
    if (r.Objects.size() > std::numeric_limits<uint8_t>::max()) {
      return base::Failf("world: record {} has {} placements, at most 255 fit", k,
                         r.Objects.size());
    }
    // Starts are relative to the end of the cell table, matching how Walk adds kCellTableSize to a
    // cell offset.
    at[k] = static_cast<uint16_t>(records.Size());
    const CellHeader& h = r.Header;
    records.U16(static_cast<uint16_t>(h.Floor));
    records.U16(static_cast<uint16_t>(h.Overlay));
    records.U16(h.Word4);
    records.U8(static_cast<uint8_t>(r.Objects.size()));
    records.U8(h.Byte7);
    records.U16(h.Word8);
    records.U16(h.Word10);
    records.U16(h.Word12);
    records.U16(h.Word14);
    for (const Object& o : r.Objects) {
      // Packs each placement in the bit layout Walk decodes; masking first cuts each field to its
      // width.
      records.U32(uint32_t{o.SubX & 0x3Fu} | (uint32_t{o.SubY & 0x3Fu} << 6) |
                  (uint32_t{o.FlagIndex & 0xFu} << 12));
      records.U32(uint32_t{o.Layer & 0x3FFu} | (uint32_t{o.CatalogueID & 0x3FFFu} << 10));
    }
  }
  base::ByteWriter w;
  for (size_t j = 0; j < s.Cells.size(); ++j) {
    if (s.Cells[j] >= s.Records.size()) {
      return base::Failf("world: cell {} shows record {} of {}", j, s.Cells[j], s.Records.size());
    }
    w.U16(at[s.Cells[j]]);
  }
  w.Bytes(records.Buffer());
  return w.Take();
}

base::Result<std::vector<uint8_t>> Encode(std::span<const Sector> sectors) {
  if (sectors.size() > kSectors) {
    return base::Failf("world: {} sectors, at most {}", sectors.size(), kSectors);
  }
  std::vector<std::vector<uint8_t>> bodies;
  bodies.reserve(sectors.size());
  for (const Sector& s : sectors) bodies.push_back(HV_TRY(EncodeSector(s)));

  base::ByteWriter w;
  // An empty sector gets the same offset as the one after it, which Walk sees as start == end and
  // skips. Every row beyond the given sectors gets the file size as its offset.
  uint64_t at = kOffsetTableSize;
  for (int i = 0; i < kSectors; ++i) {
    w.U32(static_cast<uint32_t>(at));
    if (static_cast<size_t>(i) < bodies.size()) at += bodies[i].size();
    if (at > std::numeric_limits<uint32_t>::max()) {
      return base::Failf("world: file of {} bytes exceeds 32-bit offsets", at);
    }
  }
  w.Buffer().reserve(at);
  for (const auto& b : bodies) w.Bytes(b);
  return w.Take();
}

}  // namespace halvenrook::assets::world
