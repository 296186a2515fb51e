// check: every file the engine reads, opened and decoded entry by entry, one line each.
#include "tools/assets/check.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <set>

#include "assets/agentclass/agentclass.h"
#include "assets/apacked/apacked.h"
#include "assets/collide/collide.h"
#include "assets/location/location.h"
#include "assets/musicdat/musicdat.h"
#include "assets/region/region.h"
#include "assets/tga/tga.h"
#include "base/bytes.h"
#include "base/file.h"
#include "base/format.h"
#include "base/gamefile.h"
#include "game/session/gamecheck.h"
#include "tools/assets/common.h"
#include "tools/assets/gamefiles.h"
#include "tools/assets/ogg.h"

namespace halvenrook::tools::assets {

namespace {

namespace as = halvenrook::assets;
namespace gamedata = halvenrook::game::gamedata;

// The command's name and help text, which ParseArgs and UsageError print ahead of the flag
// listing.
constexpr Command kCheck{
    "check",
    "usage: halvenrook-assets check [-gamedata DIR] [-mod DIR]...\n"
    "\n"
    "Opens every file the engine reads and decodes every entry: the image lists, the object\n"
    "catalogue, the five world, height and collider files, the animation tables, the hero\n"
    "sets of all six classes, the agent classes, the location and region tables, the music\n"
    "table, the sound archive with each music file's Ogg header, and the menu backdrops.\n"
    "Damage the engine passes over without a word (parts past the end of a file, entries\n"
    "that do not decode, polygons without vertices, music the archive lacks) is reported\n"
    "too, with its count and first place.\n"
    "Prints one line per file (ok with counts, or the reader's error) and a summary. Exits\n"
    "with status 1 when a file the engine cannot run without fails; the other files are\n"
    "optional (the engine runs without them) and only warned about.\n"
    "With -mod (repeatable) the game is checked as the engine reads it with those mod\n"
    "folders: a file a mod folder holds is read from there, the last folder first.\n"};

// The values of every "-mod DIR" (or "-mod=DIR", with one or two dashes) before "--",
// taken out of args.
std::vector<std::string> takeMods(std::vector<std::string>& args) {
  // Every word that is not a mod option goes into rest, in its original order, and replaces args
  // at the end.
  std::vector<std::string> mods, rest;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The "--" itself is not consumed here; it stays in the remaining arguments, so ParseArgs
    // still treats what follows it as positional.
    if (a == "--") options = false;
    // A -mod that is the last word has no value to take, so it is left in args for the flag parser
    // to handle.
    if (options && (a == "-mod" || a == "--mod") && i + 1 < args.size()) {
      mods.push_back(args[++i]);
      continue;
    }
    if (options && (a.starts_with("-mod=") || a.starts_with("--mod="))) {
      // The value is everything after the first '='; for example, "--mod=a=b" gives the folder
      // "a=b".
      mods.push_back(a.substr(a.find('=') + 1));
      continue;
    }
    rest.push_back(a);
  }
  args = std::move(rest);
  return mods;
}

// Sets the mod folders for as long as it lives.
class modScope {
 public:
  // The mod folders are process-wide state, so the destructor clears them again on every way out
  // of the scope. Copying is deleted so that one setting cannot be cleared twice.
  explicit modScope(std::vector<std::string> mods) { base::SetModFolders(std::move(mods)); }
  ~modScope() { base::SetModFolders({}); }
  modScope(const modScope&) = delete;
  modScope& operator=(const modScope&) = delete;
};

// What a failing file means for the engine.
enum class need { kRequired, kOptional };

// Runs the checks one at a time, prints one line for each, and keeps the tallies that Summary
// turns into the exit status.
class checker {
 public:
  checker(std::string dir, const Io& io) : dir_(std::move(dir)), io_(io) {}

  // Runs one check and prints its line.
  void File(const std::string& name, need n, const std::function<base::Result<std::string>()>& f) {
    // The check runs at once, inside this call, so the callers' lambdas may capture locals by
    // reference.
    auto r = f();
    ++files_;
    if (r) {
      ++ok_;
      print("ok", name, *r);
      return;
    }
    // Whether a failure is printed as FAIL or warn, and counted against the exit status, depends
    // only on the caller's need, not on the kind of error.
    if (n == need::kRequired) {
      ++needed_;
      print("FAIL", name, r.error().Message());
    } else {
      ++optional_;
      print("warn", name, r.error().Message());
    }
  }

