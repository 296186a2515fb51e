// The floor at every zoom where tiles are small on screen, composed on the CPU.
//
// Zoomed out, the floor pass draws thousands (far out, up to half a million) of tiles of a few
// dozen screen pixels or less each, and each draw costs the renderer far more than the pixels
// it writes. The
// compositor writes the same pixels into one screen-sized picture instead and draws that:
// every tile covers exactly the screen pixels a draw covers (those whose centres lie inside
// the scaled tile) and shows there the texels under those centres, as a draw does with
// nearest sampling. Tile pixels are fully opaque or fully transparent, so source-over
// reduces to taking the texel or keeping what lies below. The composed picture is kept while the
// view stays the same, and a new one is written into the same image, whose texture is updated
// in place.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/image.h"

namespace halvenrook::game {
class WorldView;
struct FloorCell;
struct FloorImage;
}  // namespace halvenrook::game

namespace halvenrook::game::detail {

class floorCompositor {
 public:
  // Tiles no larger than this many screen pixels are composed.
  static constexpr int kMaxSide = 32;

  // Forgets the composed picture (a new partition was loaded).
  void Reset();
  // Draws the floor pass of the cells as the view shows them, starting at cell `first`. False
  // when this view is not one the compositor handles; then nothing was drawn.
  bool Draw(WorldView& g, std::span<const FloorCell> cells, platform::Image& screen, double left,
            double right, double top, double bottom, size_t first);

 private:
  // The composed picture and the view it shows.
  platform::Image picture_;
  platform::Bitmap buf_;
  struct viewKey {
    double camX, camY, zoom;
    int64_t winW, winH;
    size_t first;
    bool operator==(const viewKey&) const = default;
  };
  std::optional<viewKey> key_;
  // The screen pixels a tile covers along one axis, from `start`, and the texel under each;
  // per column of cells (CellX / 64), good for the picture of `epoch`.
  struct span {
    int start = 0, count = 0;
    std::array<uint8_t, kMaxSide + 1> texels{};
    uint64_t epoch = 0;
  };
  std::vector<span> columns_;
  uint64_t spanEpoch_ = 0;
  // Tile number (as unsigned) to its cache entry, and whether it was asked for yet.
  std::vector<std::pair<const FloorImage*, bool>> tiles_;
  const FloorImage* tile(WorldView& g, int16_t t);
};

}  // namespace halvenrook::game::detail
