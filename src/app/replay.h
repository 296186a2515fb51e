// Playing a recording back in the program (-replay, -timedemo).
#pragma once

#include "base/error.h"
#include "game/config/config.h"

namespace halvenrook::game {

// -replay FILE: in a window at normal speed; with -screenshot headless, as fast as possible,
// saving the last frame; with -timedemo in a window as fast as possible, printing one line
// of frame figures. Fails with "replay: ..." when the recording or the game data is refused
// or the world diverges from it.
base::Status runReplay(const Config& cfg);

}  // namespace halvenrook::game
