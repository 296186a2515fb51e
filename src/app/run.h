// The run loop: turns the configuration into a running program and returns when it ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/audio/music.h"
#include "game/config/config.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {

// Sets up the frame (40 ticks per second, the window), builds the first screen for the
// start-up mode and runs until the program ends. Returns the error that ended it, or none
// for a normal end (quit, Escape, window closed).
base::Status Run(Config cfg);

// What the first-start window needs from the entry point.
struct FirstStart {
  std::vector<std::string> Searched;  // the places the search looked in
  std::string Problem;                // why a folder the player named is no game; may be empty
  // The configuration of a start with the game in `dir`, as the entry point makes it.
  std::function<Config(const std::string& dir)> ConfigFor;
};

// The no-game window in place of a silent end when nobody reads the terminal: shows where the
// game was looked for and offers the demo world, a dropped game folder and Quit. Once a game
// is opened the program runs on as Run does (cfg is the configuration without a game).
// Returns ErrNoGameChosen() when the player quit or closed the window before opening one.
base::Status RunFirstStart(Config cfg, FirstStart start);
const base::Error& ErrNoGameChosen();

class crashKeeper;
class shell;

namespace detail {

// The watch of the game's and the mods' folders that -watch asks for (none without it), in
// force while it lives; fails with "watch FOLDER: reason", or when the session is recorded or
// replayed.
class gameFileWatch {
 public:
  virtual ~gameFileWatch() = default;
};
base::Result<std::unique_ptr<gameFileWatch>> watchGameFiles(const Config& cfg);

// Reads the game's files through cfg's mod folders from now on (logged); fails with "mod:
// DIR: not a folder" (or one inside the game directory) before anything is read.
base::Status useMods(const Config& cfg);

// Installs the crash handler for the run (a failure is logged): the report's head tells the
// program and its build, the system, `window` (the renderer and the display, once open), the
// game data and the options in force.
void installCrashReport(const Config& cfg, const std::string& window);
// The renderer, the display and the window as they are now, for the report.
std::string windowLine();
// The crash folder of a session the player has not been told of (the newest, by its name),
// logged; empty when there is none. `told`: the title screen will show it, so it counts as
// seen from now on (a marker file beside the crash folders keeps its name).
inline constexpr const char* kCrashSeenFile = "last-seen";
std::string unseenCrash(bool told);
// A path inside the home folder written with "~" in its place.
std::string homeAsTilde(const std::string& path);
// The keeper of the last minutes of play around the shell; its first tick installs the
// report's head again with the window's facts.
std::unique_ptr<crashKeeper> keepForCrashes(const Config& cfg, shell& s);

// The program's window: the configured size, the title, resizable, the icon.
platform::RunOptions windowOptions(const Config& cfg);
// The music manager of the game directory with its audio output open, or none (logged).
std::unique_ptr<audio::MusicManager> startMusic(const std::string& gameDir);
// Closes the music manager, when there is one, on every way out of the scope it lives in.
struct musicCloser {
  std::unique_ptr<audio::MusicManager>& music;
  ~musicCloser() {
    if (music) (void)music->Close();
  }
};

}  // namespace detail

}  // namespace halvenrook::game
