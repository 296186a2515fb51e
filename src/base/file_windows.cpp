// Files through the wide Win32 calls: names are UTF-8 in the program and UTF-16 here. A file
// is kept as a C runtime descriptor over its Win32 handle.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <optional>

#include <fmt/format.h>

#include "base/dirlist.h"
#include "base/file.h"
#include "base/win32.h"

namespace halvenrook::base {

namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

Error LastError(std::string_view op, const std::string& path) {
  return PathError(op, path, win32::ErrnoOf(GetLastError()));
}

// Whether the path's last name is one of the devices Windows finds in every folder (CON, NUL,
// AUX, PRN, COM1-9, LPT1-9), with an extension or not. Such a name is refused before it is
// opened: opening CON with no console fails with an I/O error, and opening a serial port can
// wait or reach a device.
bool isDeviceName(std::string_view path) {
  const size_t slash = path.find_last_of("/\\:");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::string up(name);
  for (char& c : up) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (up == "CON" || up == "NUL" || up == "AUX" || up == "PRN" || up == "CONIN$" ||
      up == "CONOUT$") {
    return true;
  }
  return up.size() == 4 && (up.starts_with("COM") || up.starts_with("LPT")) && up[3] >= '1' &&
         up[3] <= '9';
}

}  // namespace

Status Stat(const std::string& path) {
  if (GetFileAttributesW(win32::WidePath(path).c_str()) == INVALID_FILE_ATTRIBUTES) {
    return Fail(LastError("stat", path));
  }
  return Ok();
}

