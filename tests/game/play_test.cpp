// The playable world: the tick's bindings, object use, the heads-up text, the collider
// overlay and requested screenshots, driven through the headless frame with scripted input.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/apacked/writer.h"
#include "base/file.h"
#include "base/log.h"
#include "game/game.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/worldfix.h"

namespace halvenrook::game::detail {

// The world's insides, for the tests.
struct gameAccess {
  static std::vector<objectInst>& insts(Game& g) { return g.insts; }
  static std::vector<collider>& colliders(Game& g) { return g.colliders; }
  static collision::Grid& grid(Game& g) { return *g.walkGrid; }
  static character::Character& player(Game& g) { return g.player; }
  static mover::Mover& mover(Game& g) { return *g.mover; }
  static int64_t region(Game& g) { return g.region; }
  static double camX(Game& g) { return g.camX; }
  static double camY(Game& g) { return g.camY; }
  static double zoom(Game& g) { return g.zoom; }
  static bool hasDest(Game& g) { return g.hasDest; }
  static std::pair<double, double> dest(Game& g) { return {g.destX, g.destY}; }
  static bool follow(Game& g) { return g.cameraFollow; }
  static bool wantShot(Game& g) { return g.wantShot; }
  static std::array<bool, 4> toggles(Game& g) {
    return {g.showFloors, g.showObjects, g.showColliders, g.showRegions};
  }
  static std::string hud(Game& g) { return g.hudText(); }
  static void setZoom(Game& g, double z) { g.zoom = z; }
  static void setCamera(Game& g, double x, double y) {
    g.camX = x;
    g.camY = y;
  }
  static bool tryInteract(Game& g, double x, double y) { return g.tryInteract(x, y); }
  static int64_t objectAt(Game& g, double x, double y, bool interactiveOnly) {
    return g.objectAtWorld(x, y, interactiveOnly);
  }
  static double reach(Game& g, const objectInst& in) { return g.interactionDistance(in); }
};

namespace {

using platform::Key;
using platform::TickInput;
using testing::cellSpec;
using testing::Place;

// Catalogue IDs of the fixture world.
enum : uint16_t {
  kCrate = 0,       // solid
  kDoor = 1,        // door, starts closed
  kLockedDoor = 2,  // door, closed and locked
  kOpenDoor = 3,    // door, starts open
  kChest = 4,       // usable, but its collider does not follow it
  kGhost = 5,       // neither solid nor usable
};

// The door's collider: a band 320 pixels along the diagonal and one cell row deep, which
// the mover cannot walk around toward a point straight behind it.
constexpr testing::colliderRec kDoorCollider{-160, 0, 0, 320, 10, 32, 0, 0};

testing::gameDir playWorld() {
  testing::gameDir d;
  d.floors = {testing::SolidTile(0x0000), testing::SolidTile(0x001F)};
  for (int i = 0; i < 8; ++i) d.sprites.push_back(testing::SpanPicture(16, 32, 0xFFE0));
  d.catalog.resize(6);
  const char* names[] = {"Crate", "Oak \"Door\"", "Vault door", "Gate", "Chest", "Mist"};
  for (size_t i = 0; i < d.catalog.size(); ++i) {
    d.catalog[i].AnimationIndex = -1;
    d.catalog[i].Name = names[i];
  }
  d.catalog[kDoor].FlagsA = 0x20 | 0x2000000;
  d.catalog[kLockedDoor].FlagsA = 0x20 | 0x2000000 | 0x200000;
  d.catalog[kOpenDoor].FlagsA = 0x20;
  d.catalog[kChest].SBFlags = 0x8 | 0x30000;
  d.catalog[kGhost].FlagsA = 0x1000000;
  d.collide = std::vector<testing::colliderRec>(8, testing::colliderRec{0, 0, 0, 32, 10, 16});
  (*d.collide)[kDoor] = kDoorCollider;
  (*d.collide)[kLockedDoor] = kDoorCollider;
  (*d.collide)[kOpenDoor] = kDoorCollider;
  d.partitions[0] = {{.col = 100, .row = 100, .floor = 1}};
  return d;
}

// A door of the given kind placed at (1024, 1000): its picture covers x 1024 to 1039 and
// y 1000 to 1031, its collider box x 864 to 1184 and y 984 to 1000.
testing::gameDir withDoor(uint16_t id) {
  testing::gameDir d = playWorld();
  d.partitions[0].push_back({.col = 16, .row = 15, .objects = {Place(id, 0, 40)}});
  return d;
}

class Play : public ::testing::Test {
 protected:
  void SetUp() override {
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override {
    frame_.reset();
    base::SetLogSink(nullptr);
  }

  // The world of d with the hero at (x, y), in a headless frame of w x h.
  Game& start(const testing::gameDir& d, double x, double y, double zoom = 1, int w = 640,
              int h = 480) {
    frame_.reset();  // one frame at a time
    d.WriteTo(dir_.Path());
    auto g = New(testing::ConfigFor(dir_.Path(), x, y, zoom));
    EXPECT_TRUE(g.has_value()) << (g ? "" : g.error().Message());
    if (!g) std::abort();
    game_ = std::move(*g);
    auto f = platform::Headless::New(*game_, w, h);
    EXPECT_TRUE(f.has_value());
    if (!f) std::abort();
    frame_ = std::move(*f);
    return *game_;
  }
  // One tick with the given input.
  base::Status tick(TickInput in = {}) {
    lastLeft_ = in.left;
    frame_->SetInput({std::move(in)});
    return frame_->Tick();
  }
  void ticks(int n, const TickInput& in = {}) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(tick(in).has_value());
  }
  void keys(std::vector<Key> held, int n = 1) { ticks(n, TickInput{.held = std::move(held)}); }
  // The cursor over the world point, as the tick will see it.
  TickInput cursorAt(double wx, double wy) {
    Game& g = *game_;
    const double z = gameAccess::zoom(g);
    TickInput in;
    in.cursorX = static_cast<int>(std::lround((wx - gameAccess::camX(g)) * z + 320));
    in.cursorY = static_cast<int>(std::lround((wy - gameAccess::camY(g)) * z + 240));
    return in;
  }
  // A left click at the world point (after a tick that releases the button, when the
  // last tick held it).
  void clickAt(double wx, double wy) {
    if (lastLeft_) ASSERT_TRUE(tick().has_value());
    TickInput in = cursorAt(wx, wy);
    in.left = true;
    ASSERT_TRUE(tick(in).has_value());
  }
  // Ticks with nothing held until the hero has no destination (at most n).
  void walk(int n = 400) {
    for (int i = 0; i < n && gameAccess::hasDest(*game_); ++i) ASSERT_TRUE(tick().has_value());
  }
  std::pair<double, double> hero() {
    return {gameAccess::player(*game_).X, gameAccess::player(*game_).Y};
  }
  bool logged(const std::string& line) const {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
  }

