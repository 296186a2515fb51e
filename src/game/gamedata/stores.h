// Where the Windows game stores keep their games: Steam's library folders (listed in its
// libraryfolders.vdf) and GOG Galaxy's install folders (in the registry).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvenrook::game::gamedata {

// The library folders a Steam libraryfolders.vdf lists, in file order: the "path" of each
// numbered entry, or, in the older layout, the numbered entry's own value. Escaped
// backslashes become single ones. A malformed file gives what was read before the fault.
std::vector<std::string> ParseSteamLibraryFolders(std::string_view vdf);

// The install folders the game stores on this machine report for the game, to be searched
// after the usual places: Steam library folders first, then GOG Galaxy's entries. Empty on
// systems without a registry.
std::vector<std::string> StoreCandidates();

}  // namespace halvenrook::game::gamedata
