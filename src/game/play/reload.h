// Reloading the world while the game runs (-watch): the game files changed in the game's and
// the mods' folders, taken once they have settled, and the world built anew from them with its
// state carried over.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/config/config.h"

namespace halvenrook::game {

class Play;

// The changes a watcher reports, gathered until none has come for `quiet` (a file being
// written is read once it is whole), then handed out together.
class settledChanges {
 public:
  // `poll` returns the game files (relative paths, '/' separators) changed since its last
  // call; an empty path stands for "anything may have changed".
  settledChanges(std::function<std::vector<std::string>()> poll,
                 std::chrono::milliseconds quiet = std::chrono::milliseconds(250));
  // The files changed and settled at `now`, each once (sorted); empty while there are none or
  // they are still changing.
  std::vector<std::string> Take(std::chrono::steady_clock::time_point now);

 private:
  std::function<std::vector<std::string>()> poll_;
  std::chrono::milliseconds quiet_;
  std::set<std::string> pending_;
  std::chrono::steady_clock::time_point last_{};
};

// The process's watch of the game files, when -watch asked for one (set by the program at its
// start; none: nothing is reloaded). Not owned.
void SetGameFileWatch(settledChanges* watch) noexcept;
settledChanges* GameFileWatch() noexcept;

// Whether a change of these files calls for the world to be built anew: any file the world
// reads, or anything (an empty path); another partition's world and height files do not.
bool WorldReadsAny(const std::vector<std::string>& changed, int64_t partition);

// The world of `from` built anew from the game's files as they are now, its state carried
// over as a save carries it (as far as the files allow: see World::RestoreMode); the error
// says why it cannot be (the files are damaged or half written), and `from` stays as it was.
base::Result<std::unique_ptr<Play>> Reloaded(const Config& cfg, Play& from);

}  // namespace halvenrook::game
