// What a crash at any tick would leave to replay: the golden runs played through the keeper,
// the published recording taken at chosen ticks as a crash in that tick would write it, then
// replayed from its snapshot to the same tick with the same checksum as the run that never
// stopped.
#include "game/play/crashkeep.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "game/audio/region_music.h"
#include "game/play/play.h"
#include "game/replay/recording.h"
#include "game/savefile/savefile.h"
#include "game/session/session.h"
#include "platform/crash/crash.h"
#include "platform/headless.h"

namespace halvenrook::game {
namespace {

const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";
const std::string kGoldenRuns = HALVENROOK_SOURCE_DIR "/tests/golden/replay/";

// The frame's game: one world, whose published crash files are taken before the ticks asked
// for run (what a crash inside that tick would find).
class probe final : public platform::Game {
 public:
  std::unique_ptr<Play> play;
  std::set<int64_t> at;
  struct taken {
    std::vector<uint8_t> replay, snapshot;
  };
  std::map<int64_t, taken> got;
  base::Status Update() override {
    const int64_t tick = play->Ticks() + 1;
    if (at.contains(tick)) {
      got[tick] = {platform::crash::PublishedCrashFile(kCrashReplayFile),
                   platform::crash::PublishedCrashFile(kCrashSnapshotFile)};
    }
    return play->Update();
  }
  void Draw(platform::Image& screen) override { play->Draw(screen); }
  platform::Size Layout(int w, int h) override { return play->Layout(w, h); }
};

worldOf stampOf(const probe& g) {
  return [&g]() -> std::optional<WorldStamp> {
    return WorldStamp{g.play->StateChecksum(), g.play->WorldState().Partition()};
  };
}

struct played {
  std::vector<uint64_t> sums;  // after each tick
  std::vector<int64_t> partitions;
  int64_t snapshots = 0;
  size_t keptBytes = 0;
};

// Plays a recording through the keeper (or without it) and takes the published files before
// the ticks in `at`; the world starts as `first` (the recording's options when null).
played playThrough(const replay::Recording& rec, const Config& cfg, probe& g, bool keep,
                   int64_t snapshotTicks) {
  played r;
  audio::SeedTrackChoice(rec.Head.Seed);
  std::unique_ptr<crashKeeper> keeper;
  if (keep) {
    keeper = std::make_unique<crashKeeper>(
        cfg, g, [&g] { return g.play.get(); }, snapshotTicks);
  }
  platform::Game& inner = keeper ? static_cast<platform::Game&>(*keeper) : g;
  sessionPlayer player(rec, inner, stampOf(g));
  auto frame = platform::Headless::New(player, static_cast<int>(rec.Head.Opts.WindowW),
                                       static_cast<int>(rec.Head.Opts.WindowH));
  EXPECT_TRUE(frame);
  if (!frame) return r;
  for (int64_t i = 0; i < rec.Ticks; ++i) {
    const base::Status st = (*frame)->Tick();
    EXPECT_TRUE(st) << "tick " << i << ": " << (st ? "" : st.error().Message());
    if (!st) return r;
    r.sums.push_back(g.play->StateChecksum());
    r.partitions.push_back(g.play->WorldState().Partition());
  }
  const base::Status done = replayDone(player, rec);
  EXPECT_TRUE(done) << (done ? "" : done.error().Message());
  if (keeper) {
    r.snapshots = keeper->Snapshots();
    r.keptBytes = keeper->KeptBytes();
  }
  return r;
}

class CrashKeepTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    base::SetLogSink([](std::string_view) {});
  }
  void TearDown() override { base::SetLogSink(nullptr); }
};

TEST_P(CrashKeepTest, ACrashAtAnyTickReplaysFromItsSnapshotToThatTick) {
  Config cfg;
  cfg.GamedataDir = kDemo;
  cfg.Replay = kGoldenRuns + GetParam() + ".hvr";
  auto rec = loadRecording(cfg);
  ASSERT_TRUE(rec) << rec.error().Message();
  cfg = replayConfig(cfg, rec->Head.Opts);

  // The run that never stopped.
  probe plain;
  plain.play = *Play::New(cfg);
  const played golden = playThrough(*rec, cfg, plain, false, 0);
  ASSERT_EQ(golden.sums.size(), static_cast<size_t>(rec->Ticks));

  // The ticks to crash in: the first ones, around a checksum, before and after a snapshot
  // taken every 100 ticks, the first ticks of every partition, the last.
  const int64_t n = rec->Ticks;
  std::set<int64_t> at = {1, 2, 39, 40, 41, 100, 101, 102, 250, n / 2, n};
  for (int64_t i = 1; i < n; ++i) {
    if (golden.partitions[i] != golden.partitions[i - 1]) at.insert({i + 1, i + 2});
  }
  std::erase_if(at, [n](int64_t t) { return t < 1 || t > n; });

  probe kept;
  kept.play = *Play::New(cfg);
  kept.at = at;
  const played withKeeper = playThrough(*rec, cfg, kept, true, 100);
  // Keeping changes nothing of the world.
  EXPECT_EQ(withKeeper.sums, golden.sums);
  EXPECT_GE(withKeeper.snapshots, 1 + (n - 1) / 100);
  EXPECT_GT(withKeeper.keptBytes, 0u);

  for (int64_t tick : at) {
    SCOPED_TRACE("a crash in tick " + std::to_string(tick));
    const probe::taken& t = kept.got[tick];
    auto crashRec = replay::Decode(t.replay);
    ASSERT_TRUE(crashRec) << crashRec.error().Message();
    ASSERT_FALSE(crashRec->Head.StartSave.empty());
    // The snapshot beside it is the save it starts from.
    EXPECT_EQ(crashRec->Head.StartSave, t.snapshot);
    auto save = savefile::Decode(crashRec->Head.StartSave);
    ASSERT_TRUE(save) << save.error().Message();
    // The older of the two last snapshots: never more than two intervals back.
    EXPECT_LE(crashRec->Ticks, 200) << "ticks replayed";

    Config again = cfg;
    auto loaded = Play::Load(again, save->Body);
    ASSERT_TRUE(loaded) << loaded.error().Message();
    probe replayed;
    replayed.play = std::move(*loaded);
    const int64_t from = replayed.play->Ticks();
    EXPECT_EQ(from + crashRec->Ticks, tick);
    const played after = playThrough(*crashRec, again, replayed, false, 0);
    ASSERT_EQ(replayed.play->Ticks(), tick);
    EXPECT_EQ(replayed.play->StateChecksum(), golden.sums[static_cast<size_t>(tick - 1)]);
    // Every tick on the way agrees with the run that never stopped.
    for (size_t i = 0; i < after.sums.size(); ++i) {
      ASSERT_EQ(after.sums[i], golden.sums[static_cast<size_t>(from) + i])
          << "tick " << from + 1 + i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GoldenRuns, CrashKeepTest,
                         ::testing::Values("village", "tour", "overlays"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace halvenrook::game
