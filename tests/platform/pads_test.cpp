// Gamepads through the window frame: a virtual controller (SDL's virtual joystick, with the
// game-controller mapping SDL gives it) plugged in before and after the start, its buttons
// and sticks in the tick's input, and its removal.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/sdl/frame.h"
#include "platform/sdl/pads.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

using testing::TestGame;

class PadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The dummy display's window never has the focus, and SDL hands pad events only to a
    // program whose window has it, unless told otherwise.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  void TearDown() override {
    unplug();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
  }
  void plug() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index_, 0) << SDL_GetError();
    joy_ = SDL_JoystickOpen(index_);
    ASSERT_NE(joy_, nullptr) << SDL_GetError();
  }
  void unplug() {
    if (joy_ != nullptr) SDL_JoystickClose(joy_);
    joy_ = nullptr;
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    index_ = -1;
  }
  void button(SDL_GameControllerButton b, bool down) {
    SDL_JoystickSetVirtualButton(joy_, b, down ? 1 : 0);
  }
  void axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joy_, a, v); }

  // Runs the window until `steps` has seen every update it wants (it returns false on the
  // last); collects each update's input.
  void run(const std::function<bool(int)>& steps) {
    TestGame game;
    int n = 0;
    game.onUpdate = [&]() -> base::Status {
      seen_.push_back(CurrentInput());
      if (!steps(n++)) return base::Fail(Termination());
      return base::Ok();
    };
    ASSERT_TRUE(RunGame(game, options_));
  }

  const RunOptions options_{.width = 64, .height = 48, .title = "test"};
  int index_ = -1;
  SDL_Joystick* joy_ = nullptr;
  std::vector<InputState> seen_;
};

// A frame runs as many ticks per loop as the clock asks, so the steps below wait for what
// they expect (at most 200 ticks) instead of counting ticks.
constexpr int kPatience = 200;

TEST_F(PadsTest, PluggedBeforeTheStart) {
  plug();
  axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
  axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  axis(SDL_CONTROLLER_AXIS_RIGHTY, 16384);
  button(SDL_CONTROLLER_BUTTON_B, true);
  SDL_JoystickUpdate();
  bool pressed = false;
  run([&](int n) {
    if (n == 1) button(SDL_CONTROLLER_BUTTON_A, true);
    pressed = CurrentInput().PadPressed(PadButton::A);
    return !pressed && n < kPatience;
  });
  // The pad is open by the first tick; its sticks are seen from then.
  const InputState& s = seen_[0];
  EXPECT_EQ(s.padLeftX, 1.0);
  EXPECT_EQ(s.padLeftY, -1.0);
  EXPECT_EQ(s.padRightX, 0.0);
  EXPECT_NEAR(s.padRightY, 0.5, 1e-4);
  // B was down before the pad was opened: held, but its press went unseen.
  EXPECT_EQ(s.padHeld, PadBit(PadButton::B));
  EXPECT_EQ(s.padPressed, 0u);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(seen_.back().padHeld, PadBit(PadButton::A) | PadBit(PadButton::B));
}

TEST_F(PadsTest, PluggedAfterTheStartPressedHeldReleasedAndUnplugged) {
  const uint32_t both = PadBit(PadButton::Start) | PadBit(PadButton::DpadDown);
  enum { kPlug, kOpen, kPress, kHeld, kRelease, kUnplug, kDone } step = kPlug;
  std::vector<std::pair<uint32_t, uint32_t>> atStep;  // held and pressed when a step is met
  run([&](int n) {
    const InputState& in = CurrentInput();
    switch (step) {
      case kPlug:
        EXPECT_EQ(in.padHeld, 0u);
        plug();
        axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
        step = kOpen;
        break;
      case kOpen:
        // Open once its stick shows.
        if (in.padRightX != 1.0) break;
        button(SDL_CONTROLLER_BUTTON_START, true);
        button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        step = kPress;
        break;
      case kPress:
        if (in.padHeld == 0) break;
        atStep.emplace_back(in.padHeld, in.padPressed);
        step = kHeld;
        break;
      case kHeld:
        atStep.emplace_back(in.padHeld, in.padPressed);
        button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        step = kRelease;
        break;
      case kRelease:
        if (in.padHeld == both) break;
        atStep.emplace_back(in.padHeld, in.padPressed);
        unplug();
        step = kUnplug;
        break;
      case kUnplug:
        if (in.padHeld != 0) break;
        step = kDone;
        break;
      case kDone:
        break;
    }
    return step != kDone && n < kPatience;
  });
  EXPECT_EQ(step, kDone);
  ASSERT_EQ(atStep.size(), 3u);
  // The pad plugged in after the start is opened; its two buttons go down together.
  EXPECT_EQ(atStep[0], std::make_pair(both, both));
  EXPECT_EQ(atStep[1], std::make_pair(both, 0u));
  EXPECT_EQ(atStep[2], std::make_pair(PadBit(PadButton::Start), 0u));
}

// A button that goes down and up between two ticks is held and pressed in the first.
TEST_F(PadsTest, AQuickTapCountsAsHeldForOneTick) {
  plug();
  sdl::Gamepads pads;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  // The frame opens pads from their added events; a test makes one by hand.
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = index_;
  ASSERT_TRUE(pads.Handle(added));
  ASSERT_EQ(pads.Count(), 1u);
  ASSERT_TRUE(pads.Handle(added));
  EXPECT_EQ(pads.Count(), 1u);  // announced twice, opened once
  SDL_Event tap{};
  tap.type = SDL_CONTROLLERBUTTONDOWN;
  tap.cbutton.which = SDL_JoystickInstanceID(joy_);
  tap.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
  ASSERT_TRUE(pads.Handle(tap));
  tap.type = SDL_CONTROLLERBUTTONUP;
  ASSERT_TRUE(pads.Handle(tap));
  InputState s;
  pads.TakeTick(s);
  EXPECT_EQ(s.padHeld, PadBit(PadButton::Y));
  EXPECT_EQ(s.padPressed, PadBit(PadButton::Y));
  pads.TakeTick(s);
  EXPECT_EQ(s.padHeld, 0u);
  EXPECT_EQ(s.padPressed, 0u);
  // A button of a pad that is not open is ignored.
  tap.type = SDL_CONTROLLERBUTTONDOWN;
  tap.cbutton.which = SDL_JoystickInstanceID(joy_) + 100;
  ASSERT_TRUE(pads.Handle(tap));
  pads.TakeTick(s);
  EXPECT_EQ(s.padHeld, 0u);
}

}  // namespace
}  // namespace halvenrook::platform
