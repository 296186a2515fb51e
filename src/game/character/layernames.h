// The hero's equipment and the names of the animation groups its five sprite layers show:
// every group name is "M", the animation's letter, the layer letter and the letter of the
// piece of equipment that layer draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace halvenrook::game::character {

// One-character equipment codes (upper-case letters, 0 for none); WeaponHand is a number
// (2 marks a two-handed hold).
struct CharacterEquipment {
  uint8_t Weapon = 0;
  uint8_t WeaponSub = 0;
  uint8_t WeaponCls = 0;
  uint8_t Torso = 0;
  uint8_t Legs = 0;
  uint8_t Helmet = 0;
  uint8_t Shield = 0;
  uint8_t ShieldSub = 0;
  uint8_t ShieldCls = 0;
  uint8_t WeaponHand = 0;
};

// The layers a hero is built from, bottom to top.
inline constexpr int kLayerCount = 5;

namespace detail {

// The group names of layers A to E for an animation slot; an empty name means the layer
// shows nothing.
std::array<std::string, kLayerCount> composeLayerNames(int64_t slot,
                                                       const CharacterEquipment& equip);

// The second letter of the layer B and D names for the animation letter: body and helmet
// follow the held weapon's class in some animations.
char layerBD2ndChar(char anim, bool hasWeapon, const CharacterEquipment& equip);

}  // namespace detail
}  // namespace halvenrook::game::character
