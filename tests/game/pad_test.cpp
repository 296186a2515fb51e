// The gamepad in the world and on the menus, driven by a virtual controller (SDL's virtual
// joystick with its game-controller mapping) through the window's own input path: SDL's
// events into the window's input collector, its tick's input into the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include "game/play/launch_world.h"
#include "game/ui/menu.h"
#include "game/ui/screen.h"
#include "tests/game/playfix.h"
#include "tests/game/sdlinput.h"

namespace halvenrook::game::detail {
namespace {

using platform::Color;

class PadPlay : public PlayWorld {
 protected:
  // n ticks with the pad as it is now.
  void padTicks(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(frame_->Tick(pad_.next()));
  }
  // A press: a tick with the button down, then one with it up.
  void press(SDL_GameControllerButton b) {
    pad_.button(b, true);
    padTicks(1);
    pad_.button(b, false);
    padTicks(1);
  }
  halvenrook::testing::virtualPad pad_;
};

// The left stick steers as the keys do: fully pushed it runs at the Shift pace, half pushed
// it walks, within the dead zone the hero stands.
TEST_F(PadPlay, LeftStickWalksLikeTheKeys) {
  const struct {
    double push;
    std::vector<Key> keys;  // the keys that walk the same way; none: no step
  } cases[] = {{1.0, {Key::D, Key::ShiftLeft}}, {0.6, {Key::D}}, {-0.6, {Key::A}}, {0.2, {}}};
  for (const auto& c : cases) {
    start("door", withDoor(kDoor), 1024, 700);
    ticks(1);
    pad_.axis(SDL_CONTROLLER_AXIS_LEFTX, c.push);
    padTicks(10);
    pad_.axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    padTicks(1);
    const auto byPad = hero();
    start("door", withDoor(kDoor), 1024, 700);
    ticks(1);
    if (!c.keys.empty()) keys(c.keys, 10);
    ticks(1);
    EXPECT_EQ(byPad, hero()) << c.push;
    EXPECT_EQ(byPad.first == 1024.0, c.keys.empty()) << c.push;
    EXPECT_EQ(byPad.second, 700.0) << c.push;
  }
}

// The right stick moves a drawn cursor onto the door; A there opens it as a click would.
TEST_F(PadPlay, RightStickAndAUseTheDoor) {
  Play& g = start("door", withDoor(kDoor), 1024, 928);
  auto& door = gameAccess::insts(g)[0];
  ticks(1);
  // The cursor starts in the middle of the screen and moves 12 pixels a tick pushed fully.
  const TickInput target = cursorAt(1031, 1016);
  const int nx = static_cast<int>(std::lround((target.cursorX - 320) / 12.0));
  const int ny = static_cast<int>(std::lround((target.cursorY - 240) / 12.0));
  ASSERT_GT(ny, 0);
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTY, 1);
  padTicks(ny);
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTX, nx < 0 ? -1 : 1);
  padTicks(std::abs(nx));
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
  const int cx = 320 + 12 * nx, cy = 240 + 12 * ny;
  const platform::Bitmap b = frame_->DrawFrame();
  EXPECT_EQ(b.At(cx, cy), (Color{255, 255, 255, 255}));    // the arrow's tip
  EXPECT_EQ(b.At(cx - 1, cy + 4), (Color{0, 0, 0, 255}));  // its edge
  EXPECT_EQ(hero(), std::make_pair(1024.0, 928.0));        // the stick walks nobody
  EXPECT_FALSE(door.Open);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(door.Open);
  EXPECT_FALSE(gameAccess::hasDest(g));
  // A below the door walks there.
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTY, 1);
  padTicks(5);
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(gameAccess::hasDest(g));
}

