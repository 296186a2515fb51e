/*
 * Checks Load against hero files written by WriteHero. It covers the starting state of the
 * character, how groups are split into layers and indexed by name, how the class name and anchor
 * are resolved, where direction counts come from, and the message each missing or damaged file
 * produces. Each test writes one class into a fresh temporary directory, loads it with a list of
 * layer letters and inspects the layers through CharacterAccess.
 */
#include <gtest/gtest.h>

#include "game/character/character.h"
#include "tests/game/character/herodata.h"

namespace halvenrook::game::character {
namespace {

using detail::CharacterAccess;
using testdata::LayerFiles;
using testdata::SolidGroup;
using testdata::WriteHero;
namespace heroes = assets::heroes;

// Load is given the letters in this order, and the tests expect Layers in the same order.
const std::vector<std::string> kLetters = {"A", "B", "C", "D", "E"};

// Five layers with one or two groups each; layer C has none.
std::vector<LayerFiles> FiveLayers() {
  // Frame numbers continue across layer A's two groups, 0-19 then 20-39, so their colours differ.
  // Layer C still gets .idc and .bic files, both built from no groups.
  return {
      {"A", {SolidGroup("MAA0", 0, 0, 20, 2, 2, 0, 0), SolidGroup("MBA0", 0, 20, 20, 2, 2, 0, 0)}},
      {"B", {SolidGroup("MAB0", 1, 0, 20, 2, 2, 0, 0)}},
      {"C", {}},
      {"D", {SolidGroup("MAD0", 3, 0, 20, 2, 2, 0, 0)}},
      {"E", {SolidGroup("MAER", 4, 0, 20, 2, 2, 0, 0)}},
  };
}

std::vector<std::string> GroupNames(const detail::heroLayer& layer) {
  std::vector<std::string> names;
  for (const heroes::Group& g : layer.key.Groups) names.push_back(g.Name);
  return names;
}

TEST(Load, BuildsTheLayersOfTheClass) {
  testing::TempDir dir;
  std::vector<LayerFiles> layers = FiveLayers();
  layers[2].trailer = {1, 2, 3};  // a layer without groups ignores its archive's bytes
  // The extra group MA is written to the key but goes to no layer, as the byName sizes below show.
  WriteHero(dir, "surm", 101, 170, layers, {{"MA", 0, 1}});
  auto c = Load(dir.Path(), "surm", kLetters);
  ASSERT_TRUE(c) << c.error().Message();

  EXPECT_EQ(c->X, 0);
  EXPECT_EQ(c->Y, 0);
  EXPECT_EQ(c->Dir, 2);
  EXPECT_FALSE(c->Moving);
  EXPECT_EQ(c->AnimSlot, 0);
  EXPECT_EQ(c->AnimTick, 0);
  EXPECT_EQ(c->AnimIdx, 0);
  EXPECT_FALSE(c->PinAnim);
  EXPECT_EQ(c->ForceSlot, -1);
  // 50 is 101 / 2. The anchor Y of 158 belongs to the class surm rather than its box: a 90-high
  // box gives the same value in ClassNamesFilesInAnyCase.
  EXPECT_EQ(c->ClassAnchorX, 50);
  EXPECT_EQ(c->ClassAnchorY, 158);
  EXPECT_EQ(c->CompMaxHeight, 170);
  // Without data.000 every slot uses 20 directions.
  EXPECT_EQ(CharacterAccess::dirCounts(*c), (std::array<uint8_t, kSlotCount>{}));

  ASSERT_EQ(c->Layers.size(), 5u);
  const std::vector<std::vector<std::string>> want = {
      {"MAA0", "MBA0"}, {"MAB0"}, {}, {"MAD0"}, {"MAER"}};
  for (size_t i = 0; i < 5; ++i) {
    const detail::heroLayer& l = c->Layers[i];
    EXPECT_EQ(l.variant, kLetters[i]);
    EXPECT_EQ(GroupNames(l), want[i]) << i;
    EXPECT_EQ(l.key.MaxWidth, 101);
    EXPECT_EQ(l.key.MaxHeight, 170);
    // There is one record per frame: 40 for layer A's two groups of 20, none for the empty layer
    // C, and 20 for each other layer.
    EXPECT_EQ(l.idc.size(), i == 0 ? 40u : i == 2 ? 0u : 20u);
    EXPECT_TRUE(l.bic.has_value());
    // Nothing is decoded at load time. The draw tests show frames filling up only as they are
    // drawn.
    EXPECT_TRUE(l.frames.empty());
    EXPECT_EQ(l.byName.size(), want[i].size());
  }
  EXPECT_EQ(c->Layers[0].byName.at("MBA0"), 1);
}

// Layer letters and group letters differ in case here. byName keys are upper case, while Groups
// keeps the names as written.
TEST(Load, GroupsGoToLayersByTheirThirdLetterInAnyCase) {
  testing::TempDir dir;
  WriteHero(
      dir, "wizf", 80, 120,
      {{"a", {SolidGroup("maa0", 0, 0, 8, 2, 2, 0, 0), SolidGroup("MbA0", 0, 8, 8, 2, 2, 0, 0)}},
       {"b", {SolidGroup("MAb0", 1, 0, 8, 2, 2, 0, 0)}}});
  auto c = Load(dir.Path(), "wizf", {"a", "b"});
  ASSERT_TRUE(c) << c.error().Message();
  ASSERT_EQ(c->Layers.size(), 2u);
  EXPECT_EQ(GroupNames(c->Layers[0]), (std::vector<std::string>{"maa0", "MbA0"}));
  EXPECT_EQ(c->Layers[0].byName, (std::unordered_map<std::string, int>{{"MAA0", 0}, {"MBA0", 1}}));
  EXPECT_EQ(c->Layers[1].byName, (std::unordered_map<std::string, int>{{"MAB0", 0}}));
  // wizf has its own anchor, 184, which lies below its 120-high box.
  EXPECT_EQ(c->ClassAnchorY, 184);
}

// Both names fold to MAA0, and byName keeps the index of the later group, 1.
TEST(Load, LaterDuplicateNameWins) {
  testing::TempDir dir;
  WriteHero(
      dir, "warm", 80, 120,
      {{"A", {SolidGroup("MAA0", 0, 0, 8, 2, 2, 0, 0), SolidGroup("maa0", 0, 8, 8, 2, 2, 0, 0)}}});
  auto c = Load(dir.Path(), "warm", {"A"});
  ASSERT_TRUE(c) << c.error().Message();
  EXPECT_EQ(c->Layers[0].byName.at("MAA0"), 1);
}

// Files written for SURM are found when loading either SURM or surm, and both spellings get the
// anchor of surm.
TEST(Load, ClassNamesFilesInAnyCase) {
  testing::TempDir dir;
  WriteHero(dir, "SURM", 60, 90, {{"A", {SolidGroup("MAA0", 0, 0, 8, 2, 2, 0, 0)}}});
  auto c = Load(dir.Path(), "SURM", {"A"});
  ASSERT_TRUE(c) << c.error().Message();
  EXPECT_EQ(c->ClassAnchorY, 158);
  // The files of SURM serve the class surm; messages name the files as the class gives them.
  auto lower = Load(dir.Path(), "surm", {"A"});
  ASSERT_TRUE(lower) << lower.error().Message();
  EXPECT_EQ(lower->ClassAnchorY, 158);
  auto layer = Load(dir.Path(), "surm", {"A", "B"});
  // The error carries the class as it was passed, giving surmB and the path surmB.idc built from
  // it.
  ASSERT_FALSE(layer);
  EXPECT_EQ(layer.error().Message(), "character surmB idc: open " + dir.Path() +
                                         "/static/heroes/surmB.idc: no such file or directory");

  // A class outside the anchor table stands on the bottom of its box.
  WriteHero(dir, "monk", 60, 90, {{"A", {SolidGroup("MAA0", 0, 0, 8, 2, 2, 0, 0)}}});
  auto monk = Load(dir.Path(), "monk", {"A"});
  ASSERT_TRUE(monk) << monk.error().Message();
  // The anchor is half the width, 60 / 2 = 30, and the full height, 90.
  EXPECT_EQ(monk->ClassAnchorX, 30);
  EXPECT_EQ(monk->ClassAnchorY, 90);
}

TEST(Load, DirectionCountsFromTheAgentClassTable) {
  testing::TempDir dir;
  WriteHero(dir, "surm", 60, 90, {{"A", {SolidGroup("MAA0", 0, 0, 8, 2, 2, 0, 0)}}});
  std::array<uint8_t, kSlotCount> counts{};
  // The values 1 to kSlotCount are all different, so a count read into the wrong slot would show.
  for (int i = 0; i < kSlotCount; ++i) counts[i] = static_cast<uint8_t>(i + 1);
  testdata::WriteDirCounts(dir, counts);
  auto c = Load(dir.Path(), "surm", {"A"});
  ASSERT_TRUE(c) << c.error().Message();
  EXPECT_EQ(CharacterAccess::dirCounts(*c), counts);

  // A damaged table is as good as none.
  dir.Write("main/startup/data.000", "AgentClassesV0.935 25-02-2002");
  auto d = Load(dir.Path(), "surm", {"A"});
  ASSERT_TRUE(d) << d.error().Message();
  // A damaged table does not fail the load: every count falls back to 0, the same as having no
  // data.000.
  EXPECT_EQ(CharacterAccess::dirCounts(*d), (std::array<uint8_t, kSlotCount>{}));
}

TEST(Load, Failures) {
  struct Case {
    const char* what;
    std::function<void(const testing::TempDir&)> damage;
    std::string want;  // after "character surm"; DIR stands for the heroes directory
  };
  // Each case damages one file after a complete set has been written. The expected text names the
  // layer letter, when the failure belongs to one layer, and the step that failed.
  const std::vector<Case> cases = {
      {"no key", [](auto& d) { std::remove(d.Join("static/heroes/surm.key").c_str()); },
       " key: open DIR/surm.key: no such file or directory"},
      {"bad key", [](auto& d) { d.Write("static/heroes/surm.key", "MAA0,0\n"); },
       " decode key: heroes: malformed key line \"MAA0,0\""},
      {"no idc", [](auto& d) { std::remove(d.Join("static/heroes/surmB.idc").c_str()); },
       "B idc: open DIR/surmB.idc: no such file or directory"},
      {"bad idc", [](auto& d) { d.Write("static/heroes/surmA.idc", std::string(41, '\0')); },
       "A decode idc: heroes: idc rec[1] truncated: unexpected EOF"},
      {"no bic", [](auto& d) { std::remove(d.Join("static/heroes/surmE.bic").c_str()); },
       "E bic: open DIR/surmE.bic: no such file or directory"},
      {"short bic", [](auto& d) { d.Write("static/heroes/surmD.bic", std::string(2, '\0')); },
       "D open bic: heroes: bic truncated at group MAD0 (off=0)"},
  };
  for (const Case& c : cases) {
    // A fresh directory per case keeps one case's damage from carrying into the next.
    testing::TempDir dir;
    WriteHero(dir, "surm", 60, 90, FiveLayers());
    c.damage(dir);
    auto got = Load(dir.Path(), "surm", kLetters);
    ASSERT_FALSE(got) << c.what;
    std::string want = "character surm" + c.want;
    // Only the first DIR is replaced, which is enough because each expected message holds at most
    // one.
    if (auto at = want.find("DIR"); at != std::string::npos) {
      want.replace(at, 3, dir.Path() + "/static/heroes");
    }
    EXPECT_EQ(got.error().Message(), want) << c.what;
  }
}

}  // namespace
}  // namespace halvenrook::game::character
