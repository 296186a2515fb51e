/*
 * Tests a command-line flag set and the number parsers behind it. The Fixture registers six
 * options bound to fields of one Opts and sends everything the set prints into a string. The tests
 * then check the sorted usage text, the accepted argument syntaxes, which names count as set, a
 * repeatable string option, and each error message, which is printed before the full usage. A
 * final table tries ParseInt, ParseFloat and ParseBool on their edge cases.
 */
#include "base/flags.h"

#include <gtest/gtest.h>

namespace halvenrook::base {
namespace {

// The zeros here do not last: when -w is not named, Syntaxes still reads 1280, so the registered
// defaults reach these fields.
struct Opts {
  std::string title, cls;
  int64_t w = 0, h = 0;
  double zoom = 0;
  bool skip = false;
};

// A set shaped like the engine's, in continue-on-error mode with captured output.
struct Fixture {
  Opts o;
  // In this mode Parse hands back its failures as an error value, which the Errors test inspects.
  FlagSet fs{"halvenrook", FlagSet::Mode::kContinueOnError};
  std::string out;
  Fixture() {
    // Capturing the output lets Errors compare it with the message line followed by Usage().
    fs.SetOutput([this](std::string_view s) { out.append(s); });
    fs.String(&o.cls, "class", "wizf", "hero class: surm/surf/warm/warf/wizm/wizf");
    fs.Int(&o.w, "w", 1280, "window width");
    fs.Int(&o.h, "h", 720, "window height");
    fs.Float(&o.zoom, "zoom", 1.5, "initial zoom (1.0 = native 1:1)");
    fs.Bool(&o.skip, "skipmenu", false, "skip the main menu");
    // The capital T matters: Errors expects "-title" to be undefined, so names are case-sensitive.
    fs.String(&o.title, "Title", "", "force a label (e.g. \"1\"); empty = first");
  }
};

TEST(FlagSet, UsageListing) {
  Fixture f;
  // Names are listed in byte order, so "Title" sorts before "class". The empty string default and
  // the false bool show no "(default ...)", and the bool shows no type word.
  EXPECT_EQ(f.fs.Usage(),
            "Usage of halvenrook:\n"
            "  -Title string\n"
            "    \tforce a label (e.g. \"1\"); empty = first\n"
            "  -class string\n"
            "    \thero class: surm/surf/warm/warf/wizm/wizf (default \"wizf\")\n"
            "  -h int\n"
            "    \twindow height (default 720)\n"
            "  -skipmenu\n"
            "    \tskip the main menu\n"
            "  -w int\n"
            "    \twindow width (default 1280)\n"
            "  -zoom float\n"
            "    \tinitial zoom (1.0 = native 1:1) (default 1.5)\n");
}

TEST(FlagSet, Syntaxes) {
  Fixture f;
  // Traced: "-w 640" takes the next argument, "--h=480" shows two dashes work like one,
  // "-zoom=0x1p1" is a hex float equal to 2, and the bare "-skipmenu" means true. "-Title=" sets
  // an empty value, and "rest" is the first non-flag, so it and everything after it stay in
  // Args().
  ASSERT_TRUE(f.fs.Parse({"-w", "640", "--h=480", "-zoom=0x1p1", "-skipmenu", "--class", "surm",
                          "-Title=", "rest", "-w", "1"}));
  EXPECT_EQ(f.o.w, 640);
  EXPECT_EQ(f.o.h, 480);
  EXPECT_EQ(f.o.zoom, 2.0);
  EXPECT_TRUE(f.o.skip);
  EXPECT_EQ(f.o.cls, "surm");
  EXPECT_EQ(f.fs.Args(), (std::vector<std::string>{"rest", "-w", "1"}));
  Fixture g;
  // "--" ends the options and is itself dropped from Args().
  ASSERT_TRUE(g.fs.Parse({"-skipmenu=false", "--", "-w", "5"}));
  EXPECT_FALSE(g.o.skip);
  EXPECT_EQ(g.o.w, 1280);
  EXPECT_EQ(g.fs.Args(), (std::vector<std::string>{"-w", "5"}));
  // Set is what the command line named, a value equal to the default included; nothing
  // after the end of the options.
  EXPECT_TRUE(f.fs.IsSet("w") && f.fs.IsSet("class") && f.fs.IsSet("Title"));
  // Only the exact spelling "Title" was named, so "title" is not set.
  EXPECT_FALSE(f.fs.IsSet("title"));
  EXPECT_TRUE(g.fs.IsSet("skipmenu"));
  EXPECT_FALSE(g.fs.IsSet("w"));
  EXPECT_FALSE(g.fs.IsSet("zoom"));
  Fixture h;
  // A value that starts with a dash is still taken as the argument of a non-bool flag. 0x10 is 16,
  // -0b11 is -3, and underscores separate digits, so 1_0.5 is 10.5.
  ASSERT_TRUE(h.fs.Parse({"-w", "0x10", "-h", "-0b11", "-zoom", "1_0.5"}));
  EXPECT_EQ(h.o.w, 16);
  EXPECT_EQ(h.o.h, -3);
  EXPECT_EQ(h.o.zoom, 10.5);
}

// A repeatable option gathers every value in order; its listing reads as a string's.
TEST(FlagSet, RepeatedOptionGathersItsValues) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> want;
  } cases[] = {
      {{}, {}},
      {{"-mod", "a"}, {"a"}},
      {{"-mod", "a", "--mod=b", "-mod", ""}, {"a", "b", ""}},
  };
  for (const Case& c : cases) {
    FlagSet fs("p", FlagSet::Mode::kContinueOnError);
    fs.SetOutput(nullptr);
    // The "stale" entry never survives, even when no arguments are given, so the vector holds only
    // values from the command line.
    std::vector<std::string> mods = {"stale"};
    fs.Strings(&mods, "mod", "a mod folder");
    ASSERT_TRUE(fs.Parse(c.args));
    EXPECT_EQ(mods, c.want);
    // The option counts as set only when at least one value was given; an empty string value still
    // counts.
    EXPECT_EQ(fs.IsSet("mod"), !c.want.empty());
    EXPECT_EQ(fs.Usage(), "Usage of p:\n  -mod string\n    \ta mod folder\n");
  }
}

