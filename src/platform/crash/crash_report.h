// The crash handler's shared half (crash.cpp), used by crash_posix.cpp and
// crash_windows.cpp: the prepared setup, the published files, the ring of log lines and the
// writing of the report. Nothing here allocates, locks or calls the C library's formatting:
// all of it may run in a signal handler.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/crash/crash.h"

namespace halvenrook::platform::crash::detail {

// What InstallCrashHandler prepared; replaced whole by a later install (the old one is freed
// unless a crash has begun, which may be reading it).
struct Prepared {
  std::string folder;
  std::string head;        // ends with a line break
  std::string jsonFields;  // `"key":"value",` per field, escaped
  std::string home;        // replaced by "~" in what the report writes; empty: none
  bool faultWhileWriting = false;
};
const Prepared* Setup();
void SetSetup(const Prepared* setup);

// A growing file's storage: chunks that never move once made, and the length and ending of
// the last whole append under a sequence count (odd while an append publishes them).
struct Growing {
  static constexpr size_t kChunk = size_t{64} << 10;
  static constexpr size_t kChunks = GrowingCrashFile::kMaxBytes / kChunk;
  static constexpr size_t kEndingWords = GrowingCrashFile::kMaxEnding / 8;
  ~Growing();
  std::atomic<uint8_t*> chunks[kChunks] = {};
  std::atomic<uint64_t> seq{0};
  std::atomic<uint64_t> length{0};
  std::atomic<uint64_t> ending[kEndingWords] = {};
  std::atomic<uint32_t> endingLen{0};
  size_t size = 0;  // the appending thread's own count
};

struct GrowingAccess {
  static const Growing& Of(const GrowingCrashFile& f) { return *f.g_; }
};

// A published file: immutable once published, but for a growing file's appends.
struct Published {
  std::string name;
  std::vector<uint8_t> bytes;
  std::unique_ptr<GrowingCrashFile> growing;  // none: the bytes are the whole file
};

// A published file as the crash found it: a growing file's length and ending taken once, so
// that the size the report gives is the size written.
struct Taken {
  const Published* file = nullptr;
  uint64_t length = 0;
  uint8_t ending[GrowingCrashFile::kMaxEnding] = {};
  uint32_t endingLen = 0;
  uint64_t Size() const;
};
// Takes a published file's current state (no allocation, no lock).
Taken Take(const Published* p);
// Writes a taken file through `write`.
void WriteTaken(const Taken& t, void (*write)(void* ctx, const char* data, size_t n), void* ctx);
// Prepares a setup for SetSetup: the head ending with a line break, the fields escaped, the
// home folder (as the system names it) to write as "~".
const Prepared* Prepare(const CrashSetup& setup, std::string home);

// Starts keeping the last log lines (idempotent).
void KeepLogLines();

// What ended the program.
struct Facts {
  const char* kind = "signal";  // "signal" or "exception"
  const char* name = "";        // "SIGSEGV", "EXCEPTION_ACCESS_VIOLATION"
  uint64_t code = 0;            // the signal's number or the exception's code
  bool hasAddress = false;
  uint64_t address = 0;
  int64_t unixSeconds = 0;
  uint64_t thread = 0;
  std::string_view backtrace;  // lines, each ending with '\n'; empty: none
  Taken files[kMaxCrashFiles] = {};
  const std::string* note = nullptr;  // SetCrashNote's line, if any
};

// Marks the crash as begun (from then on no replaced file buffer is freed, so the pointers
// taken stay valid) and takes the published files into `facts`.
void BeginCrash(Facts& facts);

// Buffered output to a file through `write` (no allocation); a failed write is dropped.
class Out {
 public:
  using WriteFn = void (*)(void* ctx, const char* data, size_t n);
  Out(WriteFn write, void* ctx) : write_(write), ctx_(ctx) {}
  ~Out() { Flush(); }
  Out(const Out&) = delete;
  Out& operator=(const Out&) = delete;

  void Raw(std::string_view s);
  void Dec(uint64_t v);
  void Hex(uint64_t v, int digits);
  // Text with the home folder written as "~"; `json` escapes it for a JSON string.
  void Text(std::string_view s, bool json);
  void Flush();

 private:
  void put(char c);
  WriteFn write_;
  void* ctx_;
  char buf_[2048];
  size_t len_ = 0;
};

// The crash folder's name for a moment: "halvenrook-crash-YYYYMMDD-HHMMSS" (UTC), into `out`
// (at least 40 bytes), NUL-terminated; returns its length.
size_t FolderName(int64_t unixSeconds, char* out);

// report.txt up to and including the head (so that a fault while writing leaves at least
// that), then the rest.
void WriteTextHead(Out& out);
void WriteTextBody(Out& out, const Facts& facts, std::string_view folderShown);
void WriteJson(Out& out, const Facts& facts);

// Copies `a` then `b` into `out` (capacity n), NUL-terminated; false when it does not fit.
bool Join(char* out, size_t n, std::string_view a, std::string_view b);

}  // namespace halvenrook::platform::crash::detail
