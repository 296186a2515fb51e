/*
 * Reads a world sector file held in memory: 1024 32-bit sector offsets, each sector opening with
 * 512 16-bit cell offsets into its record area. Each record is a 16-byte header followed by 8-byte
 * placements. Walk checks every offset against its sector or the file before decoding, counts what
 * it skips, and hands each cell to the visitor in map order.
 */
#include "assets/world/world.h"

#include <array>

#include "base/bytes.h"

namespace halvenrook::assets::world {

namespace {

// The floor and overlay words are read unsigned and reinterpreted as signed, so a stored 0xFFFF
// gives -1.
CellHeader decodeHeader(const uint8_t* p) noexcept {
  CellHeader h;
  h.Floor = static_cast<int16_t>(base::LoadU16(p));
  h.Overlay = static_cast<int16_t>(base::LoadU16(p + 2));
  h.Word4 = base::LoadU16(p + 4);
  h.ObjectCount = p[6];
  h.Byte7 = p[7];
  h.Word8 = base::LoadU16(p + 8);
  h.Word10 = base::LoadU16(p + 10);
  h.Word12 = base::LoadU16(p + 12);
  h.Word14 = base::LoadU16(p + 14);
  return h;
}

// In the first word, bits 0-5, 6-11 and 12-15 give SubX, SubY and FlagIndex. In the second, bits
// 0-9 give the layer and bits 10-23 the catalogue number. All higher bits are ignored.
Object decodePlacement(const uint8_t* p) noexcept {
  const uint32_t a = base::LoadU32(p);
  const uint32_t b = base::LoadU32(p + 4);
  Object o;
  o.SubX = static_cast<uint8_t>(a & 0x3F);
  o.SubY = static_cast<uint8_t>((a >> 6) & 0x3F);
  o.FlagIndex = static_cast<uint8_t>((a >> 12) & 0xF);
  o.CatalogueID = static_cast<uint16_t>((b >> 10) & 0x3FFF);
  o.Layer = static_cast<uint16_t>(b & 0x3FF);
  return o;
}

}  // namespace

base::Status Walk(std::span<const uint8_t> data, const Visitor& visit, Skipped* skipped) {
  const uint64_t len = data.size();
  if (len < kOffsetTableSize) {
    return base::Failf("world: file too short for offset table ({} bytes)", len);
  }
  std::array<uint32_t, kSectors> offsets;
  for (int i = 0; i < kSectors; ++i) offsets[i] = base::LoadU32(data.data() + 4 * i);

  Skipped unused;
  // With a null skipped, the counting goes into a local that is thrown away. The counters are
  // reset on every call.
  Skipped& skip = skipped != nullptr ? *skipped : unused;
  skip = Skipped{};
  const auto count = [](int& n, int& first, int at) {
    if (n++ == 0) first = at;
  };
  for (int i = 0; i < kSectors; ++i) {
    const uint64_t start = offsets[i];
    // A sector ends where the next one begins; the last one ends at the end of the file.
    const uint64_t end = i + 1 < kSectors ? offsets[i + 1] : len;
    if (end > len || start > len) {
      count(skip.sectorsPastEnd, skip.firstSectorPastEnd, i);
      continue;
    }
    if (end == start) continue;  // an empty sector
    // A sector must be longer than its 512-entry cell table to hold any record at all.
    if (end < start || end - start <= kCellTableSize) {
      count(skip.sectorsShort, skip.firstSectorShort, i);
      continue;
    }
    const uint8_t* sector = data.data() + start;
    const uint64_t sector_len = end - start;
    for (int j = 0; j < kCellsPerSector; ++j) {
      ++skip.cellsSeen;
      const uint64_t o = base::LoadU16(sector + 2 * j);
      // Cell offsets count from the end of the cell table. For example, o = 100 puts the header at
      // sector byte 1124, so the sector must hold at least 1140 bytes.
      if (sector_len < o + kCellTableSize + kCellHeaderSize) {
        if (skip.cellsCut++ == 0) {
          skip.firstCutSector = i;
          skip.firstCutCell = j;
        }
        continue;
      }
      const uint8_t* record = sector + kCellTableSize + o;
      const CellHeader header = decodeHeader(record);
      const uint64_t n = header.ObjectCount;
      std::vector<Object> objects;
      if (n > 0) {
        if (sector_len < o + kCellTableSize + kCellHeaderSize + kPlacementSize * n) {
          return base::Failf("world: sector {} cell {} truncated (count={})", i, j, n);
        }
        objects.reserve(n);
        const uint8_t* p = record + kCellHeaderSize;
        for (uint64_t k = 0; k < n; ++k) objects.push_back(decodePlacement(p + kPlacementSize * k));
      }
      visit(kCellSize * j, kCellSize * i, header, std::move(objects));
    }
  }
  return base::Ok();
}

}  // namespace halvenrook::assets::world
