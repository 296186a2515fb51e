/*
 * Binds each command-line option to its field of a Config and attaches validators to the window
 * sides and the zoom, the values the rest of the program cannot take out of range. DefineOptions
 * only declares the options, their defaults and their checks on the FlagSet; the values reach cfg
 * and *gamedata later, when that FlagSet parses.
 */
#include "game/config/config.h"

#include <cmath>

namespace halvenrook::game {
namespace {

// A window side outside this range either wraps when handed to the window system or asks
// for gigabytes of screen.
base::Status checkWindowSide(int64_t v) {
  // Both ends are inclusive: 1 and 16384 pass, while 0 and 16385 fail.
  if (v < 1 || v > kMaxWindowSide) return base::Failf("not between 1 and {}", kMaxWindowSide);
  return base::Ok();
}

// A zoom of 0, below 0, infinite or NaN shows nothing, and the wheel cannot undo NaN.
base::Status checkZoom(double v) {
  // isfinite turns away NaN and both infinities, and !(v > 0) then turns away 0, -0 and negatives,
  // so 0.001 passes while 0 fails.
  if (!std::isfinite(v) || !(v > 0)) return base::Failf("not a finite number above 0");
  return base::Ok();
}

}  // namespace

void DefineOptions(base::FlagSet& fs, Config& cfg, const SpawnDefaults& spawn,
                   std::string* gamedata) {
  // The default is *gamedata's value on entry, so an absent option leaves the directory resolved
  // beforehand untouched.
  fs.String(gamedata, "gamedata", *gamedata,
            "Thalor Veltrane install root (auto-detected if blank: env, ./gamedata, then "
            "common Steam/GOG paths)");
  // Region, posx and posy default to the spawn argument rather than to Config's member
  // initialisers.
  fs.Int(&cfg.Region, "region", spawn.Region, "world partition (0..4)");
  fs.Float(&cfg.Zoom, "zoom", 1.5, "initial zoom (1.0 = native 1:1)", checkZoom);
  fs.Float(&cfg.PosX, "posx", spawn.X, "initial player X in world pixels");
  fs.Float(&cfg.PosY, "posy", spawn.Y, "initial player Y in world pixels");
  fs.String(&cfg.Class, "class", "wizf", "hero class: surm/surf/warm/warf/wizm/wizf");
  fs.Int(&cfg.WindowW, "w", 1280, "window width", checkWindowSide);
  fs.Int(&cfg.WindowH, "h", 720, "window height", checkWindowSide);
  fs.String(&cfg.Screenshot, "screenshot", "",
            "if set, render one frame, save PNG to this path, and exit");
  // In Dir, WalkFrame and Slot, -1 means no override; none of the three has a validator, so any
  // integer is accepted at this point.
  fs.Int(&cfg.Dir, "dir", -1, "force player Dir 0..7 (debug; -1 = no override)");
  fs.Int(&cfg.WalkFrame, "walk", -1,
         "force walk anim (slot 1) at AnimIdx N (debug; -1 = no override)");
  fs.Int(&cfg.Slot, "slot", -1,
         "force AnimSlot (debug; -1 = no override); 0=B, 1=A walk, 2=Q punch, 3=D, 4=E, 5=F, "
         "6=H, 7=P, 11=G, 12=C, 13=Z, 16=J, 17=M/K, 18=U");
  fs.Bool(&cfg.SkipMenu, "skipmenu", false, "skip the main menu and boot straight into the world");
  fs.String(&cfg.MenuMusic, "Title", "",
            "force a specific music.dat label for menu playback (e.g. \"1\", \"forest\"); empty = "
            "first menu track");
  fs.String(&cfg.Record, "record", "",
            "record the session's input to this file (for a bug report, or to replay it)");
  fs.String(&cfg.Replay, "replay", "",
            "play back a recording made with -record (with -screenshot: headless, as fast as "
            "possible, saving the last frame)");
  fs.Bool(&cfg.Timedemo, "timedemo", false,
          "with -replay: draw every tick's frame as fast as possible and print the frame rate");
  fs.Strings(&cfg.Mods, "mod",
             "a mod folder: its files are read instead of the game's at the same path "
             "(repeatable; the later folder wins)");
  fs.Bool(&cfg.Watch, "watch", false,
          "watch the game's and the mods' folders and reload what changes while the game runs");
  fs.Bool(&cfg.FirstStart, "firststart", false,
          "started from a desktop menu: when no game is found, show a window that offers the "
          "demo world instead of ending unseen");
}

}  // namespace halvenrook::game
