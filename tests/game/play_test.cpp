// The world tick's bindings, the camera, the heads-up text, the collider overlay and
// requested screenshots, driven through the headless frame with scripted input.
#include <fmt/format.h>

#include "tests/game/playfix.h"

namespace halvenrook::game::detail {
namespace {

// Escape ends the tick before anything else: a world started without the title screen ends
// the program; one started from it asks for the title screen, once.
TEST_F(PlayWorld, EscapeEndsTheTickBeforeAnythingElse) {
  for (const bool skipMenu : {true, false}) {
    SCOPED_TRACE(skipMenu ? "-skipmenu" : "from the title screen");
    Play& g = start("play", playWorld(), 1024, 900, 1, 640, 480,
                    [&](Config& c) { c.SkipMenu = skipMenu; });
    TickInput in = cursorAt(1024, 1100);
    in.held = {Key::Escape, Key::F12, Key::F9, Key::Digit1, Key::D, Key::F5, Key::F6};
    in.left = true;
    in.wheelY = 3;
    auto st = tick(in);
    if (skipMenu) {
      ASSERT_FALSE(st.has_value());
      EXPECT_TRUE(st.error().Is(platform::Termination()));
      EXPECT_FALSE(g.TakeMenuRequest());
    } else {
      ASSERT_TRUE(st.has_value());
      EXPECT_TRUE(g.TakeMenuRequest());
      EXPECT_FALSE(g.TakeMenuRequest());
      EXPECT_EQ(g.Ticks(), 0);
    }
    EXPECT_FALSE(gameAccess::wantShot(g));
    EXPECT_FALSE(g.TakeQuickLoadRequest());
    EXPECT_TRUE(gameAccess::follow(g));
    EXPECT_FALSE(gameAccess::hasDest(g));
    EXPECT_EQ(gameAccess::zoom(g), 1);
    EXPECT_EQ(hero(), std::make_pair(1024.0, 900.0));
  }
}

// A click walk ends where the mover's look-ahead stops it: 16 pixels short or less on an
// axis, in the middle of a step when it comes to that.
TEST_F(PlayWorld, ClickWalkEndsWhereTheMoverStops) {
  const struct {
    double dx, dy;      // the click, from the hero
    int movingTicks;    // ticks that move the hero
    double endX, endY;  // where it comes to rest
  } cases[] = {
      {40, 0, 6, 1024 + 24, 900},     // mid-step, 16 short
      {0, 200, 46, 1024, 900 + 184},  // 16 short, mid-step
      {-64, 0, 12, 1024 - 48, 900},
  };
  Play& g = start("play", playWorld(), 1024, 900);
  for (const auto& c : cases) {
    gameAccess::placeHero(g, 1024, 900);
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

TEST_F(PlayWorld, ShiftRunsAtSixteenPixelsPerTick) {
  Play& g = start("play", playWorld(), 1024, 900);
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

TEST_F(PlayWorld, KeyboardSteeringOverridesTheDestination) {
  Play& g = start("play", playWorld(), 1024, 900);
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

TEST_F(PlayWorld, OppositeKeysCancel) {
  Play& g = start("play", playWorld(), 1024, 900);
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

TEST_F(PlayWorld, PartitionKeysSwitchAndTryOncePerPress) {
  testing::gameDir d = playWorld();
  d.partitions[1] = {{.col = 1, .row = 1, .floor = 0}, {.col = 2, .row = 1, .floor = 0}};
  d.partitions[2] = {{.col = 1, .row = 1, .floor = 0}};
  Play& g = start("partitions", d, 1024, 900);
  log_.clear();
  // The current partition's key does nothing.
  keys({Key::Digit0}, 2);
  EXPECT_TRUE(log_.empty());
  keys({Key::Digit1});
  EXPECT_EQ(gameAccess::region(g), 1);
  EXPECT_TRUE(logged("region 1: 2 floor cells, 0 object instances, 0 colliders"));
  EXPECT_EQ(hero(), std::make_pair(1024.0, 900.0));  // the hero keeps its place
  // A partition that cannot load is tried once per press, however long its key is held.
  log_.clear();
  keys({Key::Digit3}, 3);
  const auto fail = [this](int p) {
    return fmt::format(
        "region {}: read world.x{}: open {}/main/startup/world.x{}: no such file "
        "or directory",
        p, p, dir_, p);
  };
  EXPECT_EQ(log_, std::vector<std::string>{fail(3)});
  EXPECT_EQ(gameAccess::region(g), 1);
  // Released and pressed again, it is tried again.
  ticks(1);
  keys({Key::Digit3}, 2);
  EXPECT_EQ(log_, (std::vector<std::string>{fail(3), fail(3)}));
  // The first held key that is neither the current partition nor failed during this press
  // wins; one attempt per tick.
  log_.clear();
  keys({Key::Digit4, Key::Digit1, Key::Digit3});
  EXPECT_EQ(gameAccess::region(g), 1);
  EXPECT_EQ(log_, std::vector<std::string>{fail(4)});
  keys({Key::Digit4, Key::Digit1, Key::Digit3}, 3);
  EXPECT_EQ(log_, std::vector<std::string>{fail(4)});
  keys({Key::Digit1, Key::Digit2, Key::Digit0});
  EXPECT_EQ(gameAccess::region(g), 0);
  keys({Key::Digit0, Key::Digit2});
  EXPECT_EQ(gameAccess::region(g), 2);
  // The world goes on: the hero walks in the new partition.
  clickAt(1024 + 100, 900);
  walk();
  EXPECT_EQ(hero(), std::make_pair(1024.0 + 84, 900.0));
}

TEST_F(PlayWorld, AnimationsFollowThePartitionSwitch) {
  testing::gameDir d = playWorld();
  assets::apacked::Frame f;
  f.ImageIndex = 0;
  d.anims = assets::apacked::Build(std::vector<assets::apacked::Animation>{{0, {f, f}}});
  d.catalog[kGhost].AnimationIndex = 0;
  d.partitions[0].push_back({.col = 10, .row = 10, .objects = {Place(kGhost, 0, 0)}});
  d.partitions[1] = {{.col = 12, .row = 12, .objects = {Place(kCrate, 0, 0), Place(kGhost, 0, 9)}}};
  Play& g = start("anims", d, 1024, 900);
  ticks(5);
  EXPECT_EQ(gameAccess::insts(g)[0].AnimationFrame, 1);
  EXPECT_EQ(gameAccess::insts(g)[0].AnimationTick, 1);
  keys({Key::Digit1});  // loaded after this tick's advance: the new instances start at 0
  const auto insts = gameAccess::insts(g);
  ASSERT_EQ(insts.size(), 2u);
  EXPECT_EQ(insts[1].ObjID, kGhost);
  EXPECT_EQ(insts[1].AnimationTick, 0);
  keys({}, 4);
  EXPECT_EQ(insts[0].AnimationFrame, 0);  // not animated
  EXPECT_EQ(insts[0].AnimationTick, 0);
  EXPECT_EQ(insts[1].AnimationFrame, 1);
  EXPECT_EQ(insts[1].AnimationTick, 0);
}

TEST_F(PlayWorld, DebugTogglesAndForcedSlot) {
  Play& g = start("play", playWorld(), 1024, 900);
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

  // A forced walk frame pins the hero in slot 1, where the slot keys start from once the
  // world's hero (which has no layers here) has let its slot go.
  {
    Play& walking =
        start("play", playWorld(), 1024, 900, 1, 640, 480, [](Config& cfg) { cfg.WalkFrame = 0; });
    const character::Character& p = gameAccess::player(walking);
    keys({Key::Backslash});
    keys({});
    ASSERT_EQ(p.AnimSlot, 1);
    ASSERT_EQ(p.ForceSlot, -1);
    const struct {
      std::vector<Key> keys;
      int want;
    } steps[] = {
        {{Key::BracketLeft}, 0},
        {{Key::Backslash}, -1},
        {{Key::BracketRight}, 2},
        {{Key::BracketRight, Key::BracketLeft}, 2},
        {{Key::Backslash, Key::BracketRight}, -1},
    };
    for (const auto& s : steps) {
      keys(s.keys);
      EXPECT_EQ(p.ForceSlot, s.want);
      keys({});
    }
  }
  // A forced facing pins the hero standing, in slot 0: down wraps to the top slot.
  Play& standing =
      start("play", playWorld(), 1024, 900, 1, 640, 480, [](Config& cfg) { cfg.Dir = 2; });
  const character::Character& p = gameAccess::player(standing);
  keys({Key::Backslash});
  keys({});
  ASSERT_EQ(p.AnimSlot, 0);
  keys({Key::BracketLeft});
  EXPECT_EQ(p.ForceSlot, 18);
  keys({});
  keys({Key::BracketRight});
  EXPECT_EQ(p.ForceSlot, 0);
}

// -slot and -walk are 64-bit numbers all the way to the hero, and the slot keys step from
// any forced slot without overflowing: past 18 up wraps to 0, down from above 18 counts down.
TEST_F(PlayWorld, ForcedSlotAndWalkFrameKeepSixtyFourBits) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t slot;
    Key key;
    int64_t want;
  } cases[] = {
      {2147483647, Key::BracketRight, 0}, {kMax, Key::BracketRight, 0},
      {18, Key::BracketRight, 0},         {2147483648, Key::BracketLeft, 2147483647},
      {kMax, Key::BracketLeft, kMax - 1}, {0, Key::BracketLeft, 18},
  };
  for (const auto& c : cases) {
    Play& g =
        start("play", playWorld(), 1024, 900, 1, 640, 480, [&](Config& cfg) { cfg.Slot = c.slot; });
    const character::Character& p = gameAccess::player(g);
    EXPECT_EQ(p.ForceSlot, c.slot);
    keys({c.key});
    EXPECT_EQ(p.ForceSlot, c.want) << c.slot;
  }
  Play& g = start("play", playWorld(), 1024, 900, 1, 640, 480,
                  [](Config& cfg) { cfg.WalkFrame = 3'000'000'000; });
  const character::Character& p = gameAccess::player(g);
  EXPECT_EQ(p.AnimSlot, 1);
  EXPECT_EQ(p.AnimIdx, 3'000'000'000);
  EXPECT_TRUE(p.PinAnim);
}

TEST_F(PlayWorld, FreeCameraPansWithinTheMap) {
  Play& g = start("play", playWorld(), 1024, 900);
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

TEST_F(PlayWorld, FollowCameraIsNotClamped) {
  Play& g = start("play", playWorld(), -500, 20);
  ticks(2);
  EXPECT_EQ(gameAccess::camX(g), -500);
  EXPECT_EQ(gameAccess::camY(g), 20);
}

TEST_F(PlayWorld, WheelZoomsWithinBounds) {
  // A zoom from the command line outside the bounds stays until the wheel turns.
  Play& g = start("play", playWorld(), 1024, 900, 10);
  ticks(3);
  EXPECT_EQ(gameAccess::zoom(g), 10);
  ticks(1, TickInput{.wheelY = -1});
  EXPECT_EQ(gameAccess::zoom(g), 4);
  gameAccess::setZoom(g, 1);
  ticks(1, TickInput{.wheelY = 1});
  EXPECT_DOUBLE_EQ(gameAccess::zoom(g), 1.1);
  ticks(1, TickInput{.wheelY = -1});
  EXPECT_DOUBLE_EQ(gameAccess::zoom(g), 1.1 * 0.9);
  ticks(100, TickInput{.wheelY = 2});
  EXPECT_EQ(gameAccess::zoom(g), 4);
  ticks(1, TickInput{.wheelY = -20});  // a factor below 0 still ends at the bound
  EXPECT_EQ(gameAccess::zoom(g), 1.0 / 64);
}

TEST_F(PlayWorld, F12WritesAScreenshotIntoTheWorkingDirectory) {
  Play& g = start("play", playWorld(), 1024, 900);
  halvenrook::testing::TempDir work;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(work.Path());
  keys({Key::F12});
  keys({Key::F12});  // still held: one request
  log_.clear();
  frame_->DrawFrame();
  frame_->DrawFrame();   // the request was for one frame
  g.FinishScreenshot();  // written behind the frames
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

TEST_F(PlayWorld, FailedScreenshotIsLoggedAndPlayGoesOn) {
  Play& g = start("play", playWorld(), 1024, 900);
  halvenrook::testing::TempDir work;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(work.Path());
  (void)base::WriteFile("screenshots", std::vector<uint8_t>{1});  // a file, not a folder
  keys({Key::F12});
  log_.clear();
  frame_->DrawFrame();
  g.FinishScreenshot();
  std::filesystem::current_path(cwd);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_TRUE(log_[0].starts_with("screenshot: mkdir screenshots: ")) << log_[0];
  EXPECT_TRUE(tick().has_value());
}

TEST_F(PlayWorld, HeadsUpText) {
  Play& g = start("door", withDoor(kDoor), 1024, 900);
  const std::string first =
      "region 0  cam (1024, 900)  player (1024, 900) follow[F9]  zoom 1.00x  0.0 fps";
  // The cursor at the window's centre shows the camera's point.
  ticks(1, cursorAt(1024, 900));
  EXPECT_EQ(
      gameAccess::hud(g),
      first +
          "  regions[F11]  quicksave[F5]  quickload[F6]\nhover  world (1024, 900)  cell (16, 14)");
  // F10 adds its note; a door under the cursor is named with its flags and state.
  TickInput in = cursorAt(1030, 1010);
  in.held = {Key::F10};
  ticks(1, in);
  EXPECT_EQ(gameAccess::hud(g), first +
                                    "  colliders[F10]  regions[F11]  quicksave[F5]  quickload[F6]\n"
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
            "  regions[F11]  quicksave[F5]  quickload[F6]\nhover  world (733, 682)  cell (11, 10)");
  // An object without a catalogue entry has no name and no flags.
  testing::gameDir d = withDoor(kDoor);
  d.partitions[0].push_back({.col = 18, .row = 15, .objects = {Place(7, 0, 40)}});
  Play& other = start("unnamed", d, 1024, 900);
  ticks(1, cursorAt(1158, 1010));
  EXPECT_TRUE(gameAccess::hud(other).ends_with("\n  obj id=7 \"\"  layer=0  sb=0x00000"))
      << gameAccess::hud(other);
}

TEST_F(PlayWorld, HeadsUpTextRoundsHalfToEven) {
  Play& g = start("play", playWorld(), 0.5, 2.5);
  EXPECT_TRUE(gameAccess::hud(g).starts_with("region 0  cam (0, 2)  player (0, 2) "))
      << gameAccess::hud(g);
}

TEST_F(PlayWorld, HeadsUpTextIsDrawnAtTheTopLeft) {
  start("play", playWorld(), 1024, 900);
  platform::Bitmap px = frame_->DrawFrame();
  int white = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8 * 6; ++x) white += px.At(x, y) == platform::Color{255, 255, 255, 255};
  }
  EXPECT_GT(white, 20);  // "region"
}

// The overlay marks blocked cells red and the hero's cell green, one square per 8 world
// pixels, 2 x zoom screen pixels wide but at least 1.
TEST_F(PlayWorld, ColliderOverlay) {
  // A 320 x 240 screen: the camera's point is pixel (160, 120).
  Play& g = start("door", withDoor(kDoor), 1024, 900, 1, 320, 240);
  keys({Key::F10});
  platform::Bitmap px = frame_->DrawFrame();
  const platform::Color black{0, 0, 0, 255};
  auto near = [](platform::Color c, platform::Color want) {
    return std::abs(c.r - want.r) <= 1 && std::abs(c.g - want.g) <= 1 &&
           std::abs(c.b - want.b) <= 1 && c.a == 255;
  };
  const platform::Color green{36, 192, 36, 255}, red{160, 30, 30, 255};
  // Sample (1024, 896) is in the hero's cell: screen (160, 116), 2 x 2.
  EXPECT_TRUE(near(px.At(160, 116), green));
  EXPECT_TRUE(near(px.At(161, 117), green));
  EXPECT_EQ(px.At(162, 117), black);
  EXPECT_EQ(px.At(160, 118), black);
  // Sample (1024, 992) is in the door's band.
  EXPECT_TRUE(near(px.At(160, 212), red));
  EXPECT_EQ(px.At(162, 212), black);
  // Free ground shows nothing.
  EXPECT_EQ(px.At(260, 120), black);
  // The marks follow the grid while the view stays: the door opened and closed again.
  for (bool open : {true, false}) {
    TickInput click;
    click.left = true;
    click.cursorX = static_cast<int>(std::lround(1030 - gameAccess::camX(g) + 160));
    click.cursorY = static_cast<int>(std::lround(1010 - gameAccess::camY(g) + 120));
    ASSERT_TRUE(tick(click).has_value());
    ASSERT_TRUE(tick().has_value());  // the button goes up
    ASSERT_EQ(gameAccess::insts(g)[0].Open, open);
    px = frame_->DrawFrame();
    EXPECT_EQ(near(px.At(160, 212), red), !open);
    EXPECT_TRUE(near(px.At(160, 116), green));
  }
  // Zoom 2: 4 x 4 squares every 16 screen pixels; zoom 0.25: 1 x 1 every 2.
  gameAccess::setZoom(g, 2);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(160, 112), green));
  EXPECT_TRUE(near(px.At(163, 115), green));
  EXPECT_EQ(px.At(164, 115), black);
  EXPECT_EQ(px.At(163, 116), black);
  EXPECT_TRUE(near(px.At(176, 112), green));
  gameAccess::setZoom(g, 0.25);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(160, 119), green));
  EXPECT_EQ(px.At(161, 119), black);
  EXPECT_TRUE(near(px.At(162, 119), green));
  // Samples off the grid (above the map's top edge) count as blocked.
  keys({Key::F9});
  gameAccess::setCamera(g, 0, 100);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(160, 79), red));  // sample (0, -64)
  EXPECT_EQ(px.At(160, 95), black);        // sample (0, 0), free ground
  // Further out several samples fall on one pixel: at zoom 1/16 four of them, and blocked
  // ground shows the colour of four fills of red, (250, 47, 47) over black.
  gameAccess::setZoom(g, 1.0 / 16);
  gameAccess::setCamera(g, 0, 200);
  px = frame_->DrawFrame();
  for (int x : {0, 101, 160, 319}) {
    for (int y : {40, 60, 105}) {
      EXPECT_TRUE(near(px.At(x, y), {250, 47, 47, 255})) << x << "," << y;
    }
  }
  EXPECT_EQ(px.At(160, 109), black);  // world y 16 to 31: free ground
  // At 1/64 sixty-four: solid red.
  gameAccess::setZoom(g, 1.0 / 64);
  px = frame_->DrawFrame();
  EXPECT_TRUE(near(px.At(160, 60), {255, 48, 48, 255}));
  // A zoom of 0 (possible from the command line) shows nothing and takes no time.
  gameAccess::setZoom(g, 0);
  frame_->DrawFrame();
  gameAccess::setZoom(g, 1e-300);
  frame_->DrawFrame();
  gameAccess::setZoom(g, 1.0 / 64);
  // Off again: nothing is marked.
  keys({Key::F10});
  px = frame_->DrawFrame();
  EXPECT_EQ(px.At(160, 60), black);
}

}  // namespace
}  // namespace halvenrook::game::detail
