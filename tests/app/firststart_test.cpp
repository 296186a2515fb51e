// The engine started from a desktop menu (-firststart) where no game is found: its window
// under Xvfb, driven by xdotool. From a terminal or a script nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fixtures/tempdir.h"

namespace halvenrook {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = HALVENROOK_BINARY_DIR "/halvenrook";
const std::string kMkdemo = HALVENROOK_BINARY_DIR "/halvenrook-mkdemo";
const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";

const char kTried[] =
    "Tried: gamedata\n"
    "Tried: C:\\Program Files (x86)\\Steam/steamapps/common/thalor_veltrane\n"
    "Tried: C:\\Program Files\\Steam\\/steamapps/common/thalor_veltrane\n"
    "Tried: C:\\GOG Games\\Thalor Veltrane\n";
const char kNotFound[] = "gamedata: could not find a Thalor Veltrane install\n";

class FirstStart : public ::testing::Test {
 protected:
  // The engine in the test's folder, with its settings and cache folders below it.
  std::string env() const {
    return "cd '" + dir_.Path() + "' && env -u HALVENROOK_GAMEDATA XDG_CONFIG_HOME='" +
           dir_.Path() + "/config' XDG_CACHE_HOME='" + dir_.Path() + "/cache' ";
  }
  // Runs the engine in a 320 x 240 window under Xvfb; once the window shows, `xdo` (xdotool
  // commands, $w the window) runs. The window may be made anew while the renderer is chosen:
  // $w is the one shown a second after the first appeared.
  int RunInWindow(const std::string& args, const std::string& xdo, std::string* out) const {
    return testing::RunCommand(
        env() +
            "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 640x480x24' "
            "sh -c '" +
            kBinary + " " + args +
            " -w 320 -h 240 & pid=$!; xdotool search --sync --name Halvenrook >/dev/null; sleep 1; "
            "w=$(xdotool search --sync --onlyvisible --name Halvenrook | tail -1); " +
            xdo + " 2>/dev/null; wait $pid'",
        out);
  }
  testing::TempDir dir_;
};

// Quit (or Escape) in the window ends the program as a start without a game always has:
// the "Tried:" lines and the fatal line in the log, status 1.
TEST_F(FirstStart, QuitInTheWindowEndsWithStatusOne) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  // The Quit button's centre in a 320 x 240 window: the second row of 16 pixels from 76 %.
  const std::string ways[] = {"xdotool key --window $w Escape",
                              "xdotool mousemove --window $w 160 206 click 1"};
  for (const std::string& way : ways) {
    std::string out;
    EXPECT_EQ(RunInWindow("-firststart", way, &out), 1) << out;
    const std::string log = testing::WithoutTimes(out);
    EXPECT_NE(log.find(kTried), std::string::npos) << log;
    EXPECT_TRUE(log.ends_with(kNotFound)) << log;
  }
  // A folder named on the command line that holds no game: the window (which says what it
  // lacks) ends with that folder's error, and no search ran.
  std::string out;
  EXPECT_EQ(RunInWindow("-gamedata nowhere -firststart", "xdotool key --window $w Escape", &out), 1)
      << out;
  const std::string log = testing::WithoutTimes(out);
  EXPECT_EQ(log.find("Tried:"), std::string::npos) << log;
  EXPECT_TRUE(log.ends_with("gamedata: stat nowhere: no such file or directory\n")) << log;
}

// "Play the demo world" with the demo finished by an earlier run in the cache: the title
// screen opens on it (with its music), and Escape there is a normal end.
TEST_F(FirstStart, AFinishedDemoInTheCacheOpensTheTitleScreen) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  std::string version;
  ASSERT_EQ(testing::RunCommand(kMkdemo + " --version", &version), 0);
  version.erase(version.find_last_not_of('\n') + 1);
  const std::string demo = dir_.Path() + "/cache/halvenrook/demo-" + version;
  fs::create_directories(demo);
  fs::copy(kDemo, demo, fs::copy_options::recursive);
  dir_.Write("cache/halvenrook/demo-" + version + "/.complete", "");
  std::string out;
  EXPECT_EQ(RunInWindow("-firststart",
                        "xdotool mousemove --window $w 160 190 click 1 sleep 2 key --window $w "
                        "Escape",
                        &out),
            0)
      << out;
  const std::string log = testing::WithoutTimes(out);
  EXPECT_NE(log.find("demo: using " + demo + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find("menu music: playing track \"Title\"\n"), std::string::npos) << log;
}

// Without -firststart (or with it off), and where the run needs no window, the start without
// a game is what it always was: the "Tried:" lines, the fatal line, status 1.
TEST_F(FirstStart, FromATerminalNothingChanges) {
  for (const std::string args : {"", "-firststart=false", "-w 320 -firststart -screenshot x.png",
                                 "-firststart -replay x.hvr"}) {
    std::string out;
    EXPECT_EQ(testing::RunCommand(env() + "SDL_VIDEODRIVER=dummy " + kBinary + " " + args, &out), 1)
        << args;
    EXPECT_EQ(testing::WithoutTimes(out), std::string(kTried) + kNotFound) << args;
  }
}

}  // namespace
}  // namespace halvenrook
