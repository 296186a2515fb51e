// The entry point: reads the player's settings, finds the game, reads the hero's start,
// parses the options and hands the configuration to the run loop.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/run.h"
#include "base/desktop.h"
#include "base/flags.h"
#include "base/log.h"
#include "game/config/config.h"
#include "game/config/spawn.h"
#include "game/session/gamefolder.h"
#include "game/settings/apply.h"
#include "game/settings/settings.h"

using namespace halvenrook;

namespace {

struct commandLine {
  std::string program;
  std::vector<std::string> args;
  std::string gamedataFlag;  // the early pass's -gamedata
  game::settings::File saved;
};

// The hero's start in the game at dir; the world centre without a game.
game::SpawnDefaults spawnOf(const std::string& dir) {
  game::SpawnDefaults spawn;
  if (dir.empty()) return spawn;
  if (auto st = game::ReadSpawn(dir, spawn); !st) {
    base::Logf("spawn: {} (using world centre)", st.error().Message());
  }
  return spawn;
}

// The configuration of a start with the game at dir: the options (an error ends the program
// with the listing and status 2), then the settings file where they left a value unset.
game::Config configure(const std::string& dir, commandLine& cl) {
  game::Config cfg;
  cfg.GamedataDir = dir;
  base::FlagSet fs(cl.program, base::FlagSet::Mode::kExitOnError);
  game::DefineOptions(fs, cfg, spawnOf(dir), &cl.gamedataFlag);
  (void)fs.Parse(cl.args);
  game::settings::Apply(cl.saved, fs, cfg);
  return cfg;
}

// Whether the options ask for the no-game window (-firststart), read as the full pass reads
// them but without a word on errors: those the full pass reports.
bool firstStartAsked(const commandLine& cl) {
  game::Config cfg;
  std::string gamedata = cl.gamedataFlag;
  base::FlagSet probe("probe", base::FlagSet::Mode::kContinueOnError);
  probe.SetOutput(nullptr);
  game::DefineOptions(probe, cfg, {}, &gamedata);
  (void)probe.Parse(cl.args);
  return cfg.FirstStart;
}

}  // namespace

int main(int argc, char** argv) {
  base::StartDesktopProgram();
  commandLine cl;
  cl.program = argc > 0 ? argv[0] : "halvenrook";
  cl.args = base::ProgramArgs(argc, argv);

  // The game directory must be known before the real options exist, because the spawn
  // point stored in the game's data supplies some of their defaults. This early pass only
  // sees -gamedata when it comes before every other option.
  {
    base::FlagSet pre("pre", base::FlagSet::Mode::kContinueOnError);
    pre.SetOutput(nullptr);
    pre.String(&cl.gamedataFlag, "gamedata", "", "");
    (void)pre.Parse(cl.args);
  }

  // -help anywhere on the command line asks for the option listing alone. It is printed
  // even where no game is found; the defaults that the game's spawn point supplies are then
  // the world centre's.
  const bool help = std::ranges::any_of(
      cl.args, [](const std::string& a) { return a == "-help" || a == "--help"; });

  // The player's settings come after the command line and HALVENROOK_GAMEDATA.
  cl.saved = game::settings::Read(game::settings::DefaultPath());
  if (help) {
    auto dir =
        game::FindGame(cl.gamedataFlag, cl.saved, {.CheckFiles = false, .LogTried = false}).Dir;
    game::Config cfg;
    base::FlagSet fs(cl.program, base::FlagSet::Mode::kExitOnError);
    game::DefineOptions(fs, cfg, spawnOf(dir.value_or("")), &cl.gamedataFlag);
    const std::string usage = fs.Usage();
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return 0;
  }

  game::GameSearch found = game::FindGame(cl.gamedataFlag, cl.saved);
  const auto& dir = found.Dir;
  if (!dir) {
    // Started where nobody reads the terminal (a desktop menu, a double-click on Windows),
    // the player sees a window that says where the game was looked for and offers ways on,
    // instead of nothing at all.
    const bool window = base::StartedWithoutTerminal() || firstStartAsked(cl);
    if (!window) base::Fatalf("gamedata: {}", dir.error().Message());
    game::Config cfg = configure("", cl);
    if (!cfg.Screenshot.empty() || !cfg.Replay.empty() || !cfg.Record.empty()) {
      base::Fatalf("gamedata: {}", dir.error().Message());
    }
    game::FirstStart start;
    start.Searched = std::move(found.Searched);
    start.Problem = std::move(found.Problem);
    start.ConfigFor = [&cl](const std::string& gameDir) { return configure(gameDir, cl); };
    if (auto st = game::RunFirstStart(std::move(cfg), std::move(start)); !st) {
      // Quitting the window ends the program as a start without a game always has (the
      // player has seen why; no message box follows).
      if (st.error().Is(game::ErrNoGameChosen())) {
        base::Logf("gamedata: {}", dir.error().Message());
        return 1;
      }
      base::Fatal(st.error().Message());
    }
    return 0;
  }

  const game::Config cfg = configure(*dir, cl);
  if (auto st = game::Run(cfg); !st) base::Fatal(st.error().Message());
  return 0;
}
