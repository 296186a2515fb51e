// Object animation playback: loading the animation tables, advancing every animated
// instance each tick, and choosing the picture an instance shows now. The Game's side of
// it is in game.h (advanceObjectAnimations, objectAnimationFrame, objectImage).
#pragma once

#include <string>

#include "assets/apacked/apacked.h"
#include "base/error.h"

namespace halvenrook::game {

// Reads static/imagelists/APackedi.1 and APackedb.1 below the game directory and decodes
// them. Read errors come back unchanged; the frame file is not read when the index fails.
base::Result<assets::apacked::File> openObjectAnimations(const std::string& gameDir);

}  // namespace halvenrook::game
