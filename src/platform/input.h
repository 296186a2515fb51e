// Keyboard, mouse and gamepad input as the game sees it: one snapshot per tick. The frame fills it
// before every update; tests fill it from a script of ticks.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace halvenrook::platform {

// Physical keys, named after their place on a US keyboard (the key that types "W" on a
// QWERTY layout is W whatever the active layout makes it type).
enum class Key : uint8_t {
  Escape,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  BracketLeft,
  BracketRight,
  Backslash,
  Minus,
  Equal,
  Space,
  Enter,
  Tab,
  Backspace,
  ShiftLeft,
  ShiftRight,
  ControlLeft,
  ControlRight,
  AltLeft,
  AltRight,
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight,
  kCount,  // not a key: the number of keys
};

inline constexpr size_t kKeyCount = static_cast<size_t>(Key::kCount);
using KeySet = std::bitset<kKeyCount>;

// Gamepad buttons, named after their place on an Xbox-style pad (A is the bottom face button
// whatever the pad prints on it). Each is one bit of InputState's pad masks.
enum class PadButton : uint8_t {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  LeftStick,
  RightStick,
  kCount,  // not a button: the number of buttons
};

constexpr uint32_t PadBit(PadButton b) noexcept { return uint32_t{1} << static_cast<unsigned>(b); }

// The input of one tick.
struct InputState {
  KeySet held;            // keys down during this tick
  KeySet pressed;         // keys that went down since the previous tick (possibly released again)
  bool leftHeld = false;  // left mouse button down during this tick
  bool leftPressed = false;  // left mouse button went down since the previous tick
  int cursorX = 0;           // cursor position in logical screen pixels (the window's pixels
  int cursorY = 0;           // when Layout returns the outside size)
  double wheelX = 0;         // wheel offset of this tick: x > 0 to the right,
  double wheelY = 0;         // y > 0 away from the user (scrolling up); one notch is 1
  // The gamepads, all connected ones together, as plain values: button masks of PadBit,
  // and the sticks' positions from -1 to 1 as the pad reports them (x > 0 to the right,
  // y > 0 down; no dead zone applied). All zero without a pad.
  uint32_t padHeld = 0;     // buttons down during this tick
  uint32_t padPressed = 0;  // buttons that went down since the previous tick
  double padLeftX = 0;
  double padLeftY = 0;
  double padRightX = 0;
  double padRightY = 0;
  // Files and folders dropped onto the window since the previous tick, as full paths in
  // UTF-8, in the order they were dropped.
  std::vector<std::string> dropped;

  bool KeyHeld(Key k) const noexcept { return held.test(static_cast<size_t>(k)); }
  bool KeyPressed(Key k) const noexcept { return pressed.test(static_cast<size_t>(k)); }
  bool PadHeld(PadButton b) const noexcept { return (padHeld & PadBit(b)) != 0; }
  bool PadPressed(PadButton b) const noexcept { return (padPressed & PadBit(b)) != 0; }
};

// The input of the tick being updated. Game code reads it in Update (and may read it in
// Draw, e.g. for the cursor). Empty before the first tick.
const InputState& CurrentInput() noexcept;

// Replaces the current input. The frame calls it before every update; tests that drive game
// code without a frame call it themselves.
void SetCurrentInput(const InputState& state);

// One tick of an input script: what is down during that tick and where the cursor is.
struct TickInput {
  std::vector<Key> held;  // keys down during the tick
  bool left = false;      // left mouse button down during the tick
  int cursorX = 0;
  int cursorY = 0;
  double wheelX = 0;
  double wheelY = 0;
  std::vector<PadButton> pad;  // gamepad buttons down during the tick
  double padLeftX = 0, padLeftY = 0, padRightX = 0, padRightY = 0;
  std::vector<std::string> dropped;  // paths dropped onto the window during the tick
};

// The state of a scripted tick that follows `previous`: a key, a pad button or the left
// button counts as pressed when it is down in `tick` and was not down in `previous`.
InputState NextInput(const InputState& previous, const TickInput& tick);

}  // namespace halvenrook::platform
