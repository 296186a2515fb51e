// Upper-casing of UTF-8 text, for case-insensitive lookups of names.
#pragma once

#include <string>
#include <string_view>

namespace halvenrook::base {

// The simple upper-case mapping of one code point (one code point in, one out); code
// points without one are returned unchanged.
char32_t ToUpperRune(char32_t r) noexcept;

// Upper-cases UTF-8 text code point by code point with ToUpperRune. Text that is all ASCII
// only has a to z changed; in other text every byte that does not start a valid UTF-8
// sequence becomes U+FFFD.
std::string ToUpper(std::string_view s);

}  // namespace halvenrook::base
