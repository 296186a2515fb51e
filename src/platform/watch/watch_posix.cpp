// The watcher on Linux: one inotify instance, one watch per folder of each tree. A folder
// that appears (made, or moved in) is watched as soon as its event is read, and the files
// already inside it are reported, since they may have been written before its watch existed.
// A folder moved or removed loses its watches with everything below it; moved within a tree,
// it is watched again under its new name.
//
// The same folder may be reached from two of the given folders (a mod folder inside the game
// folder) or twice within one (a symbolic link): inotify then gives the same watch for both,
// so a watch keeps the (folder, path) it stands for in each given folder, and an event is
// reported for each.
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/dirlist.h"
#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "platform/watch/changes.h"
#include "platform/watch/watch.h"

namespace halvenrook::platform::watch {
namespace {

using detail::FullPath;
using detail::JoinRel;

constexpr uint32_t kMask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE |
                           IN_MODIFY | IN_DELETE_SELF | IN_ONLYDIR;

// What one watch stands for: a folder below the given folder `folder`, at `rel` in it.
struct Place {
  size_t folder = 0;
  std::string rel;
  friend bool operator==(const Place&, const Place&) = default;
};

class InotifyWatcher final : public Watcher {
 public:
  InotifyWatcher(int fd, std::vector<std::string> roots) : fd_(fd), roots_(std::move(roots)) {}
  ~InotifyWatcher() override { close(fd_); }

  // Watches roots_[folder]/rel and every folder below it; with `report`, adds each file found
  // to the changes. Fails with "watch PATH: reason" on a folder the system refuses to watch.
  base::Status WatchTree(size_t folder, const std::string& rel, bool report, int depth = 0) {
    const std::string path = FullPath(roots_[folder], rel);
    const int wd = inotify_add_watch(fd_, path.c_str(), kMask);
    if (wd < 0) return base::Fail(base::PathError("watch", path, errno));
    std::vector<Place>& places = places_[wd];
    const Place place{folder, rel};
    const bool known = std::ranges::find(places, place) != places.end();
    if (!known) {
      // Already watched for this folder under another path (a symbolic link within the
      // tree, which may lead back up): its files are reported under the first path only.
      if (std::ranges::any_of(places, [&](const Place& p) { return p.folder == folder; })) {
        return base::Ok();
      }
      places.push_back(place);
    }
    if (depth >= detail::kMaxDepth) return base::Ok();
    for (const std::string& name : base::ListDir(path)) {
      const std::string child = JoinRel(rel, name);
      if (base::IsDir(FullPath(roots_[folder], child))) {
        HV_TRY(WatchTree(folder, child, report, depth + 1));
      } else if (report) {
        changes_.Add(folder, child);
      }
    }
    return base::Ok();
  }

  std::vector<Change> Poll() override {
    alignas(inotify_event) char buf[64 * 1024];
    for (;;) {
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) Lost(base::ErrnoText(errno));
        break;
      }
      if (n == 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        Handle(*e);
      }
    }
    return changes_.Take();
  }

 private:
  void Handle(const inotify_event& e) {
    if (e.mask & IN_Q_OVERFLOW) {
      Lost("too many changes at once");
      return;
    }
    const auto it = places_.find(e.wd);
    if (it == places_.end()) return;
    if (e.mask & IN_IGNORED) {
      places_.erase(it);
      return;
    }
    // A copy: handling the event may add or remove watches.
    const std::vector<Place> places = it->second;
    if (e.mask & IN_DELETE_SELF) {
      // A folder below a given one is reported by its parent; a given folder that goes away
      // takes everything in it along.
      for (const Place& p : places) {
        if (p.rel.empty()) changes_.Add(p.folder, "");
      }
      return;
    }
    if (e.len == 0 || e.name[0] == '\0') return;
    const std::string_view name = e.name;
    for (const Place& p : places) {
      const std::string rel = JoinRel(p.rel, name);
      if (!(e.mask & IN_ISDIR)) {
        changes_.Add(p.folder, rel);
      } else if (e.mask & (IN_CREATE | IN_MOVED_TO)) {
        if (base::Status st = WatchTree(p.folder, rel, true); !st) {
          // Its files cannot be followed: say that the folder changed, which covers them.
          base::Logf("watch: {}", st.error());
          changes_.Add(p.folder, rel);
        }
      } else if (e.mask & (IN_DELETE | IN_MOVED_FROM)) {
        changes_.Add(p.folder, rel);
        Forget(p.folder, rel);
      }
    }
  }

  // Drops the watches of roots_[folder]/rel and of the folders below it.
  void Forget(size_t folder, const std::string& rel) {
    const std::string below = rel + "/";
    for (auto it = places_.begin(); it != places_.end();) {
      std::erase_if(it->second, [&](const Place& p) {
        return p.folder == folder && (p.rel == rel || p.rel.starts_with(below));
      });
      if (it->second.empty()) {
        inotify_rm_watch(fd_, it->first);
        it = places_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Events were dropped: anything may have changed in every folder, and folders made
  // meanwhile may lack their watch.
  void Lost(std::string_view why) {
    base::Logf("watch: changes lost ({}); every folder is reported as changed", why);
    for (size_t folder = 0; folder < roots_.size(); ++folder) {
      changes_.Add(folder, "");
      if (base::Status st = WatchTree(folder, "", false); !st) base::Logf("watch: {}", st.error());
    }
  }

  int fd_;
  std::vector<std::string> roots_;
  std::map<int, std::vector<Place>> places_;
  detail::ChangeList changes_;
};

}  // namespace

base::Result<std::unique_ptr<Watcher>> Watcher::New(std::vector<std::string> folders) {
  const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) {
    return base::Failf("watch {}: {}", folders.empty() ? "" : folders.front(),
                       base::ErrnoText(errno));
  }
  auto w = std::make_unique<InotifyWatcher>(fd, folders);
  for (size_t i = 0; i < folders.size(); ++i) HV_TRY(w->WatchTree(i, "", false));
  return std::unique_ptr<Watcher>(std::move(w));
}

}  // namespace halvenrook::platform::watch
