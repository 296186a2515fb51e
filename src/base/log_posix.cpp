/*
 * POSIX half of the logger: local time through localtime_r, and a log file opened for appending
 * after any earlier one is renamed aside.
 */
#include <cerrno>
#include <cstdio>

#include "base/file.h"
#include "base/log_system.h"

namespace halvenrook::base {

std::tm LocalTime(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

Result<std::FILE*> OpenLogFile(const std::string& path) {
  const size_t slash = path.rfind('/');
  // slash > 0 skips a file directly below the root, whose folder would be empty.
  if (slash != std::string::npos && slash > 0) HV_TRY(MkdirAll(path.substr(0, slash)));
  if (std::rename(path.c_str(), OldLogPath(path).c_str()) != 0 && errno != ENOENT) {
    return Fail(PathError("rename", path, errno));
  }
  std::FILE* f = std::fopen(path.c_str(), "ae");
  if (f == nullptr) return Fail(PathError("open", path, errno));
  return f;
}

}  // namespace halvenrook::base
