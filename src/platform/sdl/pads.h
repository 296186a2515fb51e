// The gamepads through SDL's game-controller interface: opened as they are plugged in
// (pads present at the start are announced the same way), their buttons and sticks
// gathered into the tick's input.
#pragma once

#include <cstdint>
#include <map>

#include <SDL.h>

#include "platform/input.h"

namespace halvenrook::platform::sdl {

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Takes the controller events (device added or removed, button down or up); returns
  // whether the event was one of them.
  bool Handle(const SDL_Event& event);
  // Writes the pads' buttons and sticks into the tick's input; a button pressed and released
  // again since the last tick counts as held during this tick.
  void TakeTick(InputState& s);
  // Forgets which buttons are down (their releases go unseen while another window has the
  // focus).
  void ReleaseAll() noexcept;
  // The number of pads open.
  size_t Count() const noexcept { return pads_.size(); }

 private:
  struct pad {
    SDL_GameController* controller = nullptr;
    uint32_t held = 0;
  };
  std::map<SDL_JoystickID, pad> pads_;
  uint32_t pressed_ = 0;
};

// The button of an SDL controller button, or PadButton::kCount for those the game does not
// use.
PadButton PadButtonOf(Uint8 sdlButton) noexcept;

}  // namespace halvenrook::platform::sdl
