/*
 * Names the animation group each of the hero's five layers shows for a slot and equipment.
 * animLetter gives the slot's animation letter, or 0 when nothing is shown; layerBD2ndChar swaps
 * that letter for the body and helmet layers according to the weapon class; composeLayerNames
 * joins "M", the letter, the layer letter and the piece letter. Legs, weapon and shield use their
 * own folded letters. Unarmed slot 0 with no equipment gives "MBA0", "MBB0", nothing, "MBD0",
 * nothing.
 */
#include "game/character/layernames.h"

#include <string_view>

namespace halvenrook::game::character::detail {
namespace {

bool isOneOf(uint8_t code, std::string_view letters) {
  // A code of 0 never matches, so an absent piece is in no list.
  return code != 0 && letters.find(static_cast<char>(code)) != std::string_view::npos;
}

// The letter at the position of code in `from`, taken from `to`; 0 when code is not listed.
char mapCode(uint8_t code, std::string_view from, std::string_view to) {
  if (code == 0) return 0;
  const size_t at = from.find(static_cast<char>(code));
  // WeaponCls 'J' sits at position 3 of "EHIJKLNO" and maps to 'L' in "11LLL123".
  return at == std::string_view::npos ? 0 : to[at];
}

// Two-handed weapons have no separate sub-type animation: V and X draw as the H set.
char foldTwoHanded(char anim) { return anim == 'V' || anim == 'X' ? 'H' : anim; }

// An absent piece shows as '0' in the name: no legs gives "MAA0" for walking.
char orZero(uint8_t code) { return code == 0 ? '0' : static_cast<char>(code); }

std::string groupName(char anim, char layer, char piece) {
  return std::string{'M', anim, layer, piece};
}

// The animation letter of the slot, or 0 when the slot shows nothing with this equipment.
char animLetter(int64_t slot, const CharacterEquipment& equip) {
  const bool armed = equip.Weapon != 0;
  switch (slot) {
    case 0:
      return 'B';
    case 1:
      return 'A';
    case 2:
    case 6:
      // Unarmed, slot 2 gives 'Q' and slot 6 gives 'H'; armed, both use the weapon's own code, and
      // a sub-type V or X shows nothing.
      if (!armed) return slot == 2 ? 'Q' : 'H';
      if (isOneOf(equip.WeaponSub, "VX")) return 0;
      return static_cast<char>(equip.Weapon);
    case 3:
      return 'D';
    case 4:
      return 'E';
    case 5:
      return 'F';
    case 7:
      return equip.WeaponHand == 2 ? 'P' : 0;
    case 11:
      return 'G';
    case 12:
      return 'C';
    case 13:
      return 'Z';
    case 16:
      // Slot 16 shows nothing for a one-handed weapon of class A, N or O.
      if (equip.WeaponHand != 2 && armed && isOneOf(equip.WeaponCls, "ANO")) return 0;
      return 'J';
    case 17:
      if (!armed) return 0;
      if (isOneOf(equip.WeaponCls, "BCD")) return 'M';
      if (isOneOf(equip.WeaponCls, "FGM")) return 'K';
      return 0;
    case 18:
      return 'U';
    default:
      // Slots 8 to 10, 14, 15 and any other number draw the walk letter 'A'.
      return 'A';
  }
}

}  // namespace

char layerBD2ndChar(char anim, bool hasWeapon, const CharacterEquipment& equip) {
  switch (anim) {
    case 'G':
      if (hasWeapon) {
        if (char c = mapCode(equip.WeaponCls, "EHIJKLNO", "11LLL123"); c != 0) return c;
      }
      return 'G';
    case 'H':
      if (!hasWeapon) return 'H';
      // Weapon 'O' gives '4' before any class mapping.
      if (equip.Weapon == 'O') return '4';
      // Class 'N' gives 'V'; a class not listed keeps 'H'.
      if (char c = mapCode(equip.WeaponCls, "IJKNO", "NNNVX"); c != 0) return c;
      return 'H';
    case 'J':
      if (equip.WeaponHand != 2 && hasWeapon) {
        if (char c = mapCode(equip.WeaponCls, "EHIJKL", "PPRRRP"); c != 0) return c;
      }
      return 'J';
    case 'Z':
      return 'C';
    default:
      return anim;
  }
}

std::array<std::string, kLayerCount> composeLayerNames(int64_t slot,
                                                       const CharacterEquipment& equip) {
  std::array<std::string, kLayerCount> names;
  const char anim = animLetter(slot, equip);
  if (anim == 0) return names;
  const bool armed = equip.Weapon != 0;
  const char bodyAnim = layerBD2ndChar(anim, armed, equip);

  char legsAnim = foldTwoHanded(anim);
  // Legs ignore the weapon swaps: G draws the walk legs, and Z, like its body letter, draws C.
  if (anim == 'G') legsAnim = 'A';
  if (anim == 'Z') legsAnim = 'C';

  names[0] = groupName(legsAnim, 'A', orZero(equip.Legs));
  names[1] = groupName(bodyAnim, 'B', orZero(equip.Torso));
  // Only weapon classes B, C, D, F, G and M have a weapon layer, named by the class letter.
  if (armed && isOneOf(equip.WeaponCls, "BCDFGM")) {
    names[2] = groupName(foldTwoHanded(anim), 'C', static_cast<char>(equip.WeaponCls));
  }
  names[3] = groupName(bodyAnim, 'D', orZero(equip.Helmet));
  if (equip.Shield != 0) {
    // The shield layer is named by the shield's own code, using the same two-handed fold as the
    // weapon.
    names[4] = groupName(foldTwoHanded(anim), 'E', static_cast<char>(equip.Shield));
  }
  return names;
}

}  // namespace halvenrook::game::character::detail
