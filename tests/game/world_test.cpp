#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "base/file.h"
#include "base/log.h"
#include "game/play/play.h"
#include "game/play/screenshot.h"
#include "platform/codecs/png.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/character/herodata.h"
#include "tests/game/worldfix.h"

namespace halvenrook::game::detail {

// The world as the tests read and drive it, through its public interface.
struct gameAccess {
  static std::span<const FloorCell> cells(Play& g) { return g.WorldState().Cells(); }
  static std::span<const ObjectInst> insts(Play& g) { return g.WorldState().Instances(); }
  static std::span<const Collider> colliders(Play& g) { return g.WorldState().Colliders(); }
  static const collision::Grid& grid(Play& g) { return *g.WorldState().Grid(); }
  static const character::Character& player(Play& g) { return g.WorldState().Hero(); }
  static const platform::Image* floorTile(Play& g, int16_t t) {
    const FloorImage* f = g.View().FloorTile(t);
    return f != nullptr ? &f->img : nullptr;
  }
  static size_t floorCacheSize(Play& g) { return g.View().CachedFloorTiles(); }
  // A tick of the object animations alone.
  static void advance(Play& g) {
    Actions a;
    a.HeroMoves = false;
    g.WorldState().Tick(a);
  }
  static PlacedImage image(Play& g, const ObjectInst& in) { return g.View().ObjectImage(in); }
  // A tick that switches to partition p; false when the switch failed.
  static bool loadRegion(Play& g, int64_t p) {
    Actions a;
    a.Partition = p;
    a.HeroMoves = false;
    return !g.WorldState().Tick(a).PartitionFailed;
  }
  static int64_t region(Play& g) { return g.WorldState().Partition(); }
  static void setCamera(WorldView& v, double x, double y, double zoom) {
    v.CenterOn(x, y);
    v.SetZoom(zoom);
    v.SetFollow(false);
  }
  static void setCamera(Play& g, double x, double y, double zoom) {
    setCamera(g.View(), x, y, zoom);
  }
  static void showObjects(Play& g, bool on) { g.View().Layers().Objects = on; }
  static void showFloors(Play& g, bool on) { g.View().Layers().Floors = on; }
  // A tick that clicks at a world point with nothing usable: the hero's destination.
  static void setDest(Play& g, double x, double y) {
    Actions a;
    a.Clicks = {{x, y}};
    a.HeroMoves = false;
    g.WorldState().Tick(a);
  }
  static std::string hud(Play& g) {
    const platform::InputState& in = platform::CurrentInput();
    return g.View().HudText(in.cursorX, in.cursorY);
  }
};

namespace {

using testing::cellSpec;
using testing::Place;

constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF,
                   kYellow = 0xFFE0, kMagenta = 0xF81F;

platform::Color rgb(uint16_t v) {
  const auto c = assets::cpacked::ExpandRGB565(v);
  return {c.R, c.G, c.B, 255};
}

// Catalogue IDs of the fixture world.
enum : uint16_t {
  kCrate = 0,       // solid, plain
  kClosedDoor = 1,  // door, starts closed
  kLockedDoor = 2,  // door, open but locked
  kOpenDoor = 3,    // door, open
  kGhost = 4,       // not solid
  kTorch = 5,       // animated
  kStray = 9,       // beyond the catalogue, but with a sprite and a collider
};

testing::gameDir baseWorld() {
  testing::gameDir d;
  d.floors = {testing::SolidTile(kRed), testing::SolidTile(kGreen), testing::SolidTile(kBlue),
              testing::SpanPicture(64, 64, kWhite, true)};
  // Tile 4: a raw tile two bytes short.
  assets::cpacked::Image bad = testing::SolidTile(kRed);
  bad.Payload.resize(8190);
  d.floors.push_back(bad);
  for (int i = 0; i < 12; ++i) {
    d.sprites.push_back(testing::SpanPicture(10 + i, 20, static_cast<uint16_t>(kYellow - i), true));
  }
  d.sprites[kClosedDoor] = testing::SpanPicture(16, 32, kMagenta);
  d.catalog.resize(6);
  for (auto& o : d.catalog) o.AnimationIndex = -1;
  d.catalog[kClosedDoor].FlagsA = 0x20 | 0x2000000;
  d.catalog[kLockedDoor].FlagsA = 0x20 | 0x200000;
  d.catalog[kOpenDoor].FlagsA = 0x20;
  d.catalog[kGhost].FlagsA = 0x1000000;
  d.catalog[kTorch].AnimationIndex = 0;
  d.catalog[kTorch].FlagsA = 0x1000000;
  d.collide = std::vector<testing::colliderRec>(12, testing::colliderRec{0, 0, 0, 32, 10, 16});
  (*d.collide)[kCrate] = {2, 3, 0, -5, 7, 1, 0, 0};
  d.partitions[0] = {};
  return d;
}

class Worlds : public ::testing::Test {
 protected:
  void SetUp() override {
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override { base::SetLogSink(nullptr); }

  std::unique_ptr<Play> make(const testing::gameDir& d, double x = 1000, double y = 1000) {
    d.WriteTo(dir_.Path());
    auto g = Play::New(testing::ConfigFor(dir_.Path(), x, y));
    EXPECT_TRUE(g.has_value()) << (g ? "" : g.error().Message());
    return g ? std::move(*g) : nullptr;
  }
  bool logged(const std::string& line) const {
    return std::find(log_.begin(), log_.end(), line) != log_.end();
  }

  halvenrook::testing::TempDir dir_;
  std::vector<std::string> log_;
};

TEST_F(Worlds, LoadsCellsAndInstancesInOrder) {
  auto d = baseWorld();
  d.partitions[0] = {
      {.col = 3, .row = 2, .floor = 0, .overlay = -1, .objects = {Place(kCrate, 10, 40, 2)}},
      {.col = 1,
       .row = 2,
       .floor = 274,
       .overlay = 3,
       .objects = {Place(kGhost, 0, 40, 1), Place(kCrate, 5, 40, 2)}},
      // No floor tile and no overlay: no floor cell, but its placements count.
      {.col = 0, .row = 1, .floor = 274, .overlay = -1, .objects = {Place(kGhost, 1, 63, 0)}},
      {.col = 7, .row = 0, .floor = 1, .overlay = 3},
  };
  auto g = make(d);
  ASSERT_TRUE(g);
  const auto cells = gameAccess::cells(*g);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].CellX, 448);
  EXPECT_EQ(cells[0].CellY, 0);
  EXPECT_EQ(cells[0].FloorID, 1);
  EXPECT_EQ(cells[0].OverlayID, 3);
  EXPECT_EQ(cells[1].CellX, 64);
  EXPECT_EQ(cells[1].CellY, 128);
  EXPECT_EQ(cells[1].FloorID, 274);
  EXPECT_EQ(cells[2].CellX, 192);

