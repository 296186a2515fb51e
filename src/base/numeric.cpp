#include "base/numeric.h"

#include <cmath>
#include <limits>

namespace halvenrook::base {

int64_t TruncInt64(double v) noexcept {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (std::isnan(v) || v <= -kLimit) return std::numeric_limits<int64_t>::min();
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(v);
}

}  // namespace halvenrook::base
