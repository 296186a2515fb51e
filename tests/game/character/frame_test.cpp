#include <gtest/gtest.h>

#include "game/character/character.h"
#include "tests/game/character/herodata.h"

namespace halvenrook::game::character {
namespace {

using detail::CharacterAccess;
namespace heroes = assets::heroes;

// A layer with groups but no archive: enough to pick frames.
detail::heroLayer Layer(std::string letter, std::vector<heroes::Group> groups) {
  detail::heroLayer l;
  l.variant = std::move(letter);
  l.key.Groups = std::move(groups);
  for (size_t i = 0; i < l.key.Groups.size(); ++i) {
    std::string upper = l.key.Groups[i].Name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    l.byName[upper] = static_cast<int>(i);
  }
  return l;
}

template <typename... Layers>
Character Hero(Layers... layers) {
  Character c;
  c.Dir = 2;
  c.ForceSlot = -1;
  (c.Layers.push_back(std::move(layers)), ...);
  return c;
}

TEST(LayerFrame, EightyFramesInEightRows) {
  Character c = Hero(Layer("A", {{"MBA0", 100, 180}, {"MAA0", 200, 280}}));
  CharacterAccess::dirCounts(c)[0] = 8;
  CharacterAccess::dirCounts(c)[1] = 8;
  c.Dir = 0;  // row 6
  std::vector<int64_t> stand, walk;
  for (int idx = 0; idx < 19; ++idx) {
    c.AnimIdx = idx;
    c.AnimSlot = kSlotStand;
    stand.push_back(CharacterAccess::layerFrame(c, 0));
    c.AnimSlot = kSlotWalk;
    walk.push_back(CharacterAccess::layerFrame(c, 0));
  }
  EXPECT_EQ(stand, (std::vector<int64_t>{160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 168, 167,
                                         166, 165, 164, 163, 162, 161, 160}));
  EXPECT_EQ(walk, (std::vector<int64_t>{260, 261, 262, 263, 264, 265, 266, 267, 268, 269, 260, 261,
                                        262, 263, 264, 265, 266, 267, 268}));
  // A counter beyond 32 bits (a walk frame from the command line) keeps its own phase:
  // 3e9 mod 10 = 0 for the walk, 3e9 mod 18 = 12 (the swing's way back) for standing.
  c.AnimIdx = 3'000'000'000;
  c.AnimSlot = kSlotWalk;
  EXPECT_EQ(CharacterAccess::layerFrame(c, 0), 260);
  c.AnimSlot = kSlotStand;
  EXPECT_EQ(CharacterAccess::layerFrame(c, 0), 166);
}

TEST(LayerFrame, DirectionsAndShortGroups) {
  // No direction counts: 20 rows. A 20-frame walk has one frame per row.
  Character c = Hero(Layer("A", {{"MAA0", 40, 60}}), Layer("B", {{"MAB0", 0, 5}}));
  c.AnimSlot = kSlotWalk;
  c.AnimIdx = 7;
  const std::vector<int64_t> rows20 = {15, 13, 10, 8, 5, 3, 0, 18};
  for (int dir = 0; dir < 8; ++dir) {
    c.Dir = dir;
    EXPECT_EQ(CharacterAccess::layerFrame(c, 0), 40 + rows20[dir]) << dir;
    // Five frames for twenty rows: start + row, past the group's end.
    EXPECT_EQ(CharacterAccess::layerFrame(c, 1), rows20[dir]) << dir;
  }
}

TEST(LayerFrame, NamesFallBackToTheWalk) {
  Character c = Hero(Layer("a", {{"maa0", 0, 20}, {"MQB0", 100, 120}}),
                     Layer("B", {{"MQB0", 300, 320}}), Layer("C", {{"MACB", 0, 20}}),
                     Layer("X", {{"MAA0", 0, 20}}), Layer("", {{"MAA0", 0, 20}}));
  c.AnimSlot = 2;                                    // MQA0, MQB0 without a weapon
  EXPECT_EQ(CharacterAccess::layerFrame(c, 0), 10);  // MQA0 missing: MAA0 (stored as maa0)
  EXPECT_EQ(CharacterAccess::layerFrame(c, 1), 310);
  EXPECT_EQ(CharacterAccess::layerFrame(c, 2), -1);  // no weapon: layer C shows nothing
  EXPECT_EQ(CharacterAccess::layerFrame(c, 3), -1);  // not a layer letter
  EXPECT_EQ(CharacterAccess::layerFrame(c, 4), -1);
  EXPECT_EQ(CharacterAccess::layerFrame(c, 5), -1);  // no such layer
  EXPECT_EQ(CharacterAccess::layerFrame(c, -1), -1);

  c.Equip.Weapon = 'S';
  c.Equip.WeaponCls = 'B';
  EXPECT_EQ(CharacterAccess::layerFrame(c, 2), 10);  // MSCB missing: MACB

  c.AnimSlot = 7;  // nothing without a two-handed hold
  EXPECT_EQ(CharacterAccess::layerFrame(c, 0), -1);
  c.AnimSlot = 3;  // MDA0 and MAA0... only the walk group exists in layer A
  EXPECT_EQ(CharacterAccess::layerFrame(c, 0), 10);
  c.AnimSlot = 4;  // MEB0 and MAB0 both missing in layer B
  EXPECT_EQ(CharacterAccess::layerFrame(c, 1), -1);
}

TEST(LayerSprite, NoArchiveOrRecordGivesNothing) {
  Character c = Hero(Layer("A", {{"MAA0", 0, 20}}));
  auto [image, record] = CharacterAccess::layerSprite(c, 0, 3);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(record, heroes::IDCRecord{});
  auto [image2, record2] = CharacterAccess::layerSprite(c, 1, 0);
  EXPECT_EQ(image2, nullptr);
  EXPECT_EQ(record2, heroes::IDCRecord{});
  EXPECT_TRUE(c.Layers[0].frames.empty());
}

}  // namespace
}  // namespace halvenrook::game::character
