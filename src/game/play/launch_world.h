// The world's side of starting play: the play screen of a configuration, built on the
// calling thread (a start straight into the world) or on a worker thread behind the menu
// (PlayLauncher).
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "base/error.h"
#include "game/audio/music.h"
#include "game/config/config.h"
#include "game/session/session.h"
#include "game/ui/launch.h"
#include "game/ui/screen.h"

namespace halvenrook::game {

// The launcher New Game is given: Begin starts a worker thread (std::async) that builds the
// world of its copy of the configuration with New and touches nothing else of the program
// (the game's files it reads, the log and the recorder's list of files read, which lock);
// Poll, on the main thread, takes the built world, starts its region music on `music` (may
// be null: silent; not owned, it must outlive the launcher) and wraps it in the play screen.
// Destroying the launcher waits for a world still being built.
std::unique_ptr<PlayLauncher> NewWorldLauncher(audio::MusicManager* music);

// The play screen of cfg, its world built on the calling thread and its region music
// started (music may be null); the error New gives when the world cannot be built.
base::Result<std::unique_ptr<Screen>> NewPlayScreen(const Config& cfg, audio::MusicManager* music);

// The play screen of the world a save file holds, checked whole and against cfg's game files
// (the refusal's words when it cannot be loaded), its region music started (music may be
// null).
base::Result<std::unique_ptr<Screen>> SavedPlayScreen(const Config& cfg,
                                                      std::span<const uint8_t> save,
                                                      audio::MusicManager* music);

// The program's title screen: the menu with the world's launcher (NewWorldLauncher(music)).
std::unique_ptr<Screen> newMenuScreen(const Config& cfg, audio::MusicManager* music);

// The first screen of a run: the menu, or with SkipMenu the world with its region music
// started (music may be null).
base::Result<std::unique_ptr<Screen>> firstScreen(const Config& cfg, audio::MusicManager* music);

// The stamp of the world the shell's current screen plays, for recordings and replays.
worldOf PlayingStamp(const shell& s);
// The world the shell's current screen plays, if any.
std::function<Play*()> PlayingWorld(shell& s);

}  // namespace halvenrook::game
