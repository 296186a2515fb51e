/*
 * Holds the one input snapshot that game code reads, in a function-local static made on first use,
 * and builds scripted snapshots. NextInput turns a tick's lists into bit sets and finds presses by
 * comparing them with the previous tick.
 */
#include "platform/input.h"

namespace halvenrook::platform {

namespace {
InputState& current() {
  static InputState state;
  return state;
}
}  // namespace

const InputState& CurrentInput() noexcept { return current(); }

void SetCurrentInput(const InputState& state) { current() = state; }

InputState NextInput(const InputState& previous, const TickInput& tick) {
  InputState next;
  for (Key k : tick.held) {
    // Values at or past kCount are skipped, so a bad key never reaches outside the bit set.
    if (k < Key::kCount) next.held.set(static_cast<size_t>(k));
  }
  next.pressed = next.held & ~previous.held;
  next.leftHeld = tick.left;
  next.leftPressed = tick.left && !previous.leftHeld;
  next.cursorX = tick.cursorX;
  next.cursorY = tick.cursorY;
  next.wheelX = tick.wheelX;
  next.wheelY = tick.wheelY;
  for (PadButton b : tick.pad) {
    if (b < PadButton::kCount) next.padHeld |= PadBit(b);
  }
  next.padPressed = next.padHeld & ~previous.padHeld;
  next.padLeftX = tick.padLeftX;
  next.padLeftY = tick.padLeftY;
  next.padRightX = tick.padRightX;
  next.padRightY = tick.padRightY;
  next.dropped = tick.dropped;
  return next;
}

}  // namespace halvenrook::platform