  // Sorted by Y, then Layer; equal keys keep the walk's order (row by row, left to right).
  const auto insts = gameAccess::insts(*g);
  ASSERT_EQ(insts.size(), 4u);
  struct want {
    int64_t x, y, id, layer;
  };
  const want w[] = {
      {1, 127, kGhost, 0}, {64, 168, kGhost, 1}, {69, 168, kCrate, 2}, {202, 168, kCrate, 2}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(insts[i].X, w[i].x) << i;
    EXPECT_EQ(insts[i].Y, w[i].y) << i;
    EXPECT_EQ(insts[i].ObjID, w[i].id) << i;
    EXPECT_EQ(insts[i].Layer, w[i].layer) << i;
    EXPECT_EQ(insts[i].Elev, w[i].layer) << i;
  }
  EXPECT_EQ(insts[2].SpriteW, 10);
  EXPECT_EQ(insts[2].SpriteH, 20);
  EXPECT_TRUE(logged("region 0: height map: 0 cells blocked by the map, 0 climb-gated"));
  EXPECT_TRUE(logged("region 0: 3 floor cells, 4 object instances, 2 colliders"));
}

TEST_F(Worlds, CollidersAndMasks) {
  auto d = baseWorld();
  d.partitions[0] = {
      {.col = 4,
       .row = 4,
       .floor = 0,
       .objects = {Place(kCrate, 0, 1), Place(kClosedDoor, 0, 2), Place(kLockedDoor, 0, 3),
                   Place(kOpenDoor, 0, 4), Place(kGhost, 0, 5), Place(kStray, 0, 6)}}};
  auto g = make(d);
  ASSERT_TRUE(g);
  const auto insts = gameAccess::insts(*g);
  const auto cols = gameAccess::colliders(*g);
  ASSERT_EQ(insts.size(), 6u);
  struct want {
    bool interactive, toggle, open, locked;
    int64_t collider;
    uint16_t mask;
  };
  const want w[] = {
      {false, false, false, false, 0, 0x0001},  // crate: solid
      {true, true, false, false, 1, 0x0004},    // closed door
      {true, true, true, true, 2, 0x0001},      // locked door
      {true, true, true, false, 3, 0x0000},     // open door: no mask, but interactive
      {false, false, false, false, -1, 0},      // ghost: nothing to stamp
      {false, false, false, false, 4, 0x0001},  // beyond the catalogue: solid
  };
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(insts[i].Interactive, w[i].interactive) << i;
    EXPECT_EQ(insts[i].ToggleCollider, w[i].toggle) << i;
    EXPECT_EQ(insts[i].Open, w[i].open) << i;
    EXPECT_EQ(insts[i].Locked, w[i].locked) << i;
    ASSERT_EQ(insts[i].ColliderIdx, w[i].collider) << i;
    if (w[i].collider >= 0) {
      EXPECT_EQ(cols[w[i].collider].cube.Mask, w[i].mask) << i;
    }
  }
  EXPECT_EQ(insts[5].AnimationIndex, -1);
  // The crate's record: anchors (2, 3), extent -5, width 1.
  const Collider& crate = cols[0];
  EXPECT_EQ(crate.cube.X, 256 + 2);
  EXPECT_EQ(crate.cube.Y, 257 + 3);
  EXPECT_EQ(crate.cube.XExtent, 0);
  EXPECT_EQ(crate.cube.Width, 1);
  EXPECT_EQ(crate.box.X, 258);
  EXPECT_EQ(crate.box.Y, 259);
  EXPECT_EQ(crate.box.W, 1);
  EXPECT_EQ(crate.box.H, 1);
  const Collider& door = cols[1];  // extent 32, width 16
  EXPECT_EQ(door.box.Y, door.cube.Y - 8);
  EXPECT_EQ(door.box.W, 32);
  EXPECT_EQ(door.box.H, 8);
  // Stamped: the crate's cell is solid, the closed door's carries the door bit.
  EXPECT_TRUE(gameAccess::grid(*g).Blocked(258, 260, 0x0001));
  EXPECT_TRUE(gameAccess::grid(*g).Blocked(256, 258, 0x0004));
}

TEST_F(Worlds, WithoutColliderTable) {
  auto d = baseWorld();
  d.collide.reset();
  d.partitions[0] = {{.col = 4, .row = 4, .floor = 0, .objects = {Place(kCrate, 0, 1)}}};
  auto g = make(d);
  ASSERT_TRUE(g);
  EXPECT_EQ(gameAccess::insts(*g)[0].ColliderIdx, -1);
  EXPECT_TRUE(gameAccess::colliders(*g).empty());
  const std::string path = dir_.Path() + "/static/imagelists/Collide.0";
  EXPECT_TRUE(logged("collide.0 open: open " + path + ": no such file or directory"));
  EXPECT_TRUE(logged("region 0: 1 floor cells, 1 object instances, 0 colliders"));
}

