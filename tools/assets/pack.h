// The pack subcommand of halvenrook-assets: the way back from export. Edited PNG and Ogg
// files of an export directory are packed into the game's own formats and written into a
// mod folder at the game's relative paths; every entry that was not edited is copied byte
// for byte from the game's file, so that a pack of an unedited export gives the game's files.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/app.h"

namespace halvenrook::tools::assets {

int RunPack(const std::vector<std::string>& args, const Io& io);

}  // namespace halvenrook::tools::assets
