// Where the settings file stands among the other sources of the configuration: the command
// line first, then HALVENROOK_GAMEDATA (for the game directory), then the settings file,
// then the built-in defaults.
#pragma once

#include <string>

#include "base/flags.h"
#include "game/config/config.h"
#include "game/settings/settings.h"

namespace halvenrook::game::settings {

// The directory to hand to the game directory search: the command line's when given; none
// when HALVENROOK_GAMEDATA is set (the search takes it); else the file's, when it holds a
// game install. A file's directory that does not is one log line, and the search runs as
// without it.
std::string GamedataChoice(const File& file, const std::string& commandLine);

// Fills cfg from the file wherever the command line (parsed by fs) left the option unset,
// records where the file lives so that the Options screen saves there, and lists the options
// in force with where each came from (cfg.InForce).
void Apply(const File& file, const base::FlagSet& fs, Config& cfg);

}  // namespace halvenrook::game::settings
