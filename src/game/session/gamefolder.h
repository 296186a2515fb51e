// Where a start takes the game from: the folder named on the command line; else, unless
// $HALVENROOK_GAMEDATA is set, the folder saved in the settings file when it holds the game;
// else the first of the search's places that does. The engine and halvenrook-assets find the
// game through here alike.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "game/settings/settings.h"

namespace halvenrook::game {

struct GameSearch {
  base::Result<std::string> Dir;      // the game directory, or why none was found
  std::vector<std::string> Searched;  // the places looked in, as the no-game window lists them
  std::string Problem;  // why the folder the player named or saved holds no game; may be empty
};

struct FindOptions {
  // The saved folder counts only when the files the engine cannot run without decode
  // (CheckGameFolder); else when they exist.
  bool CheckFiles = true;
  // When nothing is found, one "Tried: PATH" log line per place of the search.
  bool LogTried = true;
};

// The game directory for a start with `commandLine` (-gamedata, may be empty) and the saved
// settings. A saved folder that is not taken is logged with the reason, listed first among
// the places ("DIR (saved in the settings file)", with "; missing" when it is gone) and,
// when it is there, its reason is the problem.
GameSearch FindGame(const std::string& commandLine, const settings::File& saved,
                    const FindOptions& options = {});

}  // namespace halvenrook::game
