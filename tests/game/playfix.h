// The fixture of the playable world's tests: a small world with doors, a headless frame
// driven by scripted input, and access to the world's insides.
#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/apacked/writer.h"
#include "base/file.h"
#include "base/log.h"
#include "game/play/play.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/worldfix.h"

namespace halvenrook::game::detail {

// The playing world as the tests read it, through its public interface.
struct gameAccess {
  static std::span<const ObjectInst> insts(Play& g) { return g.WorldState().Instances(); }
  static std::span<const Collider> colliders(Play& g) { return g.WorldState().Colliders(); }
  static const collision::Grid& grid(Play& g) { return *g.WorldState().Grid(); }
  static const character::Character& player(Play& g) { return g.WorldState().Hero(); }
  static const mover::Mover& mover(Play& g) { return *g.WorldState().HeroMover(); }
  static int64_t region(Play& g) { return g.WorldState().Partition(); }
  static double camX(Play& g) { return g.View().CamX(); }
  static double camY(Play& g) { return g.View().CamY(); }
  static double zoom(Play& g) { return g.View().Zoom(); }
  static bool hasDest(Play& g) { return g.WorldState().HasDestination(); }
  static std::pair<double, double> dest(Play& g) { return g.WorldState().Destination(); }
  static bool follow(Play& g) { return g.View().Follows(); }
  static bool wantShot(Play& g) { return g.ShotRequested(); }
  static std::array<bool, 4> toggles(Play& g) {
    const ViewLayers& l = g.View().Layers();
    return {l.Floors, l.Objects, l.Colliders, l.Regions};
  }
  static std::string hud(Play& g) {
    const platform::InputState& in = platform::CurrentInput();
    return g.View().HudText(in.cursorX, in.cursorY);
  }
  static void setZoom(Play& g, double z) { g.View().SetZoom(z); }
  // Puts the hero at rest at (x, y), with a mover made there as a partition load makes it,
  // and the camera on it.
  static void placeHero(Play& g, double x, double y) {
    g.WorldState().PlaceHero(x, y);
    g.View().CenterOnHero();
  }
  static void setCamera(Play& g, double x, double y) { g.View().CenterOn(x, y); }
  static int64_t objectAt(Play& g, double x, double y, bool interactiveOnly) {
    return g.WorldState().ObjectAt(x, y, interactiveOnly);
  }
  static double reach(Play& g, const ObjectInst& in) { return g.WorldState().Reach(in); }
  // A world tick that only clicks at the world point: true when an object there was used,
  // false when the hero was sent walking instead.
  static bool click(Play& g, double x, double y) {
    Actions a;
    a.Clicks = {{x, y}};
    a.HeroMoves = false;
    g.WorldState().Tick(a);
    return !g.WorldState().HasDestination();
  }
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
[[maybe_unused]] testing::gameDir withDoor(uint16_t id) {
  testing::gameDir d = playWorld();
  d.partitions[0].push_back({.col = 16, .row = 15, .objects = {Place(id, 0, 40)}});
  return d;
}

class PlayWorld : public ::testing::Test {
 protected:
  // The game directories are written once for the whole suite, one per fixture world.
  static void SetUpTestSuite() { suiteDir_ = new halvenrook::testing::TempDir(); }
  static void TearDownTestSuite() {
    delete suiteDir_;
    suiteDir_ = nullptr;
    written_.clear();
  }
  void SetUp() override {
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override {
    frame_.reset();
    base::SetLogSink(nullptr);
  }

  // The world of d (written under the name `key` the first time) with the hero at (x, y),
  // in a headless frame of w x h.
  // `tweak` may change the configuration before the world is made.
  Play& start(const std::string& key, const testing::gameDir& d, double x, double y,
              double zoom = 1, int w = 640, int h = 480,
              const std::function<void(Config&)>& tweak = nullptr) {
    frame_.reset();  // one frame at a time
    dir_ = suiteDir_->Path() + "/" + key;
    if (written_.insert(key).second) d.WriteTo(dir_);
    Config cfg = testing::ConfigFor(dir_, x, y, zoom);
    if (tweak) tweak(cfg);
    auto g = Play::New(cfg);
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
    Play& g = *game_;
    const double z = gameAccess::zoom(g);
    TickInput in;
    in.cursorX = static_cast<int>(std::lround((wx - gameAccess::camX(g)) * z + 320));
    in.cursorY = static_cast<int>(std::lround((wy - gameAccess::camY(g)) * z + 240));
    return in;
  }
  // A left click at the world point (after a tick that releases the button, when the
  // last tick held it).
  void clickAt(double wx, double wy) {
    if (lastLeft_) {
      ASSERT_TRUE(tick().has_value());
    }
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

  static inline halvenrook::testing::TempDir* suiteDir_ = nullptr;
  static inline std::set<std::string> written_;
  std::string dir_;  // the current world's game directory
  std::vector<std::string> log_;
  std::unique_ptr<Play> game_;
  std::unique_ptr<platform::Headless> frame_;
  bool lastLeft_ = false;
};
}  // namespace
}  // namespace halvenrook::game::detail
