// halvenrook-assets: the modder's and player's view of a game directory. One program with
// subcommands that check, list, export and map the game's files with the engine's own
// readers and renderer; it never writes into the game directory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace halvenrook::tools::assets {

// Exit statuses: success, a failure (a damaged file, a write that failed), a usage error.
inline constexpr int kExitOK = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Where a run writes. Progress lines are drawn only when terminal is set.
struct Io {
  std::function<void(std::string_view)> out;  // the results (standard output)
  std::function<void(std::string_view)> err;  // errors, help and progress (standard error)
  bool terminal = false;                      // err is a terminal
};

// Runs the program on its arguments (without the program name) and returns the exit status.
int Run(const std::vector<std::string>& args, const Io& io);

}  // namespace halvenrook::tools::assets
