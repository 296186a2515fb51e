/*
 * Tests TruncInt64, which cuts a double toward zero and holds out-of-range values and infinities
 * at the int64 ends, with NaN giving the minimum. It also tests SatAdd and SatSub, which clamp at
 * those ends instead of wrapping.
 */
#include "base/numeric.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace halvenrook::base {
namespace {

TEST(TruncInt64, TowardZeroAndSaturating) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    double in;
    int64_t want;
  } cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {63.9, 63},
      {-63.9, -63},
      {-64.0, -64},
      {9007199254740993.0, 9007199254740992},
      {9223372036854774784.0, 9223372036854774784},  // the largest double below 2^63
      {9223372036854775808.0, kMax},
      {-9223372036854775808.0, kMin},
      {1e300, kMax},
      {-1e300, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::nan(""), kMin},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncInt64(c.in), c.want) << c.in;
}

TEST(SatAdd, HeldAtTheEnds) {
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  const struct {
    int64_t a, b, sum, diff;
  } cases[] = {
      {1, 2, 3, -1},
      {kMax, 12, kMax, kMax - 12},
      {kMax, -1, kMax - 1, kMax},
      {kMin, -6, kMin, kMin + 6},
      {kMin, kMax, -1, kMin},
      {kMax, kMin, -1, kMax},
      {-5, kMin, kMin, kMax - 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SatAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SatSub(c.a, c.b), c.diff) << c.a << " - " << c.b;
  }
}

}  // namespace
}  // namespace halvenrook::base