TEST_F(Worlds, FatalAndLoggedFailures) {
  auto d = baseWorld();
  d.WriteTo(dir_.Path());
  const std::string p = dir_.Path();
  struct Case {
    std::string remove;
    std::string want;
  };
  const Case cases[] = {
      {"/static/imagelists/CPackedi.2c",
       "imagelist 2: open " + p + "/static/imagelists/CPackedi.2c: no such file or directory"},
      {"/static/imagelists/CPackedb.0c",
       "imagelist 0: open " + p + "/static/imagelists/CPackedb.0c: no such file or directory"},
      {"/static/objects.000",
       "open objects.000: open " + p + "/static/objects.000: no such file or directory"},
      {"/main/startup/world.x0",
       "read world.x0: open " + p + "/main/startup/world.x0: no such file or directory"},
      {"/main/startup/static/height.x0",
       "open height.x0: open " + p + "/main/startup/static/height.x0: no such file or directory"},
  };
  for (const Case& c : cases) {
    d.WriteTo(p);
    std::filesystem::remove(p + c.remove);
    auto g = Play::New(testing::ConfigFor(p, 0, 0));
    ASSERT_FALSE(g.has_value()) << c.remove;
    EXPECT_EQ(g.error().Message(), c.want);
  }
  // A bad catalogue size is a decoding failure.
  d.WriteTo(p);
  (void)base::WriteFile(p + "/static/objects.000", std::vector<uint8_t>(147));
  auto g = Play::New(testing::ConfigFor(p, 0, 0));
  ASSERT_FALSE(g.has_value());
  EXPECT_EQ(g.error().Message(),
            "decode objects.000: objects: file size is not a multiple of 148: 147 bytes");
  // Optional data is only logged: no hero sprites, no animations.
  log_.clear();
  d.WriteTo(p);
  ASSERT_TRUE(Play::New(testing::ConfigFor(p, 0, 0)).has_value());
  const std::string anims = "object animations: open " + p +
                            "/static/imagelists/APackedi.1: no such file or directory "
                            "(animated objects will use their static sprite)";
  EXPECT_TRUE(logged(anims));
  EXPECT_EQ(std::count_if(log_.begin(), log_.end(),
                          [](const std::string& l) { return l.starts_with("player load: "); }),
            1);
}

#ifndef _WIN32  // no FIFOs or device links among Windows files
// Devices and FIFOs in place of game files: refused at once, never read until memory runs
// out, never waited on.
TEST_F(Worlds, GameFilesThatAreNotRegularFiles) {
  auto d = baseWorld();
  const std::string p = dir_.Path();
  struct Case {
    std::string rel;
    std::string target;  // a device to link to, or "fifo"
    std::string want;    // the fatal error, or the logged line when the world still starts
    bool fatal = true;
  };
  const std::string no = ": not a regular file";
  const Case cases[] = {
      {"static/objects.000", "/dev/zero", "open objects.000: " + p + "/static/objects.000" + no},
      {"main/startup/world.x0", "/dev/urandom",
       "read world.x0: " + p + "/main/startup/world.x0" + no},
      {"main/startup/static/height.x0", "/dev/zero",
       "open height.x0: " + p + "/main/startup/static/height.x0" + no},
      {"static/imagelists/CPackedi.2c", "fifo",
       "imagelist 2: " + p + "/static/imagelists/CPackedi.2c" + no},
      {"static/imagelists/CPackedb.0c", "fifo",
       "imagelist 0: " + p + "/static/imagelists/CPackedb.0c" + no},
      {"static/imagelists/Collide.0", "fifo",
       "collide.0 open: " + p + "/static/imagelists/Collide.0" + no, false},
      {"static/imagelists/APackedi.1", "/dev/zero",
       "object animations: " + p + "/static/imagelists/APackedi.1" + no +
           " (animated objects will use their static sprite)",
       false},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(p);
    d.WriteTo(p);
    const std::string path = p + "/" + c.rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    if (c.target == "fifo") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else {
      std::filesystem::create_symlink(c.target, path);
    }
    log_.clear();
    auto g = Play::New(testing::ConfigFor(p, 0, 0));
    if (c.fatal) {
      ASSERT_FALSE(g.has_value()) << c.rel;
      EXPECT_EQ(g.error().Message(), c.want);
    } else {
      ASSERT_TRUE(g.has_value()) << c.rel << ": " << g.error().Message();
      EXPECT_TRUE(logged(c.want)) << c.want;
    }
  }
}
#endif

