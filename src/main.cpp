// The entry point: reads the player's settings, finds the game, reads the hero's start,
// parses the options and hands the configuration to the run loop.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/run.h"
#include "base/flags.h"
#include "base/log.h"
#include "game/config.h"
#include "game/gamedata/gamedata.h"
#include "game/settings/apply.h"
#include "game/settings/settings.h"
#include "game/spawn.h"

using namespace halvenrook;

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);

  // The game directory must be known before the real options exist, because the spawn
  // point stored in the game's data supplies some of their defaults. This early pass only
  // sees -gamedata when it comes before every other option.
  std::string gamedata_flag;
  {
    base::FlagSet pre("pre", base::FlagSet::Mode::kContinueOnError);
    pre.SetOutput(nullptr);
    pre.String(&gamedata_flag, "gamedata", "", "");
    (void)pre.Parse(args);
  }

  // -help anywhere on the command line asks for the option listing alone. It is printed
  // even where no game is found; the defaults that the game's spawn point supplies are then
  // the world centre's.
  const bool help =
      std::ranges::any_of(args, [](const std::string& a) { return a == "-help" || a == "--help"; });

  // The player's settings come after the command line and HALVENROOK_GAMEDATA.
  const game::settings::File saved = game::settings::Read(game::settings::DefaultPath());
  const std::string choice = game::settings::GamedataChoice(saved, gamedata_flag);
  auto dir = help ? game::gamedata::Find(choice) : game::gamedata::Resolve(choice);
  if (!dir && !help) base::Fatalf("gamedata: {}", dir.error().Message());

  game::SpawnDefaults spawn;
  if (dir) {
    if (auto st = game::ReadSpawn(*dir, spawn); !st) {
      base::Logf("spawn: {} (using world centre)", st.error().Message());
    }
  }

  game::Config cfg;
  cfg.GamedataDir = dir.value_or("");
  base::FlagSet fs(argc > 0 ? argv[0] : "halvenrook", base::FlagSet::Mode::kExitOnError);
  game::DefineOptions(fs, cfg, spawn, &gamedata_flag);
  if (help) {
    const std::string usage = fs.Usage();
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    return 0;
  }
  (void)fs.Parse(args);
  game::settings::Apply(saved, fs, cfg);

  if (auto st = game::Run(cfg); !st) base::Fatal(st.error().Message());
  return 0;
}
