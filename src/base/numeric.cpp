/*
 * Saturating int64 conversion and arithmetic: a result beyond the range lands on its ends instead
 * of overflowing.
 */
#include "base/numeric.h"

#include <cmath>
#include <limits>

namespace halvenrook::base {

int64_t TruncInt64(double v) noexcept {
  // 2^63 is exact as a double, but the int64 maximum is not; 1e19 gives the maximum, and -2.7
  // gives -2.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (std::isnan(v) || v <= -kLimit) return std::numeric_limits<int64_t>::min();
  if (v >= kLimit) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(v);
}

int64_t SatAdd(int64_t a, int64_t b) noexcept {
  int64_t r;
  // A sum can only overflow in the direction of b, so the sign of b picks the end.
  if (__builtin_add_overflow(a, b, &r)) {
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return r;
}

int64_t SatSub(int64_t a, int64_t b) noexcept {
  int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) {
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  return r;
}

}  // namespace halvenrook::base
