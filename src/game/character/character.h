// The hero: a paper doll of up to five sprite layers of its class, loaded once per world,
// turned and animated by the world's tick and drawn by the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assets/heroes/heroes.h"
#include "base/error.h"
#include "game/character/animation.h"
#include "game/character/layernames.h"
#include "platform/image.h"

namespace halvenrook::game::character {

// Maps a world point to a screen point.
using WorldToScreen = std::function<std::pair<double, double>(double x, double y)>;

namespace detail {

// One sprite layer of the hero with the images of the frames it has shown so far.
struct heroLayer {
  std::string variant;      // the layer letter as given to Load
  assets::heroes::Key key;  // the class key reduced to this layer's groups
  std::vector<assets::heroes::IDCRecord> idc;
  mutable std::optional<assets::heroes::BIC> bic;  // decodes frames as drawing needs them
  // Frame number to image; an entry without an image is a frame that failed to decode. The
  // images are decoded as drawing first needs them.
  mutable std::unordered_map<int64_t, std::optional<platform::Image>> frames;
  // Upper-case group name to its index in key.Groups.
  std::unordered_map<std::string, int> byName;
};

// The y of the hero's feet inside the sprite box of a class, by class in lower case.
std::optional<int64_t> classAnchorY(std::string_view lowerClass);

struct CharacterAccess;

}  // namespace detail

// The hero. A default-constructed one has no layers and every field 0 (a hero that failed
// to load); Load gives facing 2 and no forced slot (-1). Movable, not copyable.
class Character {
 public:
  double X = 0;  // world position of the feet
  double Y = 0;
  int Dir = 0;  // facing: 0 right, clockwise in eighths of a turn
  bool Moving = false;
  int AnimTick = 0;      // ticks since AnimIdx last moved on
  int64_t AnimIdx = 0;   // frame counter of the current animation
  int64_t AnimSlot = 0;  // animation slot 0 to 18; a forced one may be any number
  CharacterEquipment Equip;
  std::vector<detail::heroLayer> Layers;  // drawn in this order, later over earlier
  bool PinAnim = false;                   // freezes slot, counters and facing
  int64_t ForceSlot = 0;                  // the slot the user forced, or -1
  int64_t ClassAnchorX = 0;               // the feet inside the sprite box
  int64_t ClassAnchorY = 0;
  int64_t CompMaxHeight = 0;  // height of the sprite box

  // One tick's displacement: turns toward it and moves the animation on.
  void Step(double vx, double vy);
  // Draws every layer's current frame at the hero's position; true when a layer drew.
  bool Draw(platform::Image& dst, double zoom, const WorldToScreen& toScreen) const;
  // The point above the feet at the middle of the sprite box, where the camera looks.
  std::pair<double, double> CameraTarget() const;

 private:
  friend base::Result<Character> Load(const std::string& gameDir, const std::string& cls,
                                      const std::vector<std::string>& letters);
  friend struct detail::CharacterAccess;

  // The frame layer i shows now, or -1. Draw composes the group names once for all layers
  // and passes them in.
  int64_t layerFrame(int i) const;
  int64_t layerFrame(int i, const std::array<std::string, kLayerCount>& names) const;
  // The image of frame f of layer i (decoded on first use; nullptr when it cannot be) and
  // its record (zero when there is none).
  std::pair<const platform::Image*, assets::heroes::IDCRecord> layerSprite(int i, int64_t f) const;

  std::array<uint8_t, kSlotCount> dirCounts{};  // direction rows per slot, 0 for 20
};

// Loads the sprite layers of a hero class from the game directory's static/heroes, one per
// letter in the given order, with the direction counts of the game's agent class table.
base::Result<Character> Load(const std::string& gameDir, const std::string& cls,
                             const std::vector<std::string>& letters);

}  // namespace halvenrook::game::character
