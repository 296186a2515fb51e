#include "game/floorcomp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/game.h"

namespace halvenrook::game::detail {

namespace {

constexpr int16_t kNoFloor = 274;
constexpr int kTile = 64;
// The renderer's reach: coordinates are held within this before rounding.
constexpr double kCoordLimit = 1 << 24;

// The first pixel whose centre lies at or after x.
int firstCovered(double x) {
  return static_cast<int>(std::ceil(std::clamp(x, -kCoordLimit, kCoordLimit) - 0.5));
}

// The texel of a tile drawn from `origin` at `scale` whose area holds the centre of pixel d.
int texel(int d, double origin, double scale) {
  return std::clamp(static_cast<int>(std::floor((d + 0.5 - origin) / scale)), 0, kTile - 1);
}

}  // namespace

void floorCompositor::Reset() {
  picture_ = platform::Image();
  key_.reset();
  tiles_.clear();
}

const floorImage* floorCompositor::tile(Game& g, int16_t t) {
  // A flat table in front of the world's cache: a far view asks for a tile half a million
  // times per picture.
  if (tiles_.empty()) tiles_.assign(size_t{1} << 16, {nullptr, false});
  auto& slot = tiles_[static_cast<uint16_t>(t)];
  if (!slot.second) slot = {g.floorTileEntry(t), true};
  return slot.first;
}

bool floorCompositor::Draw(Game& g, platform::Image& screen, double left, double right,
                           double /*top*/, double bottom, size_t first) {
  const double side = kTile * g.zoom;
  if (!(side > 0) || side > kMaxSide || g.winW <= 0 || g.winH <= 0) return false;
  if (g.winW > 16384 || g.winH > 16384) return false;

  const viewKey key{g.camX, g.camY, g.zoom, g.winW, g.winH, first};
  if (!(key_ && *key_ == key)) {
    key_.reset();
    const int W = static_cast<int>(g.winW), H = static_cast<int>(g.winH);
    buf_.width = W;
    buf_.height = H;
    buf_.rgba.assign(static_cast<size_t>(W) * H * 4, 0);

    for (size_t i = first; i < g.cells.size(); ++i) {
      const floorCell c = g.cells[i];
      const double cx = c.CellX, cy = c.CellY;
      if (cy > bottom) break;
      if (left > cx + kTile || cx > right) continue;
      const floorImage* tiles[2] = {c.FloorID != kNoFloor ? tile(g, c.FloorID) : nullptr,
                                    c.OverlayID >= 0 ? tile(g, c.OverlayID) : nullptr};
      const auto [sx, sy] = g.worldToScreen(cx, cy);
      for (int layer = 0; layer < 2; ++layer) {
        const floorImage* t = tiles[layer];
        if (t == nullptr) continue;
        if (t->pixels.width != kTile || t->pixels.height != kTile) {
          key_.reset();
          return false;  // a tile of another size: leave the whole pass to the renderer
        }
        const int x0 = firstCovered(sx), x1 = firstCovered(sx + kTile * g.zoom);
        const int y0 = firstCovered(sy), y1 = firstCovered(sy + kTile * g.zoom);
        // Only the part on the screen.
        const int cx0 = std::max(x0, 0), cx1 = std::min(x1, W);
        const int cy0 = std::max(y0, 0), cy1 = std::min(y1, H);
        if (cx1 <= cx0 || cy1 <= cy0) continue;
        const int dw = cx1 - cx0, dh = cy1 - cy0;
        // The texel under each covered pixel's centre.
        std::array<int, kMaxSide + 1> cols, rows;
        for (int q = 0; q < dw; ++q) cols[q] = texel(cx0 + q, sx, g.zoom);
        for (int r = 0; r < dh; ++r) rows[r] = texel(cy0 + r, sy, g.zoom);
        const uint8_t* src = t->pixels.rgba.data();
        for (int r = 0; r < dh; ++r) {
          uint8_t* out = &buf_.rgba[(static_cast<size_t>(cy0 + r) * W + cx0) * 4];
          const uint8_t* row = src + static_cast<size_t>(rows[r]) * kTile * 4;
          for (int q = 0; q < dw; ++q) {
            const uint8_t* px = row + static_cast<size_t>(cols[q]) * 4;
            if (px[3] != 0) std::memcpy(out + 4 * q, px, 4);
          }
        }
      }
    }
    if (picture_.Width() != W || picture_.Height() != H) picture_ = platform::Image(W, H);
    picture_.WritePixels(buf_.rgba);
    key_ = key;
  }

  screen.DrawImage(picture_, {});
  return true;
}

}  // namespace halvenrook::game::detail
