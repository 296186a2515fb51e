// The run loop: turns the configuration into a running program and returns when it ends.
#pragma once

#include <memory>
#include <string>

#include "base/error.h"
#include "game/audio/music.h"
#include "game/config.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {

// Sets up the frame (40 ticks per second, the window), builds the first screen for the
// start-up mode and runs until the program ends. Returns the error that ended it, or none
// for a normal end (quit, Escape, window closed).
base::Status Run(Config cfg);

namespace detail {

// The program's window: the configured size, the title, resizable, the icon.
platform::RunOptions windowOptions(const Config& cfg);
// The music manager of the game directory with its audio output open, or none (logged).
std::unique_ptr<audio::MusicManager> startMusic(const std::string& gameDir);

}  // namespace detail

}  // namespace halvenrook::game
