// The window the benchmarks draw in as the player sees the game on a machine without a GPU.
#pragma once

#include <chrono>
#include <memory>

#include <SDL.h>

#include "platform/backend.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/sdl/renderer.h"

namespace halvenrook::game::testing {

// A hidden window of SDL's offscreen video driver, drawn by SDL's software renderer as a
// machine without a GPU shows the game (the renderer the window picks there): the screen
// cleared, the world's Draw, the screen presented.
class softwareWindow {
 public:
  softwareWindow() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    video_ = true;
    window_ = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) return;
    // As the game's window does on such a machine: the picture reaches the window surface
    // directly, not through OpenGL on the same rasteriser.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (sdl_ == nullptr) return;
    renderer_ = std::make_unique<platform::sdl::Renderer>(sdl_);
    platform::detail::SetCurrentBackend(renderer_.get());
    screen_ = platform::Image(kW, kH);
  }
  ~softwareWindow() {
    screen_ = platform::Image();
    if (renderer_) platform::detail::SetCurrentBackend(nullptr);
    renderer_.reset();
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ok() const { return renderer_ != nullptr; }
  // One frame; returns its wall time in milliseconds.
  double frame(platform::Game& g) {
    const auto t0 = std::chrono::steady_clock::now();
    g.Layout(kW, kH);
    screen_.Fill({0, 0, 0, 255});
    g.Draw(screen_);
    renderer_->Present(*screen_.State(), SDL_Rect{0, 0, kW, kH});
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  }

  static constexpr int kW = 1280, kH = 720;

 private:
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<platform::sdl::Renderer> renderer_;
  platform::Image screen_;
};

}  // namespace halvenrook::game::testing
