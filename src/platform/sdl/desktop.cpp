/*
 * Detects the Alt+Enter switch, toggles fullscreen while remembering the windowed size, answers
 * the game's fullscreen and size requests, fits a window inside a display's usable area, and sets
 * the window icon. FullscreenSwitch::Toggle stores windowedW_ and windowedH_ when going fullscreen
 * and restores them on the way back. WindowControl shares those two fields: it reports them as the
 * windowed size while fullscreen, and SetWindowedSize overwrites them so that the next return uses
 * the new size.
 */
#include "platform/sdl/desktop.h"

#include <algorithm>

#include "base/log.h"

namespace halvenrook::platform::sdl {

bool IsFullscreenToggle(const SDL_Event& event) noexcept {
  if (event.type != SDL_KEYDOWN) return false;
  const SDL_Scancode code = event.key.keysym.scancode;
  if (code != SDL_SCANCODE_RETURN && code != SDL_SCANCODE_KP_ENTER) return false;
  // The mask takes either Alt key. Repeats are still reported here, and the caller decides whether
  // to act on them.
  return (event.key.keysym.mod & KMOD_ALT) != 0;
}

void FullscreenSwitch::Toggle(SDL_Window* window) {
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  // The size is captured only when going fullscreen, so it survives any number of round trips.
  if (!full) SDL_GetWindowSize(window, &windowedW_, &windowedH_);
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    base::Logf("platform: fullscreen: {}", SDL_GetError());
    return;
  }
  // Coming back from fullscreen: if nothing was ever remembered, the fields are 0 and the window
  // is left at whatever size the driver chose.
  if (full && windowedW_ > 0 && windowedH_ > 0) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != windowedW_ || h != windowedH_) SDL_SetWindowSize(window, windowedW_, windowedH_);
  }
}

bool WindowControl::Fullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowControl::SetFullscreen(bool on) {
  // Routed through Toggle so that going fullscreen still records the windowed size.
  if (on != Fullscreen()) Toggle(window_);
}

Size WindowControl::WindowedSize() const {
  // While fullscreen the window's own size is the desktop's, so the remembered size answers
  // instead.
  if (Fullscreen()) return {windowedW_, windowedH_};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

void WindowControl::SetWindowedSize(int width, int height) {
  windowedW_ = std::max(width, 1);
  windowedH_ = std::max(height, 1);
  // While fullscreen the size is only stored; Toggle applies it when the window comes back.
  if (Fullscreen()) return;
  SDL_SetWindowSize(window_, windowedW_, windowedH_);
  // Grown in place, the window could reach past the display's edge.
  const int display = SDL_GetWindowDisplayIndex(window_);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)));
}

Size WindowControl::DisplaySize() const {
  SDL_Rect r{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A negative index, or bounds SDL cannot report, falls back to the desktop mode of display 0; if
  // that fails too, the result is {0, 0}.
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(std::max(display, 0), &mode) != 0) return {0, 0};
    return {mode.w, mode.h};
  }
  return {r.w, r.h};
}

std::optional<DesktopRect> FitWindow(int width, int height, DesktopRect usable, FrameSides frame) {
  // Example: usable 1920x1080 and frame top 30, left 1, bottom 1, right 1 give room 1918x1049.
  // Asking for 2000x900 yields w 1918 and h 900, placed at x = usable.x + 1 and y = usable.y + 30
  // + 74.
  const int roomW = std::max(usable.w - frame.left - frame.right, 1);
  const int roomH = std::max(usable.h - frame.top - frame.bottom, 1);
  // Room is held to at least 1, so a frame larger than the area still gives a 1x1 inside. An empty
  // usable area means no move.
  if (usable.w <= 0 || usable.h <= 0 || (width <= roomW && height <= roomH)) return std::nullopt;
  const int w = std::clamp(width, 1, roomW);
  const int h = std::clamp(height, 1, roomH);
  return DesktopRect{usable.x + frame.left + (roomW - w) / 2,
                     usable.y + frame.top + (roomH - h) / 2, w, h};
}

void SetWindowIcon(SDL_Window* window, const Bitmap& icon) {
  // The product is taken in size_t, and the buffer must hold exactly 4 bytes per pixel.
  if (icon.width <= 0 || icon.height <= 0 ||
      icon.rgba.size() != static_cast<size_t>(icon.width) * icon.height * 4) {
    return;
  }
  // SDL copies the pixels, so the surface may borrow them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                         icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace halvenrook::platform::sdl
