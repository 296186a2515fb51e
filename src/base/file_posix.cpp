// Files through the POSIX calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <deque>

#include <fmt/format.h>

#include "base/file.h"

namespace halvenrook::base {

Status Stat(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Fail(PathError("stat", path, errno));
  return Ok();
}

bool IsDir(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Status WriteFile(const std::string& path, std::span<const uint8_t> data) {
  // Writes into any existing file in place, truncating it first; a new file gets 0644 less the
  // process's file-creation mask.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(PathError("open", path, errno));
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      // A write interrupted by a signal is retried, and a short write moves done forward and
      // loops.
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      return Fail(PathError("write", path, err));
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) return Fail(PathError("close", path, errno));
  return Ok();
}

bool ReadOnly(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The permissions are looked at too: access() lets the superuser write anything.
  return (st.st_mode & 0222) == 0 || (::access(path.c_str(), W_OK) != 0 && errno == EACCES);
}

namespace {

// The folder of a path ("." for a bare name) and its last name.
std::pair<std::string, std::string> splitName(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// The file that the chain of symbolic links at path ends in (path itself when it is not a
// link, or when nothing is there yet). A link's relative target counts from the link's
// folder.
Result<std::string> linkTarget(const std::string& path) {
  std::string at = path;
  for (int hops = 0;; ++hops) {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink(at.c_str(), buf, sizeof buf);
    if (n < 0) {
      // readlink fails with EINVAL for an entry that is not a link and with ENOENT for a missing
      // one; either ends the chain at the current name.
      if (errno == EINVAL || errno == ENOENT) return at;
      // Errors name the path that was asked for, not the link reached in the chain.
      return Fail(PathError("open", path, errno));
    }
    if (static_cast<size_t>(n) >= sizeof buf) return Fail(PathError("open", path, ENAMETOOLONG));
    // The count is checked only after a successful readlink, so 40 links are followed and a 41st
    // fails with ELOOP.
    if (hops >= 40) return Fail(PathError("open", path, ELOOP));
    const std::string target(buf, static_cast<size_t>(n));
    // Example: a link "/a/l" to "t" continues at "/a/t"; a link to "/x" continues at "/x".
    at = target.front() == '/' ? target : splitName(at).first + "/" + target;
  }
}

Status writeAll(int fd, std::span<const uint8_t> data, const std::string& path) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(PathError("write", path, errno));
    }
    done += static_cast<size_t>(n);
  }
  return Ok();
}

}  // namespace

Status ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> data,
                             const ReplaceOptions& options) {
  // With followLinks, the temporary file and the rename both use the chain's end, so the links at
  // path stay.
  const std::string target = options.followLinks ? HV_TRY(linkTarget(path)) : path;
  mode_t keep = 0;
  bool existed = false;
  if (options.keepMode) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
      existed = true;
      // Only the permission bits are kept; fchmod restores them later because newMode at open is
      // reduced by the creation mask.
      keep = st.st_mode & 07777;
      // A read-only target is refused before anything is created, and wrapping ErrReadOnly lets
      // callers test for it with Is.
      if (ReadOnly(target)) {
        return Fail(Error::Wrap(fmt::format("{} is read-only; not written", path), ErrReadOnly()));
      }
    }
  }
  const auto [dir, name] = splitName(target);
  static std::atomic<unsigned> counter = 0;
  int fd = -1;
  std::string tmp;
  for (int attempt = 0;; ++attempt) {
    // The counter is shared by every call in the process. Example: "dir/f.txt" with pid 42 and
    // count 7 gives "dir/.f.txt.42-7.tmp", a hidden name in the same folder as the target.
    tmp = fmt::format("{}/.{}.{}-{}.tmp", dir, name, ::getpid(), counter++);
    // O_EXCL turns a clash with any existing entry into EEXIST, and the next count is tried: 101
    // names at most.
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, options.newMode);
    if (fd >= 0) break;
    if (errno != EEXIST || attempt >= 100) return Fail(PathError("open", path, errno));
  }
  // Each later step runs only while result is still a success, so the first failure is the one
  // reported against path.
  Status result = writeAll(fd, data, path);
  if (result && existed && ::fchmod(fd, keep) != 0) result = Fail(PathError("write", path, errno));
  if (result && options.sync && ::fsync(fd) != 0) result = Fail(PathError("write", path, errno));
  // close runs whatever happened before it, but its own failure replaces only a success.
  if (::close(fd) != 0 && result) result = Fail(PathError("write", path, errno));
  if (result && ::rename(tmp.c_str(), target.c_str()) != 0) {
    result = Fail(PathError("rename", path, errno));
  }
  // After a failure the temporary file is removed; after a successful rename its name no longer
  // exists.
  if (!result) ::unlink(tmp.c_str());
  return result;
}

