// Starting play from a screen: the service the title menu is given to turn a configuration
// into the play screen, so that the menu never builds the world itself.
#pragma once

#include <memory>
#include <optional>

#include "base/error.h"
#include "game/config/config.h"
#include "game/savefile/savefile.h"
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
  // Begins building the world saved in a slot of cfg.SavesDir (Poll fails with the
  // refusal's words when the save cannot be loaded).
  virtual void BeginLoad(const Config& cfg, savefile::SlotId id) = 0;
  // Called every tick on the main thread after Begin: the play screen once it is ready (its
  // music started), the error that stopped the world, or nothing yet. A recorded or replayed
  // session waits here for the world, so that it arrives at the same tick on every machine.
  virtual std::optional<base::Result<std::unique_ptr<Screen>>> Poll() = 0;
};

// A world the player left for the title screen, kept as it was: not ticked, its music
// silent. Destroying it leaves the world for good (Quit, another world loaded), which makes
// its autosave.
class PausedWorld {
 public:
  virtual ~PausedWorld() = default;
  // Whether it can be saved (the session saves).
  virtual bool CanSave() const = 0;
  // Writes it into a slot; the error says why not.
  virtual base::Status Save(savefile::SlotId id) = 0;
  // The play screen that goes on with it where it stopped, its music playing again; `cfg` is
  // the title screen's configuration as the player left it (Options may have changed it),
  // which the next return to the title screen starts from. Called once; the paused world is
  // empty afterwards.
  virtual std::unique_ptr<Screen> Resume(const Config& cfg) = 0;
};

}  // namespace halvenrook::game