  std::string Path(std::string_view rel) const { return GamePath(dir_, rel); }

  int Summary() const {
    std::string line;
    // "all ok" is printed only when no check failed, whether required or optional.
    if (ok_ == files_) {
      line = fmt::format("check: {} files, all ok\n", files_);
    } else {
      line = fmt::format(
          "check: {} files, {} ok, {} failed that the engine needs, {} optional "
          "failed\n",
          files_, ok_, needed_, optional_);
    }
    io_.out(line);
    // Optional failures are reported but never change the status; only a required failure gives
    // status 1.
    return needed_ > 0 ? kExitFailure : kExitOK;
  }

 private:
  // Pads the status to 4 columns and the name to 34, so the results line up. For example, "ok" is
  // printed as "ok  ".
  void print(std::string_view status, std::string_view name, std::string_view text) const {
    // A file that a mod folder stands in for is named with the mod's path.
    const std::optional<std::string> mod =
        base::ModFolders().empty() ? std::nullopt : base::ModPath(name);
    io_.out(fmt::format("{:<4}  {:<34}  {}{}\n", status, name, text,
                        mod ? fmt::format(" (from {})", *mod) : ""));
  }

  std::string dir_;
  // A reference to the caller's Io, so the checker must not outlive it; RunCheck keeps both in one
  // scope.
  const Io& io_;
  int files_ = 0, ok_ = 0, needed_ = 0, optional_ = 0;
};

// Decodes every frame of every layer instead of stopping at the first bad one, so the message can
// give the whole count. It names only the first failure, by class, layer letter and frame index.
base::Result<std::string> checkHeroSet(const std::string& dir, std::string_view cls) {
  auto set = OpenHeroSet(dir, cls);
  if (!set) return base::Fail(set.error());
  int64_t frames = 0, failed = 0;
  std::optional<base::Error> firstErr;
  std::string firstName;
  for (HeroLayer& layer : set->layers) {
    for (size_t f = 0; f < layer.records.size(); ++f) {
      ++frames;
      auto img = layer.bic->Frame(layer.records[f], static_cast<int64_t>(f));
      // failed++ == 0 is true only for the first failure, so firstErr and firstName record the
      // earliest bad frame. Later failures are only counted.
      if (!img && failed++ == 0) {
        firstErr = img.error();
        firstName = fmt::format("{}{} frame {}", cls, layer.letter, f);
      }
    }
  }
  if (failed > 0) {
    return base::Failf("{} of {} frames fail; {}: {}", failed, frames, firstName, *firstErr);
  }
  // Groups come from the set's key, while frames are counted over all layers together.
  return fmt::format("{} groups, {} frames", set->key.Groups.size(), frames);
}

// The music table's files, each once, in the order the table names them.
std::vector<std::string> musicFiles(const as::musicdat::File& table) {
  std::vector<std::string> files;
  std::set<std::string> seen;
  for (const auto* list : {&table.Tracks, &table.Ambients}) {
    for (const as::musicdat::Track& t : *list) {
      // Duplicates are detected by their normalized name, but the spelling stored is that of the
      // first occurrence. Tracks come before ambients.
      if (seen.insert(as::soundcmp::detail::normalize(t.Filename)).second) {
        files.push_back(t.Filename);
      }
    }
  }
  return files;
}

// The music table and the sound archive, kept for checking the music files together.
struct soundFiles {
  // Filled by checkMusicTable and read by checkSoundArchive, so the music files can be checked
  // only when the table was decoded first in the file table's order.
  std::optional<as::musicdat::File> table;
  std::unique_ptr<SoundArchive> archive;
};

void checkMusicTable(checker& c, const gamedata::File& file, need n, soundFiles& sound) {
  c.File(file.path, n, [&]() -> base::Result<std::string> {
    auto data = base::ReadFile(c.Path(file.path));
    if (!data) return base::Fail(data.error());
    auto t = as::musicdat::Decode(*data);
    if (!t) return base::Fail(t.error());
    // The decoded table is kept even though the line shows only counts; checkSoundArchive needs
    // its file names.
    sound.table = std::move(*t);
    return fmt::format("{} tracks, {} ambients, {} zones", sound.table->Tracks.size(),
                       sound.table->Ambients.size(), sound.table->Zones.size());
  });
}

// The archive, then each music file the table names: found in the archive, with an Ogg
// Vorbis header.
void checkSoundArchive(checker& c, const gamedata::File& file, need n, soundFiles& sound) {
  c.File(file.path, n, [&]() -> base::Result<std::string> {
    auto a = OpenSoundArchive(c.Path(file.path));
    if (!a) return base::Fail(a.error());
    sound.archive = std::move(*a);
    return fmt::format("{} entries", sound.archive->archive->Entries().size());
  });
  // If the table or the archive did not load, only the archive's own line is printed, and no music
  // file is checked.
  if (!sound.table || !sound.archive) return;
  for (const std::string& music : musicFiles(*sound.table)) {
    // The archive's entry name is kMusicFolder followed by the file name from the music table.
    const std::string entry = std::string(kMusicFolder) + music;
    // Each music file gets its own line, named "archive path: entry", and takes the archive's
    // need. A missing file therefore counts the same way the archive itself would.
    c.File(file.path + ": " + entry, n, [&]() -> base::Result<std::string> {
      auto data = sound.archive->archive->Read(entry);
      if (!data) return base::Fail(data.error());
      auto info = CheckOgg(*data);
      if (!info) return base::Fail(info.error());
      return fmt::format("Ogg Vorbis, {} channels, {} Hz, {} bytes", info->Channels, info->Rate,
                         data->size());
    });
  }
}

base::Result<std::string> checkColliders(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto t = as::collide::Decode(*f);
  if (!t) return base::Fail(t.error());
  return fmt::format("{} colliders", t->Records.size());
}

// The index and the frames file decode only together, so a failure reading either one fails this
// single line.
base::Result<std::string> checkAnimations(const checker& c) {
  auto index = base::ReadFile(c.Path(gamedata::kAnimationIndexPath));
  if (!index) return base::Fail(index.error());
  auto frames = base::ReadFile(c.Path(gamedata::kAnimationFramesPath));
  if (!frames) return base::Fail(frames.error());
  auto t = as::apacked::Decode(*index, *frames);
  if (!t) return base::Fail(t.error());
  return fmt::format("{} animations, {} frames", t->Records.size(), t->Frames.size());
}

base::Result<std::string> checkLocations(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto t = as::location::Decode(*f);
  if (!t) return base::Fail(t.error());
  return fmt::format("{} {} locations", t->Records.size(), t->Tag);
}

base::Result<std::string> checkRegions(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto t = as::region::Decode(*f);
  if (!t) return base::Fail(t.error());
  // A polygon without vertices is never drawn and holds nobody.
  int64_t empty = 0, first = -1;
  for (size_t i = 0; i < t->Records.size(); ++i) {
    if (t->Records[i].Vertices.empty() && empty++ == 0) first = static_cast<int64_t>(i);
  }
  game::Damage d(BaseName(path));
  d.Add(empty, static_cast<int64_t>(t->Records.size()), "regions have no vertices",
        first < 0 ? "" : fmt::format("region {} {}", first, base::Quote(t->Records[first].Name)));
  HV_TRY(d.Status());
  return fmt::format("{} {} regions", t->Records.size(), t->Tag);
}

base::Result<std::string> checkBackdrop(const std::string& path) {
  auto f = base::File::Open(path);
  if (!f) return base::Fail(f.error());
  auto img = as::tga::Decode(*f);
  if (!img) return base::Fail(img.error());
  // Decoding alone does not end the check: the width and height must also pass RequirePixels, or
  // the line fails.
  HV_TRY(as::tga::RequirePixels(img->Width, img->Height));
  return fmt::format("{}x{} picture", img->Width, img->Height);
}

// The directory is only taken for a game install when the hero's class file exists; what it
// holds only names the hero's class, so damage there is a warning.
void checkAgentClass(checker& c, const gamedata::File& file) {
  // The file is opened before the check runs so that its need can depend on whether it opened. The
  // lambda then reuses that same handle.
  auto f = base::File::Open(c.Path(file.path));
  c.File(file.path, f ? need::kOptional : need::kRequired, [&]() -> base::Result<std::string> {
    if (!f) return base::Fail(f.error());
    auto hero = as::agentclass::ReadHero(*f);
    if (!hero) return base::Fail(hero.error());
    return fmt::format("hero class {}", base::Quote(hero->Name));
  });
}

// Every file of the game's file table, in its order, by the reader the table names.
void checkAll(checker& c, const std::string& dir) {
  soundFiles sound;
  for (const gamedata::File& f : gamedata::Files()) {
    // Every need in the table other than kRequired becomes optional here.
    const need n = f.need == gamedata::Need::kRequired ? need::kRequired : need::kOptional;
    // Computed once for each entry. The lambdas capture it by reference, which works only because
    // c.File runs them before the loop moves on.
    const std::string path = c.Path(f.path);
    switch (f.reader) {
      case gamedata::Reader::kImageList:
        // Image lists are located from the game directory and the list index, not from path.
        c.File(f.path, n, [&] { return game::CheckImageList(dir, f.index); });
        break;
      case gamedata::Reader::kCatalogue:
        c.File(f.path, n, [&] { return game::CheckCatalogue(path); });
        break;
      case gamedata::Reader::kWorld:
        c.File(f.path, n, [&] { return game::CheckWorld(path); });
        break;
      case gamedata::Reader::kHeight:
        c.File(f.path, n, [&] { return game::CheckHeight(path); });
        break;
      case gamedata::Reader::kColliders:
        c.File(f.path, n, [&] { return checkColliders(path); });
        break;
      case gamedata::Reader::kAnimations:
        c.File(f.path, n, [&] { return checkAnimations(c); });
        break;
      case gamedata::Reader::kHeroSet: {
        const std::string_view cls = gamedata::kHeroClasses[f.index];
        // A hero set spans several files, so its line is named with the ".*" pattern rather than a
        // single path.
        c.File(HeroPath(cls, ".*"), n, [&] { return checkHeroSet(dir, cls); });
        break;
      }
      case gamedata::Reader::kAgentClass:
        checkAgentClass(c, f);
        break;
      case gamedata::Reader::kLocations:
        c.File(f.path, n, [&] { return checkLocations(path); });
        break;
      case gamedata::Reader::kRegions:
        c.File(f.path, n, [&] { return checkRegions(path); });
        break;
      case gamedata::Reader::kMusicTable:
        // The music table and the sound archive share the sound state, which is what lets the
        // archive's line check the table's music files.
        checkMusicTable(c, f, n, sound);
        break;
      case gamedata::Reader::kSoundArchive:
        checkSoundArchive(c, f, n, sound);
        break;
      case gamedata::Reader::kBackdrop:
        c.File(f.path, n, [&] { return checkBackdrop(path); });
        break;
    }
  }
}

}  // namespace

