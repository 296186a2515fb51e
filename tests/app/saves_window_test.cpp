// Saving, loading and resuming in the real program's window under Xvfb, driven by xdotool
// from the title screen: the world comes back as it was left, pixel for pixel.
//
// Each session runs the engine on the demo world in a 640 x 360 window with its own home,
// settings and saves folders. Pictures are the engine's own F12 screenshots (written to
// screenshots/ in the session's folder), compared below the heads-up text, whose top lines
// name the cursor and the frame rate. Real time passes between two pictures, so nothing in
// view may move by itself: the hero is held on one frame of its walk (-walk 0 -dir 2;
// standing, it breathes), and it starts on the paving south of the village square (-posy),
// where neither the fountain nor a torch is in view. Two pictures of the same state are
// then the same to the last pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file.h"
#include "game/savefile/savefile.h"
#include "game/ui/saves.h"
#include "platform/codecs/png.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook {
namespace {

const std::string kBinary = HALVENROOK_BINARY_DIR "/halvenrook";
const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";

constexpr int kWidth = 640, kHeight = 360;
// The heads-up text's rows at the top of a picture.
constexpr int kHeadsUpRows = 64;
// The title screen's buttons at 640 x 360 (their centres, at x = 320).
constexpr int kResumeY = 139, kNewGameY = 165, kLoadGameY = 191, kSaveGameY = 217, kQuitY = 321;

// The shell functions a session's steps use; $w is the window, $pid the engine. Waits poll
// with a limit of 30 seconds, and a wait that runs out ends the session with status 3.
//   click Y / clickat X Y   a left click on the title screen's button at y = Y, or at (X, Y)
//   key K                   a key press
//   wheelup                 one notch of the wheel, away from the player (zooms in)
//   world                   waits for the world to be drawn (F12 until a picture comes)
//   shot NAME               an F12 picture of the world, moved to NAME
//   waitfile PATH           waits for a file
// The mouse rests at one place for every picture: it is named in the heads-up text and
// the world marks what is under it.
const char kSessionPrelude[] = R"sh(
fail() { echo "session: $1"; kill $pid; wait $pid; exit 3; }
click() { xdotool mousemove --window $w 320 $1 click 1; sleep 1; }
clickat() { xdotool mousemove --window $w $1 $2 click 1; sleep 1; }
key() { xdotool key --window $w $1; sleep 1; }
wheelup() { xdotool mousemove --window $w 600 340 click 4; sleep 0.5; }
pictures() { ls screenshots/thalor-*.png 2>/dev/null | head -1; }
world() {
  n=0
  while [ -z "$(pictures)" ]; do
    [ $n -ge 30 ] && fail "no world"
    xdotool mousemove --window $w 600 340 key --window $w F12
    sleep 1; n=$((n+1))
  done
  # A second F12 may still be on its way.
  sleep 1; rm -f screenshots/thalor-*.png
}
shot() {
  xdotool mousemove --window $w 600 340 key --window $w F12
  n=0
  while [ -z "$(pictures)" ]; do
    [ $n -ge 150 ] && fail "no picture for $1"
    sleep 0.2; n=$((n+1))
  done
  mv "$(pictures)" "$1"
}
waitfile() {
  n=0
  while [ ! -e "$1" ]; do
    [ $n -ge 150 ] && fail "no file $1"
    sleep 0.2; n=$((n+1))
  done
}
)sh";

class SavesWindow : public ::testing::Test {
 protected:
  std::string SavesDir() const { return dir_.Path() + "/data/halvenrook/saves"; }
  std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

  // Starts the engine at the title screen and runs `steps` (shell commands with the
  // functions above) once its window shows; the steps end the engine. The session's status
  // is returned and its output (the engine's log and the steps') put into `out`.
  int Session(const std::string& steps, std::string* out) const {
    const std::string script = std::string(kSessionPrelude) + "'" + kBinary + "' -gamedata '" +
                               kDemo + "' -w " + std::to_string(kWidth) + " -h " +
                               std::to_string(kHeight) +
                               " -posy 33060 -dir 2 -walk 0 & pid=$!\n"
                               "xdotool search --sync --name Halvenrook >/dev/null\n"
                               "sleep 1\n"
                               "w=$(xdotool search --sync --onlyvisible --name Halvenrook | "
                               "tail -1)\n" +
                               steps + "\n";
    dir_.Write("session.sh", script);
    const std::string& d = dir_.Path();
    return testing::RunCommand("cd '" + d + "' && env -u HALVENROOK_GAMEDATA HOME='" + d +
                                   "/home' XDG_DATA_HOME='" + d + "/data' XDG_CONFIG_HOME='" + d +
                                   "/config' XDG_CACHE_HOME='" + d +
                                   "/cache' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 "
                                   "640x480x24' sh session.sh 2>&1",
                               out);
  }

