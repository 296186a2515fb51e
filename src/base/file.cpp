#include "base/file.h"

#include <cctype>
#include <cerrno>
#include <cstring>

// What is the same on every system; file_posix.cpp and file_windows.cpp hold the rest.

namespace halvenrook::base {

std::string ErrnoText(int err) {
  std::string s = std::strerror(err);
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

std::string CleanPath(std::string_view path) {
  if (path.empty()) return ".";
  const bool rooted = path.front() == '/';
  std::vector<std::string_view> parts;
  size_t i = 0;
  while (i < path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    std::string_view part = path.substr(i, j - i);
    i = j + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else if (!rooted) {
        parts.push_back(part);
      }
      continue;
    }
    parts.push_back(part);
  }
  std::string out = rooted ? "/" : "";
  for (size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) out += '/';
    out += parts[k];
  }
  if (out.empty()) return ".";
  return out;
}

std::string JoinPath(std::initializer_list<std::string_view> elems) {
  std::string joined;
  for (std::string_view e : elems) {
    if (e.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += e;
  }
  if (joined.empty()) return "";
  return CleanPath(joined);
}

Status MemoryReaderAt::ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept {
  if (offset < 0) return Fail(Error::New("negative offset"));
  const auto off = static_cast<uint64_t>(offset);
  if (off >= data_.size()) return dst.empty() ? Ok() : Fail(ErrEOF());
  const size_t n = std::min<uint64_t>(dst.size(), data_.size() - off);
  if (n > 0) std::memcpy(dst.data(), data_.data() + off, n);
  if (n < dst.size()) return Fail(ErrEOF());
  return Ok();
}

Result<File> File::Open(const std::string& path) { return Open(path, path); }

}  // namespace halvenrook::base
