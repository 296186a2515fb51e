// The check subcommand of halvenrook-assets.
#pragma once

#include <string>
#include <vector>

#include "tools/assets/app.h"

namespace halvenrook::tools::assets {

int RunCheck(const std::vector<std::string>& args, const Io& io);

}  // namespace halvenrook::tools::assets
