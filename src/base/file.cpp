#include "base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace halvenrook::base {

std::string ErrnoText(int err) {
  std::string s = std::strerror(err);
  if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  return s;
}

namespace {
Error PathError(std::string_view op, const std::string& path, int err) {
  return Errorf("{} {}: {}", op, path, ErrnoText(err));
}
}  // namespace

Status Stat(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Fail(PathError("stat", path, errno));
  return Ok();
}

bool IsDir(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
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

Status WriteFile(const std::string& path, std::span<const uint8_t> data) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(PathError("open", path, errno));
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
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

Status MkdirAll(const std::string& path) {
  if (IsDir(path)) return Ok();
  const std::string clean = CleanPath(path);
  for (size_t i = 1; i <= clean.size(); ++i) {
    if (i != clean.size() && clean[i] != '/') continue;
    const std::string part = clean.substr(0, i);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
      return Fail(PathError("mkdir", part, errno));
    }
  }
  if (!IsDir(clean)) return Fail(PathError("mkdir", clean, ENOTDIR));
  return Ok();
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

Result<File> File::Open(const std::string& path, std::string name) {
  // O_NONBLOCK lets a FIFO without a writer open at once instead of waiting for one; the
  // kind check below then refuses it, and the flag is cleared for the regular file.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return Fail(PathError("open", name, errno));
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
    const ssize_t n = ::pread(fd_, dst.data() + got, dst.size() - got,
                              static_cast<off_t>(offset + static_cast<int64_t>(got)));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(PathError("read", path_, errno));
    }
    if (n == 0) return Fail(ErrEOF());
    got += static_cast<size_t>(n);
  }
  return Ok();
}

Result<size_t> File::Read(std::span<uint8_t> dst) noexcept {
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

}  // namespace halvenrook::base
