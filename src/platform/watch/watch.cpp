/*
 * Holds what both systems' watchers share: a list that gathers changes without repeats, path
 * joining, and a recursive walk over a folder's tree. Watchers Add changes as events arrive and
 * Take them on each Poll, which empties both the list and its keys.
 */
#include "platform/watch/watch.h"

#include <utility>

#include "base/dirlist.h"
#include "base/file.h"
#include "platform/watch/changes.h"

namespace halvenrook::platform::watch {

Watcher::~Watcher() = default;

namespace detail {

void ChangeList::Add(size_t folder, std::string path) {
  // The '\0' keeps the folder number apart from the path: without it, folder 1 with "2a" and
  // folder 12 with "a" would both give "12a".
  std::string key = std::to_string(folder);
  key.push_back('\0');
  key += path;
  if (!seen_.insert(std::move(key)).second) return;
  changes_.push_back(Change{folder, std::move(path)});
}

std::vector<Change> ChangeList::Take() {
  // Clearing the keys lets a path that changes again after a Take be reported again.
  seen_.clear();
  return std::exchange(changes_, {});
}

std::string JoinRel(std::string_view rel, std::string_view name) {
  if (rel.empty()) return std::string(name);
  std::string out(rel);
  out.push_back('/');
  out += name;
  return out;
}

std::string FullPath(const std::string& root, std::string_view rel) {
  return rel.empty() ? root : JoinRel(root, rel);
}

namespace {

void walk(const std::string& root, const std::string& rel, int depth,
          const std::function<void(const std::string&)>& onFile) {
  for (const std::string& name : base::ListDir(FullPath(root, rel))) {
    const std::string child = JoinRel(rel, name);
    if (!base::IsDir(FullPath(root, child))) {
      onFile(child);
    } else if (depth < kMaxDepth) {
      walk(root, child, depth + 1, onFile);
    }
  }
}

}  // namespace

void ForEachFile(const std::string& root, const std::string& rel,
                 const std::function<void(const std::string&)>& onFile) {
  walk(root, rel, 0, onFile);
}

}  // namespace detail
}  // namespace halvenrook::platform::watch
