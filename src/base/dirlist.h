// What the game-file lookup asks of the system about paths and folders: dirlist_posix.cpp
// and dirlist_windows.cpp answer it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace halvenrook::base {

// A folder's modification time.
struct ModTime {
  int64_t sec = 0;
  int64_t nsec = 0;
  friend bool operator==(const ModTime&, const ModTime&) = default;
};

// 0 when the path exists (any kind of entry), else the errno value that says why not.
int StatErrno(const std::string& path);
// The modification time of an existing entry.
std::optional<ModTime> ModTimeOf(const std::string& path);
// The current time, in seconds on the same clock as ModTime.
int64_t NowSeconds();
// The names in a folder, "." and ".." left out; empty when it cannot be listed.
std::vector<std::string> ListDir(const std::string& path);
// The path made absolute against the working directory (returned as it is when it already
// is absolute, or when the working directory is unknown).
std::string AbsolutePath(const std::string& path);

}  // namespace halvenrook::base
