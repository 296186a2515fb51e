// Saving the world and loading it again: a golden run saved at a tick, loaded into a new
// world and played on gives every later checksum and the last picture of the run that was
// never interrupted; the golden saves of the first format load to their checksums.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/file.h"
#include "base/log.h"
#include "game/audio/region_music.h"
#include "game/play/play.h"
#include "game/savefile/savefile.h"
#include "game/session/session.h"
#include "platform/headless.h"
#include "platform/image.h"
#include "platform/input.h"

namespace halvenrook::game {
namespace {

const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";
const std::string kGoldenRuns = HALVENROOK_SOURCE_DIR "/tests/golden/replay/";
const std::string kGoldenSaves = HALVENROOK_SOURCE_DIR "/tests/golden/saves/";

// The frame's game, whose world a loaded one can replace between two ticks.
class swappable final : public platform::Game {
 public:
  std::unique_ptr<Play> play;
  base::Status Update() override { return play->Update(); }
  void Draw(platform::Image& screen) override { play->Draw(screen); }
  platform::Size Layout(int w, int h) override { return play->Layout(w, h); }
};

// What a run went through, tick by tick.
struct run {
  std::vector<uint64_t> sums;       // the checksum after each tick
  std::vector<int64_t> partitions;  // the partition after each tick
  std::vector<bool> walking;        // a step under way toward a destination
  std::vector<int> open;            // objects open
  platform::Bitmap last;            // the last frame
  std::vector<uint8_t> saved;       // the save made, when one was
};

class GoldenRun {
 public:
  explicit GoldenRun(const std::string& name) {
    cfg_.GamedataDir = kDemo;
    cfg_.Replay = kGoldenRuns + name + ".hvr";
    auto rec = loadRecording(cfg_);
    EXPECT_TRUE(rec) << (rec ? "" : rec.error().Message());
    if (rec) rec_ = std::move(*rec);
    cfg_ = replayConfig(cfg_, rec_.Head.Opts);
  }
  const replay::Recording& Recording() const { return rec_; }
  const Config& Cfg() const { return cfg_; }

  // Plays the whole recording; before tick `at` (when not negative) the world is saved, the
  // save read back and a new world loaded from it, which plays on.
  run Run(int64_t at = -1) {
    run r;
    audio::SeedTrackChoice(rec_.Head.Seed);
    swappable g;
    auto first = Play::New(cfg_);
    EXPECT_TRUE(first);
    if (!first) return r;
    g.play = std::move(*first);
    sessionPlayer player(rec_, g, [&g]() -> std::optional<WorldStamp> {
      return WorldStamp{g.play->StateChecksum(), g.play->WorldState().Partition()};
    });
    const int w = static_cast<int>(rec_.Head.Opts.WindowW);
    const int h = static_cast<int>(rec_.Head.Opts.WindowH);
    auto frame = platform::Headless::New(player, w, h);
    EXPECT_TRUE(frame);
    if (!frame) return r;
    for (int64_t i = 0; i < rec_.Ticks; ++i) {
      if (i == at) {
        r.saved = g.play->SaveBytes();
        const uint64_t before = g.play->StateChecksum();
        auto file = savefile::Decode(r.saved);
        EXPECT_TRUE(file) << (file ? "" : file.error().Message());
        if (!file) return r;
        auto loaded = Play::Load(cfg_, file->Body);
        EXPECT_TRUE(loaded) << (loaded ? "" : loaded.error().Message());
        if (!loaded) return r;
        (void)(*loaded)->Layout(w, h);
        EXPECT_EQ((*loaded)->StateChecksum(), before) << "loaded before tick " << at;
        EXPECT_EQ((*loaded)->Ticks(), g.play->Ticks());
        g.play = std::move(*loaded);
      }
      const base::Status st = (*frame)->Tick();
      EXPECT_TRUE(st) << "tick " << i << ": " << (st ? "" : st.error().Message());
      if (!st) return r;
      r.sums.push_back(g.play->StateChecksum());
      const World& world = g.play->WorldState();
      r.partitions.push_back(world.Partition());
      r.walking.push_back(world.HasDestination() && world.HeroMover()->Moving());
      int open = 0;
      for (const ObjectInst& in : world.Instances()) open += in.Interactive && in.Open ? 1 : 0;
      r.open.push_back(open);
    }
    const base::Status done = replayDone(player, rec_);
    EXPECT_TRUE(done) << (done ? "" : done.error().Message());
    r.last = (*frame)->DrawFrame();
    return r;
  }

 private:
  Config cfg_;
  replay::Recording rec_;
};

// The ticks worth saving at: the first, a third and two thirds in, the last, the first tick
// of every partition and the one after, the first tick of a walk under way and the first
// with a door changed.
std::vector<int64_t> ticksToSaveAt(const run& r) {
  const auto n = static_cast<int64_t>(r.sums.size());
  std::vector<int64_t> at = {1, n / 3, 2 * n / 3, n - 1};
  bool walk = false, door = false;
  for (int64_t i = 1; i < n; ++i) {
    if (r.partitions[i] != r.partitions[i - 1]) {
      at.push_back(i);
      if (i + 1 < n) at.push_back(i + 1);
    }
    if (!walk && r.walking[i]) {
      walk = true;
      at.push_back(i);
    }
    if (!door && r.open[i] != r.open[0]) {
      door = true;
      at.push_back(i);
      if (i + 1 < n) at.push_back(i + 1);
    }
  }
  std::sort(at.begin(), at.end());
  at.erase(std::unique(at.begin(), at.end()), at.end());
  return at;
}

class SaveGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base::SetLogSink([](std::string_view) {});
  }
  void TearDown() override { base::SetLogSink(nullptr); }
};

