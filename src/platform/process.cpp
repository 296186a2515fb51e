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

}  // namespace halvenrook::platform
