// Starting play from a screen: the service the title menu is given to turn a configuration
// into the play screen, so that the menu never builds the world itself.
#pragma once

#include <memory>
#include <optional>

#include "base/error.h"
#include "game/config/config.h"
#include "game/ui/screen.h"

namespace halvenrook::game {

// Builds the world of a configuration and hands over the screen that plays it. The program's
// one launcher (NewWorldLauncher, game/launch_world.h) builds the world on a worker thread of
// its own while the screen that asked goes on drawing; the worker touches only the world it
// builds (and the game's files it reads), and the world's music starts on the main thread
// when Poll hands the screen over.
class PlayLauncher {
 public:
  virtual ~PlayLauncher() = default;
  // Begins building the world of cfg; called on the main thread, once per Poll that gave a
  // result (a failed start may be begun again).
  virtual void Begin(const Config& cfg) = 0;
  // Called every tick on the main thread after Begin: the play screen once it is ready (its
  // music started), the error that stopped the world, or nothing yet. A recorded or replayed
  // session waits here for the world, so that it arrives at the same tick on every machine.
  virtual std::optional<base::Result<std::unique_ptr<Screen>>> Poll() = 0;
};

}  // namespace halvenrook::game