// A partition that fails to load, at whichever step, leaves the one the player is in as it
// was: its cells, instances, door states, colliders and grid, and the mover that walks over
// that grid. The error is logged once.
TEST_F(Worlds, FailedPartitionSwitchLeavesTheWorldAsItWas) {
  auto d = baseWorld();
  d.partitions[0] = {{.col = 4,
                      .row = 4,
                      .floor = 0,
                      .objects = {Place(kCrate, 0, 0), Place(kClosedDoor, 20, 20)}}};
  d.partitions[3] = {{.col = 4, .row = 4, .floor = 1, .objects = {Place(kCrate, 8, 8)}},
                     {.col = 6, .row = 4, .floor = 1, .objects = {Place(kGhost, 0, 0)}}};
  auto g = make(d);
  ASSERT_TRUE(g);
  const std::string world3 = dir_.Path() + "/main/startup/world.x3";
  const std::string height3 = dir_.Path() + "/main/startup/static/height.x3";
  const auto world = base::ReadFile(world3);
  const auto heights = base::ReadFile(height3);
  ASSERT_TRUE(world && heights);
  std::vector<uint8_t> overrun = *world;
  const auto at = testing::OverrunPlacements(overrun);
  ASSERT_TRUE(at);
  const std::vector<uint8_t> shortHeights(heights->begin(), heights->end() - 1);

  auto state = [&] {
    std::string s = fmt::format("region {} grid {}\n", gameAccess::region(*g),
                                static_cast<const void*>(&gameAccess::grid(*g)));
    for (const FloorCell& c : gameAccess::cells(*g)) {
      s += fmt::format("cell {} {} {} {}\n", c.CellX, c.CellY, c.FloorID, c.OverlayID);
    }
    for (const ObjectInst& in : gameAccess::insts(*g)) {
      s += fmt::format("inst {} {} {} open {} collider {}\n", in.X, in.Y, in.ObjID, in.Open,
                       in.ColliderIdx);
    }
    for (const Collider& c : gameAccess::colliders(*g)) {
      s += fmt::format("collider {} {} {}\n", c.cube.X, c.cube.Y, c.cube.Mask);
    }
    return s;
  };
  const std::string before = state();
  ASSERT_NE(before.find("inst 276 276 1 open false collider 1"), std::string::npos) << before;

  const struct {
    std::vector<uint8_t> world;  // empty: no world.x3
    std::vector<uint8_t> heights;
    std::string want;
  } cases[] = {
      {{}, *heights, "read world.x3: open " + world3 + ": no such file or directory"},
      {*world, {}, "open height.x3: open " + height3 + ": no such file or directory"},
      {*world, shortHeights, "height.x3: height: read grid: unexpected EOF"},
      {overrun, *heights,
       fmt::format("walk world.x3: world: sector {} cell {} truncated (count=255)", at->first,
                   at->second)},
  };
  double x = gameAccess::player(*g).X;
  for (const auto& c : cases) {
    std::filesystem::remove(world3);
    std::filesystem::remove(height3);
    if (!c.world.empty()) {
      ASSERT_TRUE(base::WriteFile(world3, c.world));
    }
    if (!c.heights.empty()) {
      ASSERT_TRUE(base::WriteFile(height3, c.heights));
    }
    log_.clear();
    ASSERT_FALSE(gameAccess::loadRegion(*g, 3)) << c.want;
    EXPECT_EQ(state(), before) << c.want;
    EXPECT_EQ(log_, std::vector<std::string>{"region 3: " + c.want});
    // The hero walks on over the same grid.
    gameAccess::setDest(*g, x + 100, gameAccess::player(*g).Y);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(g->Update().has_value());
    EXPECT_GT(gameAccess::player(*g).X, x) << c.want;
    x = gameAccess::player(*g).X;
  }

  // Mended, the partition loads.
  ASSERT_TRUE(base::WriteFile(world3, *world));
  ASSERT_TRUE(base::WriteFile(height3, *heights));
  log_.clear();
  ASSERT_TRUE(gameAccess::loadRegion(*g, 3));
  EXPECT_EQ(gameAccess::region(*g), 3);
  EXPECT_EQ(gameAccess::cells(*g).size(), 2u);
  EXPECT_EQ(gameAccess::insts(*g).size(), 2u);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "region 3: height map: 0 cells blocked by the map, 0 climb-gated",
                      "region 3: 2 floor cells, 2 object instances, 1 colliders"}));
}

TEST_F(Worlds, ImageCachesHoldFailures) {
  auto d = baseWorld();
  d.partitions[0] = {{.col = 4, .row = 4, .floor = 4}};
  auto g = make(d);
  ASSERT_TRUE(g);
  log_.clear();
  EXPECT_EQ(gameAccess::floorTile(*g, 4), nullptr);
  ASSERT_NE(gameAccess::floorTile(*g, 0), nullptr);
  EXPECT_EQ(gameAccess::floorTile(*g, 0)->Width(), 64);
  EXPECT_EQ(gameAccess::floorTile(*g, 99), nullptr);  // beyond the list
  EXPECT_EQ(gameAccess::floorCacheSize(*g), 3u);
  // Make tile 4 decodable on disk: the cached failure stands for this partition.
  auto fixed = d;
  fixed.floors[4] = testing::SolidTile(kRed);
  fixed.WriteTo(dir_.Path());
  EXPECT_EQ(gameAccess::floorTile(*g, 4), nullptr);
  EXPECT_TRUE(log_.empty());
}

