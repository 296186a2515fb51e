/*
 * Checks ToUpper on whole UTF-8 strings and ToUpperRune on single code points, across ASCII,
 * Latin, Greek, Cyrillic, fullwidth and supplementary letters, letters with no single capital, and
 * invalid bytes that each become U+FFFD.
 */
#include "base/unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace halvenrook::base {
namespace {

// The NUL case is built with an explicit length of 8 so the NUL survives; backtick, brace, @ and [
// sit just outside the ASCII letter ranges and must pass unchanged.
TEST(ToUpper, Texts) {
  const struct {
    std::string in, want;
  } cases[] = {
      {"", ""},
      {"wav/music/title.ogg", "WAV/MUSIC/TITLE.OGG"},
      {"ALREADY UPPER 123", "ALREADY UPPER 123"},
      {std::string("a\0b\x7f`{@[", 8), std::string("A\0B\x7f`{@[", 8)},
      {"caf\u00e9 \u00ff", "CAF\u00c9 \u0178"},
      {"stra\u00dfe", "STRA\u00dfE"},  // no single capital for sharp s
      {"\u0101\u0100\u0103\u0102", "\u0100\u0100\u0102\u0102"},
      {"\u017f\u00b5\u01c6\u01c5", "S\u039c\u01c4\u01c4"},
      {"\u03c9\u03c3\u03c2\u1f80", "\u03a9\u03a3\u03a3\u1f88"},
      {"\u043f\u0440\u0438\u0432\u0435\u0442", "\u041f\u0420\u0418\u0412\u0415\u0422"},
      {"\uff41\u24d0\U00010428", "\uff21\u24b6\U00010400"},
      {"\ufffd", "\ufffd"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUpper(c.in), c.want) << c.in;
}

// Each rejected byte becomes its own three-byte replacement character, so a bad sequence gives one
// U+FFFD per byte, and the ASCII byte after it is still uppercased.
TEST(ToUpper, InvalidBytesBecomeReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    std::string in, want;
  } cases[] = {
      {"a\xff"
       "b",
       "A" + r + "B"},
      {"x\xc3", "X" + r},                   // cut sequence
      {"\xc0\x80", r + r},                  // overlong NUL
      {"\xed\xa0\x80", r + r + r},          // surrogate
      {"\xf4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xe2\x82z", r + r + "Z"},           // sequence broken by an ASCII byte
  };
  for (const auto& c : cases) EXPECT_EQ(ToUpper(c.in), c.want);
}

TEST(ToUpperRune, RangesAndGaps) {
  EXPECT_EQ(ToUpperRune(U'z'), U'Z');
  EXPECT_EQ(ToUpperRune(U'Z'), U'Z');
  EXPECT_EQ(ToUpperRune(0x0100), 0x0100u);  // capital of an alternating block
  // 0x012F ends the alternating run, so it maps down by one; 0x0130 lies past the run and stays.
  EXPECT_EQ(ToUpperRune(0x012F), 0x012Eu);
  EXPECT_EQ(ToUpperRune(0x0130), 0x0130u);
  EXPECT_EQ(ToUpperRune(0x00F7), 0x00F7u);  // division sign between two runs
  EXPECT_EQ(ToUpperRune(0x10FFFF), 0x10FFFFu);
}

}  // namespace
}  // namespace halvenrook::base