Result<NewFile> NewFile::CreateBeside(const std::string& path) {
  const auto [dir, name] = splitName(path);
  static std::atomic<unsigned> counter = 0;
  for (int attempt = 0;; ++attempt) {
    std::string tmp = fmt::format("{}/.{}.{}-{}.tmp", dir, name, ::getpid(), counter++);
    // The mode here is fixed at 0666 less the creation mask, and errors name the temporary file
    // rather than path.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return NewFile(fd, std::move(tmp));
    if (errno != EEXIST || attempt >= 100) return Fail(PathError("open", tmp, errno));
  }
}

Status NewFile::Write(std::span<const uint8_t> data) noexcept {
  return writeAll(static_cast<int>(handle_), data, path_);
}

Status NewFile::Sync() noexcept {
  if (::fsync(static_cast<int>(handle_)) != 0) return Fail(PathError("sync", path_, errno));
  return Ok();
}

Status NewFile::Close() noexcept {
  if (handle_ < 0) return Ok();
  const int fd = static_cast<int>(handle_);
  // The handle is dropped before close, so a failed close is never tried again on the same
  // descriptor.
  handle_ = -1;
  if (::close(fd) != 0) return Fail(PathError("close", path_, errno));
  // closed_ is set only on success, so after a failed close the destructor still removes the file.
  closed_ = true;
  return Ok();
}

void NewFile::Discard() noexcept {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
  if (!path_.empty()) ::unlink(path_.c_str());
  closed_ = true;
}

Status RenameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Fail(PathError("rename", from, errno));
  return Ok();
}

Status RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return Fail(PathError("remove", path, errno));
  return Ok();
}

Status SyncDir(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(PathError("sync", dir, errno));
  // Some file systems cannot flush a folder and say so; their entries reach the disk anyway.
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  // errno is taken before close can change it; it matters only when ok is false.
  const int err = errno;
  ::close(fd);
  if (!ok) return Fail(PathError("sync", dir, err));
  return Ok();
}

Status MkdirAll(const std::string& path) {
  if (IsDir(path)) return Ok();
  const std::string clean = CleanPath(path);
  // Each prefix that ends just before a slash is made in turn, and then the whole path: "a/b/c"
  // tries "a", "a/b" and "a/b/c". Starting at 1 means a leading slash never produces an empty
  // name.
  for (size_t i = 1; i <= clean.size(); ++i) {
    if (i != clean.size() && clean[i] != '/') continue;
    const std::string part = clean.substr(0, i);
    // EEXIST is let through because a part may already be there; a plain file in the way also
    // gives EEXIST, and the check below reports it as ENOTDIR.
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
      return Fail(PathError("mkdir", part, errno));
    }
  }
  if (!IsDir(clean)) return Fail(PathError("mkdir", clean, ENOTDIR));
  return Ok();
}

Result<File> File::Open(const std::string& path, std::string name) {
  // O_NONBLOCK lets a FIFO without a writer open at once instead of waiting for one; the
  // kind check below then refuses it, and the flag is cleared for the regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Fail(PathError("open", name, errno));
  // The descriptor is wrapped at once, so every early return below closes it through ~File.
  File f(fd, std::move(name));
  struct stat st;
  if (::fstat(fd, &st) != 0) return Fail(PathError("stat", f.path_, errno));
  if (!S_ISREG(st.st_mode)) return Failf("{}: not a regular file", f.path_);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return Fail(PathError("open", f.path_, errno));
  }
  return f;
}

