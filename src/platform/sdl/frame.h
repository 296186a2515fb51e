// The window frame that runs a Game for play (SDL window, GPU renderer where available).
// The headless frame for tests and screenshots is platform/headless.h, included here too.
#pragma once

#include <string>

#include "base/error.h"
#include "platform/frame.h"
#include "platform/headless.h"

namespace halvenrook::platform {

struct RunOptions {
  int width = 640;  // window size in pixels
  int height = 480;
  std::string title;
  bool resizable = false;
  bool fullscreen = false;  // start covering the whole display (width and height are the
                            // size the window takes when it leaves)
  std::string renderer;     // the player's renderer choice (auto, software, gpu); the
                            // environment's HALVENROOK_RENDERER overrides it
  Bitmap icon;              // the window's icon; none when empty
};

// Opens the window and runs the game until it ends: TPS() updates per second with catch-up
// after a slow frame (at most a few ticks per frame), one draw per displayed frame (vsync
// when available), Layout with the window size before every update batch and draw, always
// one update before the first draw. Alt+Enter switches between the window and the whole
// desktop; the game then lays out for the new size. Returns no error when Update returned
// Termination() or the user closed the window, else the error Update returned (or why the
// window failed).
base::Status RunGame(Game& game, const RunOptions& options);

}  // namespace halvenrook::platform