  halvenrook::testing::TempDir dir_;
  std::vector<std::string> log_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<platform::Headless> frame_;
  bool lastLeft_ = false;
};

TEST_F(Play, EscapeEndsTheTickBeforeAnythingElse) {
  Game& g = start(playWorld(), 1024, 900);
  TickInput in = cursorAt(1024, 1100);
  in.held = {Key::Escape, Key::F12, Key::F9, Key::Digit1, Key::D};
  in.left = true;
  in.wheelY = 3;
  auto st = tick(in);
  ASSERT_FALSE(st.has_value());
  EXPECT_TRUE(st.error().Is(platform::Termination()));
  EXPECT_FALSE(gameAccess::wantShot(g));
  EXPECT_TRUE(gameAccess::follow(g));
  EXPECT_FALSE(gameAccess::hasDest(g));
  EXPECT_EQ(gameAccess::zoom(g), 1);
  EXPECT_EQ(hero(), std::make_pair(1024.0, 900.0));
}

// A click walk ends where the mover's look-ahead stops it: 16 pixels short or less on an
// axis, in the middle of a step when it comes to that.
TEST_F(Play, ClickWalkEndsWhereTheMoverStops) {
  const struct {
    double dx, dy;      // the click, from the hero
    int movingTicks;    // ticks that move the hero
    double endX, endY;  // where it comes to rest
  } cases[] = {
      {40, 0, 6, 1024 + 24, 900},     // mid-step, 16 short
      {0, 200, 46, 1024, 900 + 184},  // 16 short, mid-step
      {-64, 0, 12, 1024 - 48, 900},
  };
  for (const auto& c : cases) {
    Game& g = start(playWorld(), 1024, 900);
    clickAt(1024 + c.dx, 900 + c.dy);
    ASSERT_TRUE(gameAccess::hasDest(g));
    EXPECT_EQ(gameAccess::dest(g), std::make_pair(1024 + c.dx, 900 + c.dy));
    ticks(c.movingTicks - 1);
    EXPECT_EQ(hero(), std::make_pair(c.endX, c.endY)) << c.dx << "," << c.dy;
    EXPECT_TRUE(gameAccess::hasDest(g));
    // The next tick finds no step that gets closer: the destination is dropped there.
    ticks(1);
    EXPECT_FALSE(gameAccess::hasDest(g));
    EXPECT_EQ(hero(), std::make_pair(c.endX, c.endY));
    EXPECT_FALSE(gameAccess::mover(g).Moving());
    // The camera follows the hero (a hero without sprites is looked at at its feet).
    EXPECT_EQ(gameAccess::camX(g), c.endX);
    EXPECT_EQ(gameAccess::camY(g), c.endY);
  }
}

TEST_F(Play, ShiftRunsAtSixteenPixelsPerTick) {
  Game& g = start(playWorld(), 1024, 900);
  TickInput in = cursorAt(1024, 1200);
  in.left = true;
  in.held = {Key::ShiftLeft};
  ASSERT_TRUE(tick(in).has_value());
  keys({Key::ShiftLeft}, 2);
  EXPECT_EQ(hero(), std::make_pair(1024.0, 900.0 + 3 * 16));
  // Letting go of Shift keeps the step under way at its pace; the next one walks.
  keys({}, 2);
  EXPECT_EQ(hero(), std::make_pair(1024.0, 900.0 + 4 * 16 + 4));
  EXPECT_TRUE(gameAccess::hasDest(g));
}

TEST_F(Play, KeyboardSteeringOverridesTheDestination) {
  Game& g = start(playWorld(), 1024, 900);
  clickAt(1024, 1200);
  EXPECT_TRUE(gameAccess::hasDest(g));
  keys({Key::D}, 8);
  EXPECT_FALSE(gameAccess::hasDest(g));
  // The click's first tick went 4 down; the keys then turned the hero to the right, one
  // full step of 32 pixels ending on its landing point.
  EXPECT_EQ(hero(), std::make_pair(1024.0 + 32, 904.0));
  // Releasing the keys leaves the hero standing: the destination is gone.
  ticks(5);
  EXPECT_EQ(hero(), std::make_pair(1056.0, 904.0));
  // Arrow keys steer the same way.
  keys({Key::ArrowUp}, 8);
  EXPECT_EQ(hero(), std::make_pair(1056.0, 904.0 - 32));
}

TEST_F(Play, OppositeKeysCancel) {
  Game& g = start(playWorld(), 1024, 900);
  clickAt(1024 + 200, 900);
  const auto afterClick = hero();
  // W and S together: no vertical steering, the click destination stays and is followed.
  keys({Key::W, Key::S}, 4);
  EXPECT_TRUE(gameAccess::hasDest(g));
  EXPECT_EQ(hero(), std::make_pair(afterClick.first + 16, afterClick.second));
  // With A as well the keyboard steers (left) and the destination is dropped.
  keys({Key::W, Key::S, Key::A}, 1);
  EXPECT_FALSE(gameAccess::hasDest(g));
  EXPECT_EQ(hero().second, afterClick.second);
  EXPECT_LT(hero().first, afterClick.first + 20);
  // Left and right cancel, up and down cancel: nothing steers and nothing moves.
  keys({Key::A, Key::D, Key::ArrowUp, Key::ArrowDown}, 20);
  const auto rest = hero();
  keys({Key::A, Key::D, Key::ArrowUp, Key::ArrowDown}, 4);
  EXPECT_EQ(hero(), rest);
}

TEST_F(Play, DoorWithinReachOpensAndLetsTheHeroThrough) {
  Game& g = start(withDoor(kDoor), 1024, 900);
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
TEST_F(Play, DoorOutOfReachBecomesAWalkTarget) {
  const struct {
    double heroY;
    bool used;
  } cases[] = {{888, true}, {887.5, false}, {880, false}};
  for (const auto& c : cases) {
    Game& g = start(withDoor(kDoor), 1024, c.heroY);
    auto& door = gameAccess::insts(g)[0];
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

TEST_F(Play, LockedDoorStaysShut) {
  Game& g = start(withDoor(kLockedDoor), 1024, 928);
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

TEST_F(Play, DoorIsNotClosedOnTheHero) {
  // The hero stands in the open door's footprint.
  Game& g = start(withDoor(kOpenDoor), 1024, 1000);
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

TEST_F(Play, UsableObjectWithoutToggledColliderOnlyFlips) {
  testing::gameDir d = playWorld();
  d.partitions[0].push_back({.col = 16, .row = 15, .objects = {Place(kChest, 0, 40)}});
  Game& g = start(d, 1024, 950);
  auto& chest = gameAccess::insts(g)[0];
  ASSERT_TRUE(chest.Interactive);
  ASSERT_FALSE(chest.ToggleCollider);
  EXPECT_TRUE(gameAccess::grid(g).Blocked(1024, 1000, 0x0001));
  clickAt(1030, 1010);
  EXPECT_TRUE(chest.Open);
  EXPECT_TRUE(gameAccess::grid(g).Blocked(1024, 1000, 0x0001));
}

TEST_F(Play, PickingAndReach) {
  testing::gameDir d = playWorld();
  d.sprites.push_back({});  // picture 8: unknown size
  d.catalog.resize(9);
  d.catalog[8].AnimationIndex = -1;
  d.catalog[8].FlagsA = 0x400;  // usable
  d.collide->resize(8);         // picture 8 has no collider record
  d.partitions[0].push_back(
      {.col = 20, .row = 20, .objects = {Place(kChest, 0, 40), Place(kOpenDoor, 4, 40)}});
  d.partitions[0].push_back({.col = 30, .row = 30, .objects = {Place(8, 10, 10)}});
  Game& g = start(d, 1920, 1920);
  // Two usable pictures over one point: the later one in the list is in front.
  auto& insts = gameAccess::insts(g);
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
  EXPECT_TRUE(gameAccess::tryInteract(g, 1930, 1930));
  EXPECT_FALSE(insts[2].Open);
  EXPECT_FALSE(gameAccess::tryInteract(g, 1500, 1500));
  // The hero inside a collider box is 0 away from it.
  gameAccess::player(g).X = 1290;
  gameAccess::player(g).Y = 1315;
  EXPECT_EQ(gameAccess::reach(g, insts[1]), 0);
}

TEST(PointAABBDistance, ZeroInsideAndOnEdges) {
  const aabb box{10, 20, 30, 40};  // x 10 to 40, y 20 to 60
  const struct {
    double x, y, want;
  } cases[] = {
      {10, 20, 0}, {40, 60, 0},     {25, 30, 0}, {5, 30, 5},  {45, 30, 5},
      {25, 15, 5}, {25, 64.5, 4.5}, {7, 16, 5},  {43, 64, 5}, {40.5, 20, 0.5},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(pointAABBDistance(box, c.x, c.y), c.want);
}

TEST_F(Play, PartitionKeysSwitchAndRetryWhileHeld) {
  testing::gameDir d = playWorld();
  d.partitions[1] = {{.col = 1, .row = 1, .floor = 0}, {.col = 2, .row = 1, .floor = 0}};
  d.partitions[2] = {{.col = 1, .row = 1, .floor = 0}};
  Game& g = start(d, 1024, 900);
  log_.clear();
  // The current partition's key does nothing.
  keys({Key::Digit0}, 2);
  EXPECT_TRUE(log_.empty());
  keys({Key::Digit1});
  EXPECT_EQ(gameAccess::region(g), 1);
  EXPECT_TRUE(logged("region 1: 2 floor cells, 0 object instances, 0 colliders"));
  EXPECT_EQ(hero(), std::make_pair(1024.0, 900.0));  // the hero keeps its place
  // A partition that cannot load is tried again on every tick while its key is held.
  log_.clear();
  keys({Key::Digit3}, 3);
  const std::string fail = "region 3: read world.x3: open " + dir_.Path() +
                           "/main/startup/world.x3: no such file or directory";
  EXPECT_EQ(std::count(log_.begin(), log_.end(), fail), 3);
  EXPECT_EQ(gameAccess::region(g), 1);
  // The first held key that is not the current partition wins; one attempt per tick.
  log_.clear();
  keys({Key::Digit4, Key::Digit1, Key::Digit3});
  EXPECT_EQ(gameAccess::region(g), 1);
  EXPECT_EQ(log_, std::vector<std::string>{fail});
  keys({Key::Digit1, Key::Digit2, Key::Digit0});
  EXPECT_EQ(gameAccess::region(g), 0);
  keys({Key::Digit0, Key::Digit2});
  EXPECT_EQ(gameAccess::region(g), 2);
  // The world goes on: the hero walks in the new partition.
  clickAt(1024 + 100, 900);
  walk();
  EXPECT_EQ(hero(), std::make_pair(1024.0 + 84, 900.0));
}

TEST_F(Play, AnimationsFollowThePartitionSwitch) {
  testing::gameDir d = playWorld();
  assets::apacked::Frame f;
  f.ImageIndex = 0;
  d.anims = assets::apacked::Build(std::vector<assets::apacked::Animation>{{0, {f, f}}});
  d.catalog[kGhost].AnimationIndex = 0;
  d.partitions[0].push_back({.col = 10, .row = 10, .objects = {Place(kGhost, 0, 0)}});
  d.partitions[1] = {{.col = 12, .row = 12, .objects = {Place(kCrate, 0, 0), Place(kGhost, 0, 9)}}};
  Game& g = start(d, 1024, 900);
  ticks(5);
  EXPECT_EQ(gameAccess::insts(g)[0].AnimationFrame, 1);
  EXPECT_EQ(gameAccess::insts(g)[0].AnimationTick, 1);
  keys({Key::Digit1});  // loaded after this tick's advance: the new instances start at 0
  auto& insts = gameAccess::insts(g);
  ASSERT_EQ(insts.size(), 2u);
  EXPECT_EQ(insts[1].ObjID, kGhost);
  EXPECT_EQ(insts[1].AnimationTick, 0);
  keys({}, 4);
  EXPECT_EQ(insts[0].AnimationFrame, 0);  // not animated
  EXPECT_EQ(insts[0].AnimationTick, 0);
  EXPECT_EQ(insts[1].AnimationFrame, 1);
  EXPECT_EQ(insts[1].AnimationTick, 0);
}

TEST_F(Play, DebugTogglesAndForcedSlot) {
  Game& g = start(playWorld(), 1024, 900);
  using T = std::array<bool, 4>;
  EXPECT_EQ(gameAccess::toggles(g), (T{true, true, false, false}));
  keys({Key::F7, Key::F8, Key::F10, Key::F11}, 3);  // held: toggled once
  EXPECT_EQ(gameAccess::toggles(g), (T{false, false, true, true}));
  keys({});
  keys({Key::F7});
  keys({Key::F11});
  EXPECT_EQ(gameAccess::toggles(g), (T{true, false, true, false}));
  keys({Key::F12});
  EXPECT_TRUE(gameAccess::wantShot(g));

  character::Character& p = gameAccess::player(g);
  p.PinAnim = true;  // the slot stays where the test puts it
  p.AnimSlot = 5;
  p.ForceSlot = -1;
  const struct {
    std::vector<Key> keys;
    int want;
  } steps[] = {
      {{Key::BracketLeft}, 4},
      {{Key::Backslash}, -1},
      {{Key::BracketRight}, 6},
      {{Key::BracketRight, Key::BracketLeft}, 6},
      {{Key::Backslash, Key::BracketRight}, -1},
  };
  for (const auto& s : steps) {
    keys(s.keys);
    EXPECT_EQ(p.ForceSlot, s.want);
    keys({});
  }
  p.AnimSlot = 0;
  keys({Key::BracketLeft});
  EXPECT_EQ(p.ForceSlot, 18);
  keys({});
  keys({Key::BracketRight});
  EXPECT_EQ(p.ForceSlot, 0);
}

TEST_F(Play, FreeCameraPansWithinTheMap) {
  Game& g = start(playWorld(), 1024, 900);
  keys({Key::F9});
  EXPECT_FALSE(gameAccess::follow(g));
  keys({Key::D}, 4);
  EXPECT_EQ(gameAccess::camX(g), 1024 + 16);
  EXPECT_EQ(gameAccess::camY(g), 900);
  // Far out and running, the camera hits the map's edges and stays there.
  ticks(60, TickInput{.wheelY = -1});
  ASSERT_DOUBLE_EQ(gameAccess::zoom(g), 1.0 / 64);
  keys({Key::A, Key::W, Key::ShiftRight}, 3);
  EXPECT_EQ(gameAccess::camX(g), 0);
  EXPECT_EQ(gameAccess::camY(g), 0);
  keys({Key::D, Key::S, Key::ShiftLeft}, 70);
  EXPECT_EQ(gameAccess::camX(g), 32768);
  EXPECT_EQ(gameAccess::camY(g), 65536);
  // The hero stood still all along, and a click waits for the camera to follow again.
  EXPECT_EQ(hero(), std::make_pair(1024.0, 900.0));
  // Following again jumps the camera back to the hero.
  keys({Key::F9});
  EXPECT_TRUE(gameAccess::follow(g));
  EXPECT_EQ(gameAccess::camX(g), 1024);
  EXPECT_EQ(gameAccess::camY(g), 900);
}

TEST_F(Play, FollowCameraIsNotClamped) {
  Game& g = start(playWorld(), -500, 20);
  ticks(2);
  EXPECT_EQ(gameAccess::camX(g), -500);
  EXPECT_EQ(gameAccess::camY(g), 20);
}

TEST_F(Play, WheelZoomsWithinBounds) {
  Game& g = start(playWorld(), 1024, 900);
  ticks(1, TickInput{.wheelY = 1});
  EXPECT_DOUBLE_EQ(gameAccess::zoom(g), 1.1);
  ticks(1, TickInput{.wheelY = -1});
  EXPECT_DOUBLE_EQ(gameAccess::zoom(g), 1.1 * 0.9);
  ticks(100, TickInput{.wheelY = 2});
  EXPECT_EQ(gameAccess::zoom(g), 4);
  ticks(1, TickInput{.wheelY = -20});  // a factor below 0 still ends at the bound
  EXPECT_EQ(gameAccess::zoom(g), 1.0 / 64);
  // A zoom from the command line outside the bounds stays until the wheel turns.
  Game& far = start(playWorld(), 1024, 900, 10);
  ticks(3);
  EXPECT_EQ(gameAccess::zoom(far), 10);
  ticks(1, TickInput{.wheelY = -1});
  EXPECT_EQ(gameAccess::zoom(far), 4);
}

TEST_F(Play, F12WritesAScreenshotIntoTheWorkingDirectory) {
  Game& g = start(playWorld(), 1024, 900);
  halvenrook::testing::TempDir work;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(work.Path());
  keys({Key::F12});
  keys({Key::F12});  // still held: one request
  log_.clear();
  frame_->DrawFrame();
  frame_->DrawFrame();  // the request was for one frame
  std::filesystem::current_path(cwd);
  EXPECT_FALSE(gameAccess::wantShot(g));
  ASSERT_EQ(log_.size(), 1u);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(log_[0], m,
                               std::regex(R"(screenshot: (screenshots/thalor-\d{8}-\d{6}\.png))")));
  auto png = base::ReadFile(work.Path() + "/" + m[1].str());
  ASSERT_TRUE(png.has_value());
  ASSERT_GT(png->size(), 8u);
  EXPECT_EQ(std::string(png->begin() + 1, png->begin() + 4), "PNG");
}

TEST_F(Play, FailedScreenshotIsLoggedAndPlayGoesOn) {
  start(playWorld(), 1024, 900);
  halvenrook::testing::TempDir work;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(work.Path());
  (void)base::WriteFile("screenshots", std::vector<uint8_t>{1});  // a file, not a folder
  keys({Key::F12});
  log_.clear();
  frame_->DrawFrame();
  std::filesystem::current_path(cwd);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_TRUE(log_[0].starts_with("screenshot: mkdir screenshots: ")) << log_[0];
  EXPECT_TRUE(tick().has_value());
}

TEST_F(Play, HeadsUpText) {
  Game& g = start(withDoor(kDoor), 1024, 900);
  const std::string first =
      "region 0  cam (1024, 900)  player (1024, 900) follow[F9]  zoom 1.00x  0.0 fps";
  // The cursor at the window's centre shows the camera's point.
  ticks(1, cursorAt(1024, 900));
  EXPECT_EQ(gameAccess::hud(g), first + "  regions[F11]\nhover  world (1024, 900)  cell (16, 14)");
  // F10 adds its note; a door under the cursor is named with its flags and state.
  TickInput in = cursorAt(1030, 1010);
  in.held = {Key::F10};
  ticks(1, in);
  EXPECT_EQ(gameAccess::hud(g), first +
                                    "  colliders[F10]  regions[F11]\n"
                                    "hover  world (1030, 1010)  cell (16, 15)\n"
                                    "  obj id=1 \"Oak \\\"Door\\\"\"  layer=0  sb=0x00000"
                                    "  [interactive: closed]");
  // Free camera, another zoom, a plain object, and cells left of and above the map.
  keys({Key::F9});
  keys({Key::F10});
  ticks(1, TickInput{.wheelY = 1});
  ticks(1, TickInput{.cursorX = 0, .cursorY = 0});
  EXPECT_EQ(gameAccess::hud(g),
            "region 0  cam (1024, 900)  player (1024, 900) free[F9]  zoom 1.10x  0.0 fps"
            "  regions[F11]\nhover  world (733, 682)  cell (11, 10)");
  auto& insts = gameAccess::insts(g);
  insts[0].ObjID = 7;  // no catalogue entry
  insts[0].Interactive = false;
  ticks(1, cursorAt(1030, 1010));
  EXPECT_TRUE(gameAccess::hud(g).ends_with("\n  obj id=7 \"\"  layer=0  sb=0x00000"));
}

TEST_F(Play, HeadsUpTextRoundsHalfToEven) {
  Game& g = start(playWorld(), 0.5, 2.5);
  EXPECT_TRUE(gameAccess::hud(g).starts_with("region 0  cam (0, 2)  player (0, 2) "))
      << gameAccess::hud(g);
}

TEST_F(Play, HeadsUpTextIsDrawnAtTheTopLeft) {
  start(playWorld(), 1024, 900);
  platform::Bitmap px = frame_->DrawFrame();
  int white = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8 * 6; ++x) white += px.At(x, y) == platform::Color{255, 255, 255, 255};
  }
  EXPECT_GT(white, 20);  // "region"
}

// The overlay marks blocked cells red and the hero's cell green, one square per 8 world
// pixels, 2 x zoom screen pixels wide but at least 1.
TEST_F(Play, ColliderOverlay) {
  Game& g = start(withDoor(kDoor), 1024, 900);
  keys({Key::F10});
  platform::Bitmap px = frame_->DrawFrame();
  const platform::Color black{0, 0, 0, 255};
  auto near = [](platform::Color c, platform::Color want) {
    return std::abs(c.r - want.r) <= 1 && std::abs(c.g - want.g) <= 1 &&
           std::abs(c.b - want.b) <= 1 && c.a == 255;
  };
  const platform::Color green{36, 192, 36, 255}, red{160, 30, 30, 255};
  // Sample (1024, 896) is in the hero's cell: screen (320, 236), 2 x 2.
  EXPECT_TRUE(near(px.At(320, 236), green));
  EXPECT_TRUE(near(px.At(321, 237), green));
  EXPECT_EQ(px.At(322, 237), black);
  EXPECT_EQ(px.At(320, 238), black);
  // Sample (1024, 992) is in the door's band.
  EXPECT_TRUE(near(px.At(320, 332), red));
  EXPECT_EQ(px.At(322, 332), black);
  // Free ground shows nothing.
  EXPECT_EQ(px.At(420, 240), black);
  // Zoom 2: 4 x 4 squares every 16 screen pixels; zoom 0.25: 1 x 1 every 2.
  gameAccess::setZoom(g, 2);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(320, 232), green));
  EXPECT_TRUE(near(px.At(323, 235), green));
  EXPECT_EQ(px.At(324, 235), black);
  EXPECT_EQ(px.At(323, 236), black);
  EXPECT_TRUE(near(px.At(336, 232), green));
  gameAccess::setZoom(g, 0.25);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(320, 239), green));
  EXPECT_EQ(px.At(321, 239), black);
  EXPECT_TRUE(near(px.At(322, 239), green));
  // Samples off the grid (above the map's top edge) count as blocked.
  keys({Key::F9});
  gameAccess::setCamera(g, 0, 400);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(320, 90), red));
  EXPECT_EQ(px.At(320, 140), black);  // y = 0, free ground
  // Further out several samples fall on one pixel: at zoom 1/16 four of them, and blocked
  // ground shows the colour of four fills of red, (250, 47, 47) over black.
  gameAccess::setZoom(g, 1.0 / 16);
  gameAccess::setCamera(g, 0, 200);
  px = frame_->DrawFrame();
  for (int x : {0, 101, 320, 639}) {
    for (int y : {60, 150, 226})
      EXPECT_TRUE(near(px.At(x, y), {250, 47, 47, 255})) << x << "," << y;
  }
  EXPECT_EQ(px.At(320, 229), black);  // world y 0 and below: free ground
  // At 1/64 sixty-four: solid red.
  gameAccess::setZoom(g, 1.0 / 64);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(320, 100), {255, 48, 48, 255}));
  // A zoom of 0 (possible from the command line) shows nothing and takes no time.
  gameAccess::setZoom(g, 0);
  frame_->DrawFrame();
  gameAccess::setZoom(g, 1e-300);
  frame_->DrawFrame();
  gameAccess::setZoom(g, 1.0 / 64);
  // Off again: nothing is marked.
  keys({Key::F10});
  px = frame_->DrawFrame();
  EXPECT_EQ(px.At(320, 100), black);
}

}  // namespace
}  // namespace halvenrook::game::detail
