// Floor tiles of the demo world (image list 2): ground textures that tile seamlessly, blended
// where terrains meet, and liquid overlays (water, ice) with shore edges. Tiles are made on
// first use of their key, so the list holds exactly the tiles the partitions use.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "assets/world/world.h"
#include "tools/mkdemo/canvas.h"

namespace halvenrook::tools::mkdemo {

// Ground kinds, in drawing priority: where several meet in a cell, later ones are laid over
// earlier ones.
enum class Terrain : uint8_t {
  kSand,
  kEarth,
  kFarm,
  kRock,
  kGrass,
  kMeadow,
  kForest,
  kSnow,
  kCobble,
  kPaving,
  kCount
};

enum class Liquid : uint8_t { kNone, kWater, kIce };

// Corner order of a cell: top-left, top-right, bottom-left, bottom-right.
using Corners = std::array<Terrain, 4>;

// One entry of the floor list: a raw 64x64 tile (opaque) or a span-coded overlay.
struct FloorImage {
  bool raw = true;
  Sprite sprite;  // 64x64
};

// The floor tile number that means "no floor tile" to the world.
using halvenrook::assets::world::kNoFloorTile;

class FloorTiles {
 public:
  explicit FloorTiles(uint64_t seed);

  // The tile for a cell whose corners have these terrains; variant picks one of a few
  // looks for uniform cells.
  int16_t Floor(const Corners& corners, int variant);
  // The overlay for a liquid covering the corners whose bits are set (1 top-left, 2
  // top-right, 4 bottom-left, 8 bottom-right); -1 for no corner.
  int16_t Overlay(Liquid liquid, uint8_t corner_bits, int variant);

  const std::vector<FloorImage>& Images() const { return images_; }

 private:
  int16_t Add(FloorImage image);
  uint64_t seed_;
  std::vector<FloorImage> images_;
  std::map<std::tuple<Corners, int>, int16_t> floors_;
  std::map<std::tuple<Liquid, uint8_t, int>, int16_t> overlays_;
};

// How strongly the liquid of a cell covers the tile-local point (x, y) in [0, 64]: above
// 0.5 the point is liquid. The same function draws the overlays and decides where the map
// is blocked, so the hero stops where the water begins.
float LiquidMask(uint8_t corner_bits, float x, float y, uint64_t seed) noexcept;

}  // namespace halvenrook::tools::mkdemo
