#include "platform/sdl/frame.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "base/log.h"
#include "platform/backend.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/window_input.h"
#include "platform/windowhost.h"

namespace halvenrook::platform {

namespace {

base::Error sdlError(const char* what) {
  return base::Errorf("platform: {}: {}", what, SDL_GetError());
}

constexpr Color kBlack{0, 0, 0, 255};

}  // namespace

// ---- Window ----

namespace {

// Everything RunGame opens, closed in reverse order on every path.
struct Window {
  bool videoStarted = false;
  bool padsStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<sdl::Renderer> renderer;
  Image screen;

  ~Window() {
    screen = Image();
    if (renderer && detail::CurrentBackend() == renderer.get()) {
      detail::SetCurrentBackend(nullptr);
    }
    renderer.reset();
    if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (padsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Measures the frames shown per second, over spans of about a second.
class FpsMeter {
 public:
  explicit FpsMeter(uint64_t now) : start_(now) {}
  void Frame(uint64_t now, uint64_t frequency) {
    ++frames_;
    double elapsed = static_cast<double>(now - start_) / frequency;
    if (elapsed >= 1) {
      detail::SetActualFPS(frames_ / elapsed);
      frames_ = 0;
      start_ = now;
    }
  }

 private:
  uint64_t start_;
  int frames_ = 0;
};

// The size a window asking for width x height opens at: held to the usable area of the
// display it opens on, so that its title bar and edges stay on the screen (and a huge size
// asks for no huge screen image).
Size openingSize(int width, int height) {
  SDL_Rect r{};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {width, height};
  const auto fit = sdl::FitWindow(width, height, {r.x, r.y, r.w, r.h}, {});
  if (!fit) return {width, height};
  base::Logf("window: {}x{} is larger than the display's {}x{}; opened at {}x{}", width, height,
             r.w, r.h, fit->w, fit->h);
  return {fit->w, fit->h};
}

// Once the window's frame is known, moves and shrinks the window so that the frame is on the
// display too.
void fitFrame(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) return;
  SDL_Rect r{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) return;
  sdl::FrameSides frame;
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
    frame = {};
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  const auto fit = sdl::FitWindow(w, h, {r.x, r.y, r.w, r.h}, frame);
  if (!fit) return;
  SDL_SetWindowSize(window, fit->w, fit->h);
  SDL_SetWindowPosition(window, fit->x, fit->y);
}

base::Status openWindow(Window& w, const RunOptions& options, const Size size, bool& vsync) {
  // Gamepads are welcome but not needed: without the subsystem the game plays on without them.
  // Pads already plugged in are announced as added, like those plugged in later.
  w.padsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Files and folders dropped onto the window reach the game (a game folder, on the window
  // shown when the game is not found).
  SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                 (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.width, size.height, flags);
  if (w.window == nullptr) return base::Fail(sdlError("window"));
  fitFrame(w.window);
  sdl::SetWindowIcon(w.window, options.icon);
  if (options.unpaced) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  w.sdlRenderer = sdl::CreateWindowRenderer(w.window, options.renderer);
  if (w.sdlRenderer == nullptr) return base::Fail(sdlError("renderer"));
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w.sdlRenderer, &info);
  detail::SetRendererName(info.name != nullptr ? info.name : "");
  // SDL's software renderer claims vsync but presents at once.
  vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 &&
          std::string_view(info.name != nullptr ? info.name : "") != "software";
  w.renderer = std::make_unique<sdl::Renderer>(w.sdlRenderer);
  detail::SetCurrentBackend(w.renderer.get());
  return base::Ok();
}

// The display's frame interval in seconds (a 60 Hz display's when it is not known).
double frameInterval(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
  return 1.0 / (hz > 0 ? hz : 60);
}

}  // namespace

base::Status RunGame(Game& game, const RunOptions& options) {
  if (detail::CurrentBackend() != nullptr) return base::Fail(detail::ErrFrameRunning());
  Window w;
  bool vsync = false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return base::Fail(sdlError("video"));
  w.videoStarted = true;
  const Size size = openingSize(std::max(options.width, 1), std::max(options.height, 1));
  HV_TRY(openWindow(w, options, size, vsync));

  sdl::WindowInput input;
  sdl::WindowControl fullscreen(w.window, size.width, size.height);
  detail::SetCurrentWindowHost(&fullscreen);
  struct hostReset {
    ~hostReset() { detail::SetCurrentWindowHost(nullptr); }
  } resetHost;
  Ticker ticker;
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  uint64_t last = SDL_GetPerformanceCounter();
  FpsMeter fps(last);
  // When the next frame is due without vsync: on a fixed schedule, so that a late wake-up
  // is made up by the next frame.
  double nextFrame = 0;
  while (true) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) return base::Ok();
      if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        w.renderer->TexturesLost();
      }
      if (sdl::IsFullscreenToggle(event)) {
        if (!event.key.repeat) fullscreen.Toggle(w.window);
        continue;
      }
      input.Handle(event);
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.window, &ww, &wh);
    Size logical = detail::LayoutScreen(game, ww, wh, w.screen);

    uint64_t now = SDL_GetPerformanceCounter();
    int ticks =
        options.unpaced ? 1 : ticker.Advance(static_cast<double>(now - last) / frequency, TPS());
    last = now;
    for (int i = 0; i < ticks; ++i) {
      SetCurrentInput(input.TakeTick(sdl::FitViewport(ww, wh, logical.width, logical.height)));
      base::Status status = game.Update();
      if (!status) return detail::FrameEnd(status);
    }

    bool minimized = (SDL_GetWindowFlags(w.window) & SDL_WINDOW_MINIMIZED) != 0;
    if (!minimized) {
      w.screen.Fill(kBlack);
      game.Draw(w.screen);
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(w.sdlRenderer, &ow, &oh);
      sdl::Viewport view = sdl::FitViewport(ow, oh, logical.width, logical.height);
      SDL_Rect where{static_cast<int>(std::lround(view.x)), static_cast<int>(std::lround(view.y)),
                     static_cast<int>(std::lround(logical.width * view.scale)),
                     static_cast<int>(std::lround(logical.height * view.scale))};
      w.renderer->Present(*w.screen.State(), where);
      fps.Frame(SDL_GetPerformanceCounter(), frequency);
    }
    if (!options.unpaced && (!vsync || minimized)) {
      // Without vsync pacing the frames, draw at the display's rate (once per tick while
      // minimized) instead of spinning.
      double wait = ticker.UntilNextTick(TPS());
      if (!minimized) {
        const double interval = frameInterval(w.window);
        const double at = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        nextFrame = std::max(nextFrame + interval, at - interval);
        wait = nextFrame - at;
      }
      if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
  }
}

}  // namespace halvenrook::platform
