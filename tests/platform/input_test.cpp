/*
 * Exercises the input path: scripted per-tick input in the headless frame, the process-wide state
 * read by CurrentInput, and the SDL adapter. sdl::WindowInput::Handle gathers SDL events between
 * ticks, and TakeTick turns them into one InputState, mapping the cursor through a Viewport and
 * resetting presses and wheel totals for the next tick. The last test checks that the Key enum and
 * SDL scancodes map one-to-one in both directions.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/headless.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/window_input.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

// What the game saw in each tick.
struct Seen {
  // Held and pressed state of W, the left-click edge, the cursor and the vertical wheel, copied
  // from CurrentInput during each update.
  bool wHeld, wPressed, leftPressed;
  int cursorX, cursorY;
  double wheelY;
};

TEST(Input, ScriptedTicksGiveHeldAndPressedEdges) {
  testing::TestGame game;
  std::vector<Seen> seen;
  game.onUpdate = [&]() -> base::Status {
    // The headless frame installs each script entry as the current input before calling update, so
    // game code reads it through the same global it would use in a windowed run.
    const InputState& in = CurrentInput();
    seen.push_back({in.KeyHeld(Key::W), in.KeyPressed(Key::W), in.leftPressed, in.cursorX,
                    in.cursorY, in.wheelY});
    return base::Ok();
  };
  auto frame = Headless::New(game, 16, 16);
  ASSERT_TRUE(frame);
  (*frame)->SetInput({
      {.held = {Key::W}},
      {.held = {Key::W}, .left = true, .cursorX = 5, .cursorY = 7},
      {.left = true, .cursorX = 6, .cursorY = 7, .wheelY = -2},
      {.held = {Key::W}, .cursorX = 6, .cursorY = 8},
      {.left = true, .cursorX = 1, .cursorY = 2},
  });
  // Six ticks against a five-entry script, so the last tick shows the state after the script runs
  // out.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE((*frame)->Tick());
  // leftPressed is an edge: it is true only when left goes from up to down. That is why tick 3,
  // with left still down, has no new click, while tick 5 does after tick 4 released it.
  const std::vector<Seen> want = {
      {true, true, false, 0, 0, 0},     // goes down: held and pressed
      {true, false, true, 5, 7, 0},     // still down: held only; the click starts
      {false, false, false, 6, 7, -2},  // released; the button stays down: no new press
      {true, true, false, 6, 8, 0},     // down again: pressed again
      {false, false, true, 1, 2, 0},    // a new click after the button was up
      {false, false, false, 1, 2, 0},   // past the script: nothing held, the cursor stays
  };
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].wHeld, want[i].wHeld);
    EXPECT_EQ(seen[i].wPressed, want[i].wPressed);
    EXPECT_EQ(seen[i].leftPressed, want[i].leftPressed);
    EXPECT_EQ(seen[i].cursorX, want[i].cursorX);
    EXPECT_EQ(seen[i].cursorY, want[i].cursorY);
    EXPECT_EQ(seen[i].wheelY, want[i].wheelY);
  }
}

TEST(Input, SetCurrentInputIsWhatGameCodeReads) {
  InputState s;
  s.held.set(static_cast<size_t>(Key::Escape));
  // Setting only the held bit does not make KeyPressed true. The state is reset afterwards so
  // later tests start with nothing held.
  SetCurrentInput(s);
  EXPECT_TRUE(CurrentInput().KeyHeld(Key::Escape));
  EXPECT_FALSE(CurrentInput().KeyPressed(Key::Escape));
  SetCurrentInput({});
  EXPECT_FALSE(CurrentInput().KeyHeld(Key::Escape));
}

// Builds a key event for a scancode. The repeat flag marks the event as an auto-repeat.
SDL_Event keyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(WindowInput, CountsPressesOnceEvenWhenReleasedWithinATick) {
  sdl::WindowInput in;
  in.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F7));
  in.Handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_F7));
  in.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
  // F7 went down and up before this tick, and Left Shift went down and stayed down.
  InputState first = in.TakeTick({});
  EXPECT_TRUE(first.KeyPressed(Key::F7));
  // A tap between two ticks counts as held for the next tick, and for that one only.
  EXPECT_TRUE(first.KeyHeld(Key::F7));
  EXPECT_TRUE(first.KeyPressed(Key::ShiftLeft));
  EXPECT_TRUE(first.KeyHeld(Key::ShiftLeft));
  // Auto-repeat of a held key is no new press.
  in.Handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, true));
  InputState second = in.TakeTick({});
  EXPECT_FALSE(second.KeyPressed(Key::F7));
  EXPECT_FALSE(second.KeyHeld(Key::F7));
  EXPECT_FALSE(second.KeyPressed(Key::ShiftLeft));
  EXPECT_TRUE(second.KeyHeld(Key::ShiftLeft));
  // Losing the focus releases everything.
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // A focus-lost window event clears every held key, even though no KEYUP arrived for Left Shift.
  in.Handle(focus);
  EXPECT_FALSE(in.TakeTick({}).KeyHeld(Key::ShiftLeft));
}

TEST(WindowInput, MouseClicksWheelAndCursorInLogicalPixels) {
  sdl::WindowInput in;
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 110;
  down.button.y = 41;
  // Press and release at window pixel (110, 41) before a single tick, followed by two wheel events
  // of +1.
  in.Handle(down);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  in.Handle(up);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1;
  in.Handle(wheel);
  in.Handle(wheel);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  wheel.wheel.preciseX = 0.5f;
  wheel.wheel.preciseY = 0;
  // With SDL_MOUSEWHEEL_FLIPPED the values are negated, so preciseX 0.5 becomes wheelX -0.5. This
  // event's preciseY is 0, so wheelY stays at 1+1 = 2.
  in.Handle(wheel);
  // A 100 × 50 logical screen shown in a 300 × 100 window: scale 2, bars of 50 pixels.
  sdl::Viewport view = sdl::FitViewport(300, 100, 100, 50);
  EXPECT_EQ(view.x, 50);
  EXPECT_EQ(view.y, 0);
  EXPECT_EQ(view.scale, 2);
  InputState first = in.TakeTick(view);
  EXPECT_TRUE(first.leftPressed);
  EXPECT_TRUE(first.leftHeld);  // clicked between two ticks: down for this one
  EXPECT_EQ(first.cursorX, 30);
  EXPECT_EQ(first.cursorY, 20);
  EXPECT_EQ(first.wheelY, 2);
  EXPECT_EQ(first.wheelX, -0.5);
  // The second tick resets presses and wheel totals but keeps the last cursor position.
  InputState second = in.TakeTick(view);
  EXPECT_FALSE(second.leftPressed);
  EXPECT_FALSE(second.leftHeld);
  EXPECT_EQ(second.wheelY, 0);
  EXPECT_EQ(second.cursorX, 30);
}

TEST(Keys, MapBothWays) {
  const std::pair<Key, SDL_Scancode> cases[] = {
      {Key::Escape, SDL_SCANCODE_ESCAPE},
      {Key::Digit0, SDL_SCANCODE_0},
      {Key::Digit4, SDL_SCANCODE_4},
      {Key::F7, SDL_SCANCODE_F7},
      {Key::F12, SDL_SCANCODE_F12},
      {Key::BracketLeft, SDL_SCANCODE_LEFTBRACKET},
      {Key::BracketRight, SDL_SCANCODE_RIGHTBRACKET},
      {Key::Backslash, SDL_SCANCODE_BACKSLASH},
      {Key::ShiftLeft, SDL_SCANCODE_LSHIFT},
      {Key::ShiftRight, SDL_SCANCODE_RSHIFT},
      {Key::W, SDL_SCANCODE_W},
      {Key::A, SDL_SCANCODE_A},
      {Key::S, SDL_SCANCODE_S},
      {Key::D, SDL_SCANCODE_D},
      {Key::ArrowUp, SDL_SCANCODE_UP},
      {Key::ArrowDown, SDL_SCANCODE_DOWN},
      {Key::ArrowLeft, SDL_SCANCODE_LEFT},
      {Key::ArrowRight, SDL_SCANCODE_RIGHT},
  };
  for (auto [key, code] : cases) {
    EXPECT_EQ(sdl::ScancodeOf(key), code) << static_cast<int>(key);
    EXPECT_EQ(sdl::KeyOf(code), key) << static_cast<int>(key);
  }
  // Every key has its own scancode.
  for (size_t i = 0; i < kKeyCount; ++i) {
    EXPECT_EQ(sdl::KeyOf(sdl::ScancodeOf(static_cast<Key>(i))), static_cast<Key>(i)) << i;
  }
  EXPECT_FALSE(sdl::KeyOf(SDL_SCANCODE_KP_5));
}

}  // namespace
}  // namespace halvenrook::platform
