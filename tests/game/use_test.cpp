// Using objects: picking under a point, reach, doors opening, staying locked and not closing
// on the hero, driven through the headless frame with scripted input.
#include "tests/game/playfix.h"

namespace halvenrook::game::detail {
namespace {

TEST_F(PlayWorld, DoorWithinReachOpensAndLetsTheHeroThrough) {
  Play& g = start("door", withDoor(kDoor), 1024, 900);
  auto& door = gameAccess::insts(g)[0];
  ASSERT_EQ(door.ObjID, kDoor);
  ASSERT_TRUE(gameAccess::grid(g).Blocked(1024, 990, 0x0004));
  // Walking at the closed door stops in front of it, as soon as the hero's cell is the
  // one before the door's.
  clickAt(1024, 1100);
  walk();
  EXPECT_EQ(hero(), std::make_pair(1024.0, 928.0));
  // Within reach: the click opens it, and does not walk.
  EXPECT_LE(gameAccess::reach(g, door), 96);
  clickAt(1030, 1010);
  EXPECT_TRUE(door.Open);
  EXPECT_FALSE(gameAccess::hasDest(g));
  EXPECT_EQ(hero(), std::make_pair(1024.0, 928.0));
  EXPECT_FALSE(gameAccess::grid(g).Blocked(1024, 990, 0x0017));
  EXPECT_EQ(gameAccess::colliders(g)[door.ColliderIdx].cube.Mask, 0);
  // Now the way is free.
  clickAt(1024, 1100);
  walk();
  EXPECT_EQ(hero().first, 1024);
  EXPECT_GE(hero().second, 1100 - 16);
  // Behind the door, out of its footprint, the hero can close it again.
  clickAt(1030, 1010);
  EXPECT_FALSE(door.Open);
  EXPECT_TRUE(gameAccess::grid(g).Blocked(1024, 990, 0x0004));
}

// Reach is measured to the door's collider box (y 984 to 1000): 96 pixels is in reach,
// 96.5 is not, and the click then becomes a walk destination at the clicked point.
TEST_F(PlayWorld, DoorOutOfReachBecomesAWalkTarget) {
  const struct {
    double heroY;
    bool used;
  } cases[] = {{880, false}, {887.5, false}, {888, true}};
  Play& g = start("door", withDoor(kDoor), 1024, 880);
  auto& door = gameAccess::insts(g)[0];
  for (const auto& c : cases) {
    gameAccess::placeHero(g, 1024, c.heroY);
    ASSERT_TRUE(tick().has_value());  // the button goes up
    TickInput in = cursorAt(1030, 1010.5);
    in.left = true;
    const double wy = (in.cursorY - 240.0) + c.heroY;
    ASSERT_TRUE(tick(in).has_value());
    EXPECT_EQ(door.Open, c.used) << c.heroY;
    EXPECT_EQ(gameAccess::hasDest(g), !c.used) << c.heroY;
    if (!c.used) {
      EXPECT_EQ(gameAccess::dest(g), std::make_pair(1030.0, wy));
    }
  }
}

TEST_F(PlayWorld, LockedDoorStaysShut) {
  Play& g = start("locked", withDoor(kLockedDoor), 1024, 928);
  auto& door = gameAccess::insts(g)[0];
  ASSERT_TRUE(door.Locked);
  ASSERT_FALSE(door.Open);
  const uint16_t mask = gameAccess::colliders(g)[door.ColliderIdx].cube.Mask;
  EXPECT_EQ(mask, 0x0005);
  clickAt(1030, 1010);
  // Used, so no walk; but nothing changed.
  EXPECT_FALSE(door.Open);
  EXPECT_FALSE(gameAccess::hasDest(g));
  EXPECT_EQ(gameAccess::colliders(g)[door.ColliderIdx].cube.Mask, mask);
  EXPECT_TRUE(gameAccess::grid(g).Blocked(1024, 990, 0x0001));
  EXPECT_EQ(hero(), std::make_pair(1024.0, 928.0));
}

TEST_F(PlayWorld, DoorIsNotClosedOnTheHero) {
  // The hero stands in the open door's footprint.
  Play& g = start("open", withDoor(kOpenDoor), 1024, 1000);
  auto& door = gameAccess::insts(g)[0];
  ASSERT_TRUE(door.Open);
  clickAt(1030, 1010);
  EXPECT_TRUE(door.Open);
  EXPECT_FALSE(gameAccess::hasDest(g));
  EXPECT_EQ(hero(), std::make_pair(1024.0, 1000.0));
  EXPECT_FALSE(gameAccess::grid(g).Blocked(1024, 1000, 0x0017));
  // A step out of the footprint, and it closes.
  keys({Key::W}, 16);
  EXPECT_EQ(hero(), std::make_pair(1024.0, 936.0));
  clickAt(1030, 1010);
  EXPECT_FALSE(door.Open);
  EXPECT_TRUE(gameAccess::grid(g).Blocked(1024, 1000, 0x0004));
}

TEST_F(PlayWorld, UsableObjectWithoutToggledColliderOnlyFlips) {
  testing::gameDir d = playWorld();
  d.partitions[0].push_back({.col = 16, .row = 15, .objects = {Place(kChest, 0, 40)}});
  Play& g = start("chest", d, 1024, 950);
  auto& chest = gameAccess::insts(g)[0];
  ASSERT_TRUE(chest.Interactive);
  ASSERT_FALSE(chest.ToggleCollider);
  EXPECT_TRUE(gameAccess::grid(g).Blocked(1024, 1000, 0x0001));
  clickAt(1030, 1010);
  EXPECT_TRUE(chest.Open);
  EXPECT_TRUE(gameAccess::grid(g).Blocked(1024, 1000, 0x0001));
}

TEST_F(PlayWorld, PickingAndReach) {
  testing::gameDir d = playWorld();
  d.sprites.push_back({});  // picture 8: unknown size
  d.catalog.resize(9);
  d.catalog[8].AnimationIndex = -1;
  d.catalog[8].FlagsA = 0x400;  // usable
  d.collide->resize(8);         // picture 8 has no collider record
  d.partitions[0].push_back(
      {.col = 20, .row = 20, .objects = {Place(kChest, 0, 40), Place(kOpenDoor, 4, 40)}});
  d.partitions[0].push_back({.col = 30, .row = 30, .objects = {Place(8, 10, 10)}});
  Play& g = start("pick", d, 1920, 1920);
  // Two usable pictures over one point: the later one in the list is in front.
  const auto insts = gameAccess::insts(g);
  ASSERT_EQ(insts.size(), 3u);
  EXPECT_EQ(gameAccess::objectAt(g, 1285, 1330, true), 1);
  EXPECT_EQ(gameAccess::objectAt(g, 1282, 1330, true), 0);
  EXPECT_EQ(gameAccess::objectAt(g, 1280, 1320, true), 0);   // top-left corner is inside
  EXPECT_EQ(gameAccess::objectAt(g, 1280, 1352, true), -1);  // bottom edge is outside
  EXPECT_EQ(gameAccess::objectAt(g, 1296, 1330, true), 1);
  EXPECT_EQ(gameAccess::objectAt(g, 1300, 1330, true), -1);  // right edge is outside
  // Without a known picture size the pick is a radius of 28 around the placement point,
  // exclusive, and reach is measured to that point.
  EXPECT_EQ(gameAccess::objectAt(g, 1930 + 27.9, 1930, true), 2);
  EXPECT_EQ(gameAccess::objectAt(g, 1930 + 28, 1930, true), -1);
  EXPECT_EQ(gameAccess::objectAt(g, 1930 - 20, 1930 + 19.5, false), 2);
  EXPECT_EQ(gameAccess::objectAt(g, 1930 - 20, 1930 + 19.6, false), -1);
  EXPECT_DOUBLE_EQ(gameAccess::reach(g, insts[2]), std::hypot(10, 10));
  ASSERT_TRUE(insts[2].Open);  // usable, and not marked closed
  EXPECT_TRUE(gameAccess::click(g, 1930, 1930));
  EXPECT_FALSE(insts[2].Open);
  EXPECT_FALSE(gameAccess::click(g, 1500, 1500));
  // The hero inside a collider box is 0 away from it.
  g.WorldState().PlaceHero(1290, 1315);
  EXPECT_EQ(gameAccess::reach(g, insts[1]), 0);
}

TEST(PointAABBDistance, ZeroInsideAndOnEdges) {
  const AABB box{10, 20, 30, 40};  // x 10 to 40, y 20 to 60
  const struct {
    double x, y, want;
  } cases[] = {
      {10, 20, 0}, {40, 60, 0},     {25, 30, 0}, {5, 30, 5},  {45, 30, 5},
      {25, 15, 5}, {25, 64.5, 4.5}, {7, 16, 5},  {43, 64, 5}, {40.5, 20, 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(pointAABBDistance(box, c.x, c.y), c.want);
}

}  // namespace
}  // namespace halvenrook::game::detail