// The shoulder buttons zoom out and in a notch per press, repeating while held; Y switches
// camera follow, and the right stick then pans.
TEST_F(PadPlay, ShouldersZoomAndYFreesTheCamera) {
  Play& g = start("door", withDoor(kDoor), 1024, 700);
  ticks(1);
  press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_DOUBLE_EQ(gameAccess::zoom(g), 1.1);
  press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_DOUBLE_EQ(gameAccess::zoom(g), 1.1 * 0.9);
  gameAccess::setZoom(g, 1);
  pad_.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  padTicks(kRepeatDelay + 2 * kRepeatEvery);  // the press and two repeats
  pad_.button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
  padTicks(1);
  EXPECT_DOUBLE_EQ(gameAccess::zoom(g), 0.9 * 0.9 * 0.9);

  gameAccess::setZoom(g, 1);
  const double camX = gameAccess::camX(g), camY = gameAccess::camY(g);
  press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_FALSE(gameAccess::follow(g));
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTX, 1);
  padTicks(3);
  pad_.axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
  padTicks(1);
  EXPECT_DOUBLE_EQ(gameAccess::camX(g), camX + 3 * 16);
  EXPECT_DOUBLE_EQ(gameAccess::camY(g), camY);
  press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_TRUE(gameAccess::follow(g));
}

// Start leaves the world only when held for a second (for the title screen, or the end when
// the world was started without it); presses do nothing.
TEST_F(PadPlay, StartHeldForASecondEndsTheWorld) {
  for (const bool skipMenu : {true, false}) {
    SCOPED_TRACE(skipMenu ? "-skipmenu" : "from the title screen");
    Play& g = start("door", withDoor(kDoor), 1024, 700, 1, 640, 480,
                    [&](Config& c) { c.SkipMenu = skipMenu; });
    ticks(1);
    for (int i = 0; i < 50; ++i) press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(g.TakeMenuRequest());
    pad_.button(SDL_CONTROLLER_BUTTON_START, true);
    padTicks(39);
    EXPECT_FALSE(g.TakeMenuRequest());
    const base::Status end = frame_->Tick(pad_.next());
    if (skipMenu) {
      ASSERT_FALSE(end.has_value());
      EXPECT_TRUE(end.error().Is(platform::Termination()));
    } else {
      ASSERT_TRUE(end.has_value());
      EXPECT_TRUE(g.TakeMenuRequest());
    }
    pad_.button(SDL_CONTROLLER_BUTTON_START, false);
    (void)frame_->Tick(pad_.next());
  }
}

// The menu: the D-pad moves the highlight over the enabled buttons, B does nothing, A on
// Options opens it; there the stick moves and changes, B comes back.
TEST_F(PadPlay, MenuAndOptionsByPad) {
  // The world's directory serves as the menu's game (no backdrop: the gradient).
  start("door", withDoor(kDoor), 1024, 700);
  Config cfg = testing::ConfigFor(dir_, 1024, 700);
  cfg.WindowW = 1280;
  cfg.WindowH = 720;
  frame_.reset();
  shell sh(newMenuScreen(cfg, nullptr), nullptr);
  auto f = platform::Headless::New(sh, 1280, 720);
  ASSERT_TRUE(f);
  frame_ = std::move(*f);
  auto& menu = dynamic_cast<menuScreen&>(sh.Current());
  ASSERT_TRUE(frame_->Tick(pad_.next()));
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // New Game, the first enabled button
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // Options
  for (int i = 0; i < 5; ++i) press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(&sh.Current(), &menu);  // B never quits the menu
  press(SDL_CONTROLLER_BUTTON_A);
  ASSERT_NE(menu.options(), nullptr);
  EXPECT_EQ(menu.options()->Highlighted(), optionItem::MusicVolume);
  // The stick held down steps once, then repeats.
  pad_.axis(SDL_CONTROLLER_AXIS_LEFTY, 1);
  padTicks(kRepeatDelay);
  EXPECT_EQ(menu.options()->Highlighted(), optionItem::Fullscreen);
  padTicks(kRepeatEvery);
  EXPECT_EQ(menu.options()->Highlighted(), optionItem::WindowSize);
  pad_.axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  const int64_t volume = menu.config().MusicVolume;
  press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  EXPECT_EQ(menu.options()->ValueText(optionItem::MusicVolume),
            std::to_string(std::max<int64_t>(volume - 10, 0)) + " %");
  press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(menu.options(), nullptr);
  // Back on the menu, A on the highlighted Options opens it again.
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_NE(menu.options(), nullptr);
  frame_.reset();
}

}  // namespace
}  // namespace halvenrook::game::detail
