// What both systems' watchers share: the changes gathered between two polls, and the walk
// over a folder's tree.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/watch/watch.h"

namespace halvenrook::platform::watch::detail {

// The changes seen since the last Take, each once, in the order first seen.
class ChangeList {
 public:
  void Add(size_t folder, std::string path);
  std::vector<Change> Take();

 private:
  std::vector<Change> changes_;
  // "FOLDER\0PATH" of each change held.
  std::unordered_set<std::string> seen_;
};

// "rel/name", or name when rel is empty.
std::string JoinRel(std::string_view rel, std::string_view name);
// "root/rel", or root when rel is empty.
std::string FullPath(const std::string& root, std::string_view rel);

// Calls onFile with the path (relative to root) of each file below root/rel, the folders
// below it too; a folder that cannot be listed is passed over. Symbolic links are followed
// to at most kMaxDepth folders deep, which ends a loop.
inline constexpr int kMaxDepth = 64;
void ForEachFile(const std::string& root, const std::string& rel,
                 const std::function<void(const std::string&)>& onFile);

}  // namespace halvenrook::platform::watch::detail
