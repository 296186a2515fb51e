// The run loop: turns the configuration into a running program and returns when it ends.
#pragma once

#include "base/error.h"
#include "game/config.h"

namespace halvenrook::game {

// Sets up the frame (40 ticks per second, the window), builds the first screen for the
// start-up mode and runs until the program ends. Returns the error that ended it, or none
// for a normal end (quit, Escape, window closed).
base::Status Run(Config cfg);

}  // namespace halvenrook::game
