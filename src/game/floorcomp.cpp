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
constexpr double kCoordLimit = 1 << 20;

// The first pixel whose centre lies at or after x.
int firstCovered(double x) {
  return static_cast<int>(std::ceil(std::clamp(x, -kCoordLimit, kCoordLimit) - 0.5));
}

}  // namespace

void floorCompositor::Reset() {
  picture_.reset();
  key_.reset();
  edge_.clear();
}

bool floorCompositor::probe() {
  // A tile whose texels carry their own coordinates, once opaque and once with one
  // translucent texel, so that both ways the renderer draws tiles are learned.
  for (int pass = 0; pass < 2; ++pass) {
    platform::Bitmap bm;
    bm.width = kTile;
    bm.height = kTile;
    bm.rgba.resize(kTile * kTile * 4);
    for (int v = 0; v < kTile; ++v) {
      for (int u = 0; u < kTile; ++u) {
        uint8_t* p = &bm.rgba[4 * (v * kTile + u)];
        p[0] = static_cast<uint8_t>(u * 4);
        p[1] = static_cast<uint8_t>(v * 4);
        p[2] = 255;
        p[3] = 255;
      }
    }
    if (pass == 1) bm.rgba[3] = 254;
    const platform::Image tile(bm);
    auto& cols = pass == 0 ? map_.opaqueCols : map_.blendedCols;
    auto& rows = pass == 0 ? map_.opaqueRows : map_.blendedRows;
    for (int d = 1; d <= kMaxSide; ++d) {
      platform::Image target(d, d);
      platform::DrawImageOptions op;
      op.scale = static_cast<double>(d) / kTile;
      target.DrawImage(tile, op);
      const platform::Bitmap got = target.ReadPixels();
      if (got.width != d || got.height != d) return false;
      for (int i = 0; i < d; ++i) {
        const platform::Color cx = got.At(i, 0), cy = got.At(0, i);
        if (cx.a == 0 || cy.a == 0 || cx.b < 250 || cy.b < 250) return false;
        cols[d][i] = static_cast<uint8_t>((cx.r + 2) / 4);
        rows[d][i] = static_cast<uint8_t>((cy.g + 2) / 4);
      }
    }
  }
  map_.known = true;
  return true;
}

bool floorCompositor::Draw(Game& g, platform::Image& screen, double left, double right,
                           double top, double bottom, size_t first) {
  const double side = kTile * g.zoom;
  if (!(side > 0) || side > kMaxSide || g.winW <= 0 || g.winH <= 0) return false;
  if (g.winW > 16384 || g.winH > 16384) return false;
  if (!map_.known) {
    if (probeFailed_) return false;
    if (!probe()) {
      probeFailed_ = true;
      return false;
    }
  }

  const viewKey key{g.camX, g.camY, g.zoom, g.winW, g.winH, first};
  if (!(key_ && *key_ == key && picture_)) {
    key_.reset();
    const int W = static_cast<int>(g.winW), H = static_cast<int>(g.winH);
    buf_.width = W;
    buf_.height = H;
    buf_.rgba.assign(static_cast<size_t>(W) * H * 4, 0);
    edge_.clear();

    for (size_t i = first; i < g.cells.size(); ++i) {
      const floorCell c = g.cells[i];
      const double cx = c.CellX, cy = c.CellY;
      if (cy > bottom) break;
      if (left > cx + kTile || cx > right) continue;
      const floorImage* tiles[2] = {
          c.FloorID != kNoFloor ? g.floorTileEntry(c.FloorID) : nullptr,
          c.OverlayID >= 0 ? g.floorTileEntry(c.OverlayID) : nullptr};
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
        if (x1 <= x0 || y1 <= y0 || x1 <= 0 || y1 <= 0 || x0 >= W || y0 >= H) continue;
        if (x0 < 0 || y0 < 0 || x1 > W || y1 > H) {
          edge_.emplace_back(i, layer == 1);
          continue;
        }
        const int dw = x1 - x0, dh = y1 - y0;
        const auto& cols = t->opaque ? map_.opaqueCols[dw] : map_.blendedCols[dw];
        const auto& rows = t->opaque ? map_.opaqueRows[dh] : map_.blendedRows[dh];
        const uint8_t* src = t->pixels.rgba.data();
        for (int r = 0; r < dh; ++r) {
          uint8_t* out = &buf_.rgba[(static_cast<size_t>(y0 + r) * W + x0) * 4];
          const uint8_t* row = src + static_cast<size_t>(rows[r]) * kTile * 4;
          for (int q = 0; q < dw; ++q) {
            const uint8_t* px = row + static_cast<size_t>(cols[q]) * 4;
            if (px[3] != 0) std::memcpy(out + 4 * q, px, 4);
          }
        }
      }
    }
    picture_.emplace(buf_);
    key_ = key;
  }

  screen.DrawImage(*picture_, {});
  for (const auto& [i, overlay] : edge_) {
    const floorCell c = g.cells[i];
    const auto [sx, sy] = g.worldToScreen(c.CellX, c.CellY);
    platform::DrawImageOptions op;
    op.scale = g.zoom;
    op.tx = sx;
    op.ty = sy;
    screen.DrawImage(g.floorTileEntry(overlay ? c.OverlayID : c.FloorID)->img, op);
  }
  return true;
}

}  // namespace halvenrook::game::detail