TEST_F(Worlds, AnimationTimingAndBanks) {
  auto d = baseWorld();
  using assets::apacked::Animation;
  using assets::apacked::Frame;
  auto frame = [](int32_t img, int32_t ox, int32_t oy) {
    Frame f;
    f.ImageIndex = img;
    f.OffsetX = ox;
    f.OffsetY = oy;
    return f;
  };
  const std::vector<Animation> anims = {
      {0, {frame(6, 0, 0), frame(7, -10, 5), frame(8, 0, 0)}},  // 0: three frames, bank 0
      {1, {frame(6, 0, 0), frame(7, 0, 0)}},                    // 1: another bank
      {0, {}},                                                  // 2: no frames
  };
  d.anims = assets::apacked::Build(anims);
  d.catalog.resize(9);
  for (size_t i = 6; i < 9; ++i) d.catalog[i].AnimationIndex = -1;
  d.catalog[6].AnimationIndex = 1;
  d.catalog[7].AnimationIndex = 2;
  d.catalog[8].AnimationIndex = 0;
  d.catalog[8].FlagsA = 0x20;             // a door: interactive, never animates
  d.catalog[kCrate].AnimationIndex = 77;  // beyond the table
  d.partitions[0] = {{.col = 4,
                      .row = 4,
                      .floor = 0,
                      .objects = {Place(kTorch, 0, 1), Place(6, 0, 2), Place(7, 0, 3),
                                  Place(8, 0, 4), Place(kCrate, 0, 5)}}};
  auto g = make(d);
  ASSERT_TRUE(g);
  const auto in = gameAccess::insts(*g);
  ASSERT_EQ(in.size(), 5u);
  for (int tick = 1; tick <= 3; ++tick) {
    gameAccess::advance(*g);
    EXPECT_EQ(in[0].AnimationTick, tick);
    EXPECT_EQ(in[0].AnimationFrame, 0);
  }
  auto img = gameAccess::image(*g, in[0]);
  EXPECT_EQ(img.img->Width(), 16);  // picture 6
  gameAccess::advance(*g);
  EXPECT_EQ(in[0].AnimationTick, 0);
  EXPECT_EQ(in[0].AnimationFrame, 1);
  img = gameAccess::image(*g, in[0]);
  EXPECT_EQ(img.img->Width(), 17);  // picture 7, at its offset
  EXPECT_EQ(img.offX, -10);
  EXPECT_EQ(img.offY, 5);
  // Another bank: counters move, the static sprite shows.
  EXPECT_EQ(in[1].AnimationFrame, 1);
  EXPECT_EQ(gameAccess::image(*g, in[1]).img->Width(), 16);
  EXPECT_EQ(gameAccess::image(*g, in[1]).offX, 0);
  // No frames, an interactive door, an animation beyond the table: never move.
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(in[i].AnimationTick, 0) << i;
    EXPECT_EQ(in[i].AnimationFrame, 0) << i;
  }
  EXPECT_EQ(gameAccess::image(*g, in[3]).img->Width(), 18);
  // Frame 7 of three frames is frame 1.
  for (int tick = 0; tick < 24; ++tick) gameAccess::advance(*g);
  ASSERT_EQ(in[0].AnimationFrame, 7);
  EXPECT_EQ(gameAccess::image(*g, in[0]).img->Width(), 17);
}

// Draws one headless frame of the world.
platform::Bitmap frameOf(platform::Game& g, int w = 320, int h = 240) {
  auto f = platform::Headless::New(g, w, h);
  if (!f) return {};
  return (*f)->DrawFrame();
}

TEST_F(Worlds, CameraZoomAndFloors) {
  auto d = baseWorld();
  d.partitions[0] = {{.col = 10, .row = 10, .floor = 0},
                     {.col = 11, .row = 10, .floor = 274, .overlay = 3},
                     {.col = 12, .row = 10, .floor = 2, .overlay = 3},
                     {.col = 10, .row = 11, .floor = 1}};
  auto g = make(d);
  ASSERT_TRUE(g);
  gameAccess::showObjects(*g, false);
  gameAccess::setCamera(*g, 640, 640, 1);  // the top-left corner of cell (10, 10)
  platform::Bitmap px = frameOf(*g);
  const platform::Color black{0, 0, 0, 255};
  EXPECT_EQ(px.At(160, 120), rgb(kRed));
  EXPECT_EQ(px.At(159, 120), black);
  EXPECT_EQ(px.At(160, 119), black);
  EXPECT_EQ(px.At(223, 183), rgb(kRed));
  EXPECT_EQ(px.At(223, 184), rgb(kGreen));  // the row below: tile 1
  // Tile 274 with an overlay: only the overlay, and its transparent corner shows black.
  EXPECT_EQ(px.At(224, 120), black);
  EXPECT_EQ(px.At(225, 121), rgb(kWhite));
  // A floor with an overlay: the floor shows through the overlay's hole.
  EXPECT_EQ(px.At(288, 120), rgb(kBlue));
  EXPECT_EQ(px.At(289, 120), rgb(kWhite));

  // Zoom 2 doubles a tile: 128 x 128 screen pixels from the centre.
  gameAccess::setCamera(*g, 640, 640, 2);
  px = frameOf(*g);
  EXPECT_EQ(px.At(160, 120), rgb(kRed));
  EXPECT_EQ(px.At(287, 120), rgb(kRed));
  EXPECT_EQ(px.At(288, 120), black);  // the overlay's transparent texel, two pixels wide
  EXPECT_EQ(px.At(289, 121), black);
  EXPECT_EQ(px.At(290, 122), rgb(kWhite));
  EXPECT_EQ(px.At(160, 239), rgb(kRed));

  // Floors off: the cleared screen.
  gameAccess::showFloors(*g, false);
  px = frameOf(*g);
  EXPECT_EQ(px.At(160, 120), black);
}

// Every entry below dir renamed to upper, lower or mixed case in turn (directories too).
void recaseTree(const std::string& dir) {
  std::vector<std::filesystem::path> entries;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    entries.push_back(e.path());
  }
  // Deepest first, so that a directory is renamed after everything in it.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
  });
  int k = 0;
  for (const auto& path : entries) {
    std::string name = path.filename().string();
    for (size_t i = 0; i < name.size(); ++i) {
      const bool upper = k % 3 == 0 || (k % 3 == 2 && i % 2 == 0);
      name[i] = static_cast<char>(upper ? std::toupper(name[i]) : std::tolower(name[i]));
    }
    ++k;
    // Through a name of its own: where letter case does not count, a rename to the same name
    // in another case may keep the old spelling.
    const auto aside = path.parent_path() / (name + ".recase");
    std::filesystem::rename(path, aside);
    std::filesystem::rename(aside, path.parent_path() / name);
  }
}

