// Conversions between number types that stay defined for every input.
#pragma once

#include <cstdint>

namespace halvenrook::base {

// Conversion toward zero to a 64-bit integer, defined for every double: NaN and values
// beyond the 64-bit range land on the range's ends.
int64_t TruncInt64(double v) noexcept;

// a + b and a - b, held at the 64-bit range's ends instead of wrapping.
int64_t SatAdd(int64_t a, int64_t b) noexcept;
int64_t SatSub(int64_t a, int64_t b) noexcept;

}  // namespace halvenrook::base
