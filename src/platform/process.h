// Facts about the running process that measurements report, and the programs it starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

// The most memory the process has held resident so far, in bytes (0 where the system does
// not tell).
int64_t PeakResidentBytes() noexcept;

// The full path of the running program's executable; empty where the system does not tell.
std::string ExecutablePath();

// The operating system as a line for reports: its name, version and processor
// ("Linux 6.1.0-18-amd64 x86_64 (Debian GNU/Linux 12 (bookworm))", "Windows 10.0.19045
// x86_64", "... under Wine 8.0").
std::string SystemName();

// A program started by this one. Its standard output comes through a pipe, line by line; its
// standard input reads nothing and its standard error is this program's. No shell is involved
// and the program is not looked up on the PATH: what it receives is exactly the arguments.
class ChildProcess {
 public:
  // Starts the program at `path` with the arguments after its name; "start PATH: reason" when
  // it cannot be started.
  static base::Result<std::unique_ptr<ChildProcess>> Start(const std::string& path,
                                                           const std::vector<std::string>& args);
  // Ends the program when it still runs, and waits for it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of its standard output, without the line break (a carriage return before it
  // is dropped too); false once the output has ended. Blocks until a line is there.
  bool ReadLine(std::string& line);
  // Waits for the program to end and returns its exit status (128 plus the signal's number
  // when a signal ended it). Later calls return the same status.
  int Wait();
  // Ends the program at once, with the programs it started (its process group on POSIX, its
  // job on Windows); nothing when it has ended already. A reader waiting on its output
  // returns, and the output counts as ended. May be called from another thread while one
  // waits or reads.
  void Kill();

  struct Impl;

 private:
  explicit ChildProcess(std::unique_ptr<Impl> impl);
  // Reads what the program wrote so far, up to n bytes, blocking until there is some; 0 at
  // the end of its output (or on a read error).
  int64_t readOutput(char* dst, size_t n);
  std::unique_ptr<Impl> impl_;
  std::string buffered_;  // output read past the last line handed out
  bool eof_ = false;
};

}  // namespace halvenrook::platform
