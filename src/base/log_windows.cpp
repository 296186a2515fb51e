/*
 * Windows half of the logger: local time through localtime_s, and a log file opened by wide path
 * after any earlier one is moved aside.
 */
#include <windows.h>

#include <cstdio>

#include "base/file.h"
#include "base/log_system.h"
#include "base/win32.h"

namespace halvenrook::base {

std::tm LocalTime(std::time_t t) {
  std::tm tm{};
  localtime_s(&tm, &t);
  return tm;
}

Result<std::FILE*> OpenLogFile(const std::string& path) {
  std::string slashed = path;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  const size_t slash = slashed.rfind('/');
  if (slash != std::string::npos && slash > 0) HV_TRY(MkdirAll(slashed.substr(0, slash)));
  const std::wstring wide = win32::WidePath(slashed);
  // MOVEFILE_REPLACE_EXISTING overwrites the .old file from a still earlier run; a missing log is
  // not an error.
  if (!MoveFileExW(wide.c_str(), win32::WidePath(OldLogPath(slashed)).c_str(),
                   MOVEFILE_REPLACE_EXISTING) &&
      GetLastError() != ERROR_FILE_NOT_FOUND) {
    return Fail(PathError("rename", path, win32::ErrnoOf(GetLastError())));
  }
  // "b" keeps newlines untranslated, and "N" stops child processes from inheriting the handle.
  std::FILE* f = _wfopen(wide.c_str(), L"abN");
  if (f == nullptr) return Fail(PathError("open", path, errno));
  return f;
}

}  // namespace halvenrook::base
