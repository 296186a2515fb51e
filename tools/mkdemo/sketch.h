// A partition under construction: terrain painted on the cell corners, liquids, objects
// placed by their footprints without overlapping, areas kept clear, and the shapes that
// block the way or raise the ground. Coordinates are world pixels relative to the map's
// centre (x right, y down).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/mkdemo/layout.h"
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

using Shape = std::function<bool(float x, float y)>;

Shape Disc(float cx, float cy, float r);
Shape Box(float x0, float y0, float x1, float y1);
// Points within width/2 of the polyline.
Shape Band(std::vector<Vec2> line, float width);
Shape PolygonShape(std::vector<Vec2> poly);
// A disc with a wavy rim (a pond, a clearing).
Shape Blob(float cx, float cy, float r, uint64_t seed, float wobble = 0.25f);

class Sketch {
 public:
  Sketch(int index, const ObjectLibrary& objects, uint64_t seed, int cols, int rows,
         int margin_cells);

  // Terrain and liquid on every cell corner inside the shape.
  void Paint(const Shape& where, Terrain t);
  void Pour(const Shape& where, Liquid l);
  // No scattered object may stand inside the shape (explicit placements may).
  void KeepClear(const Shape& where);
  // The map blocks the way inside the shape.
  void Block(const Shape& where);
  // Ground height (0..255) inside the shape, where it is higher than what is there.
  void Raise(const Shape& where, uint8_t height);

  // Places an object by the front-left corner of its footprint. Returns false (and places
  // nothing) if `check` is set and the footprint is not free.
  bool Place(Obj o, float foot_x, float foot_y, bool check = false, int layer = 0);
  // Places an object with its footprint centred on (x, y).
  bool PlaceAt(Obj o, float x, float y, bool check = false);
  // A house whose front wall's left end stands at (x, y); its door goes in the doorway and
  // the strip in front of the wall beside the door is blocked.
  void House(Obj house, float x, float y);
  // The tower with its locked door.
  void Tower(float x, float y);
  // Walls (or fences) along x from x0 to x1 at y (whole segments), or back along the
  // depth; the map blocks their ground as well.
  void WallRun(Obj segment, float x0, float x1, float y);
  // Up to `count` objects drawn from `kinds` at free places inside the shape, at least
  // `spacing` pixels from other objects.
  void Scatter(const std::vector<Obj>& kinds, const Shape& where, int count, float spacing);

  Rng& Random() { return rng_; }
  bool Playable(float x, float y) const;

  // Finishes the partition: floor tiles, placements, heights and blocking.
  Partition Finish(FloorTiles& tiles, uint64_t tile_seed, std::string name);

 private:
  struct Rect {
    float x0, y0, x1, y1;
  };
  Rect FootRect(Obj o, float foot_x, float foot_y) const;
  bool Free(const Rect& r, float margin) const;
  void Occupy(const Rect& r);
  float CornerX(int i) const;
  float CornerY(int j) const;

  int index_;
  const ObjectLibrary& objects_;
  Rng rng_;
  int cols_, rows_, col0_, row0_, margin_;
  std::vector<Terrain> terrain_;  // (cols+1) x (rows+1) corners
  std::vector<Liquid> liquid_;
  std::vector<Shape> clear_, block_;
  std::vector<std::pair<Shape, uint8_t>> raise_;
  std::vector<Rect> occupied_;
  std::vector<Placement> placements_;
};

}  // namespace halvenrook::tools::mkdemo
