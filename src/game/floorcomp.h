// The floor at far zoom, composed on the CPU.
//
// Zoomed far out, the floor pass draws up to half a million tiles of a few screen pixels
// each, and each draw costs the renderer far more than the pixels it writes. The
// compositor writes the same pixels into one screen-sized picture instead and draws that:
// every tile covers exactly the screen pixels the renderer would give it (those whose
// centres lie inside the scaled tile), and the texels it shows there are the ones the
// renderer picks when it shrinks a 64-pixel tile to that many pixels, learned once by
// drawing a probe tile. Tiles that the screen edge cuts are left to the renderer, which
// clips them its own way. The composed picture is kept while the view stays the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/image.h"

namespace halvenrook::game {
class Game;
}

namespace halvenrook::game::detail {

class floorCompositor {
 public:
  // Tiles no larger than this many screen pixels are composed.
  static constexpr int kMaxSide = 4;

  // Forgets the composed picture (a new partition was loaded).
  void Reset();
  // Draws the floor pass of g for the view, starting at cell `first`. False when this
  // view is not one the compositor handles; then nothing was drawn.
  bool Draw(Game& g, platform::Image& screen, double left, double right, double top,
            double bottom, size_t first);

 private:
  // Source texel for each destination pixel when a 64-pixel side shrinks to d pixels,
  // for opaque (copied) and for blended tiles.
  using table = std::array<std::array<uint8_t, kMaxSide>, kMaxSide + 1>;
  struct texelMap {
    bool known = false;
    table opaqueCols{}, opaqueRows{}, blendedCols{}, blendedRows{};
  };
  bool probe();

  texelMap map_;
  bool probeFailed_ = false;
  // The composed picture and the view it shows.
  std::optional<platform::Image> picture_;
  platform::Bitmap buf_;
  struct viewKey {
    double camX, camY, zoom;
    int64_t winW, winH;
    size_t first;
    bool operator==(const viewKey&) const = default;
  };
  std::optional<viewKey> key_;
  // Tiles cut by the screen edge, drawn by the renderer after the picture: cell index and
  // which of its two tiles.
  std::vector<std::pair<size_t, bool>> edge_;
};

}  // namespace halvenrook::game::detail