  // Where the Save Game or Load Game screen shows a slot's row with the saves there are now
  // (its centre, as "X Y"); empty when the screen does not list it.
  std::string RowOf(game::savesMode mode, game::savefile::SlotId id) const {
    const std::optional<platform::Image> backdrop;
    game::savesScreen screen(mode, game::savefile::List(SavesDir(), kDemo), backdrop);
    (void)screen.Layout(kWidth, kHeight);
    for (int i = 0; i < screen.SlotRows(); ++i) {
      if (screen.SlotRow(i).Id != id) continue;
      if (i >= screen.FirstVisible() + screen.VisibleRows()) return "";
      const game::savesScreen::rect r = screen.SlotRect(i);
      return std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2);
    }
    return "";
  }

  // How many pixels of two of the session's pictures differ below the heads-up text; -1
  // when one does not read or their sizes differ.
  int64_t DifferingPixels(const std::string& a, const std::string& b) const {
    auto pa = base::ReadFile(Path(a));
    auto pb = base::ReadFile(Path(b));
    if (!pa || !pb) return -1;
    auto ia = platform::DecodePNG(*pa);
    auto ib = platform::DecodePNG(*pb);
    if (!ia || !ib || ia->width != kWidth || ia->height != kHeight || ib->width != kWidth ||
        ib->height != kHeight) {
      return -1;
    }
    int64_t differ = 0;
    for (size_t i = size_t{kHeadsUpRows} * kWidth; i < size_t{kWidth} * kHeight; ++i) {
      differ += std::equal(ia->rgba.begin() + static_cast<ptrdiff_t>(4 * i),
                           ia->rgba.begin() + static_cast<ptrdiff_t>(4 * i + 4),
                           ib->rgba.begin() + static_cast<ptrdiff_t>(4 * i))
                    ? 0
                    : 1;
    }
    return differ;
  }

  testing::TempDir dir_;
};

std::string Click(int y) { return "click " + std::to_string(y) + "\n"; }

// Escape leaves the world paused for the title screen, and Resume goes back to it as it was.
// Save Game writes the paused world into slot 3; after Quit (which leaves an autosave of a
// later state) and a new start, Load Game's slot 3 brings back the saved world.
TEST_F(SavesWindow, ResumeAfterEscapeAndLoadOfSlotThreeShowTheSameWorld) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  const game::savefile::SlotId slot3{game::savefile::SlotKind::Manual, 3};
  // The Save Game screen lists slots 1 to 10 whatever is saved.
  const std::string saveRow = RowOf(game::savesMode::Save, slot3);
  ASSERT_FALSE(saveRow.empty());

  // The world zoomed in, unlike a new game's; then, after the save, zoomed in further, so
  // that neither a new game nor the autosave looks like slot 3.
  std::string out;
  ASSERT_EQ(Session(Click(kNewGameY) +
                        "world\n"
                        "wheelup\n"
                        "shot before.png\n"
                        "key Escape\n" +
                        Click(kResumeY) +
                        "shot resumed.png\n"
                        "key Escape\n" +
                        Click(kSaveGameY) + "clickat " + saveRow +
                        "\n"
                        "waitfile data/halvenrook/saves/slot-03.hvsave\n"
                        "key Escape\n" +
                        Click(kResumeY) +
                        "wheelup\n"
                        "shot later.png\n"
                        "key Escape\n" +
                        Click(kQuitY) + "wait $pid\n",
                    &out),
            0)
      << out;
  EXPECT_EQ(testing::NamesIn(SavesDir()),
            (std::vector<std::string>{"autosave-1.hvsave", "slot-03.hvsave"}))
      << out;
  EXPECT_EQ(DifferingPixels("before.png", "resumed.png"), 0) << out;
  // The pictures tell the states apart.
  EXPECT_GT(DifferingPixels("before.png", "later.png"), 0) << out;

  const std::string loadRow = RowOf(game::savesMode::Load, slot3);
  ASSERT_FALSE(loadRow.empty());
  ASSERT_EQ(Session(Click(kLoadGameY) + "clickat " + loadRow +
                        "\n"
                        "world\n"
                        "shot loaded.png\n"
                        "key Escape\n" +
                        Click(kQuitY) + "wait $pid\n",
                    &out),
            0)
      << out;
  EXPECT_EQ(DifferingPixels("before.png", "loaded.png"), 0) << out;
}

// The window ended by SIGTERM while in the world leaves an autosave, and at the next start
// Resume continues there.
TEST_F(SavesWindow, ResumeAtTheNextStartContinuesAfterSigterm) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  std::string out;
  ASSERT_EQ(Session(Click(kNewGameY) + "world\n"
                                       "wheelup\n"
                                       "wheelup\n"
                                       "shot before.png\n"
                                       "kill -TERM $pid\n"
                                       "wait $pid\n",
                    &out),
            0)
      << out;
  EXPECT_EQ(testing::NamesIn(SavesDir()), std::vector<std::string>{"autosave-1.hvsave"}) << out;

  ASSERT_EQ(Session(Click(kResumeY) +
                        "world\n"
                        "shot resumed.png\n"
                        "key Escape\n" +
                        Click(kQuitY) + "wait $pid\n",
                    &out),
            0)
      << out;
  EXPECT_EQ(DifferingPixels("before.png", "resumed.png"), 0) << out;
}

}  // namespace
}  // namespace halvenrook
