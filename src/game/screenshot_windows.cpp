#include <windows.h>

#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "base/dirlist.h"
#include "base/file.h"
#include "base/win32.h"
#include "game/screenshot.h"

namespace halvenrook::game {

namespace {

// A file's identity: the volume's serial number and the file's index on it, what device and
// inode are elsewhere.
struct Identity {
  DWORD volume = 0;
  uint64_t index = 0;
  friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> identityOf(const std::string& path) {
  HANDLE h = CreateFileW(base::win32::WidePath(path).c_str(), 0,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(h, &info);
  CloseHandle(h);
  if (!ok) return std::nullopt;
  return Identity{info.dwVolumeSerialNumber,
                  (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::string foldCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

namespace detail {

std::string resolvePath(const std::string& path) {
  return base::CleanPath(base::AbsolutePath(path));
}

bool insideDir(const std::string& path, const std::string& dir) {
  const auto want = identityOf(dir);
  std::string p = resolvePath(path);
  if (!want) {
    // Names on Windows are compared without regard to letter case.
    const std::string d = foldCase(resolvePath(dir));
    p = foldCase(p);
    return p == d || p.starts_with(d + "/");
  }
  // Compared by identity, not by name: another name for the same folder (a second drive
  // letter for it, a short 8.3 name) is the same folder.
  while (true) {
    if (identityOf(p) == want) return true;
    const size_t up = p.rfind('/');
    if (up == std::string::npos || up + 1 == p.size()) return false;  // a drive's root
    p.resize(up);
    // "C:" alone names the drive's working folder; its root is "C:/".
    if (p.empty() || (p.size() == 2 && p[1] == ':')) p += '/';
  }
}

}  // namespace detail

}  // namespace halvenrook::game
