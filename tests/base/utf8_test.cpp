/*
 * Checks DecodeRune, IsInvalidRune and AppendRune. Each valid sequence at the bounds of its length
 * decodes to its code point and byte count and encodes back to the same bytes. Each malformed
 * sequence decodes as kRuneError and takes exactly one byte. Decoding starts at the given byte
 * offset.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace halvenrook::base {
namespace {

TEST(DecodeRune, ValidSequences) {
  const struct {
    std::string in;
    char32_t rune;
    size_t size;
  } cases[] = {
      {std::string("\0", 1), 0, 1},
      {"A", U'A', 1},
      {"\x7f", 0x7F, 1},
      {"\xc2\x80", 0x80, 2},
      {"\xdf\xbf", 0x7FF, 2},
      {"\xe0\xa0\x80", 0x800, 3},
      {"\xed\x9f\xbf", 0xD7FF, 3},
      {"\xef\xbf\xbd", 0xFFFD, 3},  // a real replacement character is not an error
      {"\xf0\x90\x80\x80", 0x10000, 4},
      {"\xf4\x8f\xbf\xbf", 0x10FFFF, 4},
  };
  for (const auto& c : cases) {
    // The appended "z" shows that decoding stops at the sequence's own length rather than reading
    // on.
    const DecodedRune d = DecodeRune(c.in + "z", 0);
    EXPECT_EQ(d.rune, c.rune) << c.in;
    EXPECT_EQ(d.size, c.size) << c.in;
    EXPECT_FALSE(IsInvalidRune(d)) << c.in;
    std::string back;
    AppendRune(back, c.rune);
    EXPECT_EQ(back, c.in);
  }
}

// Taking one byte lets a scan resume at the next one, so the three-byte surrogate ED A0 80 yields
// three errors.
TEST(DecodeRune, InvalidBytesTakeOneByte) {
  const struct {
    const char* name;
    std::string in;
  } cases[] = {
      {"stray continuation", "\x80"},
      {"cut two-byte", "\xc3"},
      {"cut three-byte", "\xe2\x82"},
      {"cut four-byte", "\xf0\x9f\x98"},
      {"bad continuation", "\xc3("},
      {"overlong two-byte", "\xc1\xbf"},
      {"overlong three-byte", "\xe0\x9f\xbf"},
      {"overlong four-byte", "\xf0\x8f\xbf\xbf"},
      {"surrogate", "\xed\xa0\x80"},
      {"above U+10FFFF", "\xf4\x90\x80\x80"},
      {"invalid lead", "\xf8\x88\x80\x80\x80"},
      {"0xff", "\xff"},
  };
  for (const auto& c : cases) {
    const DecodedRune d = DecodeRune(c.in, 0);
    EXPECT_EQ(d.rune, kRuneError) << c.name;
    EXPECT_EQ(d.size, 1u) << c.name;
    EXPECT_TRUE(IsInvalidRune(d)) << c.name;
  }
}

TEST(DecodeRune, DecodesAtAnOffset) {
  // é takes offsets 1 and 2, so z is at offset 3.
  const std::string s = "a\xc3\xa9z";
  EXPECT_EQ(DecodeRune(s, 1).rune, U'\u00e9');
  EXPECT_EQ(DecodeRune(s, 1).size, 2u);
  EXPECT_TRUE(IsInvalidRune(DecodeRune(s, 2)));  // a continuation byte on its own
  EXPECT_EQ(DecodeRune(s, 3).rune, U'z');
}

}  // namespace
}  // namespace halvenrook::base
