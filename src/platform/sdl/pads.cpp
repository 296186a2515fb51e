/*
 * Tracks open game controllers, keyed by joystick instance ID, and turns SDL controller events
 * into a per-pad held mask plus one pressed mask shared by all pads. Handle returns true for every
 * controller event, even ones it ignores, and false for anything else. TakeTick, called once per
 * tick, merges all pads into the InputState and clears the presses. ReleaseAll forgets buttons
 * without closing any pad.
 */
#include "platform/sdl/pads.h"

#include <algorithm>
#include <cmath>

namespace halvenrook::platform::sdl {

namespace {

// A stick axis from -1 to 1 (SDL's range is -32768 to 32767).
double axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  // -32768 / 32767 is about -1.00003, and the clamp brings it back to -1.
  return std::clamp(SDL_GameControllerGetAxis(c, a) / 32767.0, -1.0, 1.0);
}

}  // namespace

PadButton PadButtonOf(Uint8 sdlButton) noexcept {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return PadButton::RightStick;
    default:
      // Any other SDL button, such as guide, maps to kCount, which every caller in this file
      // ignores.
      return PadButton::kCount;
  }
}

Gamepads::~Gamepads() {
  // Closes each controller still open; pads already removed were closed and erased in Handle.
  for (auto& [id, p] : pads_) SDL_GameControllerClose(p.controller);
}

bool Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is a device index here; a pad announced twice is opened once.
      SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which);
      // A pad that fails to open is silently skipped.
      if (c == nullptr) return true;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
      if (pads_.contains(id)) {
        SDL_GameControllerClose(c);
        return true;
      }
      // Buttons already down count as held, not as pressed: their press went unseen.
      uint32_t held = 0;
      for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const PadButton pb = PadButtonOf(static_cast<Uint8>(b));
        if (pb != PadButton::kCount &&
            SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) != 0) {
          held |= PadBit(pb);
        }
      }
      // Keyed by instance ID because removal and button events carry that ID in `which`.
      pads_[id] = pad{c, held};
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second.controller);
        pads_.erase(it);
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      auto it = pads_.find(event.cbutton.which);
      const PadButton b = PadButtonOf(event.cbutton.button);
      if (it == pads_.end() || b == PadButton::kCount) return true;
      if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        // A press counts only on the up-to-down edge for this pad, so a repeated down event for a
        // held button adds nothing.
        if ((it->second.held & PadBit(b)) == 0) pressed_ |= PadBit(b);
        it->second.held |= PadBit(b);
      } else {
        // A release leaves pressed_ alone: a press and release within one tick still reaches the
        // game as a press.
        it->second.held &= ~PadBit(b);
      }
      return true;
    }
    default:
      return false;
  }
}

void Gamepads::TakeTick(InputState& s) {
  uint32_t held = 0;
  // Two pads push the sticks together (a second player helping, or a pad and a handheld's
  // built-in controls); the sum stays within the range.
  double lx = 0, ly = 0, rx = 0, ry = 0;
  for (auto& [id, p] : pads_) {
    // Example: left-stick X of 0.8 on one pad and 0.5 on another sums to 1.3, which is clamped to
    // 1.
    held |= p.held;
    lx += axis(p.controller, SDL_CONTROLLER_AXIS_LEFTX);
    ly += axis(p.controller, SDL_CONTROLLER_AXIS_LEFTY);
    rx += axis(p.controller, SDL_CONTROLLER_AXIS_RIGHTX);
    ry += axis(p.controller, SDL_CONTROLLER_AXIS_RIGHTY);
  }
  // Adding pressed_ makes a button pressed and released within one tick read as held for that tick
  // too.
  s.padHeld = held | pressed_;
  s.padPressed = pressed_;
  s.padLeftX = std::clamp(lx, -1.0, 1.0);
  s.padLeftY = std::clamp(ly, -1.0, 1.0);
  s.padRightX = std::clamp(rx, -1.0, 1.0);
  s.padRightY = std::clamp(ry, -1.0, 1.0);
  pressed_ = 0;
}

void Gamepads::ReleaseAll() noexcept {
  // Sticks are read live and are unaffected. A button still physically down sends no new event, so
  // it stays unheld until it is released and pressed again.
  for (auto& [id, p] : pads_) p.held = 0;
  pressed_ = 0;
}

}  // namespace halvenrook::platform::sdl
