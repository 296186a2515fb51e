/*
 * Checks the sprite group names that composeLayerNames picks for each of the five layers from an
 * animation slot and the equipment, and the second letter that layerBD2ndChar gives layers B and
 * D. Each test is a table of cases run in a loop. On failure it prints the case's slot,
 * description or letters, so a mismatch points to its row.
 */
#include "game/character/layernames.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvenrook::game::character::detail {
namespace {

using Names = std::array<std::string, kLayerCount>;

// Without equipment, layers C and E stay empty and A, B and D end in 0. Slots 7 and 17 give no
// names at all, and slots 8 to 10, 14, 15, 19, 40 and -1 give the same names as slot 1, the walk.
// Slot 11 keeps layer A on MAA0 while B and D take G, and slots 12 and 13 give the same names.
TEST(ComposeLayerNames, EverySlotWithoutEquipment) {
  const CharacterEquipment none;
  const Names empty;
  struct Case {
    int slot;
    Names want;
  };
  const Names walk = {"MAA0", "MAB0", "", "MAD0", ""};
  const std::vector<Case> cases = {
      {0, {"MBA0", "MBB0", "", "MBD0", ""}},
      {1, walk},
      {2, {"MQA0", "MQB0", "", "MQD0", ""}},
      {3, {"MDA0", "MDB0", "", "MDD0", ""}},
      {4, {"MEA0", "MEB0", "", "MED0", ""}},
      {5, {"MFA0", "MFB0", "", "MFD0", ""}},
      {6, {"MHA0", "MHB0", "", "MHD0", ""}},
      {7, empty},
      {8, walk},
      {9, walk},
      {10, walk},
      {11, {"MAA0", "MGB0", "", "MGD0", ""}},
      {12, {"MCA0", "MCB0", "", "MCD0", ""}},
      {13, {"MCA0", "MCB0", "", "MCD0", ""}},
      {14, walk},
      {15, walk},
      {16, {"MJA0", "MJB0", "", "MJD0", ""}},
      {17, empty},
      {18, {"MUA0", "MUB0", "", "MUD0", ""}},
      {19, walk},
      {40, walk},
      {-1, walk},
  };
  for (const Case& c : cases) {
    // Compares all five names at once, so one wrong layer fails the whole row.
    EXPECT_EQ(composeLayerNames(c.slot, none), c.want) << "slot " << c.slot;
  }
}

// Builds equipment that holds only a weapon: its code, class, sub-type and hand value, each 0 when
// not given. The cases below treat hand 2 as two-handed.
CharacterEquipment Armed(char weapon, char cls, char sub = 0, uint8_t hand = 0) {
  CharacterEquipment e;
  e.Weapon = static_cast<uint8_t>(weapon);
  e.WeaponCls = static_cast<uint8_t>(cls);
  e.WeaponSub = static_cast<uint8_t>(sub);
  e.WeaponHand = hand;
  return e;
}

// In the dressed case, each layer's last letter comes from one item: legs for A, torso for B,
// weapon class for C, helmet for D and shield for E. That gives MAAL, MABT, MACB, MADK and MAER.
TEST(ComposeLayerNames, WeaponsAndArmour) {
  CharacterEquipment dressed = Armed('S', 'B');
  dressed.Legs = 'L';
  dressed.Torso = 'T';
  dressed.Helmet = 'K';
  dressed.Shield = 'R';
  struct Case {
    const char* what;
    int slot;
    CharacterEquipment equip;
    Names want;
  };
  // A case expecting {} expects five empty names. Slots 7 and 16 depend on the hand value: with
  // class A one-handed they give nothing, and slot 16 class K two-handed goes back to MJB0 instead
  // of MRB0.
  const std::vector<Case> cases = {
      {"sword of class B walking", 1, Armed('S', 'B'), {"MAA0", "MAB0", "MACB", "MAD0", ""}},
      {"weapon class without a weapon layer", 1, Armed('S', 'A'), {"MAA0", "MAB0", "", "MAD0", ""}},
      {"armour and shield", 1, dressed, {"MAAL", "MABT", "MACB", "MADK", "MAER"}},
      {"attack takes the weapon letter", 2, Armed('S', 'B'), {"MSA0", "MSB0", "MSCB", "MSD0", ""}},
      {"attack with sub-type V shows nothing", 2, Armed('S', 'B', 'V'), {}},
      {"armed stance with sub-type X shows nothing", 6, Armed('S', 'B', 'X'), {}},
      {"two-handed weapon code folds to H",
       6,
       Armed('V', 'G'),
       {"MHA0", "MVB0", "MHCG", "MVD0", ""}},
      {"stance of weapon H picks the body by class",
       6,
       Armed('H', 'I'),
       {"MHA0", "MNB0", "", "MND0", ""}},
      {"stance of weapon H, class N", 6, Armed('H', 'N'), {"MHA0", "MVB0", "", "MVD0", ""}},
      {"stance of weapon H, class O", 6, Armed('H', 'O'), {"MHA0", "MXB0", "", "MXD0", ""}},
      {"stance of weapon H, class M", 6, Armed('H', 'M'), {"MHA0", "MHB0", "MHCM", "MHD0", ""}},
      {"slot 7 one-handed shows nothing", 7, Armed('S', 'B'), {}},
      {"slot 7 two-handed", 7, Armed('S', 'B', 0, 2), {"MPA0", "MPB0", "MPCB", "MPD0", ""}},
      {"slot 11 class E", 11, Armed('S', 'E'), {"MAA0", "M1B0", "", "M1D0", ""}},
      {"slot 11 class J", 11, Armed('S', 'J'), {"MAA0", "MLB0", "", "MLD0", ""}},
      {"slot 11 class N", 11, Armed('S', 'N'), {"MAA0", "M2B0", "", "M2D0", ""}},
      {"slot 11 class O", 11, Armed('S', 'O'), {"MAA0", "M3B0", "", "M3D0", ""}},
      {"slot 11 class B", 11, Armed('S', 'B'), {"MAA0", "MGB0", "MGCB", "MGD0", ""}},
      {"slot 16 class A one-handed shows nothing", 16, Armed('S', 'A'), {}},
      {"slot 16 class A two-handed", 16, Armed('S', 'A', 0, 2), {"MJA0", "MJB0", "", "MJD0", ""}},
      {"slot 16 class H", 16, Armed('S', 'H'), {"MJA0", "MPB0", "", "MPD0", ""}},
      {"slot 16 class K", 16, Armed('S', 'K'), {"MJA0", "MRB0", "", "MRD0", ""}},
      {"slot 16 class K two-handed", 16, Armed('S', 'K', 0, 2), {"MJA0", "MJB0", "", "MJD0", ""}},
      {"slot 17 class C", 17, Armed('S', 'C'), {"MMA0", "MMB0", "MMCC", "MMD0", ""}},
      {"slot 17 class F", 17, Armed('S', 'F'), {"MKA0", "MKB0", "MKCF", "MKD0", ""}},
      {"slot 17 class E shows nothing", 17, Armed('S', 'E'), {}},
      {"slot 13 with a shield",
       13,
       [] {
         // Only a shield is worn, so slot 13 shows it in layer E as MZER while layer C stays
         // empty.
         CharacterEquipment e;
         e.Shield = 'R';
         return e;
       }(),
       {"MCA0", "MCB0", "", "MCD0", "MZER"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(composeLayerNames(c.slot, c.equip), c.want) << c.what;
  }
}

// Each case gives the animation letter, the equipment and the letter expected back. Here Q comes
// back unchanged even with a weapon, and Z becomes C even without one.
TEST(LayerBD2ndChar, FollowsTheWeaponClass) {
  struct Case {
    char anim;
    CharacterEquipment equip;
    char want;
  };
  const CharacterEquipment none;
  const std::vector<Case> cases = {
      {'G', none, 'G'},
      {'G', Armed('S', 'I'), 'L'},
      {'G', Armed('S', 'L'), '1'},
      {'G', Armed('S', 'B'), 'G'},
      {'H', none, 'H'},
      {'H', Armed('O', 'I'), '4'},
      {'H', Armed('S', 'J'), 'N'},
      {'H', Armed('S', 'B'), 'H'},
      {'J', Armed('S', 'E'), 'P'},
      {'J', Armed('S', 'I'), 'R'},
      {'J', Armed('S', 'E', 0, 2), 'J'},
      {'J', none, 'J'},
      {'Z', none, 'C'},
      {'Q', Armed('S', 'I'), 'Q'},
  };
  for (const Case& c : cases) {
    // hasWeapon is derived from the weapon code, so none always means unarmed. The codes are
    // printed as numbers because they may be 0.
    EXPECT_EQ(layerBD2ndChar(c.anim, c.equip.Weapon != 0, c.equip), c.want)
        << c.anim << " weapon " << int(c.equip.Weapon) << " class " << int(c.equip.WeaponCls);
  }
}

}  // namespace
}  // namespace halvenrook::game::character::detail
