// A developer's aid: writes pictures and sprite sheets as PNG files so the procedural art
// can be looked at without running the engine.
#pragma once

#include <string>
#include <vector>

#include "base/error.h"
#include "tools/mkdemo/canvas.h"

namespace halvenrook::tools::mkdemo {

base::Status WritePng(const std::string& path, const Picture& picture);
// Lays the sprites out in rows on a checkered background (transparent pixels show it),
// each scaled by `zoom`, and writes the sheet.
base::Status WriteSpriteSheet(const std::string& path, const std::vector<Sprite>& sprites,
                              int zoom = 1, int max_width = 1600);

}  // namespace halvenrook::tools::mkdemo
