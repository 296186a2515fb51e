/*
 * Gathers the changed game files a watcher reports, holds the process-wide pointer to that
 * watcher, and decides whether a set of changed paths touches the loaded partition. Take has to be
 * called again and again: each call polls, and any fresh report restarts the quiet period.
 */
#include "game/play/reload.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <utility>

#include "game/gamedata/files.h"
#include "game/play/play.h"

namespace halvenrook::game {

settledChanges::settledChanges(std::function<std::vector<std::string>()> poll,
                               std::chrono::milliseconds quiet)
    : poll_(std::move(poll)), quiet_(quiet) {}

std::vector<std::string> settledChanges::Take(std::chrono::steady_clock::time_point now) {
  std::vector<std::string> fresh = poll_();
  if (!fresh.empty()) {
    pending_.insert(fresh.begin(), fresh.end());
    last_ = now;
    return {};
  }
  // With nothing new on this call, pending paths are handed out only once quiet_ has passed since
  // the last report. For example, with quiet 250 ms and the last report at 1000 ms, a call at 1200
  // returns nothing and a call at 1250 returns them.
  if (pending_.empty() || now - last_ < quiet_) return {};
  std::vector<std::string> out(pending_.begin(), pending_.end());
  pending_.clear();
  return out;
}

namespace {
std::atomic<settledChanges*> gWatch{nullptr};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

void SetGameFileWatch(settledChanges* watch) noexcept { gWatch.store(watch); }
settledChanges* GameFileWatch() noexcept { return gWatch.load(); }

bool WorldReadsAny(const std::vector<std::string>& changed, int64_t partition) {
  for (const std::string& path : changed) {
    if (path.empty()) return true;
    const std::string p = lower(path);
    bool otherPartition = false;
    // A path is ignored only if it matches, ignoring case, the world or height file of one of
    // partitions 0 to 4 other than `partition`. Any other path, including this partition's own
    // files, calls for a rebuild.
    for (int64_t q = 0; q < 5; ++q) {
      if (q == partition) continue;
      if (p == lower(gamedata::WorldPath(q)) || p == lower(gamedata::HeightPath(q))) {
        otherPartition = true;
      }
    }
    if (!otherPartition) return true;
  }
  return false;
}

}  // namespace halvenrook::game
