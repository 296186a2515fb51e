// The hero's layered sprite sets for the six classes: legs (layer A), torso and arms (B) and
// head (D), each with standing and walking animations in eight facings, rendered from a
// small model of balls so that every facing and pose is consistent. Layers C and E
// (weapon and shield) have no groups: the hero carries no equipment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/mkdemo/canvas.h"

namespace halvenrook::tools::mkdemo {

inline constexpr int kHeroFacings = 8;
inline constexpr int kStandFrames = 4;
inline constexpr int kWalkFrames = 8;
inline constexpr int kHeroBoxWidth = 96;

// One frame: its picture cropped to what it shows, and where that crop lies in the set's box.
struct HeroFrame {
  Sprite sprite;
  int x_min = 0;
  int y_min = 0;
};

struct HeroGroupArt {
  std::string name;  // e.g. "MBA0": standing, layer A
  int start = 0;
  int end = 0;  // one past the last frame
};

struct HeroLayerArt {
  char letter = 'A';
  std::vector<HeroFrame> frames;  // by frame number within the layer
};

struct HeroClassArt {
  std::string code;
  int max_width = 0;
  int max_height = 0;
  int center_x = 0;
  int center_y = 0;
  std::vector<HeroGroupArt> groups;  // all layers, in key order
  std::vector<HeroLayerArt> layers;  // A, B, C, D, E
};

// The six class codes, in the order the game lists them.
const std::vector<std::string>& HeroClassCodes();
// The y of the hero's feet inside the sprite box, by class (as the engine expects it).
int HeroAnchorY(std::string_view code);

HeroClassArt MakeHeroClass(std::string_view code, uint64_t seed);

}  // namespace halvenrook::tools::mkdemo
