/*
 * Answers the questions of dirlist.h with the wide Win32 file calls, converting each path with
 * win32::WidePath and each listed name back with win32::Narrow. ModTimeOf and NowSeconds both
 * split a FILETIME with FromFileTime, so their seconds count from the same epoch and can be
 * compared.
 */
#include <windows.h>

#include "base/dirlist.h"
#include "base/win32.h"

namespace halvenrook::base {

namespace {

// 100-nanosecond ticks since 1601 as seconds and nanoseconds.
ModTime FromFileTime(const FILETIME& ft) {
  // Example: 123456789 ticks give sec 12 and nsec 3456789 × 100 = 345678900.
  const uint64_t t = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  return ModTime{static_cast<int64_t>(t / 10000000), static_cast<int64_t>(t % 10000000) * 100};
}

}  // namespace

int StatErrno(const std::string& path) {
  if (GetFileAttributesW(win32::WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES) return 0;
  return win32::ErrnoOf(GetLastError());
}

std::optional<ModTime> ModTimeOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(win32::WidePath(path).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  return FromFileTime(data.ftLastWriteTime);
}

int64_t NowSeconds() {
  FILETIME ft{};
  GetSystemTimeAsFileTime(&ft);
  return FromFileTime(ft).sec;
}

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW e{};
  // The trailing \* pattern matches the entries inside the folder rather than the folder itself.
  HANDLE h = FindFirstFileW((win32::WidePath(path) + L"\\*").c_str(), &e);
  if (h == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = e.cFileName;
    if (name != L"." && name != L"..") names.push_back(win32::Narrow(name));
  } while (FindNextFileW(h, &e));
  FindClose(h);
  return names;
}

std::string AbsolutePath(const std::string& path) {
  const std::wstring w = win32::WidePath(path);
  // Asked with no buffer, GetFullPathNameW returns the length it needs, counting the terminating
  // null.
  const DWORD n = GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
  if (n == 0) return path;
  std::wstring full(n, L'\0');
  const DWORD m = GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
  // The second call returns the length without the null, so m >= n means the result no longer
  // fits, and the path comes back unchanged.
  if (m == 0 || m >= n) return path;
  full.resize(m);
  std::string out = win32::Narrow(full);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace halvenrook::base
