/*
 * Collects SDL events between ticks into key, left-button, cursor, wheel and dropped-file state,
 * handing controller events to the gamepads first. TakeTick turns that into one tick's InputState,
 * mapping the cursor into logical pixels through a viewport from FitViewport, and clears what
 * belongs to a single tick.
 */
#include "platform/sdl/window_input.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/keys.h"

namespace halvenrook::platform::sdl {

Viewport FitViewport(int outsideWidth, int outsideHeight, int logicalWidth, int logicalHeight) {
  if (logicalWidth <= 0 || logicalHeight <= 0 || outsideWidth <= 0 || outsideHeight <= 0) {
    return {};
  }
  // The largest uniform scale that fits, centred: 1000x600 around 320x200 gives min(3.125, 3) = 3,
  // offsets (1000 - 960) / 2 = 20 and 0.
  double scale = std::min(static_cast<double>(outsideWidth) / logicalWidth,
                          static_cast<double>(outsideHeight) / logicalHeight);
  return {(outsideWidth - logicalWidth * scale) / 2, (outsideHeight - logicalHeight * scale) / 2,
          scale};
}

void WindowInput::Handle(const SDL_Event& event) {
  if (pads_.Handle(event)) return;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      auto key = KeyOf(event.key.keysym.scancode);
      if (!key) break;
      auto i = static_cast<size_t>(*key);
      if (event.type == SDL_KEYDOWN) {
        // Only a fresh press counts: key repeats and a key already held add no press.
        if (!event.key.repeat && !held_.test(i)) pressed_.set(i);
        held_.set(i);
      } else {
        held_.reset(i);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        leftHeld_ = true;
        leftPressed_ = true;
      }
      mouseX_ = event.button.x;
      mouseY_ = event.button.y;
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) leftHeld_ = false;
      break;
    case SDL_MOUSEMOTION:
      mouseX_ = event.motion.x;
      mouseY_ = event.motion.y;
      break;
    case SDL_MOUSEWHEEL: {
      // Flipped wheels report reversed values; negating them keeps one sign for one direction.
      double sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
      wheelX_ += sign * event.wheel.preciseX;
      wheelY_ += sign * event.wheel.preciseY;
      break;
    }
    case SDL_DROPFILE:
      // SDL hands the path over: it is ours to free.
      if (event.drop.file != nullptr) {
        dropped_.emplace_back(event.drop.file);
        SDL_free(event.drop.file);
      }
      break;
    case SDL_DROPTEXT:
      SDL_free(event.drop.file);
      break;
    case SDL_WINDOWEVENT:
      // Keys released while another window has the focus never report their release.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        held_.reset();
        leftHeld_ = false;
        pads_.ReleaseAll();
      }
      break;
    default:
      break;
  }
}

InputState WindowInput::TakeTick(const Viewport& view) {
  InputState s;
  // A key pressed and released again since the last tick counts as held for this tick:
  // bindings that read the held state would otherwise miss a quick tap.
  s.held = held_ | pressed_;
  s.pressed = pressed_;
  s.leftHeld = leftHeld_ || leftPressed_;
  s.leftPressed = leftPressed_;
  // Window pixels to logical pixels: with x offset 20 and scale 3, mouse x 100 gives floor(80 / 3)
  // = 26; floor keeps the left border negative.
  s.cursorX = static_cast<int>(std::floor((mouseX_ - view.x) / view.scale));
  s.cursorY = static_cast<int>(std::floor((mouseY_ - view.y) / view.scale));
  s.wheelX = wheelX_;
  s.wheelY = wheelY_;
  pads_.TakeTick(s);
  s.dropped = std::move(dropped_);
  // A moved-from vector is left in an unspecified state; clearing it makes the next tick start
  // empty.
  dropped_.clear();
  pressed_.reset();
  leftPressed_ = false;
  wheelX_ = 0;
  wheelY_ = 0;
  return s;
}

}  // namespace halvenrook::platform::sdl
