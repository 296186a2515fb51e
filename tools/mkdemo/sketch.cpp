/*
 * Builds one map partition from a rough plan. The Shape factories return point tests over
 * coordinates relative to the map centre. A Sketch uses them to paint terrain and pour liquid on a
 * grid of cell corners, to record clear, blocking and raised zones, and to place objects whose
 * footprint rectangles it keeps in an occupied list. Finish turns the corners into floor and
 * overlay tiles, moves the placements out and fills the walkability and height grids, so it comes
 * after all painting and placing.
 */
#include "tools/mkdemo/sketch.h"

#include <algorithm>
#include <cmath>

#include "tools/mkdemo/noise.h"

namespace halvenrook::tools::mkdemo {

Shape Disc(float cx, float cy, float r) {
  // Points exactly on the circle count as inside.
  return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Box(float x0, float y0, float x1, float y1) {
  return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

Shape Band(std::vector<Vec2> line, float width) {
  const float hw = width / 2;
  // A point is inside when it lies within half the width of any segment of the polyline. A line
  // with fewer than two points matches nothing.
  return [line = std::move(line), hw](float x, float y) {
    for (size_t i = 0; i + 1 < line.size(); ++i) {
      const Vec2 a = line[i], b = line[i + 1];
      const float dx = b.x - a.x, dy = b.y - a.y;
      const float len2 = dx * dx + dy * dy;
      // t projects the point onto the segment and is clamped to its ends. A zero-length segment is
      // treated as the single point a.
      float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
      t = std::clamp(t, 0.0f, 1.0f);
      const float px = a.x + dx * t - x, py = a.y + dy * t - y;
      if (px * px + py * py <= hw * hw) return true;
    }
    return false;
  };
}

Shape PolygonShape(std::vector<Vec2> poly) {
  return [poly = std::move(poly)](float x, float y) { return InPolygon(poly, x, y); };
}

Shape Blob(float cx, float cy, float r, uint64_t seed, float wobble) {
  return [=](float x, float y) {
    const float dx = x - cx, dy = y - cy;
    const float a = std::atan2(dy, dx);
    // The radius varies with angle, by up to ± wobble * r. The noise is sampled on a circle around
    // (5, 5), so the outline closes without a seam where the angle wraps.
    const float rr =
        r * (1 + wobble * 2 * (Fbm(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, 1, 3, seed) - 0.5f));
    return dx * dx + dy * dy <= rr * rr;
  };
}

// The partition is centred in the map: col0 = kMapCols / 2 - cols / 2. Terrain and liquid each
// hold (cols + 1) * (rows + 1) corners, starting as grass with no liquid.
Sketch::Sketch(int index, const ObjectLibrary& objects, uint64_t seed, int cols, int rows,
               int margin_cells)
    : index_(index),
      objects_(objects),
      rng_(SeedOf(seed, "sketch", index)),
      cols_(cols),
      rows_(rows),
      col0_(kMapCols / 2 - cols / 2),
      row0_(kMapRows / 2 - rows / 2),
      margin_(margin_cells),
      terrain_(static_cast<size_t>(cols + 1) * (rows + 1), Terrain::kGrass),
      liquid_(static_cast<size_t>(cols + 1) * (rows + 1), Liquid::kNone) {}

// Corner i lies on cell boundary col0 + i, measured from the map centre, which is the coordinate
// space every Shape is tested in.
float Sketch::CornerX(int i) const {
  return static_cast<float>((col0_ + i) * kCellSize - kCentreX);
}
float Sketch::CornerY(int j) const {
  return static_cast<float>((row0_ + j) * kCellSize - kCentreY);
}

void Sketch::Paint(const Shape& where, Terrain t) {
  for (int j = 0; j <= rows_; ++j) {
    for (int i = 0; i <= cols_; ++i) {
      // Each corner is tested separately, and a later Paint overwrites an earlier one wherever
      // both shapes match.
      if (where(CornerX(i), CornerY(j))) terrain_[static_cast<size_t>(j) * (cols_ + 1) + i] = t;
    }
  }
}

void Sketch::Pour(const Shape& where, Liquid l) {
  for (int j = 0; j <= rows_; ++j) {
    for (int i = 0; i <= cols_; ++i) {
      if (where(CornerX(i), CornerY(j))) liquid_[static_cast<size_t>(j) * (cols_ + 1) + i] = l;
    }
  }
}

void Sketch::KeepClear(const Shape& where) { clear_.push_back(where); }
void Sketch::Block(const Shape& where) { block_.push_back(where); }
void Sketch::Raise(const Shape& where, uint8_t height) { raise_.push_back({where, height}); }

// The playable area excludes margin cells on every side and is half-open: the left and top edges
// are inside, the right and bottom outside.
bool Sketch::Playable(float x, float y) const {
  const float x0 = CornerX(margin_), x1 = CornerX(cols_ - margin_);
  const float y0 = CornerY(margin_), y1 = CornerY(rows_ - margin_);
  return x >= x0 && x < x1 && y >= y0 && y < y1;
}

Sketch::Rect Sketch::FootRect(Obj o, float fx, float fy) const {
  const Footprint& f = objects_[o].art.foot;
  // The footprint leans back and to the right by its depth.
  return {fx, fy - static_cast<float>(f.depth), fx + static_cast<float>(f.extent + f.depth), fy};
}

bool Sketch::Free(const Rect& r, float margin) const {
  for (const Rect& o : occupied_) {
    // Rectangles overlap only on strict inequality, after widening by margin. With margin 0,
    // rectangles that merely touch count as free.
    if (r.x0 - margin < o.x1 && r.x1 + margin > o.x0 && r.y0 - margin < o.y1 &&
        r.y1 + margin > o.y0) {
      return false;
    }
  }
  return true;
}

void Sketch::Occupy(const Rect& r) { occupied_.push_back(r); }

bool Sketch::Place(Obj o, float fx, float fy, bool check, int layer) {
  const Rect r = FootRect(o, fx, fy);
  // With check false, the overlap test is skipped but the rectangle is still occupied, so later
  // checked placements avoid it.
  if (check && !Free(r, 0)) return false;
  Occupy(r);
  const Footprint& f = objects_[o].art.foot;
  // The ground point is turned into the picture's top-left position. The map centre is added back
  // and the footprint's origin inside the picture (f.x, f.y) is subtracted.
  placements_.push_back({o, kCentreX + static_cast<int>(std::lround(fx)) - f.x,
                         kCentreY + static_cast<int>(std::lround(fy)) - f.y, layer});
  return true;
}

bool Sketch::PlaceAt(Obj o, float x, float y, bool check) {
  const Footprint& f = objects_[o].art.foot;
  // The footprint rectangle is centred on (x, y): shifted left by half its width and down by half
  // its depth.
  return Place(o, x - (f.extent + f.depth) / 2.0f, y + f.depth / 2.0f, check);
}

void Sketch::House(Obj house, float x, float y) {
  const ObjectArt& art = objects_[house].art;
  // The picture's ground origin (the front wall's left end) lies kDoorRecess in front of,
  // and to the left of, its footprint's corner.
  const float fx = x + kDoorRecess, fy = y - kDoorRecess;
  Place(house, fx, fy);
  const Placement& p = placements_.back();
  const Footprint& door = objects_[Obj::kDoor].art.foot;
  // The door's picture position comes from the house's absolute placement and the house art's door
  // offset. It is converted back to centre-relative ground coordinates by adding the door's own
  // footprint origin.
  const float door_x = static_cast<float>(p.x + art.door_x - kCentreX + door.x);
  const float door_y = static_cast<float>(p.y + art.door_y - kCentreY + door.y);
  Place(Obj::kDoor, door_x, door_y);
  // The wall's front strip beside the doorway is part of the house.
  const float width = static_cast<float>(art.foot.extent);
  auto strip = [&](float u0, float u1) {
    Block(PolygonShape({{x + u0, y + 2},
                        {x + u1, y + 2},
                        {x + u1 + kDoorRecess, y - kDoorRecess},
                        {x + u0 + kDoorRecess, y - kDoorRecess}}));
  };
  // The strips cover the wall front on both sides of the doorway, leaving a gap of kDoorWidth
  // walkable.
  strip(-2, door_x - x);
  strip(door_x - x + kDoorWidth, width + 2);
  // The clear box stops Scatter from dropping props in front of and around the house.
  KeepClear(Box(x - 40, y - 260, x + width + 160, y + 60));
}

void Sketch::Tower(float x, float y) {
  const ObjectArt& art = objects_[Obj::kTower].art;
  Place(Obj::kTower, x, y);
  const Placement& p = placements_.back();
  const Footprint& door = objects_[Obj::kLockedDoor].art.foot;
  Place(Obj::kLockedDoor, static_cast<float>(p.x + art.door_x - kCentreX + door.x),
        static_cast<float>(p.y + art.door_y - kCentreY + door.y));
  // As for houses, a clear box keeps scattered props off the tower and its approach.
  KeepClear(Box(x - 40, y - 300, x + 280, y + 60));
}

void Sketch::WallRun(Obj segment, float x0, float x1, float y) {
  const Footprint& f = objects_[segment].art.foot;
  auto place = [&](float fx, float fy) {
    Place(segment, fx, fy);
    // The map blocks a wall's ground too, so nothing slips through between its segments.
    const float w = static_cast<float>(f.extent), d = static_cast<float>(f.depth);
    Block(PolygonShape({{fx, fy}, {fx + w, fy}, {fx + w + d, fy - d}, {fx + d, fy - d}}));
  };
  if (f.extent >= f.depth) {
    // Runs along x step by extent. The +1 lets a segment that ends within a pixel of x1 still be
    // placed: extent 32 from 0 to 96 places segments at 0, 32 and 64.
    for (float x = x0; x + f.extent <= x1 + 1; x += f.extent) place(x, y);
  } else {
    // Along the depth: each segment starts where the previous one's back edge ends.
    for (float e = 0; e + f.depth <= (x1 - x0) + 1; e += f.depth) place(x0 + e, y - e);
  }
}

void Sketch::Scatter(const std::vector<Obj>& kinds, const Shape& where, int count, float spacing) {
  const float x0 = CornerX(0), x1 = CornerX(cols_), y0 = CornerY(0), y1 = CornerY(rows_);
  int placed = 0;
  // Up to 12 attempts per wanted object are made, so a crowded or small area can end with fewer
  // than count placed.
  for (int attempt = 0; attempt < count * 12 && placed < count; ++attempt) {
    const Obj o = kinds[static_cast<size_t>(rng_.Int(0, static_cast<int>(kinds.size()) - 1))];
    const float x = static_cast<float>(rng_.Range(x0 + 32, x1 - 32));
    const float y = static_cast<float>(rng_.Range(y0 + 260, y1 - 8));
    // A point is rejected if it falls outside where or inside any KeepClear shape.
    if (!where(x, y)) continue;
    bool clear = true;
    for (const Shape& c : clear_) {
      if (c(x, y)) {
        clear = false;
        break;
      }
    }
    if (!clear) continue;
    const Footprint& f = objects_[o].art.foot;
    const float fx = x - (f.extent + f.depth) / 2.0f, fy = y + f.depth / 2.0f;
    // The spacing is required between this footprint and every occupied rectangle.
    if (!Free(FootRect(o, fx, fy), spacing)) continue;
    // Nothing stands in water.
    const int ci = static_cast<int>(std::floor((x + kCentreX) / kCellSize)) - col0_;
    const int cj = static_cast<int>(std::floor((y + kCentreY) / kCellSize)) - row0_;
    if (ci < 0 || cj < 0 || ci >= cols_ || cj >= rows_) continue;
    bool wet = false;
    for (int dj = 0; dj <= 1; ++dj) {
      for (int di = 0; di <= 1; ++di) {
        if (liquid_[static_cast<size_t>(cj + dj) * (cols_ + 1) + ci + di] != Liquid::kNone)
          wet = true;
      }
    }
    if (wet) continue;
    Place(o, fx, fy);
    ++placed;
  }
}

Partition Sketch::Finish(FloorTiles& tiles, uint64_t tile_seed, std::string name) {
  Partition p;
  p.index = index_;
  p.name = std::move(name);
  p.col0 = col0_;
  p.row0 = row0_;
  p.cols = cols_;
  p.rows = rows_;
  p.floor.resize(static_cast<size_t>(cols_) * rows_);
  p.overlay.resize(static_cast<size_t>(cols_) * rows_);
  auto corner_terrain = [&](int i, int j) {
    return terrain_[static_cast<size_t>(j) * (cols_ + 1) + i];
  };
  auto corner_liquid = [&](int i, int j) {
    return liquid_[static_cast<size_t>(j) * (cols_ + 1) + i];
  };
  auto liquid_bits = [&](int i, int j, Liquid* kind) {
    uint8_t bits = 0;
    // Bit k is set for a wet corner, in the order top-left, top-right, bottom-left, bottom-right;
    // for example, 0b0101 means both left corners. kind ends as the liquid of the last wet corner
    // in that order.
    const Liquid c[4] = {corner_liquid(i, j), corner_liquid(i + 1, j), corner_liquid(i, j + 1),
                         corner_liquid(i + 1, j + 1)};
    for (int k = 0; k < 4; ++k) {
      if (c[k] != Liquid::kNone) {
        bits |= static_cast<uint8_t>(1 << k);
        *kind = c[k];
      }
    }
    return bits;
  };
  for (int j = 0; j < rows_; ++j) {
    for (int i = 0; i < cols_; ++i) {
      const Corners c = {corner_terrain(i, j), corner_terrain(i + 1, j), corner_terrain(i, j + 1),
                         corner_terrain(i + 1, j + 1)};
      // The variant, 0 to 3, depends only on the cell's map position and the tile seed, so it is
      // the same however the partition is built.
      const int variant =
          static_cast<int>(Hash01(col0_ + i, row0_ + j, SeedOf(tile_seed, "variant")) * 4);
      Liquid kind = Liquid::kNone;
      const uint8_t bits = liquid_bits(i, j, &kind);
      p.floor[static_cast<size_t>(j) * cols_ + i] = tiles.Floor(c, variant);
      p.overlay[static_cast<size_t>(j) * cols_ + i] = tiles.Overlay(kind, bits, variant);
    }
  }
  // The placements are moved out, leaving the sketch's own list empty.
  p.placements = std::move(placements_);
  p.play_x0 = static_cast<int>(CornerX(margin_)) + kCentreX;
  p.play_x1 = static_cast<int>(CornerX(cols_ - margin_)) + kCentreX;
  p.play_y0 = static_cast<int>(CornerY(margin_)) + kCentreY;
  p.play_y1 = static_cast<int>(CornerY(rows_ - margin_)) + kCentreY;

  // Walkability cells: everything is blocked except the open ground, where water and the
  // blocking shapes still block and the raised shapes set the height.
  p.heights.assign(kGridCells, 0);
  p.blocked.assign(kGridCells, 1);
  // The grid is 2048 rows by 1025 columns, 32 pixels apart. Rows are sampled at their centres
  // (+16) and columns at their left edges.
  for (int v = 0; v < 2048; ++v) {
    const float wy = v * 32.0f + 16;
    if (wy < p.play_y0 || wy >= p.play_y1) continue;
    // Grid points outside the play rectangle are skipped and stay blocked, with height 0.
    for (int c = 0; c < 1025; ++c) {
      const float wx = c * 32.0f;
      if (wx < p.play_x0 || wx >= p.play_x1) continue;
      const size_t index = static_cast<size_t>(v) * 1025 + c;
      const float x = wx - kCentreX, y = wy - kCentreY;
      bool blocked = false;
      // Liquid, by the same mask that draws the overlays.
      const int ci = static_cast<int>(std::floor(wx / kCellSize)) - col0_;
      const int cj = static_cast<int>(std::floor(wy / kCellSize)) - row0_;
      if (ci >= 0 && cj >= 0 && ci < cols_ && cj < rows_) {
        Liquid kind = Liquid::kNone;
        const uint8_t bits = liquid_bits(ci, cj, &kind);
        if (bits != 0) {
          const float lx = wx - (col0_ + ci) * kCellSize, ly = wy - (row0_ + cj) * kCellSize;
          // A mask value above 0.4 blocks, so a partly wet cell blocks only where its drawn liquid
          // actually covers.
          if (LiquidMask(bits, lx, ly, tile_seed) > 0.4f) blocked = true;
        }
      }
      for (const Shape& b : block_) {
        if (!blocked && b(x, y)) blocked = true;
      }
      uint8_t h = 0;
      for (const auto& [shape, height] : raise_) {
        // When raised shapes overlap, the highest height wins; the order they were added does not
        // matter.
        if (height > h && shape(x, y)) h = height;
      }
      p.blocked[index] = blocked ? 1 : 0;
      p.heights[index] = h;
    }
  }
  return p;
}

}  // namespace halvenrook::tools::mkdemo
