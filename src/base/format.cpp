/*
 * Turns text and floating-point numbers into message form. Quote walks the string one decoded
 * UTF-8 rune at a time, choosing a literal copy or an escape for each, and uses
 * IsPrintableNonASCII for runes above ASCII. FormatFloat and FormatFloat32 share FormatAny, which
 * handles NaN, infinities and zeros itself and passes the shortest scientific digits of the
 * magnitude to FormatShortest for layout.
 */
#include "base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "base/utf8.h"

namespace halvenrook::base {
namespace {

// Printable outside ASCII: everything but C1 controls, separators other than the ASCII
// blank, format characters, private use, surrogates and non-characters.
bool IsPrintableNonASCII(char32_t r) {
  if (r < 0xA0) return false;
  if (r == 0xA0 || r == 0xAD || r == 0x1680 || r == 0x180E) return false;
  if (r >= 0x2000 && r <= 0x200F) return false;
  if (r >= 0x2028 && r <= 0x202F) return false;
  if (r >= 0x205F && r <= 0x206F) return false;
  if (r == 0x3000 || r == 0xFEFF) return false;
  if (r >= 0xD800 && r <= 0xF8FF) return false;
  if (r >= 0xFFF9 && r <= 0xFFFB) return false;
  // Masking off the lowest bit rejects both U+xxFFFE and U+xxFFFF in every plane.
  if ((r & 0xFFFE) == 0xFFFE) return false;
  if (r >= 0xE0000) return false;
  return true;
}

// Formats the shortest round-trip digits of v the way Go's %v does: exponent form when
// the decimal exponent is below -4 or at least 6 (two-digit minimum exponent).
std::string FormatShortest(const char* sci, bool negative) {
  // sci looks like "d[.ddd]e[+-]xx" without a sign.
  std::string_view s(sci);
  const size_t epos = s.find('e');
  std::string digits;
  for (char c : s.substr(0, epos)) {
    if (c != '.') digits.push_back(c);
  }
  int exp = std::atoi(std::string(s.substr(epos + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = negative ? "-" : "";
  // Example: 1e+06 gives digits "1" and exp 6, so the output is 1e+06; 1.2345e+03 gives digits
  // "12345" and exp 3, falls through, and becomes 1234.5.
  if (exp < -4 || exp >= 6) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += fmt::format("e{}{:02d}", exp < 0 ? '-' : '+', std::abs(exp));
    return out;
  }
  // Example: 1.2e-04 has exp -4, so this branch writes "0.", then 3 zeros, then 12, giving
  // 0.00012.
  if (exp < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exp - 1), '0');
    out += digits;
    return out;
  }
  const auto int_len = static_cast<size_t>(exp) + 1;
  // Example: 1e+05 has digits "1" and int_len 6, so five zeros are padded on to give 100000.
  if (digits.size() <= int_len) {
    out += digits;
    out.append(int_len - digits.size(), '0');
  } else {
    out += digits.substr(0, int_len);
    out += '.';
    out += digits.substr(int_len);
  }
  return out;
}

template <typename F>
std::string FormatAny(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
  // -0 also compares equal to 0 here; signbit tells the two apart.
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  char buf[64];
  const F mag = std::fabs(v);
  // Scientific form with no precision gives the shortest digits that read back as the same F. One
  // byte is held back for the terminator, and only the magnitude is converted because the sign is
  // passed on separately.
  auto res = std::to_chars(buf, buf + sizeof(buf) - 1, mag, std::chars_format::scientific);
  *res.ptr = '\0';
  return FormatShortest(buf, std::signbit(v));
}

}  // namespace

std::string Quote(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.push_back('"');
  static constexpr char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < s.size();) {
    const DecodedRune d = DecodeRune(s, i);
    const auto [r, n] = d;
    // A byte that does not start valid UTF-8 is escaped on its own, and the scan advances by one
    // byte so decoding resumes at the next byte.
    if (IsInvalidRune(d)) {
      const auto b = static_cast<uint8_t>(s[i]);
      out += "\\x";
      out.push_back(kHex[b >> 4]);
      out.push_back(kHex[b & 15]);
      i += 1;
      continue;
    }
    if (r == '"' || r == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(r));
    } else if (r >= 0x20 && r < 0x7F) {
      out.push_back(static_cast<char>(r));
    } else if (r >= 0x80 && IsPrintableNonASCII(r)) {
      // Copies the rune's input bytes instead of re-encoding it.
      out.append(s.substr(i, n));
    } else {
      switch (r) {
        case '\a':
          out += "\\a";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\v':
          out += "\\v";
          break;
        default:
          if (r < 0x20 || r == 0x7F) {
            out += "\\x";
            out.push_back(kHex[r >> 4]);
            out.push_back(kHex[r & 15]);
          } else if (r < 0x10000) {
            out += fmt::format("\\u{:04x}", static_cast<uint32_t>(r));
          } else {
            out += fmt::format("\\U{:08x}", static_cast<uint32_t>(r));
          }
      }
    }
    i += n;
  }
  out.push_back('"');
  return out;
}

std::string FormatFloat(double v) { return FormatAny(v); }
std::string FormatFloat32(float v) { return FormatAny(v); }

std::string FormatFixed(double v, int decimals) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
  // Precision is held to 0..20, so -3 becomes 0 and 50 becomes 20.
  return fmt::format("{:.{}f}", v, std::clamp(decimals, 0, 20));
}

}  // namespace halvenrook::base
