#include "base/utf8.h"

#include <cstdint>

namespace halvenrook::base {

DecodedRune DecodeRune(std::string_view s, size_t i) noexcept {
  const auto b0 = static_cast<uint8_t>(s[i]);
  if (b0 < 0x80) return {b0, 1};
  // The low six bits of the continuation byte at s[i + k], or -1 if there is none.
  auto cont = [&](size_t k) -> int {
    if (i + k >= s.size()) return -1;
    const auto b = static_cast<uint8_t>(s[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  constexpr DecodedRune kInvalid = {kRuneError, 1};
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    const int c1 = cont(1);
    if (c1 < 0) return kInvalid;
    return {static_cast<char32_t>(((b0 & 0x1F) << 6) | c1), 2};
  }
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    const int c1 = cont(1);
    // E0 needs a second byte from A0 on (else it is overlong); ED one below A0 (else it is
    // a surrogate).
    if (c1 < 0 || (b0 == 0xE0 && c1 < 0x20) || (b0 == 0xED && c1 >= 0x20)) return kInvalid;
    const int c2 = cont(2);
    if (c2 < 0) return kInvalid;
    return {static_cast<char32_t>(((b0 & 0x0F) << 12) | (c1 << 6) | c2), 3};
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    const int c1 = cont(1);
    // F0 needs a second byte from 90 on (else it is overlong); F4 one below 90 (else it
    // is above U+10FFFF).
    if (c1 < 0 || (b0 == 0xF0 && c1 < 0x10) || (b0 == 0xF4 && c1 >= 0x10)) return kInvalid;
    const int c2 = cont(2);
    if (c2 < 0) return kInvalid;
    const int c3 = cont(3);
    if (c3 < 0) return kInvalid;
    return {static_cast<char32_t>(((b0 & 0x07) << 18) | (c1 << 12) | (c2 << 6) | c3), 4};
  }
  return kInvalid;
}

void AppendRune(std::string& out, char32_t r) {
  if (r < 0x80) {
    out.push_back(static_cast<char>(r));
  } else if (r < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (r >> 6)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else if (r < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (r >> 12)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (r >> 18)));
    out.push_back(static_cast<char>(0x80 | ((r >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((r >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (r & 0x3F)));
  }
}

}  // namespace halvenrook::base
