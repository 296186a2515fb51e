// The settings record built from the command line and handed, by value, to the run loop,
// the menu and the world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/flags.h"

namespace halvenrook::game {

// An option as the run got it, for reports: its name (as on the command line, without the
// dash), its value, and where it came from ("command line", "settings file", "environment",
// "game's start", "found" or "default").
struct OptionInForce {
  std::string Name;
  std::string Value;
  std::string From;
};

struct Config {
  std::string GamedataDir;  // the resolved game directory; never changes during a run
  std::string Screenshot;   // when set: render one frame to this PNG path and exit
  int64_t Region = 0;       // world partition to load, 0..4
  double Zoom = 1.5;        // screen pixels per world pixel
  double PosX = 16384;      // initial hero position in world pixels
  double PosY = 32768;
  int64_t WindowW = 1280;
  int64_t WindowH = 720;
  std::string Class = "wizf";  // hero class code
  bool SkipMenu = false;       // start straight in the world
  std::string MenuMusic;       // music table label for the menu; empty = default choice
  int64_t Dir = -1;            // forced hero facing 0..7, -1 = none
  int64_t WalkFrame = -1;      // forced walk frame, -1 = none
  int64_t Slot = -1;           // forced animation slot, -1 = none
  // From the player's settings file only (the Options screen changes them):
  bool Fullscreen = false;
  int64_t MusicVolume = 100;      // percent of the music manager's output
  std::string Renderer = "auto";  // auto, software or gpu; read when the window opens
  // Mod folders, read in front of the game folder (the later ones win); -watch reloads the
  // game's and the mods' files as they change.
  std::vector<std::string> Mods;
  bool Watch = false;
  std::string SettingsPath;  // where the Options screen saves; empty: nowhere
  std::string Record;        // when set: write the session's input to this file
  std::string Replay;        // when set: play back this recording instead of the user's input
  bool Timedemo = false;     // with Replay: every tick's frame as fast as possible, then figures
  bool FirstStart = false;   // no terminal to speak to: without a game, show the no-game window
  // Where the player's saves are, as the program's start found the folder (not an option);
  // empty: the session neither saves nor loads.
  std::string SavesDir;
  // The options as the start found them, for the crash report; empty where not known.
  std::vector<OptionInForce> InForce;
  // A line for the foot of the first title screen (a crash report the player has not been
  // told of); empty: none.
  std::string CrashNotice;
};

// The window sides the options accept, in pixels: the screen image of the largest is 1 GiB.
inline constexpr int64_t kMaxWindowSide = 16384;

// The zoom's range: the mouse wheel's steps stop at these, and a settings file's zoom is held
// to them.
inline constexpr double kMinZoom = 1.0 / 64;
inline constexpr double kMaxZoom = 4;

// Where the hero starts when no option says otherwise.
struct SpawnDefaults {
  int64_t Region = 0;
  double X = 16384;
  double Y = 32768;
};

// Defines the full option set on fs, each option bound to its field of cfg, with the spawn
// point's values as the defaults of -region, -posx and -posy. -gamedata is bound to
// *gamedata with its current value as default: accepted here, but the directory in use
// was resolved before this pass.
void DefineOptions(base::FlagSet& fs, Config& cfg, const SpawnDefaults& spawn,
                   std::string* gamedata);

}  // namespace halvenrook::game
