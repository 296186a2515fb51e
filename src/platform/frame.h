// The 2D game frame's interface: the game object it drives, the regular-termination value,
// the tick rate and the measured frame rate. The frames themselves are the window of
// platform/sdl/frame.h and the headless one of platform/headless.h.
#pragma once

#include <string>

#include "base/error.h"
#include "platform/image.h"

namespace halvenrook::platform {

// The logical screen size that Layout returns.
struct Size {
  int width = 0;
  int height = 0;
};

// What a frame runs. All three calls come on the frame's one thread.
class Game {
 public:
  virtual ~Game() = default;
  // One tick of game logic; the input of the tick is CurrentInput(). Returning an error ends
  // the frame: Termination() (or an error wrapping it) ends it normally, anything else is
  // returned by the frame.
  virtual base::Status Update() = 0;
  // Draws one frame into the screen, which the frame has cleared to opaque black.
  virtual void Draw(Image& screen) = 0;
  // Given the window's outside size, returns the logical screen size (the screen image's
  // size). Called before the first update and before every draw.
  virtual Size Layout(int outsideWidth, int outsideHeight) = 0;
};

// The regular-termination value: Update returns it to end the frame without an error.
const base::Error& Termination();

// The fixed update rate, in ticks per second (40 unless set). Values below 1 count as 1.
void SetTPS(int ticksPerSecond) noexcept;
int TPS() noexcept;

// The frames drawn per second, measured over the last second by the window frame (0 before
// the first second has passed and in the headless frame).
double ActualFPS() noexcept;

// The fixed-step clock of the frame: how many updates to run before the next draw. The
// first call always gives at least one, so that an update comes before the first draw; at
// most maxCatchUp ticks run per frame, and time that would need more is dropped.
class Ticker {
 public:
  explicit Ticker(int maxCatchUp = 4) noexcept : maxCatchUp_(maxCatchUp) {}
  // Adds `elapsedSeconds` of real time and returns the number of ticks now due at the
  // given rate.
  int Advance(double elapsedSeconds, int ticksPerSecond) noexcept;
  // Seconds until the next tick is due at the given rate.
  double UntilNextTick(int ticksPerSecond) const noexcept;

 private:
  int maxCatchUp_;
  double pending_ = 0;  // time not yet covered by ticks, in seconds
  bool started_ = false;
};

// The name of the renderer that draws the frame's screen: the SDL renderer's ("software",
// "opengl", ...) in a window, "headless" without one; empty before a frame started.
const std::string& RendererName() noexcept;

namespace detail {
void SetRendererName(std::string name);
// Sets the frame rate that ActualFPS reports (the window frame's measurement).
void SetActualFPS(double fps) noexcept;
// Asks the game for its logical size (held between 0 and 16384 per side) and keeps the
// screen image that size.
Size LayoutScreen(Game& game, int outsideWidth, int outsideHeight, Image& screen);
// The frame's result once Update returned `status`: Termination() is a normal end.
base::Status FrameEnd(const base::Status& status);
// A second frame was started while one is running.
const base::Error& ErrFrameRunning();
}  // namespace detail

}  // namespace halvenrook::platform