TEST_F(SaveGameTest, AGoldenRunSavedAndLoadedAtAnyTickPlaysOnAsIfNeverStopped) {
  for (const std::string name : {"village", "tour", "overlays"}) {
    GoldenRun golden(name);
    const run whole = golden.Run();
    ASSERT_EQ(static_cast<int64_t>(whole.sums.size()), golden.Recording().Ticks) << name;
    const std::vector<int64_t> at = ticksToSaveAt(whole);
    for (const int64_t tick : at) {
      SCOPED_TRACE(fmt::format("{}, saved before tick {}", name, tick));
      const run resumed = golden.Run(tick);
      ASSERT_FALSE(resumed.saved.empty());
      EXPECT_EQ(resumed.sums, whole.sums);
      EXPECT_TRUE(resumed.last.rgba == whole.last.rgba) << "the last frame differs";
    }
  }
}

// A save of the first format, kept under tests/golden/saves with the checksum its world had
// and the window size it was laid out at: every later version loads it to that checksum (or
// refuses it as too old once it can no longer load it). HALVENROOK_REMAKE_GOLDEN_SAVES=1
// (scripts/golden.sh) writes them anew from the golden runs.
struct goldenSave {
  std::string name;  // tests/golden/saves/NAME.hvsave and NAME.txt
  std::string run;   // the golden run it is saved from
  int64_t tick;      // before this tick
};
const goldenSave kGoldenSaveList[] = {
    {"village-door", "village", 300},
    {"tour-partition", "tour", 400},
};

TEST_F(SaveGameTest, GoldenSavesLoadToTheirChecksums) {
  const bool remake = std::getenv("HALVENROOK_REMAKE_GOLDEN_SAVES") != nullptr;
  for (const goldenSave& g : kGoldenSaveList) {
    SCOPED_TRACE(g.name);
    const std::string file = kGoldenSaves + g.name + ".hvsave";
    const std::string sums = kGoldenSaves + g.name + ".txt";
    GoldenRun golden(g.run);
    const int w = static_cast<int>(golden.Recording().Head.Opts.WindowW);
    const int h = static_cast<int>(golden.Recording().Head.Opts.WindowH);
    if (remake) {
      const run r = golden.Run(g.tick);
      ASSERT_TRUE(base::WriteFile(file, r.saved));
      std::ofstream(sums) << fmt::format("checksum {:016x} width {} height {}\n",
                                         r.sums[static_cast<size_t>(g.tick) - 1], w, h);
    }
    auto bytes = base::ReadFile(file);
    ASSERT_TRUE(bytes) << bytes.error().Message();
    std::ifstream in(sums);
    std::string word;
    std::string hex;
    int width = 0, height = 0;
    in >> word >> hex >> word >> width >> word >> height;
    ASSERT_TRUE(in) << sums << " does not read";
    auto save = savefile::Decode(*bytes);
    ASSERT_TRUE(save) << save.error().Message();
    ASSERT_TRUE(savefile::CheckGameData(save->Head, kDemo));
    auto loaded = Play::Load(golden.Cfg(), save->Body);
    ASSERT_TRUE(loaded) << loaded.error().Message();
    (void)(*loaded)->Layout(width, height);
    EXPECT_EQ(fmt::format("{:016x}", (*loaded)->StateChecksum()), hex);
  }
}

// A body that does not read is refused as damaged; one whose bits changed into other values
// (the header's checksum made to match, as a hand-edited save would) either loads into a
// world that plays and draws, or is refused: never a crash.
TEST_F(SaveGameTest, ABodyCutOrChangedIsRefusedOrPlays) {
  GoldenRun golden("village");
  auto bytes = base::ReadFile(kGoldenSaves + "village-door.hvsave");
  ASSERT_TRUE(bytes);
  auto save = savefile::Decode(*bytes);
  ASSERT_TRUE(save);
  const std::vector<uint8_t>& body = save->Body;
  for (const size_t cut : {size_t{0}, size_t{1}, size_t{8}, size_t{200}, body.size() - 1}) {
    auto loaded = Play::Load(golden.Cfg(), std::span(body).first(cut));
    ASSERT_FALSE(loaded) << "cut at " << cut;
    EXPECT_TRUE(loaded.error().Is(savefile::ErrDamaged())) << loaded.error().Message();
  }
  // The fields before the music's random state, each byte's top and bottom bit.
  int loadedCount = 0;
  for (size_t i = 0; i < std::min<size_t>(body.size(), 420); i += 5) {
    for (const uint8_t bit : {uint8_t{0x01}, uint8_t{0x80}}) {
      std::vector<uint8_t> changed = body;
      changed[i] ^= bit;
      auto loaded = Play::Load(golden.Cfg(), changed);
      if (!loaded) continue;
      ++loadedCount;
      platform::Image screen(160, 90);
      (void)(*loaded)->Layout(160, 90);
      platform::SetCurrentInput({});
      for (int t = 0; t < 3; ++t) ASSERT_TRUE((*loaded)->Update());
      (*loaded)->Draw(screen);
    }
  }
  EXPECT_GT(loadedCount, 0);  // many changes are other numbers, which load
}

}  // namespace
}  // namespace halvenrook::game
