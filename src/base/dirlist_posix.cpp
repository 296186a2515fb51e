/*
 * Answers the path and folder questions of dirlist.h with stat, clock_gettime, opendir/readdir and
 * getcwd; each call stands alone and shares no state.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>

#include "base/dirlist.h"

namespace halvenrook::base {

int StatErrno(const std::string& path) {
  struct stat st;
  // errno is read straight after the failed stat, before any other call can change it.
  return ::stat(path.c_str(), &st) == 0 ? 0 : errno;
}

std::optional<ModTime> ModTimeOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return ModTime{st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

int64_t NowSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec;
}

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  DIR* d = ::opendir(path.c_str());
  // A folder that cannot be opened gives an empty list, the same as an empty folder.
  if (d == nullptr) return names;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name = e->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(d);
  return names;
}

std::string AbsolutePath(const std::string& path) {
  // Only a leading slash counts as absolute; any other path, the empty one included, is appended
  // to the working directory as written, with no cleaning.
  if (!path.empty() && path.front() == '/') return path;
  char buf[PATH_MAX];
  if (::getcwd(buf, sizeof buf) == nullptr) return path;
  return std::string(buf) + "/" + path;
}

}  // namespace halvenrook::base
