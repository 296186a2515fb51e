// What makes the window feel like a desktop game's: its icon and the Alt+Enter switch
// between a window and the whole screen.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/image.h"
#include "platform/windowhost.h"

namespace halvenrook::platform::sdl {

// Whether the event is the key press that switches fullscreen: Enter (either one) with Alt
// held, key repeats included, so that none of them reaches the game as Enter.
bool IsFullscreenToggle(const SDL_Event& event) noexcept;

// Switches a window between its windowed size and covering the desktop (without changing
// the display mode). On failure the window stays as it is and the reason is logged.
class FullscreenSwitch {
 public:
  FullscreenSwitch() = default;
  // For a window that starts fullscreen: the size it takes when it leaves.
  FullscreenSwitch(int windowedW, int windowedH) : windowedW_(windowedW), windowedH_(windowedH) {}
  void Toggle(SDL_Window* window);

 protected:
  // The size to return to. Video drivers that do not restore it themselves when a window
  // leaves fullscreen leave it at the desktop's size.
  int windowedW_ = 0;
  int windowedH_ = 0;
};

// The window as game code may drive it: the Alt+Enter switch, and fullscreen and size on
// request.
class WindowControl final : public FullscreenSwitch, public WindowHost {
 public:
  WindowControl(SDL_Window* window, int windowedW, int windowedH)
      : FullscreenSwitch(windowedW, windowedH), window_(window) {}
  bool Fullscreen() const override;
  void SetFullscreen(bool on) override;
  Size WindowedSize() const override;
  void SetWindowedSize(int width, int height) override;
  Size DisplaySize() const override;

 private:
  SDL_Window* window_;
};

// An area of the desktop, in screen coordinates.
struct DesktopRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const DesktopRect&, const DesktopRect&) = default;
};
// The thickness of a window's frame on each side (its title bar on top).
struct FrameSides {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// Where the inside of a window that asks for width x height goes so that the window, frame
// included, lies within `usable` (the display without its panels): nowhere new (nullopt)
// when it fits as asked; else as large as fits, no larger than asked, centred.
std::optional<DesktopRect> FitWindow(int width, int height, DesktopRect usable, FrameSides frame);

// Gives the window the icon; an empty or malformed bitmap leaves the window without one.
void SetWindowIcon(SDL_Window* window, const Bitmap& icon);

}  // namespace halvenrook::platform::sdl