int RunCheck(const std::vector<std::string>& args, const Io& io) {
  base::FlagSet fs("check", base::FlagSet::Mode::kContinueOnError);
  std::string gamedata, mod;
  fs.String(&gamedata, "gamedata", "",
            "the game directory (default: the one the engine finds: $HALVENROOK_GAMEDATA,\n"
            "the settings file's gamedata, ./gamedata, then the usual install folders)");
  // Listed for -help; every -mod is taken out before parsing, as a flag keeps one value.
  fs.String(&mod, "mod", "", "a mod folder whose files stand in for the game's (repeatable)");
  // The -mod options are taken out of a copy before parsing; the flag set's registered mod flag
  // would keep only one value.
  std::vector<std::string> rest = args;
  const std::vector<std::string> mods = takeMods(rest);
  const Parsed p = ParseArgs(fs, kCheck, rest, io);
  if (!p.ok) return p.status;
  // check takes no positional arguments at all.
  if (!p.positional.empty()) {
    return UsageError(fs, kCheck, "unexpected argument " + p.positional.front(), io);
  }
  auto dir = GameDir(gamedata);
  // A game directory that cannot be found is a failure, status 1, not a usage error.
  if (!dir) return Complain(io, "check", dir.error().Message(), kExitFailure);
  // Every mod folder is validated before modScope sets any of them, so a bad folder leaves the mod
  // setting untouched.
  for (const std::string& m : mods) {
    if (!base::IsDir(m)) {
      return Complain(io, "check", fmt::format("mod folder {} is not a directory", m),
                      kExitFailure);
    }
  }
  // Lives until RunCheck returns, so every check line and every mod lookup in print sees the
  // folders.
  const modScope scope(mods);
  io.out(fmt::format("checking {}\n", *dir));
  for (const std::string& m : mods) io.out(fmt::format("with mod folder {}\n", m));
  checker c(*dir, io);
  checkAll(c, *dir);
  return c.Summary();
}

}  // namespace halvenrook::tools::assets
