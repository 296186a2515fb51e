#include "base/gamefile.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "base/dirlist.h"
#include "base/format.h"
#include "base/log.h"

namespace halvenrook::base {

namespace {

std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// One directory's entries as last listed.
struct Listing {
  std::vector<std::string> names;  // byte order
  // Folded name -> the entries that fold to it, in byte order.
  std::unordered_map<std::string, std::vector<std::string>> byFolded;
  // The directory's modification time when it was listed; and whether the listing was
  // taken so soon after it that a change within the clock's granularity may not show.
  ModTime mtime{};
  bool racy = true;
};

Listing Scan(const std::string& dir) {
  Listing l;
  const auto mtime = ModTimeOf(dir);
  if (!mtime) return l;
  l.mtime = *mtime;
  l.racy = NowSeconds() - l.mtime.sec < 2;
  l.names = ListDir(dir);
  std::sort(l.names.begin(), l.names.end());
  for (const std::string& n : l.names) l.byFolded[FoldCase(n)].push_back(n);
  return l;
}

// Whether a directory may hold entries that its listing lacks.
bool Changed(const std::string& dir, const Listing& l) {
  const auto mtime = ModTimeOf(dir);
  if (!mtime) return false;
  return l.racy || !(*mtime == l.mtime);
}

// The process's directory listings, keyed by absolute path so that a change of the working
// directory cannot mix up two relative game directories. A listing is taken on the first
// lookup in its directory and serves every later one; it is taken again only when a name
// is not in it and the directory has changed since, or when what it led to has gone.
class DirCache {
 public:
  // The entry of the directory `key` (absolute; `shown` is how messages write it) that
  // stands for `name`, or none. `ambiguity` receives a log line the first time a name
  // matches several entries, or matches one exactly while others differ from it only in case.
  std::optional<std::string> Lookup(const std::string& key, const std::string& shown,
                                    const std::string& name, std::string& ambiguity) {
    std::lock_guard lock(mu_);
    auto it = dirs_.find(key);
    bool fresh = it == dirs_.end();
    if (fresh) it = dirs_.emplace(key, Scan(key)).first;
    for (;;) {
      if (auto found = match(it->second, key, shown, name, ambiguity)) return found;
      if (fresh || !Changed(key, it->second)) return std::nullopt;
      // The entry may have been added since the listing was taken.
      it->second = Scan(key);
      fresh = true;
    }
  }

  // Drops the listing of a directory, so that the next lookup lists it again.
  void Forget(const std::string& key) {
    std::lock_guard lock(mu_);
    dirs_.erase(key);
  }

 private:
  std::optional<std::string> match(const Listing& l, const std::string& key,
                                   const std::string& shown, const std::string& name,
                                   std::string& ambiguity) {
    std::string folded = FoldCase(name);
    if (std::binary_search(l.names.begin(), l.names.end(), name)) {
      noteShadowed(l, key, shown, name, folded, ambiguity);
      return name;
    }
    const auto m = l.byFolded.find(folded);
    if (m == l.byFolded.end()) return std::nullopt;
    const std::vector<std::string>& matches = m->second;
    if (matches.size() > 1 && reported_.insert(key + '/' + folded).second) {
      std::string list;
      for (const std::string& e : matches) list += (list.empty() ? "" : ", ") + Quote(e);
      ambiguity = fmt::format("{}: {} matches {} ignoring case; using {}", shown, Quote(name), list,
                              Quote(matches.front()));
    }
    return matches.front();
  }

  // The exact name is read; a modder who also has a twin of it in another letter case learns
  // once which of the two that is.
  void noteShadowed(const Listing& l, const std::string& key, const std::string& shown,
                    const std::string& name, const std::string& folded, std::string& line) {
    const auto m = l.byFolded.find(folded);
    if (m == l.byFolded.end() || m->second.size() < 2) return;
    if (!shadowsReported_.insert(key + '/' + name).second) return;
    std::string others;
    for (const std::string& e : m->second) {
      if (e != name) others += (others.empty() ? "" : ", ") + Quote(e);
    }
    line = fmt::format("{}: reading {} as named, not {}, which {} only in letter case", shown,
                       Quote(name), others, m->second.size() > 2 ? "differ" : "differs");
  }

