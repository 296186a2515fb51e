#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>

#include <fmt/format.h>

#include "base/file.h"
#include "game/screenshot.h"

namespace halvenrook::game {

namespace {

// The parts of a slash-separated path, empty ones dropped.
std::deque<std::string> splitPath(std::string_view path) {
  std::deque<std::string> parts;
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    if (j > i) parts.emplace_back(path.substr(i, j - i));
    i = j + 1;
  }
  return parts;
}

// Writes all of data to fd.
base::Status writeAll(int fd, std::span<const uint8_t> data, const std::string& path) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return base::Failf("write {}: {}", path, base::ErrnoText(errno));
    }
    done += static_cast<size_t>(n);
  }
  return base::Ok();
}

// Creates a new file beside `path` for the picture to go to until it is complete; the
// process's file-creation mask applies to it as to the final file.
base::Result<std::pair<int, std::string>> createTemp(const std::string& dir,
                                                     const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  static unsigned counter = 0;
  for (int attempt = 0;; ++attempt) {
    const std::string tmp = fmt::format("{}/.{}.{}-{}.tmp", dir, base, ::getpid(), counter++);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return std::pair{fd, tmp};
    if (errno != EEXIST || attempt >= 100) {
      return base::Failf("open {}: {}", path, base::ErrnoText(errno));
    }
  }
}

}  // namespace

namespace detail {

base::Status replaceFile(const std::string& dir, const std::string& path,
                         std::span<const uint8_t> data) {
  // The picture goes to a file of its own first and replaces the old one only once it is
  // whole, so a failed screenshot leaves an earlier one as it was.
  auto tmp = createTemp(dir, path);
  if (!tmp) return base::Fail(tmp.error());
  const auto [fd, tmpPath] = *tmp;
  base::Status result = writeAll(fd, data, path);
  if (::close(fd) != 0 && result)
    result = base::Failf("write {}: {}", path, base::ErrnoText(errno));
  if (result && ::rename(tmpPath.c_str(), path.c_str()) != 0) {
    result = base::Failf("rename {}: {}", path, base::ErrnoText(errno));
  }
  if (!result) ::unlink(tmpPath.c_str());
  return result;
}

std::string resolvePath(const std::string& path) {
  std::string cur;  // resolved so far; empty for the root
  if (path.empty() || path[0] != '/') {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf) == nullptr) return base::CleanPath(path);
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
      cur.resize(up == std::string::npos ? 0 : up);
      continue;
    }
    const std::string next = cur + "/" + part;
    char target[PATH_MAX];
    const ssize_t n = ::readlink(next.c_str(), target, sizeof target);
    if (n > 0 && ++links <= 40) {
      // The link's target takes the part's place; an absolute one starts from the root.
      const std::string_view t(target, static_cast<size_t>(n));
      std::deque<std::string> more = splitPath(t);
      todo.insert(todo.begin(), more.begin(), more.end());
      if (t[0] == '/') cur.clear();
      continue;
    }
    cur = next;  // a plain entry, or one that does not exist (yet)
  }
  return cur.empty() ? "/" : cur;
}

bool insideDir(const std::string& path, const std::string& dir) {
  struct stat want {};
  if (::stat(dir.c_str(), &want) != 0) {
    const std::string d = resolvePath(dir);
    const std::string p = resolvePath(path);
    return d == "/" || p == d || p.starts_with(d + "/");
  }
  // Compared by identity, not by name: another name for the same folder (a second mount
  // of it, say) is the same folder.
  std::string p = resolvePath(path);
  while (true) {
    struct stat st {};
    if (::stat(p.c_str(), &st) == 0 && st.st_dev == want.st_dev && st.st_ino == want.st_ino) {
      return true;
    }
    const size_t up = p.rfind('/');
    if (p == "/" || up == std::string::npos) return false;
    p.resize(up == 0 ? 1 : up);
  }
}

}  // namespace detail

}  // namespace halvenrook::game