bool IsDir(const std::string& path) {
  const DWORD a = GetFileAttributesW(win32::WidePath(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Status WriteFile(const std::string& path, std::span<const uint8_t> data) {
  HANDLE h = CreateFileW(win32::WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Fail(LastError("open", path));
  size_t done = 0;
  while (done < data.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1u << 30));
    DWORD n = 0;
    if (!::WriteFile(h, data.data() + done, chunk, &n, nullptr)) {
      const Error err = LastError("write", path);
      CloseHandle(h);
      return Fail(err);
    }
    done += n;
  }
  if (!CloseHandle(h)) return Fail(LastError("close", path));
  return Ok();
}

bool ReadOnly(const std::string& path) {
  const DWORD a = GetFileAttributesW(win32::WidePath(path).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
         (a & FILE_ATTRIBUTE_READONLY) != 0;
}

Status ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> data,
                             const ReplaceOptions& options) {
  if (options.keepMode && ReadOnly(path)) {
    return Fail(Error::Wrap(fmt::format("{} is read-only; not written", path), ErrReadOnly()));
  }
  // The folder is taken from the path itself: a Windows path may use either separator.
  const size_t slash = path.find_last_of("/\\");
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  static std::atomic<unsigned> counter = 0;
  const std::string tmp =
      fmt::format("{}/.{}.{}-{}.tmp", dir, name, GetCurrentProcessId(), counter++);
  const std::wstring wideTmp = win32::WidePath(tmp);
  Status st = WriteFile(tmp, data);
  if (st && options.sync) {
    HANDLE h = CreateFileW(wideTmp.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE || !FlushFileBuffers(h)) st = Fail(LastError("write", path));
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  if (!st) {
    DeleteFileW(wideTmp.c_str());
    return st;
  }
  // Windows refuses to replace a file that another program (or thread) has open at that
  // moment, such as a second instance reading it before its own save: such a refusal passes
  // within moments, so it is tried again for up to about a second.
  const std::wstring widePath = win32::WidePath(path);
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(wideTmp.c_str(), widePath.c_str(), MOVEFILE_REPLACE_EXISTING)) return Ok();
    const DWORD code = GetLastError();
    const bool busy = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ||
                      code == ERROR_LOCK_VIOLATION;
    if (!busy || attempt == 40 || ReadOnly(path)) {
      DeleteFileW(wideTmp.c_str());
      return Fail(PathError("rename", path, win32::ErrnoOf(code)));
    }
    Sleep(static_cast<DWORD>(1 + attempt));
  }
}

namespace {

HANDLE handleOf(intptr_t h) { return reinterpret_cast<HANDLE>(h); }

}  // namespace

Result<NewFile> NewFile::CreateBeside(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  static std::atomic<unsigned> counter = 0;
  for (int attempt = 0;; ++attempt) {
    std::string tmp = fmt::format("{}/.{}.{}-{}.tmp", dir, name, GetCurrentProcessId(), counter++);
    HANDLE h = CreateFileW(win32::WidePath(tmp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return NewFile(reinterpret_cast<intptr_t>(h), std::move(tmp));
    const DWORD code = GetLastError();
    if ((code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) || attempt >= 100) {
      return Fail(PathError("open", tmp, win32::ErrnoOf(code)));
    }
  }
}

Status NewFile::Write(std::span<const uint8_t> data) noexcept {
  size_t done = 0;
  while (done < data.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1u << 30));
    DWORD n = 0;
    if (!::WriteFile(handleOf(handle_), data.data() + done, chunk, &n, nullptr)) {
      return Fail(LastError("write", path_));
    }
    done += n;
  }
  return Ok();
}

Status NewFile::Sync() noexcept {
  if (!FlushFileBuffers(handleOf(handle_))) return Fail(LastError("sync", path_));
  return Ok();
}

Status NewFile::Close() noexcept {
  if (handle_ == -1) return Ok();
  HANDLE h = handleOf(handle_);
  handle_ = -1;
  if (!CloseHandle(h)) return Fail(LastError("close", path_));
  closed_ = true;
  return Ok();
}

void NewFile::Discard() noexcept {
  if (handle_ != -1) CloseHandle(handleOf(handle_));
  handle_ = -1;
  if (!path_.empty()) DeleteFileW(win32::WidePath(path_).c_str());
  closed_ = true;
}

Status RenameFile(const std::string& from, const std::string& to) {
  if (!MoveFileExW(win32::WidePath(from).c_str(), win32::WidePath(to).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return Fail(LastError("rename", from));
  }
  return Ok();
}

Status RemoveFile(const std::string& path) {
  if (!DeleteFileW(win32::WidePath(path).c_str())) return Fail(LastError("remove", path));
  return Ok();
}

Status SyncDir(const std::string&) { return Ok(); }

Status MkdirAll(const std::string& path) {
  if (IsDir(path)) return Ok();
  std::string slashed = path;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  const std::string clean = CleanPath(slashed);
  for (size_t i = 1; i <= clean.size(); ++i) {
    if (i != clean.size() && clean[i] != '/') continue;
    const std::string part = clean.substr(0, i);
    const DWORD a = GetFileAttributesW(win32::WidePath(part).c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    // A file where a folder should be: Windows would report the folder below it as missing.
    if (a != INVALID_FILE_ATTRIBUTES) return Fail(PathError("mkdir", clean, ENOTDIR));
    if (!CreateDirectoryW(win32::WidePath(part).c_str(), nullptr) &&
        GetLastError() != ERROR_ALREADY_EXISTS) {
      return Fail(LastError("mkdir", part));
    }
  }
  if (!IsDir(clean)) return Fail(PathError("mkdir", clean, ENOTDIR));
  return Ok();
}

Result<File> File::Open(const std::string& path, std::string name) {
  // Folders open too (backup semantics), so that they fail below as what they are rather
  // than as "permission denied"; devices (NUL, CON, COM1) are not disk files.
  if (isDeviceName(path)) return Failf("{}: not a regular file", name);
  HANDLE h =
      CreateFileW(win32::WidePath(path).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Fail(LastError("open", name));
  BY_HANDLE_FILE_INFORMATION info{};
  const bool disk = GetFileType(h) == FILE_TYPE_DISK;
  if (!disk || !GetFileInformationByHandle(h, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    CloseHandle(h);
    return Failf("{}: not a regular file", name);
  }
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    return Fail(PathError("open", name, EMFILE));
  }
  return File(fd, std::move(name));
}

File::File(File&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) _close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

File::~File() {
  if (fd_ >= 0) _close(fd_);
}

Status File::Close() noexcept {
  if (fd_ < 0) return Ok();
  const int fd = fd_;
  fd_ = -1;
  if (_close(fd) != 0) return Fail(PathError("close", path_, errno));
  return Ok();
}

Status File::ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept {
  if (offset < 0) return Fail(Errorf("readat {}: negative offset", path_));
  HANDLE h = HandleOf(fd_);
  // A positioned ReadFile moves the file pointer; sequential reads must not notice.
  LARGE_INTEGER zero{}, pos{};
  if (!SetFilePointerEx(h, zero, &pos, FILE_CURRENT)) return Fail(LastError("read", path_));
  Status result = Ok();
  size_t got = 0;
  while (got < dst.size()) {
    const uint64_t at = static_cast<uint64_t>(offset) + got;
    OVERLAPPED ov{};
    ov.Offset = static_cast<DWORD>(at);
    ov.OffsetHigh = static_cast<DWORD>(at >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(dst.size() - got, 1u << 30));
    DWORD n = 0;
    if (!::ReadFile(h, dst.data() + got, chunk, &n, &ov)) {
      if (GetLastError() != ERROR_HANDLE_EOF)
        result = Fail(LastError("read", path_));
      else
        result = Fail(ErrEOF());
      break;
    }
    if (n == 0) {
      result = Fail(ErrEOF());
      break;
    }
    got += n;
  }
  SetFilePointerEx(h, pos, nullptr, FILE_BEGIN);
  return result;
}

Result<size_t> File::Read(std::span<uint8_t> dst) noexcept {
  if (dst.empty()) return 0;
  const DWORD chunk = static_cast<DWORD>(std::min<size_t>(dst.size(), 1u << 30));
  DWORD n = 0;
  if (!::ReadFile(HandleOf(fd_), dst.data(), chunk, &n, nullptr)) {
    if (GetLastError() == ERROR_HANDLE_EOF) return 0;
    return Fail(LastError("read", path_));
  }
  return static_cast<size_t>(n);
}

Result<int64_t> File::Size() const noexcept {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(HandleOf(fd_), &size)) return Fail(LastError("stat", path_));
  return static_cast<int64_t>(size.QuadPart);
}

namespace {

// A file's identity: the volume's serial number and the file's index on it, what device and
// inode are elsewhere.
struct Identity {
  DWORD volume = 0;
  uint64_t index = 0;
  friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> identityOf(const std::string& path) {
  HANDLE h = CreateFileW(win32::WidePath(path).c_str(), 0,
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

std::string ResolvePath(const std::string& path) { return CleanPath(AbsolutePath(path)); }

bool InsideDir(const std::string& path, const std::string& dir) {
  const auto want = identityOf(dir);
  std::string p = ResolvePath(path);
  if (!want) {
    // Names on Windows are compared without regard to letter case.
    const std::string d = foldCase(ResolvePath(dir));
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

}  // namespace halvenrook::base
