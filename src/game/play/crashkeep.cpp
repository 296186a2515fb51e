/*
 * Wraps the inner game to keep crash replays. Each snapshot pairs a world save with a replay
 * writer that records input from that point. Up to two are kept, and the older is published to the
 * crash files and grown every tick. A new snapshot is taken after snapshotTicks ticks in the same
 * world or on a partition change. When a world first appears or its serial changes, everything
 * restarts.
 */
#include "game/play/crashkeep.h"

#include <utility>

#include <fmt/format.h>

#include "base/log.h"
#include "game/play/play.h"
#include "game/session/session.h"
#include "platform/crash/crash.h"
#include "platform/input.h"

namespace halvenrook::game {

crashKeeper::crashKeeper(const Config& cfg, platform::Game& inner, std::function<Play*()> world,
                         int64_t snapshotTicks)
    : cfg_(cfg),
      inner_(inner),
      world_(std::move(world)),
      w_(cfg.WindowW),
      h_(cfg.WindowH),
      snapshotTicks_(snapshotTicks) {
  // This note stands until a world's first snapshot is published.
  platform::crash::SetCrashNote("Replay: none (no world had started)");
}

crashKeeper::~crashKeeper() = default;

platform::Size crashKeeper::Layout(int w, int h) {
  w_ = w;
  h_ = h;
  return inner_.Layout(w, h);
}

// Sums both snapshots' saves and pending bytes, then adds the published replay rounded up to 64
// KiB blocks (for example, 70,000 bytes counts as 131,072), plus the published snapshot copy.
size_t crashKeeper::KeptBytes() const noexcept {
  size_t n = 0;
  for (const std::optional<kept>* k : {&older_, &newer_}) {
    if (*k) n += (*k)->save.size() + (*k)->writer.Pending();
  }
  // The published recording, in the whole blocks it takes, and the published snapshot.
  if (published_ != nullptr) {
    constexpr size_t kBlock = size_t{64} << 10;
    n += (published_->Size() + kBlock - 1) / kBlock * kBlock;
  }
  if (older_) n += older_->save.size();
  return n;
}

// Snapshots of the previous world are dropped, and a fresh one starts at this tick.
void crashKeeper::restart(Play& p) {
  older_.reset();
  newer_.reset();
  serial_ = p.Serial();
  snapshot(p);
}

void crashKeeper::snapshot(Play& p) {
  std::vector<uint8_t> save = p.SaveBytes();
  // The save holds the state of the random choices: the recording needs no seed.
  replay::Header h = recordingHeader(cfg_, 0);
  // The replay lays the world out at the size it has now from its first tick.
  h.Opts.WindowW = w_;
  h.Opts.WindowH = h_;
  h.StartSave = save;
  kept k{std::move(save), replay::Writer(h), p.Ticks()};
  ++snapshots_;
  sinceSnapshot_ = 0;
  // For example, with snapshots at ticks 0, 100 and 200, the crash replay plays from 100 once the
  // tick-200 snapshot is taken, while 200 waits as newer.
  if (!older_) {
    older_.emplace(std::move(k));
    publishOlder();
  } else if (!newer_) {
    newer_.emplace(std::move(k));
  } else {
    older_.emplace(std::move(*newer_));
    newer_.emplace(std::move(k));
    publishOlder();
  }
}

// A failed growing file clears published_, so publish skips it until the next promotion.
void crashKeeper::publishOlder() {
  if (auto st = platform::crash::SetCrashFile(kCrashSnapshotFile, older_->save); !st) {
    base::Logf("crash report: {}", st.error().Message());
  }
  auto g = platform::crash::PublishGrowingCrashFile(kCrashReplayFile);
  if (!g) {
    base::Logf("crash report: {}", g.error().Message());
    published_ = nullptr;
    return;
  }
  published_ = *g;
  full_ = false;
  publish();
  platform::crash::SetCrashNote(fmt::format("Replay: {} plays from {} (world tick {}) to the crash",
                                            kCrashReplayFile, kCrashSnapshotFile, older_->tick));
}

// Appends the writer's new bytes with its ending peeked, not taken, so later ticks can still be
// added. Once full_ is set, nothing more is appended until publishOlder.
void crashKeeper::publish() {
  if (published_ == nullptr || full_) return;
  const std::vector<uint8_t> bytes = older_->writer.Take();
  const replay::Writer::Ending e = older_->writer.PeekEnding();
  if (!published_->Append(bytes, std::span(e.Bytes.data(), e.Size))) {
    full_ = true;
    base::Logf(
        "crash report: the input since the last snapshot outgrew {} MiB; the replay "
        "stops there",
        platform::crash::GrowingCrashFile::kMaxBytes >> 20);
  }
}

base::Status crashKeeper::Update() {
  if (firstTick_) std::exchange(firstTick_, nullptr)();
  Play* p = world_();
  // A restart happens when a world appears after a tick without one, or when the serial changes.
  if (p != nullptr && (!worldBefore_ || p->Serial() != serial_)) restart(*p);
  // The world before the tick: p itself may be gone after it (a save loaded in its place).
  const uint64_t serialBefore = p != nullptr ? p->Serial() : 0;
  const int64_t partitionBefore = p != nullptr ? p->WorldState().Partition() : -1;
  if (older_) {
    const replay::Tick t{platform::CurrentInput(), w_, h_};
    older_->writer.Add(t);
    if (newer_) newer_->writer.Add(t);
    // Out before the tick runs: a crash in it replays up to and including it.
    publish();
  }

  base::Status st = inner_.Update();

  Play* q = world_();
  worldBefore_ = q != nullptr;
  if (!older_) return st;
  std::optional<uint64_t> sum;
  // The checksum is taken at most once per tick, and only when a writer's tick count is a multiple
  // of kCheckInterval. If the world is gone, 0 is recorded.
  for (std::optional<kept>* k : {&older_, &newer_}) {
    if (!*k || (*k)->writer.Ticks() % replay::kCheckInterval != 0) continue;
    if (!sum) sum = q != nullptr ? q->StateChecksum() : 0;
    (*k)->writer.AddCheck((*k)->writer.Ticks(), *sum);
  }
  // Ticks count toward a snapshot only when the same world ran the whole tick. A replaced world is
  // restarted at the next Update instead.
  if (q != nullptr && serialBefore != 0 && q->Serial() == serialBefore) {
    ++sinceSnapshot_;
    if (sinceSnapshot_ >= snapshotTicks_ || q->WorldState().Partition() != partitionBefore) {
      snapshot(*q);
    }
  }
  return st;
}

}  // namespace halvenrook::game
