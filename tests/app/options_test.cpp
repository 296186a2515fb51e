// The option set's checks: values the world cannot use are refused when parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/flags.h"
#include "game/config/config.h"

namespace halvenrook::game {
namespace {

// A window side outside 1..16384 would wrap when handed to the window system or ask for
// gigabytes of screen; a zoom that is not a finite number above 0 shows nothing (and NaN
// cannot be undone by the wheel). Each is refused in the option parser's words.
TEST(Options, WindowSidesAndZoomAreCheckedWhenParsed) {
  const std::string side = "not between 1 and 16384";
  const std::string zoom = "not a finite number above 0";
  const struct {
    std::vector<std::string> args;
    std::string err;  // the parser's error line; empty: accepted
  } cases[] = {
      {{"-w", "1", "-h", "16384"}, ""},
      {{"-w", "16384", "-h", "1"}, ""},
      {{"-zoom", "1e-300"}, ""},
      {{"-zoom", "0x1p-10"}, ""},
      {{"-w", "0"}, "invalid value \"0\" for flag -w: " + side},
      {{"-w", "-1"}, "invalid value \"-1\" for flag -w: " + side},
      {{"-w", "16385"}, "invalid value \"16385\" for flag -w: " + side},
      {{"-w", "4294967936"}, "invalid value \"4294967936\" for flag -w: " + side},
      {{"-h", "2147483648"}, "invalid value \"2147483648\" for flag -h: " + side},
      {{"-h=100000"}, "invalid value \"100000\" for flag -h: " + side},
      {{"-zoom", "nan"}, "invalid value \"nan\" for flag -zoom: " + zoom},
      {{"-zoom", "0"}, "invalid value \"0\" for flag -zoom: " + zoom},
      {{"-zoom", "-0"}, "invalid value \"-0\" for flag -zoom: " + zoom},
      {{"-zoom", "-1.5"}, "invalid value \"-1.5\" for flag -zoom: " + zoom},
      {{"-zoom", "inf"}, "invalid value \"inf\" for flag -zoom: " + zoom},
      {{"--zoom=-Infinity"}, "invalid value \"-Infinity\" for flag -zoom: " + zoom},
  };
  for (const auto& c : cases) {
    Config cfg;
    std::string gamedata;
    std::string out;
    base::FlagSet fs("halvenrook", base::FlagSet::Mode::kContinueOnError);
    fs.SetOutput([&out](std::string_view s) { out.append(s); });
    DefineOptions(fs, cfg, SpawnDefaults{}, &gamedata);
    auto st = fs.Parse(c.args);
    if (c.err.empty()) {
      EXPECT_TRUE(st.has_value()) << c.args[0] << " " << c.args.back() << ": " << out;
      continue;
    }
    ASSERT_FALSE(st.has_value()) << c.args[0] << " " << c.args.back();
    EXPECT_EQ(st.error().Message(), c.err);
    EXPECT_EQ(out, c.err + "\n" + fs.Usage());
    // The refused value is not taken.
    EXPECT_EQ(cfg.WindowW, 1280);
    EXPECT_EQ(cfg.WindowH, 720);
    EXPECT_EQ(cfg.Zoom, 1.5);
  }
}

}  // namespace
}  // namespace halvenrook::game
