// File access: status, whole-file reads and writes, random-access and sequential reads,
// directories and path joining. Errors read like "open PATH: no such file or directory".
#pragma once

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::base {

// Succeeds when the path exists (any kind of entry); else "stat PATH: reason".
Status Stat(const std::string& path);
// True when the path exists and is a directory.
bool IsDir(const std::string& path);
// The whole of a regular file (see File::Open), at most kMaxWholeRead bytes; a larger file
// fails with "read PATH: file too large (N bytes, at most 1073741824)".
Result<std::vector<uint8_t>> ReadFile(const std::string& path);
// ReadFile of path, naming the file `name` in every message (see File::Open).
Result<std::vector<uint8_t>> ReadFile(const std::string& path, std::string name);
Status WriteFile(const std::string& path, std::span<const uint8_t> data);
// Creates the directory and its missing parents.
Status MkdirAll(const std::string& path);

// How ReplaceFileAtomically treats the file it replaces.
struct ReplaceOptions {
  // A symbolic link at the path (or a chain of them) leads to the file that is replaced, in
  // that file's own folder, and the links stay; otherwise a link at the path is replaced
  // itself. Windows replaces the name as given.
  bool followLinks = false;
  // The new file keeps the old one's permissions, and a file that this user may not write
  // (a read-only one) is not replaced: the error wraps ErrReadOnly().
  bool keepMode = false;
  // The data reaches the disk before the rename.
  bool sync = false;
  // The permissions of a file that did not exist, less the process's file-creation mask.
  unsigned newMode = 0666;
};

// Writes data to a new file beside the path, under a name no other writer uses (the
// process and a count), and renames it over the path once it is whole: the file is the old
// one or the new one, never half written, and of writers at the same time the last one's
// data stands whole. A failure leaves no temporary file. Errors name the path: "open PATH:
// reason", "write PATH: reason", "rename PATH: reason".
Status ReplaceFileAtomically(const std::string& path, std::span<const uint8_t> data,
                             const ReplaceOptions& options = {});

// A new file written in steps, each of which reports its own failure: for a writer that
// must know how far it got (ReplaceFileAtomically does the same steps at once). Move-only;
// a file still open on destruction is closed, and one never closed whole is removed.
class NewFile {
 public:
  // Creates a file beside path (in its folder) under a name no other writer uses (the
  // process and a count): "open PATH: reason".
  static Result<NewFile> CreateBeside(const std::string& path);
  NewFile(NewFile&& other) noexcept;
  NewFile& operator=(NewFile&& other) noexcept;
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile();

  // "write NAME: reason", NAME the new file's path.
  Status Write(std::span<const uint8_t> data) noexcept;
  // The data reaches the disk: "sync NAME: reason".
  Status Sync() noexcept;
  // "close NAME: reason"; the file stays (see Discard).
  Status Close() noexcept;
  // Closes the file when open and removes it.
  void Discard() noexcept;
  const std::string& Path() const noexcept { return path_; }

 private:
  NewFile(intptr_t handle, std::string path) noexcept : handle_(handle), path_(std::move(path)) {}
  intptr_t handle_ = -1;  // the descriptor, or Windows' HANDLE
  std::string path_;
  bool closed_ = false;  // closed by Close, not removed on destruction
};

// Renames from to to, replacing a file there: "rename FROM: reason". On Windows the rename
// is on the disk when it returns.
Status RenameFile(const std::string& from, const std::string& to);
// Removes a file: "remove PATH: reason".
Status RemoveFile(const std::string& path);
// Flushes a folder's entries (the names made, renamed and removed in it) to the disk:
// "sync DIR: reason". Windows has no such call for a folder: there it does nothing, and
// RenameFile writes through instead.
Status SyncDir(const std::string& dir);

// What a ReplaceFileAtomically with keepMode refuses: a file its user may not write.
const Error& ErrReadOnly();
// Whether a file is at the path (links followed) that this user may not write: one without
// a write permission for anyone or for this user, or with Windows' read-only attribute.
bool ReadOnly(const std::string& path);

// Lexically cleans a slash-separated path: repeated slashes, "." and "name/.." removed,
// no trailing slash, "." for an empty result.
std::string CleanPath(std::string_view path);
// Joins the non-empty elements with "/" and cleans the result.
std::string JoinPath(std::initializer_list<std::string_view> elems);

// How a system writes paths: with '/' alone, or as Windows does, where backslash and '/'
// both separate and a path may start with a drive ("C:") or a share (\\host\share).
enum class PathStyle { kSlash, kWindows };
#ifdef _WIN32
inline constexpr PathStyle kNativePathStyle = PathStyle::kWindows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::kSlash;
#endif
// CleanPath in the style: for Windows every separator becomes a backslash, the drive or
// share is kept, and a rooted path stays rooted (C:\ and \ alone are kept as they are).
std::string CleanPathAs(PathStyle style, std::string_view path);
// JoinPath in the style: the elements joined with its separator and cleaned.
std::string JoinPathAs(PathStyle style, std::initializer_list<std::string_view> elems);

// The absolute form of path with the links among its existing parts followed and "." and
// ".." applied as the file system would; parts that do not exist yet stay as written.
// Windows makes the path absolute and cleans it (with '/' between names) without looking at
// links.
std::string ResolvePath(const std::string& path);
// Whether path is dir or lies below it, once resolved. An existing dir is compared by
// identity, so that another name for the same folder (a second mount of it, another drive
// letter, a short 8.3 name) is the same folder; a missing one by its resolved name, which
// on Windows is compared without regard to letter case.
bool InsideDir(const std::string& path, const std::string& dir);

// Reads a given number of bytes at a given offset; a read that cannot deliver every
// requested byte is an error.
class ReaderAt {
 public:
  virtual ~ReaderAt() = default;
  virtual Status ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept = 0;
};

// A ReaderAt over bytes in memory (not owned).
class MemoryReaderAt final : public ReaderAt {
 public:
  explicit MemoryReaderAt(std::span<const uint8_t> data) noexcept : data_(data) {}
  Status ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept override;

 private:
  std::span<const uint8_t> data_;
};

// An open file for positional and sequential reads. Move-only; closes on destruction.
// Only regular files open: a FIFO, a device or a directory fails with "PATH: not a
// regular file" (a FIFO without a writer never blocks the open).
class File final : public ReaderAt, public Stream {
 public:
  static Result<File> Open(const std::string& path);
  // Opens path but names the file `name` in every message and in Path(): for a file found
  // under a name that differs from the one asked for.
  static Result<File> Open(const std::string& path, std::string name);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() override;

  // Positional read; ErrEOF when the file ends before dst is full.
  Status ReadAt(std::span<uint8_t> dst, int64_t offset) noexcept override;
  // Sequential read from the current position.
  Result<size_t> Read(std::span<uint8_t> dst) noexcept override;
  Result<int64_t> Size() const noexcept;
  // Closes the file now rather than on destruction; "close PATH: reason" when the system
  // reports an error. Later calls do nothing.
  Status Close() noexcept;
  const std::string& Path() const noexcept { return path_; }

 private:
  File(int fd, std::string path) noexcept : fd_(fd), path_(std::move(path)) {}
  int fd_ = -1;
  std::string path_;
};

// The system's text for an errno value, in lower case as the messages use it.
std::string ErrnoText(int err);
// "OP PATH: reason" for an errno value.
Error PathError(std::string_view op, const std::string& path, int err);

}  // namespace halvenrook::base
