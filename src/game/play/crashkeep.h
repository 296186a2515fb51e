// What a crash report needs of the running world: the last minutes of play, ready to replay.
//
// The keeper wraps the game object the frame drives. While a world runs it keeps, in memory,
// a snapshot of it (a save) and the input of every tick since, as a recording that starts from
// that save; a new snapshot is taken every minute of play and at every partition switch, and
// the last two are kept. The older one and the recording since it are published for the crash
// folder (snapshot.hvsave and replay.rec): the recording grows by each tick's bytes, and its
// ending (which makes it whole) is replaced with each tick, so that at any moment it replays
// to the tick under way.
//
// A world that appears (built, loaded, or shown again after the title screen) starts anew
// from a snapshot of it as it is, before its first tick: the ticks of the title screen do not
// replay in a world. The title screen's ticks after a world was left are recorded, so that a
// crash there replays the way into it. Before the first world nothing is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/config/config.h"
#include "game/replay/recording.h"
#include "platform/frame.h"

namespace halvenrook::platform::crash {
class GrowingCrashFile;
}

namespace halvenrook::game {

class Play;

// The published files' names.
inline constexpr const char* kCrashSnapshotFile = "snapshot.hvsave";
inline constexpr const char* kCrashReplayFile = "replay.rec";
// A snapshot every this many ticks of play (a minute).
inline constexpr int64_t kCrashSnapshotTicks = 40 * 60;

class crashKeeper final : public platform::Game {
 public:
  // `world` names the world the frame shows now (none while a menu shows). A snapshot is
  // taken every `snapshotTicks` ticks of the same world.
  crashKeeper(const Config& cfg, platform::Game& inner, std::function<Play*()> world,
              int64_t snapshotTicks = kCrashSnapshotTicks);
  ~crashKeeper() override;

  base::Status Update() override;
  void Draw(platform::Image& screen) override { inner_.Draw(screen); }
  platform::Size Layout(int w, int h) override;

  // Called once, before the first tick (the window is open then).
  void OnFirstTick(std::function<void()> f) { firstTick_ = std::move(f); }

  // How many snapshots have been taken.
  int64_t Snapshots() const noexcept { return snapshots_; }
  // The memory the kept snapshots and recordings hold.
  size_t KeptBytes() const noexcept;

 private:
  struct kept {
    std::vector<uint8_t> save;
    replay::Writer writer;
    int64_t tick = 0;  // of the world, when taken
  };
  void restart(Play& p);
  void snapshot(Play& p);
  void publishOlder();
  void publish();

  Config cfg_;
  platform::Game& inner_;
  std::function<Play*()> world_;
  std::function<void()> firstTick_;
  int64_t w_, h_;  // the outside size of the last layout
  std::optional<kept> older_, newer_;
  platform::crash::GrowingCrashFile* published_ = nullptr;
  uint64_t serial_ = 0;       // the world the snapshots are of
  bool worldBefore_ = false;  // a world ran in the tick before
  int64_t snapshotTicks_;
  int64_t sinceSnapshot_ = 0;  // ticks of the world since the newest snapshot
  int64_t snapshots_ = 0;
  bool full_ = false;  // the recording outgrew what the crash folder keeps (logged)
};

}  // namespace halvenrook::game
