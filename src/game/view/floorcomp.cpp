#include "game/view/floorcomp.h"
#include "assets/world/world.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/view/view.h"

namespace halvenrook::game::detail {

namespace {

constexpr int kTile = assets::world::kCellSize;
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

const FloorImage* floorCompositor::tile(WorldView& g, int16_t t) {
  // A flat table in front of the world's cache: a far view asks for a tile half a million
  // times per picture.
  if (tiles_.empty()) tiles_.assign(size_t{1} << 16, {nullptr, false});
  auto& slot = tiles_[static_cast<uint16_t>(t)];
  if (!slot.second) slot = {g.FloorTile(t), true};
  return slot.first;
}

bool floorCompositor::Draw(WorldView& g, std::span<const FloorCell> cells, platform::Image& screen,
                           double left, double right, double /*top*/, double bottom, size_t first) {
  const int64_t winW = g.Width(), winH = g.Height();
  const double side = kTile * g.Zoom();
  if (!(side > 0) || side > kMaxSide || winW <= 0 || winH <= 0) return false;
  if (winW > 16384 || winH > 16384) return false;

  const viewKey key{g.CamX(), g.CamY(), g.Zoom(), winW, winH, first};
  if (!(key_ && *key_ == key)) {
    key_.reset();
    const int W = static_cast<int>(winW), H = static_cast<int>(winH);
    buf_.width = W;
    buf_.height = H;
    buf_.rgba.assign(static_cast<size_t>(W) * H * 4, 0);

    // Where a tile lands across the screen depends only on its column, and down it only on
    // its row: each is worked out once per picture, the columns when first needed and the
    // row whenever the (sorted) cells reach a new one.
    ++spanEpoch_;
    if (columns_.empty()) columns_.resize(size_t{1} << 10);
    const auto across = [&](span& out, double origin, int limit) {
      const int from = firstCovered(origin), to = firstCovered(origin + kTile * g.Zoom());
      out.start = std::max(from, 0);
      out.count = std::max(std::min(to, limit) - out.start, 0);
      for (int q = 0; q < out.count; ++q) {
        out.texels[q] = static_cast<uint8_t>(texel(out.start + q, origin, g.Zoom()));
      }
    };
    span rowSpan;
    int64_t rowY = -1;
    for (size_t i = first; i < cells.size(); ++i) {
      const FloorCell c = cells[i];
      const double cx = c.CellX, cy = c.CellY;
      if (cy > bottom) break;
      if (left > cx + kTile || cx > right) continue;
      span& col = columns_[c.CellX / kTile];
      if (col.epoch != spanEpoch_) {
        across(col, g.WorldToScreen(cx, 0).first, W);
        col.epoch = spanEpoch_;
      }
      if (col.count == 0) continue;
      if (c.CellY != rowY) {
        across(rowSpan, g.WorldToScreen(0, cy).second, H);
        rowY = c.CellY;
      }
      if (rowSpan.count == 0) continue;
      const FloorImage* tiles[2] = {
          c.FloorID != assets::world::kNoFloorTile ? tile(g, c.FloorID) : nullptr,
          c.OverlayID >= 0 ? tile(g, c.OverlayID) : nullptr};
      for (const FloorImage* t : tiles) {
        if (t == nullptr) continue;
        if (t->pixels.width != kTile || t->pixels.height != kTile) {
          key_.reset();
          return false;  // a tile of another size: leave the whole pass to the renderer
        }
        // The texel under each covered pixel's centre.
        const uint8_t* src = t->pixels.rgba.data();
        for (int r = 0; r < rowSpan.count; ++r) {
          uint8_t* out = &buf_.rgba[(static_cast<size_t>(rowSpan.start + r) * W + col.start) * 4];
          const uint8_t* row = src + static_cast<size_t>(rowSpan.texels[r]) * kTile * 4;
          for (int q = 0; q < col.count; ++q) {
            const uint8_t* px = row + static_cast<size_t>(col.texels[q]) * 4;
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
