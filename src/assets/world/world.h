// World sector files: for every 64x64 cell of a partition's map its floor and overlay
// tiles and the objects placed in it, handed cell by cell to a visitor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::assets::world {

// The map: 1024 sectors (rows) of 512 cells, each cell 64 world pixels square.
inline constexpr int kSectors = 1024;
inline constexpr int kCellsPerSector = 512;
inline constexpr int kCellSize = 64;
// The floor tile number of a cell that has no floor tile.
inline constexpr int16_t kNoFloorTile = 274;

// Byte sizes of the file's parts.
inline constexpr size_t kOffsetTableSize = 4 * kSectors;       // sector offsets
inline constexpr size_t kCellTableSize = 2 * kCellsPerSector;  // cell offsets of a sector
inline constexpr size_t kCellHeaderSize = 16;
inline constexpr size_t kPlacementSize = 8;

// One object placement of a cell.
struct Object {
  uint8_t SubX = 0;          // 0..63, X offset within the cell
  uint8_t SubY = 0;          // 0..63, Y offset within the cell
  uint8_t FlagIndex = 0;     // 0..15
  uint16_t CatalogueID = 0;  // 0..16383, index into the object catalogue
  uint16_t Layer = 0;        // 0..1023
  friend bool operator==(const Object&, const Object&) = default;
};

// The fixed part of a cell record. Fields named by their offset are passed on as stored.
struct CellHeader {
  int16_t Floor = 0;    // floor tile in image list 2
  int16_t Overlay = 0;  // overlay tile in image list 2, negative for none
  uint16_t Word4 = 0;
  uint8_t ObjectCount = 0;
  uint8_t Byte7 = 0;
  uint16_t Word8 = 0;
  uint16_t Word10 = 0;
  uint16_t Word12 = 0;
  uint16_t Word14 = 0;
  friend bool operator==(const CellHeader&, const CellHeader&) = default;
};

// Called once per cell with its world position (64 x column, 64 x sector), its header and
// a list of its placements that the visitor may keep.
using Visitor =
    std::function<void(int x, int y, const CellHeader& header, std::vector<Object> objects)>;

// Walks the file row by row from the top and left to right within a row. Sectors and
// cells whose records do not fit are skipped; a cell whose placements run past its sector
// stops the walk with an error, after the cells before it have been visited.
base::Status Walk(std::span<const uint8_t> data, const Visitor& visit);

}  // namespace halvenrook::assets::world
