// The headless frame: runs a Game without a window, drawing with the exact software
// renderer into an offscreen screen, with input from a script and no clock. Tests use it,
// and screenshot mode takes its one picture with it; it needs no display and gives the same
// pixels on every machine.
#pragma once

#include <memory>
#include <vector>

#include "base/error.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/input.h"

namespace halvenrook::platform {

// A frame without a window: an offscreen screen drawn by the software renderer, input from a
// script, no sleeping and no clock. Only one frame (headless or window) may exist at a time.
class Headless {
 public:
  // A frame whose window has the given outside size (passed to Layout).
  static base::Result<std::unique_ptr<Headless>> New(Game& game, int width, int height);
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

  // The input script: the next ticks take its entries in order; after its end nothing is
  // held and the cursor stays where it was.
  void SetInput(std::vector<TickInput> script);
  // Changes the outside size passed to Layout from now on.
  void SetOutsideSize(int width, int height);
  // The display the headless window stands on (1920 x 1080 unless set): fullscreen takes
  // its size as the outside size.
  void SetDisplaySize(int width, int height);
  // One tick: Layout, the next scripted input, then Update. Returns Update's result as is
  // (Termination() included).
  base::Status Tick();
  // One tick with this input as it is (made by another source, such as the window's input
  // collector): Layout, then Update. The script's place is kept.
  base::Status Tick(const InputState& input);
  // One draw: Layout, the screen cleared to opaque black, Draw, then the screen's pixels.
  Bitmap DrawFrame();
  // The screen of the last draw.
  Image& Screen();

  struct Impl;

 private:
  explicit Headless(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Runs the game headless for up to `frames` frames of one tick and one draw each, like
// RunGame (an Update that returns Termination() ends it without error), and returns the
// pixels of the last frame drawn (empty when none was). Screenshot mode uses it with one
// frame.
base::Result<Bitmap> RunHeadless(Game& game, int width, int height, int frames = 1);

}  // namespace halvenrook::platform
