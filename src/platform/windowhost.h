// What game code may ask of the window it runs in (the Options screen's fullscreen and
// window size), without knowing which frame runs it. The window frame and the headless one
// each provide one while they run.
#pragma once

#include "platform/frame.h"

namespace halvenrook::platform {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual bool Fullscreen() const = 0;
  // Switches between the window and covering the whole display; the game is laid out for
  // the new size before its next update.
  virtual void SetFullscreen(bool on) = 0;
  // The window's size when it is not fullscreen.
  virtual Size WindowedSize() const = 0;
  // Resizes the window; while fullscreen, the size it returns to.
  virtual void SetWindowedSize(int width, int height) = 0;
  // The usable area of the display the window is on (the desktop without its panels).
  virtual Size DisplaySize() const = 0;
};

// The host of the running frame, or nullptr when none runs.
WindowHost* CurrentWindowHost() noexcept;

namespace detail {
void SetCurrentWindowHost(WindowHost* host) noexcept;
}  // namespace detail

}  // namespace halvenrook::platform
