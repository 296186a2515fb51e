// The demo's object pictures (image list 0): trees, rocks and plants, buildings, walls and
// doors, furniture, and the animated torches, fountain and campfire. Each comes with the
// ground footprint that its collider and its depth ordering use.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdemo/canvas.h"

namespace halvenrook::tools::mkdemo {

// Where an object stands, relative to its picture's top-left corner: the front-left corner
// of its ground box, the box's extent along x and its depth (back, up and to the right on
// the picture), and its height in pixels.
struct Footprint {
  int x = 0;
  int y = 0;
  int extent = 0;
  int depth = 0;
  int height = 0;
};

struct ObjectArt {
  Sprite sprite;
  Footprint foot;
  // Animation frames, each the size of `sprite` and drawn at the same place.
  std::vector<Sprite> frames;
  // For a building with a doorway: where the door's picture goes, relative to this
  // picture's top-left corner.
  int door_x = 0;
  int door_y = 0;
};

// A still object: the canvas's pixels as its sprite, standing on `foot`.
inline ObjectArt Finish(const Canvas& c, Footprint foot) {
  ObjectArt art;
  art.sprite = c.ToSprite();
  art.foot = foot;
  return art;
}

// Nature.
ObjectArt MakeOak(uint64_t seed, int variant);
ObjectArt MakePine(uint64_t seed, int variant, bool snowy);
ObjectArt MakeBirch(uint64_t seed);
ObjectArt MakeDeadTree(uint64_t seed);
ObjectArt MakeBush(uint64_t seed, int variant, bool berries);
ObjectArt MakeBoulder(uint64_t seed, int variant, bool snowy);
ObjectArt MakeOutcrop(uint64_t seed, int variant);
ObjectArt MakeStump(uint64_t seed);
ObjectArt MakeLog(uint64_t seed);
ObjectArt MakeTallGrass(uint64_t seed);
ObjectArt MakeFlowers(uint64_t seed, int variant);
ObjectArt MakeReeds(uint64_t seed);
ObjectArt MakeMushrooms(uint64_t seed);

// Buildings. A house's solid part stands behind a recess `kDoorRecess` deep in front of its
// doorway; the door (MakeDoor) fills the doorway and, while closed, the recess.
enum class Roof { kTiles, kSlate, kThatch };
ObjectArt MakeHouse(uint64_t seed, Roof roof);
ObjectArt MakeDoor(uint64_t seed, bool iron);
ObjectArt MakeTower(uint64_t seed);
ObjectArt MakeWall(uint64_t seed, bool along_x, bool snowy);
ObjectArt MakeWallPost(uint64_t seed);
ObjectArt MakeFence(uint64_t seed, bool along_x);
ObjectArt MakeGate(uint64_t seed);

// The doorway's width along x and the depth of the recess behind it.
inline constexpr int kDoorWidth = 64;
inline constexpr int kDoorRecess = 32;

// Props.
ObjectArt MakeChest(uint64_t seed);
ObjectArt MakeBarrel(uint64_t seed);
ObjectArt MakeCrate(uint64_t seed);
ObjectArt MakeWell(uint64_t seed);
ObjectArt MakeSignpost(uint64_t seed);
ObjectArt MakeBench(uint64_t seed);
ObjectArt MakeTorch(uint64_t seed, int frames);
ObjectArt MakeFountain(uint64_t seed, int frames);
ObjectArt MakeCampfire(uint64_t seed, int frames);
ObjectArt MakeBanner(uint64_t seed, int frames);

}  // namespace halvenrook::tools::mkdemo
