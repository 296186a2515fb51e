/*
 * Holds the half of the file layer that is the same on every system: errno wording for messages,
 * whole-file reads built on File::Open, Size and Read, lexical path cleaning and joining, an
 * in-memory ReaderAt, and the move rules of NewFile. CleanPathAs splits a path into a Windows
 * volume, an optional root separator and the parts that cleanParts cleans.
 */
#include "base/file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

// What is the same on every system; file_posix.cpp and file_windows.cpp hold the rest.

namespace halvenrook::base {

std::string ErrnoText(int err) {
  std::string s = std::strerror(err);
  // Only the first letter is lowered, so "No such file or directory" reads "no such file or
  // directory" after a message's colon.
  if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  return s;
}

Error PathError(std::string_view op, const std::string& path, int err) {
  return Errorf("{} {}: {}", op, path, ErrnoText(err));
}

const Error& ErrReadOnly() {
  static const Error err = Error::New("read-only");
  return err;
}

Result<std::vector<uint8_t>> ReadFile(const std::string& path) { return ReadFile(path, path); }

Result<std::vector<uint8_t>> ReadFile(const std::string& path, std::string name) {
  auto f = File::Open(path, std::move(name));
  if (!f) return Fail(f.error());
  auto size = f->Size();
  if (!size) return Fail(size.error());
  if (*size > kMaxWholeRead) {
    return Failf("read {}: file too large ({} bytes, at most {})", f->Path(), *size, kMaxWholeRead);
  }
  // The buffer is sized from Size(); if the file shrinks before the reads, a Read of 0 ends the
  // loop and resize keeps only the bytes received.
  std::vector<uint8_t> data(static_cast<size_t>(*size));
  size_t got = 0;
  while (got < data.size()) {
    auto n = f->Read(std::span<uint8_t>(data).subspan(got));
    if (!n) return Fail(n.error());
    if (*n == 0) break;
    got += *n;
  }
  data.resize(got);
  return data;
}

namespace {

// Cleans what follows a path's volume: the parts between separators, with "." dropped and
// "name/.." folded; `rooted` keeps ".." from climbing above the root.
std::string cleanParts(std::string_view path, char sep, bool rooted) {
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < path.size()) {
    size_t j = path.find(sep, i);
    if (j == std::string_view::npos) j = path.size();
    std::string_view part = path.substr(i, j - i);
    i = j + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." folds away the previous name unless that name is itself an unfolded ".."; with
      // nothing to fold, an unrooted path keeps it and a rooted one drops it. Example:
      // "a/./b/../c" gives "a/c", "../x" stays "../x", and the rest of "/../x" gives "x".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string out;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out += sep;
    out += parts[k];
  }
  return out;
}

// The drive ("C:") or share ("\\host\share") a Windows path starts with, separators
// already backslashes; empty for none.
std::string_view windowsVolume(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    return path.substr(0, 2);
  }
  // A share needs both a host and a share name: \\host\share\dir gives \\host\share, while \\host
  // alone gives no volume.
  if (path.size() > 2 && path[0] == '\\' && path[1] == '\\' && path[2] != '\\') {
    const size_t host = path.find('\\', 2);
    if (host == std::string_view::npos || host + 1 >= path.size() || path[host + 1] == '\\') {
      return {};
    }
    const size_t share = path.find('\\', host + 1);
    return path.substr(0, share == std::string_view::npos ? path.size() : share);
  }
  return {};
}

}  // namespace

std::string CleanPath(std::string_view path) { return CleanPathAs(PathStyle::kSlash, path); }

std::string CleanPathAs(PathStyle style, std::string_view path) {
  const char sep = style == PathStyle::kWindows ? '\\' : '/';
  std::string unified(path);
  // Slashes become backslashes before the volume is looked for, so "C:/a/../b" cleans to C:\b.
  if (style == PathStyle::kWindows) std::replace(unified.begin(), unified.end(), '/', '\\');
  const std::string volume(style == PathStyle::kWindows ? windowsVolume(unified) : "");
  const std::string_view rest = std::string_view(unified).substr(volume.size());
  const bool rooted = !rest.empty() && rest.front() == sep;
  std::string out = volume;
  if (rooted) out += sep;
  out += cleanParts(rest, sep, rooted);
  // A bare volume such as "C:" comes back as it is; only a path that cleans to nothing gives ".".
  if (out.empty()) return ".";
  return out;
}

std::string JoinPath(std::initializer_list<std::string_view> elems) {
  return JoinPathAs(PathStyle::kSlash, elems);
}

std::string JoinPathAs(PathStyle style, std::initializer_list<std::string_view> elems) {
  const char sep = style == PathStyle::kWindows ? '\\' : '/';
  std::string joined;
  for (std::string_view e : elems) {
    if (e.empty()) continue;
    if (!joined.empty()) joined += sep;
    joined += e;
  }
  // When every element is empty the result is "", not the "." that CleanPathAs would give.
  if (joined.empty()) return "";
  return CleanPathAs(style, joined);
}

Status MemoryReaderAt::ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept {
  if (offset < 0) return Fail(Error::New("negative offset"));
  const auto off = static_cast<uint64_t>(offset);
  // An offset at or past the end succeeds only for an empty read.
  if (off >= data_.size()) return dst.empty() ? Ok() : Fail(ErrEOF());
  const size_t n = std::min<uint64_t>(dst.size(), data_.size() - off);
  if (n > 0) std::memcpy(dst.data(), data_.data() + off, n);
  // The bytes that were available are already copied into dst when the short read fails.
  if (n < dst.size()) return Fail(ErrEOF());
  return Ok();
}

Result<File> File::Open(const std::string& path) { return Open(path, path); }

// Moving a new file hands its handle over; one dropped before Close is discarded.
NewFile::NewFile(NewFile&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)), closed_(other.closed_) {
  // The source gets no handle and is marked closed, so its destructor neither closes nor removes
  // the file now owned here.
  other.handle_ = -1;
  other.closed_ = true;
}

NewFile& NewFile::operator=(NewFile&& other) noexcept {
  if (this != &other) {
    // The file this object held is closed and removed first.
    Discard();
    handle_ = other.handle_;
    path_ = std::move(other.path_);
    closed_ = other.closed_;
    other.handle_ = -1;
    other.closed_ = true;
  }
  return *this;
}

NewFile::~NewFile() {
  if (!closed_) Discard();
}

}  // namespace halvenrook::base