  std::mutex mu_;
  std::unordered_map<std::string, Listing> dirs_;
  // Directory and exact name of every shadowed twin logged so far.
  std::unordered_set<std::string> shadowsReported_;
  // Directory and folded name of every ambiguity logged so far: each is logged once.
  std::unordered_set<std::string> reported_;
};

DirCache& Cache() {
  // Never destroyed: a lookup may still run while the process exits.
  static DirCache* cache = new DirCache;
  return *cache;
}

// The game file as asked for: the game directory and rel joined by one separator and
// cleaned, however the directory was typed ("/games/tv/" names /games/tv/static/back.tga).
std::string Asked(const std::string& gameDir, std::string_view rel) {
  return CleanPath(gameDir + "/" + std::string(rel));
}

// Resolves rel below gameDir one component at a time through the cached listings; none
// when a component matches nothing. The directories looked into are added to `keys`.
std::optional<std::string> resolve(const std::string& gameDir, std::string_view rel,
                                   std::vector<std::string>& keys) {
  std::string shown = gameDir.empty() ? "/" : CleanPath(gameDir);
  std::string key = AbsolutePath(shown);
  size_t i = 0;
  while (i <= rel.size()) {
    size_t j = rel.find('/', i);
    if (j == std::string_view::npos) j = rel.size();
    const std::string part(rel.substr(i, j - i));
    i = j + 1;
    if (part.empty() || part == ".") continue;
    std::string entry = part;
    if (part != "..") {
      std::string ambiguity;
      auto found = Cache().Lookup(key, shown, part, ambiguity);
      keys.push_back(key);
      if (!ambiguity.empty()) Log(ambiguity);
      if (!found) return std::nullopt;
      entry = std::move(*found);
    }
    shown = JoinPath({shown, entry});
    key += "/" + entry;
  }
  return shown;
}

}  // namespace

namespace {

// The file rel as found below dir (as named or ignoring case), or none.
std::optional<std::string> findBelow(const std::string& dir, std::string_view rel) {
  std::string asked = Asked(dir, rel);
  std::vector<std::string> keys;
  if (StatErrno(asked) == 0) {
    // Found as named; the walk through the listings only tells of twins in other cases.
    (void)resolve(dir, rel, keys);
    return asked;
  }
  auto found = resolve(dir, rel, keys);
  if (!found) return std::nullopt;
  if (StatErrno(*found) == 0) return *found;
  // Something on the way was renamed or removed since it was listed: list again.
  for (const std::string& k : keys) Cache().Forget(k);
  keys.clear();
  found = resolve(dir, rel, keys);
  if (found && StatErrno(*found) == 0) return found;
  return std::nullopt;
}

std::mutex gModsMu;
std::vector<std::string>& mods() {
  static std::vector<std::string>* m = new std::vector<std::string>;
  return *m;
}

// The mod folder's file that stands for rel, the last folder first; none when no mod has it.
std::optional<std::string> fromMods(std::string_view rel) {
  const std::vector<std::string> folders = ModFolders();
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
    if (auto found = findBelow(*it, rel)) return found;
  }
  return std::nullopt;
}

}  // namespace

void SetModFolders(std::vector<std::string> folders) {
  std::lock_guard lock(gModsMu);
  mods() = std::move(folders);
}

std::vector<std::string> ModFolders() {
  std::lock_guard lock(gModsMu);
  return mods();
}

std::string GamePath(const std::string& gameDir, std::string_view rel) {
  if (auto mod = fromMods(rel)) return *mod;
  return findBelow(gameDir, rel).value_or(Asked(gameDir, rel));
}

std::optional<std::string> ModPath(std::string_view rel) { return fromMods(rel); }

namespace {
std::function<void(const std::string&, std::string_view)>& observer() {
  static std::function<void(const std::string&, std::string_view)> f;
  return f;
}
}  // namespace

void SetGameFileObserver(std::function<void(const std::string& gameDir, std::string_view rel)> f) {
  observer() = std::move(f);
}

// A file read from a mod is named as it is there, so that a modder sees which file is meant.
Result<File> OpenGameFile(const std::string& gameDir, std::string_view rel) {
  if (observer()) observer()(gameDir, rel);
  if (auto mod = fromMods(rel)) return File::Open(*mod, *mod);
  return File::Open(GamePath(gameDir, rel), Asked(gameDir, rel));
}

Result<std::vector<uint8_t>> ReadGameFile(const std::string& gameDir, std::string_view rel) {
  if (observer()) observer()(gameDir, rel);
  if (auto mod = fromMods(rel)) return ReadFile(*mod, *mod);
  return ReadFile(GamePath(gameDir, rel), Asked(gameDir, rel));
}

Status StatGameFile(const std::string& gameDir, std::string_view rel) {
  if (const int err = StatErrno(GamePath(gameDir, rel)); err != 0) {
    return Fail(PathError("stat", Asked(gameDir, rel), err));
  }
  return Ok();
}

}  // namespace halvenrook::base