TEST_F(Worlds, GameFilesInAnyCase) {
  auto d = baseWorld();
  assets::apacked::Frame torch;
  torch.ImageIndex = 7;
  torch.OffsetX = -4;
  const std::vector<assets::apacked::Animation> anims = {{0, {torch}}};
  d.anims = assets::apacked::Build(anims);
  d.partitions[0] = {{.col = 10, .row = 10, .floor = 0, .objects = {Place(kCrate, 10, 40)}},
                     {.col = 11, .row = 10, .floor = 1, .objects = {Place(kTorch, 5, 50)}},
                     {.col = 10, .row = 11, .floor = 2, .objects = {Place(kClosedDoor, 8, 30)}}};
  const std::string exact = dir_.Path() + "/exact", cased = dir_.Path() + "/cased";
  d.WriteTo(exact);
  d.WriteTo(cased);
  recaseTree(cased);
  // By the names listed: a case-insensitive file system would still open the old spelling.
  const auto listed = [](const std::string& dir, const char* name) {
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      if (e.path().filename() == name) return true;
    }
    return false;
  };
  ASSERT_FALSE(listed(cased, "static") && listed(cased + "/static", "imagelists") &&
               listed(cased + "/static/imagelists", "CPackedi.2c"));
  std::vector<platform::Bitmap> frames;
  std::vector<size_t> counts;
  for (const std::string& dir : {exact, cased}) {
    log_.clear();
    auto g = Play::New(testing::ConfigFor(dir, 0, 0));
    ASSERT_TRUE(g.has_value()) << dir << ": " << g.error().Message();
    EXPECT_TRUE(logged("region 0: 3 floor cells, 3 object instances, 2 colliders")) << dir;
    for (const std::string& l : log_) {
      EXPECT_FALSE(l.starts_with("collide.0") || l.starts_with("object animations")) << l;
    }
    gameAccess::setCamera(**g, 700, 700, 1);
    frames.push_back(frameOf(**g));
  }
  ASSERT_EQ(frames[0].rgba.size(), 320u * 240 * 4);
  EXPECT_NE(std::count(frames[0].rgba.begin(), frames[0].rgba.end(), 0), 320 * 240 * 3);
  EXPECT_EQ(frames[0].rgba, frames[1].rgba);
}

TEST_F(Worlds, ObjectsOpenDoorAndHeroMarker) {
  auto d = baseWorld();
  d.partitions[0] = {{.col = 10,
                      .row = 10,
                      .floor = 0,
                      .objects = {Place(kCrate, 8, 30, 0), Place(kOpenDoor, 40, 40, 4)}}};
  d.sprites[kOpenDoor] = testing::SpanPicture(16, 32, kWhite);
  auto g = make(d, 660, 700);
  ASSERT_TRUE(g);
  gameAccess::setCamera(*g, 640, 640, 1);
  gameAccess::setDest(*g, 700, 650);
  platform::Bitmap px = frameOf(*g);
  // The crate's picture (10 x 20, hole at its top-left) stands at (648, 670).
  EXPECT_EQ(px.At(168, 150), rgb(kRed));
  EXPECT_EQ(px.At(169, 150), rgb(kYellow));
  EXPECT_EQ(px.At(177, 169), rgb(kYellow));
  EXPECT_EQ(px.At(178, 169), rgb(kRed));
  // The open door at (680, 680 - 4) shows white at 35 % over red.
  const platform::Color door = px.At(200 + 2, 156 + 2);
  EXPECT_NEAR(door.r, 255, 1);
  EXPECT_NEAR(door.g, 89, 2);
  EXPECT_NEAR(door.b, 89, 2);
  // The target cross at (700, 650): 5 pixels each way, green.
  const platform::Color green{0, 255, 0, 255};
  EXPECT_EQ(px.At(220 - 5, 130), green);
  EXPECT_EQ(px.At(220, 130 + 5), green);
  EXPECT_NE(px.At(220 + 6, 130), green);
  // The hero has no sprites. Handled by the object pass, it shows nothing; with objects
  // hidden it shows as a cyan diamond of radius 8 around (660, 700).
  const platform::Color cyan{0, 255, 255, 255};
  EXPECT_NE(px.At(180, 180 - 8), cyan);
  gameAccess::showObjects(*g, false);
  px = frameOf(*g);
  EXPECT_EQ(px.At(180, 180 - 8), cyan);
  EXPECT_EQ(px.At(180 + 8, 180), cyan);
  EXPECT_EQ(px.At(180 + 4, 180 - 4), cyan);
  EXPECT_NE(px.At(180, 180), cyan);
  EXPECT_EQ(px.At(169, 150), rgb(kRed));  // no crate
}

// The far-zoom floor gives the pixels of drawing every tile.
TEST_F(Worlds, FarZoomFloorsMatchTileByTileDrawing) {
  auto d = baseWorld();
  for (int row = 0; row < 40; ++row) {
    for (int col = 0; col < 40; ++col) {
      cellSpec c{.col = 100 + col, .row = 200 + row};
      c.floor = static_cast<int16_t>((row * 7 + col * 3) % 5 == 0 ? 274 : (row + col) % 3);
      c.overlay = static_cast<int16_t>((row + 2 * col) % 4 == 0 ? 3 : -1);
      d.partitions[0].push_back(c);
    }
  }
  auto g = make(d);
  ASSERT_TRUE(g);
  gameAccess::showObjects(*g, false);
  // The same world drawn tile by tile.
  WorldView plain(g->WorldState(), Config{}, {.PlainFloors = true});
  plain.Layers().Objects = false;
  ViewFrame plainFrame(plain);
  for (double zoom : {1.0 / 64, 1.0 / 40, 0.05, 1.0 / 17, 0.3, 0.5}) {
    for (double cx : {7680.0, 7701.3, 7699.5}) {
      gameAccess::setCamera(*g, cx, 14000.25, zoom);
      gameAccess::setCamera(plain, cx, 14000.25, zoom);
      const platform::Bitmap want = frameOf(plainFrame, 97, 61);
      const platform::Bitmap got = frameOf(*g, 97, 61);
      EXPECT_EQ(got.rgba, want.rgba) << zoom << " " << cx;
    }
  }
}

