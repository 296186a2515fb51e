// -watch: the game's and the mods' folders watched while the program runs; the world reloads
// what changed once the changes have settled (game/play/reload.h).
#include <memory>
#include <string>
#include <vector>

#include "app/run.h"
#include "base/log.h"
#include "game/play/reload.h"
#include "platform/watch/watch.h"

namespace halvenrook::game::detail {

namespace {

class folderWatch final : public gameFileWatch {
 public:
  folderWatch(std::unique_ptr<platform::watch::Watcher> w)
      : watcher_(std::move(w)), settled_([this] { return poll(); }) {
    SetGameFileWatch(&settled_);
  }
  ~folderWatch() override { SetGameFileWatch(nullptr); }

 private:
  // The game and the mods lay their files out alike: a path is the game file's name in any.
  std::vector<std::string> poll() {
    std::vector<std::string> out;
    for (platform::watch::Change& c : watcher_->Poll()) out.push_back(std::move(c.Path));
    return out;
  }
  std::unique_ptr<platform::watch::Watcher> watcher_;
  settledChanges settled_;
};

}  // namespace

base::Result<std::unique_ptr<gameFileWatch>> watchGameFiles(const Config& cfg) {
  if (!cfg.Watch) return nullptr;
  if (!cfg.Record.empty() || !cfg.Replay.empty()) {
    return base::Failf(
        "watch: -watch does not go with -record or -replay (a recording cannot hold the files' "
        "changes)");
  }
  std::vector<std::string> folders = {cfg.GamedataDir};
  folders.insert(folders.end(), cfg.Mods.begin(), cfg.Mods.end());
  auto w = HV_TRY(platform::watch::Watcher::New(folders));
  std::string list;
  for (const std::string& f : folders) list += (list.empty() ? "" : ", ") + f;
  base::Logf("watch: {} (changed files are reloaded)", list);
  return std::unique_ptr<gameFileWatch>(std::make_unique<folderWatch>(std::move(w)));
}

}  // namespace halvenrook::game::detail
