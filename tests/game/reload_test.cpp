// Reloading the world from changed files while the game runs: changes handed out once they
// settle, the files that call for a reload, and the world built anew with its state carried
// over, back at the start when its cell is blocked now, or left as it was when the files are
// damaged.
#include "game/play/reload.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/height/height.h"
#include "assets/height/writer.h"
#include "base/file.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "game/gamedata/files.h"
#include "game/play/play.h"
#include "platform/input.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game {
namespace {

using namespace std::chrono_literals;

const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";

TEST(SettledChanges, HandsOutChangesOnceTheyHaveSettled) {
  std::vector<std::vector<std::string>> polls;
  size_t at = 0;
  settledChanges s([&] { return at < polls.size() ? polls[at++] : std::vector<std::string>{}; },
                   250ms);
  const auto t0 = std::chrono::steady_clock::time_point{} + 10s;
  // Two changes 100 ms apart, the same file twice: handed out together, sorted, 250 ms after
  // the last.
  polls = {{"b.txt", "a.txt"}, {}, {"a.txt"}, {}, {}, {}};
  EXPECT_EQ(s.Take(t0), std::vector<std::string>{});
  EXPECT_EQ(s.Take(t0 + 50ms), std::vector<std::string>{});
  EXPECT_EQ(s.Take(t0 + 100ms), std::vector<std::string>{});
  EXPECT_EQ(s.Take(t0 + 300ms), std::vector<std::string>{});
  EXPECT_EQ(s.Take(t0 + 350ms), (std::vector<std::string>{"a.txt", "b.txt"}));
  EXPECT_EQ(s.Take(t0 + 900ms), std::vector<std::string>{});
}

TEST(SettledChanges, WhatTheWorldReads) {
  struct Case {
    std::vector<std::string> changed;
    bool reload;
  } cases[] = {
      {{}, false},
      {{""}, true},
      {{gamedata::WorldPath(0)}, true},
      {{gamedata::WorldPath(1), gamedata::HeightPath(3)}, false},
      {{gamedata::WorldPath(1), "static/imagelists/CPackedi.0c"}, true},
      {{"MAIN/STARTUP/WORLD.X2"}, false},
      {{"MAIN/STARTUP/WORLD.X0"}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorldReadsAny(c.changed, 0), c.reload) << (c.changed.empty() ? "" : c.changed[0]);
  }
}

class ReloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::SetLogSink([this](std::string_view line) { log_.emplace_back(line); });
    base::SetModFolders({tmp_.Join("mod")});
    cfg_.GamedataDir = kDemo;
    auto p = Play::New(cfg_);
    ASSERT_TRUE(p) << p.error().Message();
    play_ = std::move(*p);
    (void)play_->Layout(640, 360);
    // A few ticks walking right, so that there is state to carry.
    platform::InputState in;
    in.held.set(static_cast<size_t>(platform::Key::D));
    for (int i = 0; i < 30; ++i) {
      platform::SetCurrentInput(in);
      ASSERT_TRUE(play_->Update());
    }
    platform::SetCurrentInput({});
  }
  void TearDown() override {
    base::SetModFolders({});
    base::SetLogSink(nullptr);
  }
  // Puts a game file into the mod folder.
  void Mod(const std::string& rel, std::span<const uint8_t> bytes) {
    tmp_.Write("mod/" + rel, bytes);
  }
  bool Logged(std::string_view part) const {
    for (const std::string& l : log_) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

  testing::TempDir tmp_;
  Config cfg_;
  std::unique_ptr<Play> play_;
  std::vector<std::string> log_;
};

// The same files: the world carried over whole, checksum and ticks.
TEST_F(ReloadTest, UnchangedFilesGiveTheSameWorld) {
  auto next = Reloaded(cfg_, *play_);
  ASSERT_TRUE(next) << next.error().Message();
  (void)(*next)->Layout(640, 360);
  EXPECT_EQ((*next)->StateChecksum(), play_->StateChecksum());
  EXPECT_EQ((*next)->Ticks(), play_->Ticks());
}

// A damaged or half-written world file (cut anywhere: a walk that passes over more than the
// file before is taken for one still being written): the reload fails naming it, the world is
// as it was.
TEST_F(ReloadTest, ADamagedFileLeavesTheWorldAsItWas) {
  const uint64_t before = play_->StateChecksum();
  auto whole = base::ReadFile(base::GamePath(kDemo, gamedata::WorldPath(0)));
  ASSERT_TRUE(whole);
  for (size_t keep : {size_t{0}, size_t{7}, whole->size() / 2}) {
    Mod(gamedata::WorldPath(0), std::span(*whole).first(keep));
    auto next = Reloaded(cfg_, *play_);
    ASSERT_FALSE(next) << keep;
    EXPECT_NE(next.error().Message().find("world.x0"), std::string::npos) << next.error().Message();
    EXPECT_EQ(play_->StateChecksum(), before);
  }
}

// Height files that block every cell: the hero goes back to the start, at rest, and the log
// says why.
TEST_F(ReloadTest, AHeroWhoseCellIsBlockedNowGoesToTheStart) {
  std::vector<assets::height::Cell> cells(assets::height::kCells,
                                          {0, assets::height::kBlockedFlag});
  auto bytes = assets::height::Encode(cells);
  ASSERT_TRUE(bytes);
  Mod(gamedata::HeightPath(0), *bytes);
  auto next = Reloaded(cfg_, *play_);
  ASSERT_TRUE(next) << next.error().Message();
  const World& w = (*next)->WorldState();
  EXPECT_EQ(w.Hero().X, cfg_.PosX);
  EXPECT_EQ(w.Hero().Y, cfg_.PosY);
  EXPECT_FALSE(w.HasDestination());
  EXPECT_TRUE(Logged("the hero's cell at (")) << (log_.empty() ? "" : log_.back());
  EXPECT_TRUE(Logged("is blocked in the files now; back to the start")) << log_.back();
}

// Another partition's objects in place of this one's: the world loads, its objects closed.
TEST_F(ReloadTest, OtherObjectsStartClosed) {
  auto other = base::ReadFile(base::GamePath(kDemo, gamedata::WorldPath(1)));
  ASSERT_TRUE(other);
  Mod(gamedata::WorldPath(0), *other);
  auto next = Reloaded(cfg_, *play_);
  ASSERT_TRUE(next) << next.error().Message();
  EXPECT_EQ((*next)->WorldState().Partition(), 0);
  EXPECT_TRUE(Logged("partition 0 now has ")) << log_.back();
}

}  // namespace
}  // namespace halvenrook::game
