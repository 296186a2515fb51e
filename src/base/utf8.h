// Decoding and encoding of single UTF-8 code points, shared by quoting, upper-casing and
// text drawing so that all of them agree on what counts as valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace halvenrook::base {

// What an invalid byte decodes to (U+FFFD, the replacement character).
inline constexpr char32_t kRuneError = 0xFFFD;

// One decoded code point and the number of bytes it takes.
struct DecodedRune {
  char32_t rune;
  size_t size;
};

// Decodes the UTF-8 sequence that starts at s[i] (i < s.size()). A byte that does not start
// a valid sequence (a stray continuation byte, a cut sequence, an overlong form, a surrogate
// or a value above U+10FFFF) gives kRuneError with size 1; an encoded U+FFFD has size 3,
// which tells the two apart.
DecodedRune DecodeRune(std::string_view s, size_t i) noexcept;

// Whether DecodeRune's result stands for an invalid byte rather than a decoded code point.
constexpr bool IsInvalidRune(DecodedRune d) noexcept { return d.rune == kRuneError && d.size == 1; }

// Appends the UTF-8 encoding of the code point r (at most U+10FFFF) to out.
void AppendRune(std::string& out, char32_t r);

}  // namespace halvenrook::base