TEST(Screenshot, WritesPngAndMakesFolders) {
  halvenrook::testing::TempDir t;
  platform::Image img(3, 2);
  const std::string path = t.Path() + "/a/b/shot.png";
  ASSERT_TRUE(saveScreenshot(img.ReadPixels(), path, "").has_value());
  auto data = base::ReadFile(path);
  ASSERT_TRUE(data.has_value());
  ASSERT_GT(data->size(), 8u);
  EXPECT_EQ((*data)[1], 'P');
  EXPECT_EQ((*data)[2], 'N');
  EXPECT_EQ((*data)[3], 'G');
  // A file where a folder should be.
  (void)base::WriteFile(t.Path() + "/file", std::vector<uint8_t>{1});
  EXPECT_FALSE(saveScreenshot(img.ReadPixels(), t.Path() + "/file/shot.png", "").has_value());
  EXPECT_EQ(detail::shotTimestamp().size(), 15u);
  EXPECT_EQ(detail::shotTimestamp()[8], '-');
}

TEST_F(Worlds, ScreenshotModeSavesTheFirstFrame) {
  auto d = baseWorld();
  d.partitions[0] = {{.col = 10, .row = 10, .floor = 0}};
  d.WriteTo(dir_.Path());
  Config cfg = testing::ConfigFor(dir_.Path(), 660, 660);
  cfg.WindowW = 64;
  cfg.WindowH = 48;
  halvenrook::testing::TempDir out;
  cfg.Screenshot = out.Path() + "/out/shot.png";
  ASSERT_TRUE(RunScreenshot(cfg).has_value());
  EXPECT_TRUE(logged("screenshot: " + cfg.Screenshot));
  auto png = base::ReadFile(cfg.Screenshot);
  ASSERT_TRUE(png.has_value());
  auto picture = platform::DecodePNG(*png);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 64);
  EXPECT_EQ(picture->height, 48);
  cfg.Screenshot = out.Path() + "/out/shot.png/x.png";
  auto st = RunScreenshot(cfg);
  ASSERT_FALSE(st.has_value());
  EXPECT_TRUE(st.error().Message().starts_with("screenshot: mkdir")) << st.error().Message();
  // The game's own folder is never written to.
  cfg.Screenshot = dir_.Path() + "/out/shot.png";
  st = RunScreenshot(cfg);
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Message(),
            "screenshot: " + cfg.Screenshot + " is inside the game directory");
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() + "/out"));
}

// A screenshot goes to a file of its own and replaces the old one only once it is whole: a
// failure leaves the old file as it was, and no half-written file stays behind either way.
TEST(Screenshot, ReplacesTheOldFileOnlyWhenComplete) {
  halvenrook::testing::TempDir t;
  const std::string path = t.Path() + "/shot.png";
  const std::vector<uint8_t> old = {'o', 'l', 'd'};
  const struct {
    int w, h;
    std::string err;  // empty: succeeds
  } cases[] = {
      {0, 2, "png: invalid image size 0x2"},
      {5, 0, "png: invalid image size 5x0"},
      {3, 2, ""},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(base::WriteFile(path, old));
    const platform::Image img(c.w, c.h);
    auto st = saveScreenshot(img.ReadPixels(), path, "");
    auto data = base::ReadFile(path);
    ASSERT_TRUE(data.has_value());
    if (c.err.empty()) {
      ASSERT_TRUE(st.has_value()) << st.error().Message();
      ASSERT_GT(data->size(), 8u);
      EXPECT_EQ(std::string(data->begin() + 1, data->begin() + 4), "PNG");
    } else {
      ASSERT_FALSE(st.has_value()) << c.w << "x" << c.h;
      EXPECT_EQ(st.error().Message(), c.err);
      EXPECT_EQ(*data, old);
    }
    EXPECT_EQ(halvenrook::testing::NamesIn(t.Path()), (std::vector<std::string>{"shot.png"}))
        << c.w << "x" << c.h;
  }
}

// Every way of naming a place inside the game directory is refused before anything is
// made there; a neighbour whose name merely starts the same is not the game directory.
TEST(Screenshot, RefusedInsideTheGameDirectory) {
  halvenrook::testing::TempDir t;
  const std::string game = t.Path() + "/game";
  ASSERT_TRUE(base::MkdirAll(game + "/static"));
  ASSERT_TRUE(base::MkdirAll(t.Path() + "/work"));
  ASSERT_TRUE(base::MkdirAll(t.Path() + "/game2"));
#ifdef _WIN32
  // Making a symbolic link needs a privilege there; the folder's identity (volume and file
  // index) is seen through another spelling of its name instead.
  const bool links = false;
#else
  const bool links = true;
  std::filesystem::create_symlink(game, t.Path() + "/link");
  std::filesystem::create_symlink("../game/static", t.Path() + "/work/rel");
  std::filesystem::create_symlink(game + "/static/objects.000", t.Path() + "/work/obj.png");
#endif
  const struct {
    std::string path;
    bool inside;
    bool link = false;
  } cases[] = {
      {game + "/shot.png", true},
      {game + "/new/deeper/shot.png", true},
      {game + "/static/../static/shot.png", true},
      {t.Path() + "/link/shot.png", true, true},
      {t.Path() + "/link", true, true},
      {t.Path() + "/work/rel/new/shot.png", true, true},
      {t.Path() + "/work/obj.png", true, true},
      {t.Path() + "/work/../game/shot.png", true},
      {t.Path() + "/work/missing/../../game/shot.png", true},
      {"screenshots/thalor.png", true},  // relative, with the game as working directory
      {t.Path() + "/game2/shot.png", false},
      {t.Path() + "/work/shot.png", false},
      {t.Path() + "/link/../work/shot.png", false, true},  // the link's parent, not the game's
      {t.Path() + "/GAME/Shot.png", !links},  // one folder where letter case does not count
  };
  const auto cwd = std::filesystem::current_path();
  const platform::Image img(2, 2);
  for (const auto& c : cases) {
    if (c.link && !links) continue;
    std::filesystem::current_path(c.path.starts_with("/") ? cwd : std::filesystem::path(game));
    auto st = saveScreenshot(img.ReadPixels(), c.path, game);
    std::filesystem::current_path(cwd);
    if (c.inside) {
      ASSERT_FALSE(st.has_value()) << c.path;
      EXPECT_EQ(st.error().Message(), c.path + " is inside the game directory");
    } else {
      EXPECT_TRUE(st.has_value()) << c.path << ": " << st.error().Message();
    }
  }
  // Nothing was made or changed among the game's files.
  EXPECT_EQ(halvenrook::testing::NamesIn(game), (std::vector<std::string>{"static"}));
  EXPECT_TRUE(halvenrook::testing::NamesIn(game + "/static").empty());
}

