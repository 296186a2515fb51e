// Text forms shared by every message of the engine: quoted texts and the plain form of
// floating-point numbers.
#pragma once

#include <string>
#include <string_view>

namespace halvenrook::base {

// A double-quoted form of s with backslash escapes: printable UTF-8 is kept, quotes and
// backslashes are escaped, \a \b \f \n \r \t \v by name, other control characters and
// bytes that are not valid UTF-8 as \x.., other non-printable characters as \u.... or
// \U........ .
std::string Quote(std::string_view s);

// The shortest text that reads back as the same double, in the plain-value form of log
// and error messages: 1.5, -0.25, 100000, 1e+06, 1e-05, 1e+21, NaN, +Inf, -Inf. The
// exponent form is used for magnitudes below 1e-4 and from 1e+6 on.
std::string FormatFloat(double v);
// The same for a 32-bit float: the shortest text that reads back as the same float.
std::string FormatFloat32(float v);

// v in fixed-point notation with `decimals` digits after the point (the %.0f, %.1f and %.2f
// of the heads-up text), rounded to nearest with ties to even on the exact binary value;
// infinities and NaN are spelled +Inf, -Inf and NaN as in every other message.
std::string FormatFixed(double v, int decimals);

}  // namespace halvenrook::base