TEST(FlagSet, Errors) {
  struct Case {
    std::vector<std::string> args;
    std::string first_line;
  };
  // 9223372036854775808 is one past the int64 maximum. "---w" has too many dashes, and "-=1" has
  // an empty name.
  const Case cases[] = {
      {{"-title", "forest"}, "flag provided but not defined: -title"},
      {{"-h"}, "flag needs an argument: -h"},
      {{"-w", "12x"}, "invalid value \"12x\" for flag -w: parse error"},
      {{"-w", "9223372036854775808"},
       "invalid value \"9223372036854775808\" for flag -w: value out of range"},
      {{"-zoom", "fast"}, "invalid value \"fast\" for flag -zoom: parse error"},
      {{"-skipmenu=yes"}, "invalid boolean value \"yes\" for -skipmenu: parse error"},
      {{"---w"}, "bad flag syntax: ---w"},
      {{"-=1"}, "bad flag syntax: -=1"},
  };
  for (const auto& c : cases) {
    Fixture f;
    auto st = f.fs.Parse(c.args);
    ASSERT_FALSE(st) << c.first_line;
    EXPECT_EQ(st.error().Message(), c.first_line);
    // Every failure prints its message line and then the whole usage.
    EXPECT_EQ(f.out, c.first_line + "\n" + f.fs.Usage());
  }
  Fixture help;
  // Asking for help is an error too, but a distinct one: only the usage is printed, with no
  // message line.
  auto st = help.fs.Parse({"--help"});
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Is(FlagSet::ErrHelp()));
  EXPECT_EQ(help.out, help.fs.Usage());
}

TEST(ParseNumbers, Table) {
  // The most negative int64 parses even though its magnitude alone would overflow.
  EXPECT_EQ(*ParseInt("-9223372036854775808"), INT64_MIN);
  // A leading 0 means octal, so 017 and 0o17 are both 15, and 08 fails.
  EXPECT_EQ(*ParseInt("017"), 15);
  EXPECT_EQ(*ParseInt("0o17"), 15);
  EXPECT_EQ(*ParseInt("1_000"), 1000);
  // Underscores are allowed only between digits, or right after a base prefix as in 0x_1F.
  EXPECT_FALSE(ParseInt("1__0"));
  EXPECT_FALSE(ParseInt("_1"));
  EXPECT_FALSE(ParseInt("08"));
  EXPECT_EQ(*ParseInt("0x_1F"), 31);
  EXPECT_FALSE(ParseInt(""));
  EXPECT_FALSE(ParseInt("+"));
  EXPECT_EQ(*ParseFloat("1e3"), 1000.0);
  EXPECT_EQ(*ParseFloat(".5"), 0.5);
  EXPECT_EQ(*ParseFloat("-Inf"), -HUGE_VAL);
  EXPECT_FALSE(ParseFloat("1e"));
  // A hex float needs its p exponent.
  EXPECT_FALSE(ParseFloat("0x1.8"));
  EXPECT_EQ(ParseFloat("1e400").error().Message(), "value out of range");
  EXPECT_TRUE(*ParseBool("T"));
  EXPECT_FALSE(ParseBool("yes"));
}

}  // namespace
}  // namespace halvenrook::base
