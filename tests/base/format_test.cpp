/*
 * Tests the text formatting helpers. Quote is checked for escape choices on ASCII, control bytes
 * and UTF-8. FormatFloat and FormatFloat32 must give the shortest digits that round-trip,
 * switching to exponent form at fixed thresholds. FormatFixed must round ties to even on the exact
 * binary value and spell infinities and NaN by name.
 */
#include "base/format.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace halvenrook::base {
namespace {

TEST(Quote, Table) {
  struct Case {
    std::string in;
    std::string want;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"forest", R"("forest")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
      {std::string("\x00\x1f\x7f", 3), R"("\x00\x1f\x7f")"},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},                // printable UTF-8 kept
      {"\xff\xfe", R"("\xff\xfe")"},                     // invalid bytes
      {"\xc3", R"("\xc3")"},                             // truncated sequence
      {"\xc2\x85", R"("\u0085")"},                       // C1 control
      {"\xe2\x80\x8b", R"("\u200b")"},                   // zero-width space
      {"\xf3\xa0\x80\x81", R"("\U000e0001")"},           // tag character
      {"wav\\music\\a.ogg", R"("wav\\music\\a.ogg")"},
  };
  for (const auto& c : cases) EXPECT_EQ(Quote(c.in), c.want) << c.want;
}

TEST(FormatFloat, ShortestRoundTrip) {
  struct Case {
    double in;
    std::string want;
  };
  // Decimal exponents from -4 up to 5 print plainly, and from 6 up or below -4 in exponent form
  // with at least two exponent digits: 100000 stays plain, 1e6 becomes "1e+06", 0.00001 becomes
  // "1e-05".
  const Case cases[] = {
      {1.5, "1.5"},         {-0.25, "-0.25"},     {0, "0"},
      {16384, "16384"},     {32768, "32768"},     {100000, "100000"},
      {1e6, "1e+06"},       {1234567, "1.234567e+06"},
      {1e21, "1e+21"},      {0.0001, "0.0001"},   {0.00001, "1e-05"},
      {0.1, "0.1"},         {1.0 / 3, "0.3333333333333333"},
      {1e-300, "1e-300"},   {2.5e100, "2.5e+100"},
      {std::numeric_limits<double>::infinity(), "+Inf"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
      {std::nan(""), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.in), c.want) << c.want;
}

TEST(FormatFloat, Float32UsesItsOwnShortestForm) {
  EXPECT_EQ(FormatFloat32(1.5f), "1.5");
  // 0.1f is not exactly 0.1, so widening it to double exposes digits that the float's own shortest
  // form leaves out, as the next line shows.
  EXPECT_EQ(FormatFloat32(0.1f), "0.1");  // not 0.10000000149011612
  EXPECT_EQ(FormatFloat(static_cast<double>(0.1f)), "0.10000000149011612");
  EXPECT_EQ(FormatFloat32(std::nanf("")), "NaN");
  EXPECT_EQ(FormatFloat32(0.7f), "0.7");
}

TEST(FormatFixed, DecimalsHalvesToEvenAndSpecialValues) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double in;
    int decimals;
    std::string want;
  } cases[] = {
      {16384, 0, "16384"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {-0.4, 0, "-0"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {1.5, 2, "1.50"},
      {1e19, 0, "10000000000000000000"},
      {59.96, 1, "60.0"},
      {kInf, 0, "+Inf"},
      {-kInf, 2, "-Inf"},
      {std::nan(""), 0, "NaN"},
      {-std::nan(""), 2, "NaN"},
      {kInf, 1, "+Inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.in, c.decimals), c.want) << c.want;
}

}  // namespace
}  // namespace halvenrook::base
