// Watching folders for changed files while the program runs (the -watch option): the game
// folder and the mod folders, with every folder below them. The system's notifications are
// collected without blocking; Poll hands over what changed since the last call.
//
// Linux uses inotify (one watch per folder, added for new folders as they appear), Windows
// ReadDirectoryChangesW on each folder's tree with overlapped I/O.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform::watch {

// One changed path.
struct Change {
  // Index into the folders given to Watcher::New.
  size_t Folder = 0;
  // Relative to that folder, '/' separators, UTF-8. A file written, created, removed or
  // renamed (both of its names); a folder removed or renamed away (everything that was below
  // it). The files of a folder created or moved in are reported one by one, the folder
  // itself not. Empty: anything in the folder may have changed (the system dropped events, or
  // the folder itself went away).
  std::string Path;

  friend bool operator==(const Change&, const Change&) = default;
};

class Watcher {
 public:
  // Watches each folder and every folder below it (folders made later included) for files
  // written, created, removed or renamed. Fails with "watch FOLDER: reason" when a folder (or
  // one below it) cannot be watched.
  static base::Result<std::unique_ptr<Watcher>> New(std::vector<std::string> folders);
  virtual ~Watcher();
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  // The paths changed since the last call, each once, in the order first seen; never blocks.
  virtual std::vector<Change> Poll() = 0;

 protected:
  Watcher() = default;
};

}  // namespace halvenrook::platform::watch
