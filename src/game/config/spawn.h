// The hero's starting point, read from the game's location table.
#pragma once

#include <string>

#include "base/error.h"
#include "game/config/config.h"

namespace halvenrook::game {

// Reads the "stps_hero" record of GAMEDIR/global/location.000 into spawn. On any failure
// spawn keeps the world centre (partition 0, 16384, 32768) and the error is returned so the
// caller can log it and carry on.
base::Status ReadSpawn(const std::string& gameDir, SpawnDefaults& spawn);

}  // namespace halvenrook::game
