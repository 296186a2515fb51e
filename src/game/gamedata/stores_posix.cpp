/*
 * Builds without a registry report no store folders at all.
 */
#include "game/gamedata/stores.h"

namespace halvenrook::game::gamedata {

std::vector<std::string> StoreCandidates() { return {}; }

}  // namespace halvenrook::game::gamedata