File::File(File&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

File::~File() {
  if (fd_ >= 0) ::close(fd_);
}

Status File::Close() noexcept {
  if (fd_ < 0) return Ok();
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Fail(PathError("close", path_, errno));
  return Ok();
}

Status File::ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept {
  if (offset < 0) return Fail(Errorf("readat {}: negative offset", path_));
  size_t got = 0;
  while (got < dst.size()) {
    // pread leaves the file position alone, so ReadAt and the sequential Read do not disturb each
    // other.
    const ssize_t n = ::pread(fd_, dst.data() + got, dst.size() - got,
                              static_cast<off_t>(offset + static_cast<int64_t>(got)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(PathError("read", path_, errno));
    }
    // The file ended before dst was full; the bytes read so far stay in dst.
    if (n == 0) return Fail(ErrEOF());
    got += static_cast<size_t>(n);
  }
  return Ok();
}

Result<size_t> File::Read(std::span<uint8_t> dst) noexcept {
  // An empty dst returns 0 without a system call; in every other case 0 means end of file, which
  // ReadFile relies on to stop.
  if (dst.empty()) return 0;
  for (;;) {
    const ssize_t n = ::read(fd_, dst.data(), dst.size());
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return Fail(PathError("read", path_, errno));
  }
}

Result<int64_t> File::Size() const noexcept {
  struct stat st;
  if (::fstat(fd_, &st) != 0) return Fail(PathError("stat", path_, errno));
  return static_cast<int64_t>(st.st_size);
}

namespace {

// The parts of a slash-separated path, empty ones dropped.
std::deque<std::string> splitPath(std::string_view path) {
  std::deque<std::string> parts;
  size_t i = 0;
  // The "<=" lets the last part count when no slash follows it: "/a//b/" gives a and b.
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    if (j > i) parts.emplace_back(path.substr(i, j - i));
    i = j + 1;
  }
  return parts;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string cur;  // resolved so far; empty for the root
  if (path.empty() || path[0] != '/') {
    char buf[PATH_MAX];
    // A relative path starts from the working directory; if that is unknown, the path is only
    // cleaned lexically.
    if (::getcwd(buf, sizeof buf) == nullptr) return CleanPath(path);
    cur = buf;
    if (cur == "/") cur.clear();
  }
  std::deque<std::string> todo = splitPath(path);
  int links = 0;
  while (!todo.empty()) {
    const std::string part = std::move(todo.front());
    todo.pop_front();
    if (part == ".") continue;
    if (part == "..") {
      // cur has no links left in it, so its parent is the real parent.
      const size_t up = cur.rfind('/');
      // Example: "/a/b" becomes "/a", "/a" becomes the root (empty), and the root stays the root.
      cur.resize(up == std::string::npos ? 0 : up);
      continue;
    }
    const std::string next = cur + "/" + part;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(next.c_str(), target, sizeof target);
    // A missing entry or one that is not a link is kept as written; after 40 links, any further
    // link is also kept as a plain name instead of being followed.
    if (n > 0 && ++links <= 40) {
      // The link's target takes the part's place; an absolute one starts from the root.
      const std::string_view t(target, static_cast<size_t>(n));
      std::deque<std::string> more = splitPath(t);
      todo.insert(todo.begin(), more.begin(), more.end());
      // Example: with cur "/a" and a link "/a/l" pointing to "../b", the path "/a/l/f" continues
      // as "..", "b" and "f" from "/a", and it ends as "/b/f".
      if (t[0] == '/') cur.clear();
      continue;
    }
    cur = next;  // a plain entry, or one that does not exist (yet)
  }
  return cur.empty() ? "/" : cur;
}

bool InsideDir(const std::string& path, const std::string& dir) {
  struct stat want {};
  // A missing dir has no identity to compare, so the check falls back to resolved names.
  if (::stat(dir.c_str(), &want) != 0) {
    const std::string d = ResolvePath(dir);
    const std::string p = ResolvePath(path);
    // The added "/" keeps "/ab" from counting as inside "/a"; a root dir contains every path.
    return d == "/" || p == d || p.starts_with(d + "/");
  }
  // Compared by identity, not by name: another name for the same folder (a second mount
  // of it, say) is the same folder.
  std::string p = ResolvePath(path);
  while (true) {
    struct stat st {};
    // The resolved path comes first and then each of its ancestors, each compared with dir by
    // device and inode; parts that do not exist fail stat and are passed over.
    if (::stat(p.c_str(), &st) == 0 && st.st_dev == want.st_dev && st.st_ino == want.st_ino) {
      return true;
    }
    const size_t up = p.rfind('/');
    if (p == "/" || up == std::string::npos) return false;
    // Each step climbs one name: "/a/b" to "/a", "/a" to "/". The root is checked last.
    p.resize(up == 0 ? 1 : up);
  }
}

}  // namespace halvenrook::base
