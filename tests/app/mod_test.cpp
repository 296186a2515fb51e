// Mods with the real programs on the generated demo world: the door's sprite recoloured
// through export, an edit and pack; the engine with -mod draws the new colour where the door
// is and nothing else changes; with -watch it shows the change in the running window and
// keeps its picture when a file of the mod is half written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/objects/objects.h"
#include "base/file.h"
#include "platform/codecs/png.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = HALVENROOK_BINARY_DIR "/halvenrook";
const std::string kAssets = HALVENROOK_BINARY_DIR "/halvenrook-assets";
const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";

int RunIn(const std::string& dir, const std::string& command, std::string* out) {
  return testing::RunCommand("cd '" + dir + "' && " + command + " 2>&1", out);
}

// The catalogue entry of the demo's house door, whose index is its sprite's.
int64_t DoorSprite() {
  auto f = base::File::Open(kDemo + "/static/objects.000");
  EXPECT_TRUE(f);
  if (!f) return -1;
  auto catalogue = assets::objects::Decode(*f);
  EXPECT_TRUE(catalogue);
  if (!catalogue) return -1;
  for (size_t i = 0; i < catalogue->Entries.size(); ++i) {
    if (catalogue->Entries[i].Name == "door") return static_cast<int64_t>(i);
  }
  ADD_FAILURE() << "the demo has no door";
  return -1;
}

platform::DecodedPNG ReadPNG(const std::string& path) {
  auto bytes = base::ReadFile(path);
  EXPECT_TRUE(bytes) << path;
  if (!bytes) return {};
  auto png = platform::DecodePNG(*bytes);
  EXPECT_TRUE(png) << path;
  return png ? std::move(*png) : platform::DecodedPNG{};
}

// The door's colour in the mod: a red RGB565 holds exactly.
constexpr uint8_t kRed[3] = {255, 0, 0};

// The rows below the heads-up text (which names the mods and gives the frame rate).
constexpr int kBelowHud = 64;

// Exports the objects, recolours every opaque pixel of the door's sprite and packs the
// export into `mod`.
class ModTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string out;
    ASSERT_EQ(RunIn(work_.Path(), kAssets + " export -gamedata '" + kDemo + "' -o exported objects",
                    &out),
              0)
        << out;
    const int64_t door = DoorSprite();
    ASSERT_GE(door, 0);
    const std::string png = work_.Path() + fmt::format("/exported/objects/list0-{:04d}.png", door);
    platform::DecodedPNG b = ReadPNG(png);
    ASSERT_GT(b.width, 0);
    for (size_t i = 0; i + 3 < b.rgba.size(); i += 4) {
      if (b.rgba[i + 3] == 255) std::copy(std::begin(kRed), std::end(kRed), b.rgba.begin() + i);
    }
    auto encoded = platform::EncodePNG(b.width, b.height, b.rgba);
    ASSERT_TRUE(encoded);
    ASSERT_TRUE(base::WriteFile(png, *encoded));
  }
  std::string Pack(const std::string& mod) {
    std::string out;
    EXPECT_EQ(
        RunIn(work_.Path(),
              kAssets + " pack -gamedata '" + kDemo + "' -i exported -o '" + mod + "' objects",
              &out),
        0)
        << out;
    return out;
  }
  testing::TempDir work_;
};

// Counts the pixels that differ between two pictures of one size, rows from `fromRow` on, and
// how many of those are the door's red in `b`.
struct diff {
  size_t pixels = 0, red = 0;
};
diff Compare(const platform::DecodedPNG& a, const platform::DecodedPNG& b, int fromRow = 0) {
  diff d;
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  if (a.rgba.size() != b.rgba.size()) return d;
  for (size_t i = static_cast<size_t>(fromRow) * static_cast<size_t>(a.width) * 4;
       i + 3 < a.rgba.size(); i += 4) {
    if (std::equal(a.rgba.begin() + i, a.rgba.begin() + i + 4, b.rgba.begin() + i)) continue;
    ++d.pixels;
    if (std::equal(std::begin(kRed), std::end(kRed), b.rgba.begin() + i)) ++d.red;
  }
  return d;
}

// The pixels of the door's red, rows from `fromRow` on.
size_t Red(const platform::DecodedPNG& p, int fromRow) {
  size_t n = 0;
  for (size_t i = static_cast<size_t>(fromRow) * static_cast<size_t>(p.width) * 4;
       i + 3 < p.rgba.size(); i += 4) {
    if (std::equal(std::begin(kRed), std::end(kRed), p.rgba.begin() + i)) ++n;
  }
  return n;
}

