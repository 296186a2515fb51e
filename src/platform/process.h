// Facts about the running process that measurements report.
#pragma once

#include <cstdint>

namespace halvenrook::platform {

// The most memory the process has held resident so far, in bytes (0 where the system does
// not tell).
int64_t PeakResidentBytes() noexcept;

}  // namespace halvenrook::platform
