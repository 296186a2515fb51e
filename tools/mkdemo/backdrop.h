// The main menu's backdrop: a dusk landscape with a keep on a hill above a lake, painted at
// any size (the game keeps 1280x720, 640x480 and 1024x768 versions).
#pragma once

#include <cstdint>

#include "tools/mkdemo/canvas.h"

namespace halvenrook::tools::mkdemo {

Picture MakeBackdrop(int width, int height, uint64_t seed);

}  // namespace halvenrook::tools::mkdemo
