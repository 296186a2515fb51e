/*
 * Writes a fixed-size height map file: 3 bytes per cell in cell index order, with every cell not
 * given left zero.
 */
#include "assets/height/writer.h"

#include "assets/height/height.h"

namespace halvenrook::assets::height {

base::Result<std::vector<uint8_t>> Encode(std::span<const Cell> cells) {
  if (cells.size() > static_cast<size_t>(kCells)) {
    return base::Failf("height: {} cells do not fit the {}-cell grid", cells.size(), kCells);
  }
  // The buffer starts zeroed, so cells past the input are height 0 and unblocked.
  std::vector<uint8_t> out(kFileSize);
  for (size_t i = 0; i < cells.size(); ++i) {
    uint8_t* p = out.data() + i * kCellBytes;
    p[0] = cells[i].Height;
    // The flags word is stored little-endian, low byte first.
    p[1] = static_cast<uint8_t>(cells[i].Flags);
    p[2] = static_cast<uint8_t>(cells[i].Flags >> 8);
  }
  return out;
}

}  // namespace halvenrook::assets::height
