// Partition keys on a copy of the demo world with broken partitions: holding a key whose
// partition cannot load logs one line, and the partition the player is in stays exactly as
// it was (same picture, the hero walks on); a working partition still switches.
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/file.h"
#include "base/log.h"
#include "game/play/play.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/worldfix.h"

namespace halvenrook::game::detail {

struct gameAccess {
  static int64_t region(Play& g) { return g.WorldState().Partition(); }
  static const character::Character& player(Play& g) { return g.WorldState().Hero(); }
  static size_t cells(Play& g) { return g.WorldState().Cells().size(); }
};

namespace {

namespace fs = std::filesystem;
using platform::Key;
using platform::TickInput;

const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";
constexpr int kW = 480, kH = 320;
constexpr int kTwoSeconds = 80;  // ticks

// Runs the ticks in a headless frame of the world's own and returns the picture after them.
platform::Bitmap play(Play& g, const std::vector<TickInput>& script) {
  auto f = platform::Headless::New(g, kW, kH);
  EXPECT_TRUE(f.has_value());
  if (!f) return {};
  (*f)->SetInput(script);
  for (size_t i = 0; i < script.size(); ++i) EXPECT_TRUE((*f)->Tick().has_value());
  return (*f)->DrawFrame();
}

std::vector<TickInput> hold(std::vector<Key> keys, int ticks) {
  return std::vector<TickInput>(static_cast<size_t>(ticks), TickInput{.held = std::move(keys)});
}

class BrokenPartitions : public ::testing::Test {
 protected:
  void SetUp() override {
    base::SetLogSink([this](std::string_view l) {
      const std::string line(l.substr(20));
      if (line.starts_with("region ")) regionLog_.push_back(line);
    });
  }
  void TearDown() override { base::SetLogSink(nullptr); }

  // Whether the broken world and the untouched one look the same and the hero stands at the
  // same place in both, after the same ticks with `keys` held in the broken world and `same`
  // in both.
  void expectUnchanged(std::vector<Key> keys, const std::vector<Key>& same, int ticks,
                       const std::string& what) {
    keys.insert(keys.end(), same.begin(), same.end());
    const platform::Bitmap shown = play(*broken_, hold(keys, ticks));
    const platform::Bitmap want = play(*reference_, hold(same, ticks));
    EXPECT_EQ(gameAccess::region(*broken_), 0) << what;
    EXPECT_EQ(gameAccess::cells(*broken_), gameAccess::cells(*reference_)) << what;
    EXPECT_EQ(gameAccess::player(*broken_).X, gameAccess::player(*reference_).X) << what;
    EXPECT_EQ(gameAccess::player(*broken_).Y, gameAccess::player(*reference_).Y) << what;
    ASSERT_EQ(shown.rgba.size(), want.rgba.size()) << what;
    EXPECT_TRUE(shown.rgba == want.rgba) << what << ": the picture changed";
  }

  // Declared first, so it goes last: the games keep their sprite archives open, and Windows
  // cannot remove an open file.
  halvenrook::testing::TempDir tmp_;
  std::unique_ptr<Play> broken_, reference_;
  std::vector<std::string> regionLog_;
};

TEST_F(BrokenPartitions, HeldKeysLogOnceAndLeaveTheWorldAsItWas) {
  const std::string dir = tmp_.Path() + "/demo";
  fs::create_directories(dir);
  // The copy links to the demo's files; the damaged ones are written in place of their links.
  for (const auto& e : fs::recursive_directory_iterator(kDemo)) {
    const fs::path to = dir / fs::relative(e.path(), kDemo);
    if (e.is_directory()) {
      fs::create_directories(to);
    } else {
      halvenrook::testing::LinkFile(e.path(), to);
    }
  }
  const std::string world1 = dir + "/main/startup/world.x1";
  const std::string height3 = dir + "/main/startup/static/height.x3";
  auto original1 = base::ReadFile(world1);
  auto heights = base::ReadFile(height3);
  ASSERT_TRUE(original1 && heights);
  std::vector<uint8_t> damaged = *original1;
  const auto at = testing::OverrunPlacements(damaged);
  ASSERT_TRUE(at);
  fs::remove(world1);
  fs::remove(height3);
  ASSERT_TRUE(base::WriteFile(world1, damaged));
  heights->resize(heights->size() / 2);
  ASSERT_TRUE(base::WriteFile(height3, *heights));
  fs::remove(dir + "/main/startup/world.x4");

  // The spawn point in partition 0, in the broken copy and in the demo itself.
  for (const std::string& from : {dir, kDemo}) {
    auto g = Play::New(testing::ConfigFor(from, 16384, 32880, 1));
    ASSERT_TRUE(g.has_value()) << g.error().Message();
    (from == dir ? broken_ : reference_) = std::move(*g);
  }
  const platform::Bitmap first = play(*broken_, {TickInput{}});
  ASSERT_TRUE(first.rgba == play(*reference_, {TickInput{}}).rgba);
  regionLog_.clear();

  const struct {
    Key key;
    std::string want;
  } cases[] = {
      {Key::Digit1, fmt::format("region 1: walk world.x1: world: sector {} cell {} truncated "
                                "(count=255)",
                                at->first, at->second)},
      {Key::Digit3, "region 3: height.x3: height: read grid: unexpected EOF"},
      {Key::Digit4, "region 4: read world.x4: open " + dir +
                        "/main/startup/world.x4: no such file or directory"},
  };
  for (const auto& c : cases) {
    regionLog_.clear();
    expectUnchanged({c.key}, {}, kTwoSeconds, c.want);
    EXPECT_EQ(regionLog_, std::vector<std::string>{c.want});
    // The hero walks on, over the same ground as in the untouched world.
    const double x = gameAccess::player(*broken_).X;
    expectUnchanged({}, {Key::D}, 20, "walking after " + c.want);
    EXPECT_GT(gameAccess::player(*broken_).X, x) << c.want;
  }

  // A working partition still switches.
  regionLog_.clear();
  play(*broken_, hold({Key::Digit2}, 2));
  EXPECT_EQ(gameAccess::region(*broken_), 2);
  ASSERT_EQ(regionLog_.size(), 2u);
  EXPECT_TRUE(regionLog_[1].starts_with("region 2: ")) << regionLog_[1];
  EXPECT_TRUE(regionLog_[1].ends_with(" colliders")) << regionLog_[1];

  // Each press tries again: once the file is mended, the next press loads it.
  regionLog_.clear();
  play(*broken_, hold({Key::Digit1}, 3));
  EXPECT_EQ(gameAccess::region(*broken_), 2);
  ASSERT_EQ(regionLog_.size(), 1u);
  fs::remove(world1);
  ASSERT_TRUE(base::WriteFile(world1, *original1));
  play(*broken_, hold({Key::Digit1}, 3));  // still the same press
  EXPECT_EQ(gameAccess::region(*broken_), 2);
  play(*broken_, {TickInput{}, TickInput{.held = {Key::Digit1}}});
  EXPECT_EQ(gameAccess::region(*broken_), 1);
}

}  // namespace
}  // namespace halvenrook::game::detail
