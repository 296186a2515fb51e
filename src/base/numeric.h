// Conversions between number types that stay defined for every input.
#pragma once

#include <cstdint>

namespace halvenrook::base {

// Conversion toward zero to a 64-bit integer, defined for every double: NaN and values
// beyond the 64-bit range land on the range's ends.
int64_t TruncInt64(double v) noexcept;

}  // namespace halvenrook::base