TEST_F(ModTest, TheModsDoorIsDrawnInItsNewColourAndNothingElseChanges) {
  const std::string packed = Pack(work_.Path() + "/mod");
  EXPECT_NE(packed.find("1 packed"), std::string::npos) << packed;
  // Before the cottages, whose doors are in view.
  const std::string view = " -skipmenu -w 640 -h 360 -zoom 1 -posx 16000 -posy 32500";
  std::string out;
  ASSERT_EQ(RunIn(work_.Path(),
                  kBinary + " -gamedata '" + kDemo + "'" + view + " -screenshot game.png", &out),
            0)
      << out;
  ASSERT_EQ(
      RunIn(work_.Path(),
            kBinary + " -gamedata '" + kDemo + "' -mod mod" + view + " -screenshot mod.png", &out),
      0)
      << out;
  EXPECT_NE(out.find("mods: mod (the later ones win)"), std::string::npos) << out;
  const diff d =
      Compare(ReadPNG(work_.Path() + "/game.png"), ReadPNG(work_.Path() + "/mod.png"), kBelowHud);
  EXPECT_GT(d.pixels, 100u) << "the door is not in view";
  EXPECT_EQ(d.red, d.pixels) << "only the door's pixels change, and they are its new colour";
}

// The window with -watch: the mod packed while the game runs shows in the next picture; a
// half-written list is said once and changes nothing.
TEST_F(ModTest, WatchShowsThePackedChangeInTheRunningWindow) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  const std::string mod = work_.Path() + "/mod";
  fs::create_directories(mod);
  fs::create_directories(work_.Path() + "/run");
  const std::string index = "static/imagelists/CPackedi.0c";
  const std::string engine = kBinary + " -gamedata '" + kDemo + "' -skipmenu -watch -mod '" + mod +
                             "' -w 640 -h 360 -zoom 1 -posx 16000 -posy 32500";
  const std::string pack =
      kAssets + " pack -gamedata '" + kDemo + "' -i ../exported -o '" + mod + "' objects";
  // A list cut in half, put in place as a tool that writes in place would leave it.
  const std::string half =
      "head -c 1000 '" + kDemo + "/" + index + "' > '" + mod + "/" + index + "'";
  const std::string session =
      "xvfb-run -a -s '-screen 0 800x600x24' sh -c '" + engine +
      " & pid=$!; xdotool search --sync --name Halvenrook >/dev/null; sleep 1; "
      "w=$(xdotool search --sync --onlyvisible --name Halvenrook | tail -1); "
      "xdotool key --window $w F12; sleep 0.5; " +
      pack + " >/dev/null; sleep 1; xdotool key --window $w F12; sleep 0.5; " + half +
      "; sleep 1; xdotool key --window $w F12; sleep 0.5; xdotool key --window $w Escape; wait "
      "$pid'";
  std::string out;
  ASSERT_EQ(RunIn(work_.Path() + "/run", "SDL_AUDIODRIVER=dummy " + session, &out), 0) << out;
  std::vector<std::string> shots = testing::NamesIn(work_.Path() + "/run/screenshots");
  ASSERT_EQ(shots.size(), 3u) << out;
  std::sort(shots.begin(), shots.end());
  const std::string dir = work_.Path() + "/run/screenshots/";
  const platform::DecodedPNG before = ReadPNG(dir + shots[0]);
  const platform::DecodedPNG after = ReadPNG(dir + shots[1]);
  const platform::DecodedPNG halfWritten = ReadPNG(dir + shots[2]);
  // The torch and the flag move between the pictures: what is counted is the door's red.
  const size_t doors = Red(after, kBelowHud);
  EXPECT_EQ(Red(before, kBelowHud), 0u) << out;
  EXPECT_GT(doors, 1000u) << out;
  EXPECT_EQ(Red(halfWritten, kBelowHud), doors) << out;
  EXPECT_NE(out.find(" changed, reloaded in "), std::string::npos) << out;
  const std::string refused = index + " changed, not reloaded: ";
  const size_t at = out.find(refused);
  EXPECT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.find(refused, at + 1), std::string::npos) << "said once\n" << out;
}

}  // namespace
}  // namespace halvenrook
