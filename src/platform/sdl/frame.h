// The frames that run a Game: a desktop window for play, and a headless offscreen frame
// (no display needed, the same pixels on every machine) for tests and screenshot mode.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/input.h"

namespace halvenrook::platform {

struct RunOptions {
  int width = 640;  // window size in pixels
  int height = 480;
  std::string title;
  bool resizable = false;
};

// Opens the window and runs the game until it ends: TPS() updates per second with catch-up
// after a slow frame (at most a few ticks per frame), one draw per displayed frame (vsync
// when available), Layout with the window size before every update batch and draw, always
// one update before the first draw. Returns no error when Update returned Termination() or
// the user closed the window, else the error Update returned (or why the window failed).
base::Status RunGame(Game& game, const RunOptions& options);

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
  // One tick: Layout, the next scripted input, then Update. Returns Update's result as is
  // (Termination() included).
  base::Status Tick();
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
