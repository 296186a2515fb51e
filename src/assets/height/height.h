// Decoder of a world partition's height map: one floor height and one "blocked by the
// map" mark for every cell of the partition's walkability grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::height {

// Cells stored in the file: 2,048 rows of 1,025 cells, in grid cell index order.
inline constexpr int64_t kCells = 2'099'200;
// Bytes per stored cell: the height byte, then the 16-bit little-endian flags word.
inline constexpr size_t kCellBytes = 3;
// The file's exact size; it has no header and no trailer.
inline constexpr size_t kFileSize = kCells * kCellBytes;
// Words of the packed blocked-mark set (one bit per cell).
inline constexpr size_t kBlockerWords = kCells / 64;
// The flags bit that marks a cell as blocked by the map; the other bits carry nothing.
inline constexpr uint16_t kBlockedFlag = 0x0200;

// A decoded height map. Built once by Decode and only read afterwards.
class Map {
 public:
  // The height byte of each cell, by cell index; 0 is flat ground.
  std::vector<uint8_t> Heights;

  // The cell's height byte; 0 for an index outside Heights.
  uint8_t Height(int64_t index) const noexcept;
  // Whether the cell carries the blocked mark; false for an index outside the grid.
  bool Blocker(int64_t index) const noexcept;
  // The blocked marks packed 64 cells per word (cell i is bit i % 64 of word i / 64), for
  // consumers that scan the whole map; empty for a map that was never decoded.
  std::span<const uint64_t> BlockerWords() const noexcept { return blocker; }

 private:
  friend base::Result<Map> Decode(base::Stream& reader) noexcept;
  // Bit i (word i / 64, bit i % 64) is set when cell i is blocked by the map.
  std::vector<uint64_t> blocker;
};

// Reads a whole height map from the start of `reader`, which must end right after it.
base::Result<Map> Decode(base::Stream& reader) noexcept;

namespace detail {
// Splits `blocks` runs of 64 stored cells into height bytes and one blocked-mark word per
// run. The vector path is used when allowed and the processor has it; the scalar path is
// the reference it is tested against.
void decodeBlocks(const uint8_t* src, uint8_t* heights, uint64_t* words, size_t blocks,
                  bool allowSimd) noexcept;
}  // namespace detail

}  // namespace halvenrook::assets::height
