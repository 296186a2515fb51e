#include "platform/input.h"

namespace halvenrook::platform {

namespace {
InputState& current() {
  static InputState state;
  return state;
}
}  // namespace

const InputState& CurrentInput() noexcept { return current(); }

void SetCurrentInput(const InputState& state) noexcept { current() = state; }

InputState NextInput(const InputState& previous, const TickInput& tick) {
  InputState next;
  for (Key k : tick.held) {
    if (k < Key::kCount) next.held.set(static_cast<size_t>(k));
  }
  next.pressed = next.held & ~previous.held;
  next.leftHeld = tick.left;
  next.leftPressed = tick.left && !previous.leftHeld;
  next.cursorX = tick.cursorX;
  next.cursorY = tick.cursorY;
  next.wheelX = tick.wheelX;
  next.wheelY = tick.wheelY;
  return next;
}

}  // namespace halvenrook::platform
