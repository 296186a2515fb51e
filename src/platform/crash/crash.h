// What the program leaves behind when it crashes: a folder
// FOLDER/halvenrook-crash-YYYYMMDD-HHMMSS/ (the time in UTC) holding report.txt, report.json,
// the files the program published for it (SetCrashFile) and, on Windows, minidump.dmp.
//
// report.txt is the head written in advance (CrashSetup::ReportHead), then what ended the
// program (the signal or exception and its address), the time, the thread, a backtrace, the
// published files and the last log lines. report.json holds the same facts. A path inside the
// home folder is written with "~" in its place.
//
// On POSIX the handler runs in the signal's context and uses only calls that are safe there:
// everything it needs is prepared when it is installed, and the published files are
// immutable buffers reached through atomic pointers. On Windows the unhandled-exception filter
// hands the writing to a thread of its own and waits for it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform::crash {

struct CrashSetup {
  // Where the crash folders are made (made itself, with its parents, only at a crash).
  std::string Folder;
  // The start of report.txt: the program, its version, its settings; a line break is added
  // when it does not end with one.
  std::string ReportHead;
  // The same facts for report.json, as string members of its top-level object.
  std::vector<std::pair<std::string, std::string>> ReportFields;
  // For tests: the handler faults again while writing the report, after the head.
  bool FaultWhileWriting = false;
};

// Installs the handler for the whole process (POSIX: SIGSEGV, SIGBUS, SIGFPE, SIGILL and
// SIGABRT on an alternate stack for the calling thread; Windows: the unhandled-exception
// filter and SIGABRT) and starts keeping the last log lines. Installing again replaces the
// setup. Fails on an empty folder or when the system refuses the handler.
base::Status InstallCrashHandler(const CrashSetup& setup);

// Publishes a file for the crash folder under `name` (a plain file name), replacing what was
// published under that name before; empty bytes withdraw it. Call it from any thread, as often
// as the content changes: the crash path only reads the latest buffer through an atomic
// pointer, and a replaced buffer is freed only while no crash is being written. At most
// kMaxCrashFiles names; fails on a bad name or one name too many.
inline constexpr int kMaxCrashFiles = 8;
base::Status SetCrashFile(std::string_view name, std::vector<uint8_t> bytes);

// A file for the crash folder that grows while the program runs (the input recorded since a
// moment): bytes once appended stay, and a short ending written after them (what makes the
// bytes a whole file) is replaced with every append. One thread appends; the crash path writes
// the bytes and the ending of the last append that was complete. Made by
// PublishGrowingCrashFile and owned by the crash handler: valid until its name is published
// again.
namespace detail {
struct Growing;
struct GrowingAccess;
}  // namespace detail
class GrowingCrashFile {
 public:
  static constexpr size_t kMaxEnding = 64;
  // At most this many bytes are kept (appends beyond it fail).
  static constexpr size_t kMaxBytes = size_t{32} << 20;
  ~GrowingCrashFile();
  GrowingCrashFile(const GrowingCrashFile&) = delete;
  GrowingCrashFile& operator=(const GrowingCrashFile&) = delete;
  // Appends `bytes` and makes `ending` (at most kMaxEnding bytes) the file's ending. Fails,
  // changing nothing, with an ending too long or when the bytes would not fit.
  bool Append(std::span<const uint8_t> bytes, std::span<const uint8_t> ending);
  // The bytes appended so far.
  size_t Size() const noexcept;

 private:
  friend base::Result<GrowingCrashFile*> PublishGrowingCrashFile(std::string_view name);
  friend struct detail::GrowingAccess;
  GrowingCrashFile();
  detail::Growing* g_;  // owned
};

// Publishes an empty growing file under `name` in place of what was published under it (the
// names and their limit as for SetCrashFile).
base::Result<GrowingCrashFile*> PublishGrowingCrashFile(std::string_view name);

// The bytes the crash folder would hold now under `name` (empty when nothing is published
// under it): for checking what is published.
std::vector<uint8_t> PublishedCrashFile(std::string_view name);

// A line of the program's own for report.txt, written after where the crash happened (and as
// "note" in report.json), replacing the one set before; empty: none. Any thread.
void SetCrashNote(std::string_view line);

// How many log lines the report keeps, and how much of each (longer ones are cut).
inline constexpr int kCrashLogLines = 500;
inline constexpr int kCrashLogLineBytes = 240;

// The usual folder of the crash folders: $XDG_STATE_HOME/halvenrook/crashes
// (~/.local/state/halvenrook/crashes), on Windows %LOCALAPPDATA%\Halvenrook\crashes; empty
// when no such folder is known.
std::string DefaultCrashFolder();

}  // namespace halvenrook::platform::crash
