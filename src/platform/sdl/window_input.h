// Collects SDL input events (keyboard, mouse, gamepads, dropped files) between ticks and hands
// each tick its InputState.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "platform/input.h"
#include "platform/sdl/pads.h"

namespace halvenrook::platform::sdl {

// Where the logical screen is shown in the window: its top-left corner and the size of one
// logical pixel, in window coordinates.
struct Viewport {
  double x = 0;
  double y = 0;
  double scale = 1;
};

// The largest centred placement of a logical screen inside an outside area.
Viewport FitViewport(int outsideWidth, int outsideHeight, int logicalWidth, int logicalHeight);

class WindowInput {
 public:
  // Takes one event; a dropped file's path (which SDL hands over) is freed here.
  void Handle(const SDL_Event& event);
  // The input of the next tick, cursor in logical pixels; presses and wheel movement
  // are counted once, by the first tick that follows them. A key (or the left button)
  // pressed since the last tick counts as held during this tick even when it was released
  // again before it.
  InputState TakeTick(const Viewport& view);

 private:
  KeySet held_;
  KeySet pressed_;
  bool leftHeld_ = false;
  bool leftPressed_ = false;
  int mouseX_ = 0;
  int mouseY_ = 0;
  double wheelX_ = 0;
  double wheelY_ = 0;
  std::vector<std::string> dropped_;
  Gamepads pads_;
};

}  // namespace halvenrook::platform::sdl
