#include "game/spawn.h"

namespace halvenrook::game {

base::Status ReadSpawn(const std::string& /*game_dir*/, SpawnDefaults& spawn) {
  // Until the location table can be read, every game starts at the world centre.
  spawn = SpawnDefaults{};
  return base::Ok();
}

}  // namespace halvenrook::game
