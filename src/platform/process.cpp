/*
 * Measures peak resident memory with each system's own call, and splits a child's output into
 * lines. ReadLine serves lines from buffered_ first and calls readOutput only when no line break
 * is buffered. After eof_, it returns the unterminated tail once and then false.
 */
#include "platform/process.h"

#ifdef _WIN32
// windows.h first: psapi.h uses its types.
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace halvenrook::platform {

int64_t PeakResidentBytes() noexcept {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS pmc{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc))) return 0;
  return static_cast<int64_t>(pmc.PeakWorkingSetSize);
#else
  struct rusage ru {};
  if (getrusage(RUSAGE_SELF, &ru) != 0) return 0;
  return static_cast<int64_t>(ru.ru_maxrss) * 1024;  // Linux counts kilobytes
#endif
}

bool ChildProcess::ReadLine(std::string& line) {
  while (true) {
    if (const size_t nl = buffered_.find('\n'); nl != std::string::npos) {
      line.assign(buffered_, 0, nl);
      buffered_.erase(0, nl + 1);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (eof_) {
      if (buffered_.empty()) return false;
      line = std::move(buffered_);
      buffered_.clear();
      return true;
    }
    char chunk[4096];
    const int64_t n = readOutput(chunk, sizeof chunk);
    // A read error also counts as the end, so a failing pipe ends the loop instead of spinning.
    if (n <= 0) {
      eof_ = true;
    } else {
      buffered_.append(chunk, static_cast<size_t>(n));
    }
  }
}

}  // namespace halvenrook::platform
