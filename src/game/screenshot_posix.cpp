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

}  // namespace

namespace detail {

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