// A world file whose first `sectors` rows have every cell pointing at one shared record
// of 255 placements of an object without catalogue entry, sprite or collider.
std::vector<uint8_t> sharedRecordWorld(int sectors) {
  constexpr uint32_t kOffsetTable = 4096, kSector = 1024 + 16 + 255 * 8;
  const uint32_t end = kOffsetTable + kSector * static_cast<uint32_t>(sectors);
  base::ByteWriter w;
  for (uint32_t i = 0; i < 1024; ++i) {
    w.U32(i < static_cast<uint32_t>(sectors) ? kOffsetTable + kSector * i : end);
  }
  for (int i = 0; i < sectors; ++i) {
    w.Zeros(1024);  // every cell at offset 0
    w.U16(274);     // no floor
    w.U16(0xFFFF);  // no overlay
    w.U16(0);
    w.U8(255);  // placements
    w.Zeros(9);
    for (int k = 0; k < 255; ++k) {
      w.U32(0);
      w.U32(100u << 10);  // catalogue ID 100
    }
  }
  return w.Take();
}

// Cells may share one record, so a small file can place objects without end: a partition
// holds at most 1,048,576 (two per cell of the map), and a file that asks for more fails
// like any damaged world file.
TEST_F(Worlds, PlacementsAreBoundedByTheMap) {
  auto d = baseWorld();
  const struct {
    int sectors;
    std::string err;  // empty: loads
  } cases[] = {
      {8, ""},  // 8 x 512 x 255 = 1,044,480
      {9, "walk world.x0: more than 1048576 object placements"},
  };
  for (const auto& c : cases) {
    d.WriteTo(dir_.Path());
    ASSERT_TRUE(
        base::WriteFile(dir_.Path() + "/main/startup/world.x0", sharedRecordWorld(c.sectors)));
    log_.clear();
    auto g = Play::New(testing::ConfigFor(dir_.Path(), 0, 0));
    if (c.err.empty()) {
      ASSERT_TRUE(g.has_value()) << g.error().Message();
      EXPECT_EQ(gameAccess::insts(**g).size(), 1'044'480u);
    } else {
      ASSERT_FALSE(g.has_value()) << c.sectors;
      EXPECT_EQ(g.error().Message(), c.err);
    }
  }
}

// A hero anywhere a double reaches, or with a sprite box at the integer limits, is ticked,
// drawn and described: positions beyond the integers saturate where they become integers,
// and the heads-up text spells them +Inf, -Inf and NaN.
TEST_F(Worlds, ExtremeHeroPositionsAndBoxes) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();
  const struct {
    double x, y;
    int64_t box;  // the hero key's Max size, both sides
    std::string player;
  } cases[] = {
      {1e19, 32768, 200, "player (10000000000000000000, 32768)"},
      {32768, -1e19, 200, "player (32768, -10000000000000000000)"},
      {kInf, 32768, 200, "player (+Inf, 32768)"},
      {-kInf, -kInf, 200, "player (-Inf, -Inf)"},
      {std::nan(""), 32768, 200, "player (NaN, 32768)"},
      {9223372036854775808.0, -9223372036854775808.0, 200,
       "player (9223372036854775808, -9223372036854775808)"},
      {16384, 32768, kHuge, "player (16396, 32768)"},  // walked right for 3 ticks
      {1e19, 1e19, kHuge, "player (10000000000000000000, 10000000000000000000)"},
  };
  auto d = baseWorld();
  d.partitions[0] = {{.col = 256, .row = 512, .floor = 0, .objects = {Place(kCrate, 0, 0)}}};
  for (const auto& c : cases) {
    d.WriteTo(dir_.Path());
    std::vector<character::testdata::LayerFiles> layers;
    for (const char* letter : {"A", "B", "C", "D", "E"}) {
      layers.push_back({letter, {}});
    }
    layers[0].groups = {character::testdata::SolidGroup("MBA0", 0, 0, 20, 4, 4, -5, -5)};
    layers[1].groups = {character::testdata::SolidGroup("MAB0", 1, 0, 20, 4, 4, 0, 0)};
    character::testdata::WriteHero(dir_, "wizf", c.box, c.box, layers);
    log_.clear();
    auto g = Play::New(testing::ConfigFor(dir_.Path(), c.x, c.y));
    ASSERT_TRUE(g.has_value()) << g.error().Message();
    EXPECT_FALSE(std::any_of(log_.begin(), log_.end(),
                             [](const std::string& l) { return l.starts_with("player load"); }));
    auto f = platform::Headless::New(**g, 320, 240);
    ASSERT_TRUE(f.has_value());
    for (int i = 0; i < 3; ++i) {
      (*f)->SetInput({platform::TickInput{.held = {platform::Key::D}}});
      ASSERT_TRUE((*f)->Tick().has_value());
      (void)(*f)->DrawFrame();
    }
    const std::string hud = gameAccess::hud(**g);
    EXPECT_NE(hud.find(c.player), std::string::npos) << hud;
  }
}

}  // namespace
}  // namespace halvenrook::game::detail
