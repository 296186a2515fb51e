// The folder watcher: what Poll reports for what happens to files and folders, a file written
// in pieces, a flood of changes the system drops, and the folders it refuses. The tests wait
// for the system's notifications by polling until what they expect has come, for at most a
// few seconds; they never count on how fast it comes.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "base/file.h"
#include "platform/watch/watch.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::platform::watch {

void PrintTo(const Change& c, std::ostream* os) { *os << c.Folder << ":\"" << c.Path << '"'; }

namespace {

namespace fs = std::filesystem;
using halvenrook::testing::TempDir;

constexpr auto kDeadline = std::chrono::seconds(5);

// Polls until every change of `want` has been reported, or the deadline passes; gives each
// change reported, once, in the order first reported. A single Poll never repeats a change.
std::vector<Change> PollFor(Watcher& w, const std::vector<Change>& want) {
  std::vector<Change> got;
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  for (;;) {
    const std::vector<Change> batch = w.Poll();
    for (size_t i = 0; i < batch.size(); ++i) {
      EXPECT_EQ(std::count(batch.begin(), batch.end(), batch[i]), 1)
          << "reported twice in one poll: " << batch[i].Folder << ":" << batch[i].Path;
      if (std::ranges::find(got, batch[i]) == got.end()) got.push_back(batch[i]);
    }
    const bool all = std::ranges::all_of(
        want, [&](const Change& c) { return std::ranges::find(got, c) != got.end(); });
    if (all || std::chrono::steady_clock::now() > end) return got;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Wine (8.0) follows only the given folder and the folders made after the watch began, and
// keeps reporting a folder renamed or moved away under its old name; Windows itself follows
// the whole tree. The steps that need more are left unchecked there.
bool UnderWine() {
#ifdef _WIN32
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
  return false;
#endif
}

void Write(const TempDir& dir, std::string_view rel, std::string_view text) {
  (void)dir.Write(rel, text);
}

void Rename(const TempDir& dir, std::string_view from, std::string_view to) {
  ASSERT_TRUE(base::RenameFile(dir.Join(from), dir.Join(to)));
}

// How a step's changes are compared with those expected.
enum Check {
  // In the order given, within each folder.
  kInOrder,
  // In any order.
  kAnyOrder,
  // In the order given, and not under Wine, which misses some of them (see UnderWine).
  kInOrderNotUnderWine,
};

// What a case does between two looks at the watcher, and the changes that look expects.
struct Step {
  std::function<void(const TempDir&)> act;
  std::vector<Change> want;
  Check check = kInOrder;
};

struct Case {
  std::string name;
  // The folders watched, below the test's folder; "out" is never watched.
  std::vector<std::string> folders;
  // What is there before the watcher starts.
  std::function<void(const TempDir&)> setup;
  std::vector<Step> steps;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"written",
       {"game"},
       [](const TempDir& d) { Write(d, "game/a.txt", "old"); },
       {{[](const TempDir& d) { Write(d, "game/a.txt", "new"); }, {{0, "a.txt"}}}}},
      {"created in a subfolder",
       {"game"},
       [](const TempDir& d) { Write(d, "game/sub/keep.txt", ""); },
       {{[](const TempDir& d) { Write(d, "game/sub/new.txt", "x"); },
         {{0, "sub/new.txt"}},
         kInOrderNotUnderWine}}},
      {"non-ASCII names",
       {"game"},
       [](const TempDir& d) { fs::create_directories(d.Join("game")); },
       {{[](const TempDir& d) {
           Write(d, "game/\u00e9t\u00e9.txt", "x");
           Write(d, "game/caf\u00e9/\u00fcn\u00ef.txt", "x");
         },
         {{0, "\u00e9t\u00e9.txt"}, {0, "caf\u00e9/\u00fcn\u00ef.txt"}}}}},
      {"created in order",
       {"game"},
       [](const TempDir& d) { fs::create_directories(d.Join("game")); },
       {{[](const TempDir& d) {
           Write(d, "game/b.txt", "1");
           Write(d, "game/a.txt", "2");
           Write(d, "game/b.txt", "3");
         },
         {{0, "b.txt"}, {0, "a.txt"}}}}},
      {"removed",
       {"game"},
       [](const TempDir& d) { Write(d, "game/old.txt", "x"); },
       {{[](const TempDir& d) { ASSERT_TRUE(base::RemoveFile(d.Join("game/old.txt"))); },
         {{0, "old.txt"}}}}},
      // How a tool writes a whole file: beside it, then renamed over it. Both names changed.
      {"renamed into place",
       {"game"},
       [](const TempDir& d) {
         Write(d, "game/data.bin", "old");
         Write(d, "game/data.bin.part", "new");
       },
       {{[](const TempDir& d) { Rename(d, "game/data.bin.part", "game/data.bin"); },
         {{0, "data.bin.part"}, {0, "data.bin"}},
         kAnyOrder}}},
      // The new folders are watched: a file written in them after they were seen is reported.
      {"folder made after the start",
       {"game"},
       [](const TempDir& d) { fs::create_directories(d.Join("game")); },
       {{[](const TempDir& d) { Write(d, "game/new/deeper/first.txt", "1"); },
         {{0, "new/deeper/first.txt"}}},
        {[](const TempDir& d) { Write(d, "game/new/deeper/second.txt", "2"); },
         {{0, "new/deeper/second.txt"}}}}},
      // The files already inside a folder moved in are reported, and it is watched.
      {"folder moved in",
       {"game"},
       [](const TempDir& d) {
         fs::create_directories(d.Join("game"));
         Write(d, "out/pack/x.txt", "x");
         Write(d, "out/pack/inner/y.txt", "y");
       },
       {{[](const TempDir& d) { fs::rename(d.Join("out/pack"), d.Join("game/pack")); },
         {{0, "pack/x.txt"}, {0, "pack/inner/y.txt"}},
         kAnyOrder},
        {[](const TempDir& d) { Write(d, "game/pack/inner/z.txt", "z"); },
         {{0, "pack/inner/z.txt"}}}}},
      // A folder renamed within the tree: its old name, its files under the new one, and the
      // files written there later under the new one too.
      {"folder renamed",
       {"game"},
       [](const TempDir& d) { Write(d, "game/old/f.txt", "f"); },
       {{[](const TempDir& d) { fs::rename(d.Join("game/old"), d.Join("game/new")); },
         {{0, "old"}, {0, "new/f.txt"}}},
        {[](const TempDir& d) { Write(d, "game/new/g.txt", "g"); },
         {{0, "new/g.txt"}},
         kInOrderNotUnderWine}}},
      // A folder moved out is reported once; what is written in it afterwards is not.
      {"folder moved out",
       {"game"},
       [](const TempDir& d) {
         Write(d, "game/gone/f.txt", "f");
         fs::create_directories(d.Join("out"));
       },
       {{[](const TempDir& d) { fs::rename(d.Join("game/gone"), d.Join("out/gone")); },
         {{0, "gone"}}},
        {[](const TempDir& d) {
           Write(d, "out/gone/h.txt", "h");
           Write(d, "game/marker.txt", "m");
         },
         {{0, "marker.txt"}},
         kInOrderNotUnderWine}}},
      {"folder removed",
       {"game"},
       [](const TempDir& d) { Write(d, "game/dir/f.txt", "f"); },
       {{[](const TempDir& d) { fs::remove_all(d.Join("game/dir")); },
         {{0, "dir/f.txt"}, {0, "dir"}}}}},
      {"two folders",
       {"game", "mod"},
       [](const TempDir& d) {
         fs::create_directories(d.Join("game"));
         fs::create_directories(d.Join("mod"));
       },
       {{[](const TempDir& d) {
           Write(d, "game/x.txt", "x");
           Write(d, "mod/sub/y.txt", "y");
         },
         {{0, "x.txt"}, {1, "sub/y.txt"}}}}},
      // A mod folder inside the game folder: a change there is one in each.
      {"folder inside another",
       {"game", "game/mods"},
       [](const TempDir& d) { fs::create_directories(d.Join("game/mods/a")); },
       {{[](const TempDir& d) { Write(d, "game/mods/a/m.txt", "m"); },
         {{0, "mods/a/m.txt"}, {1, "a/m.txt"}},
         kInOrderNotUnderWine},
        {[](const TempDir& d) { Write(d, "game/mods/b/n.txt", "n"); },
         {{0, "mods/b/n.txt"}, {1, "b/n.txt"}}}}},
  };
  return cases;
}

// Within each folder, in the order given.
std::vector<Change> ByFolder(std::vector<Change> v) {
  std::ranges::stable_sort(v, {}, &Change::Folder);
  return v;
}

std::vector<Change> Sorted(std::vector<Change> v) {
  std::ranges::sort(v, [](const Change& a, const Change& b) {
    return std::tie(a.Folder, a.Path) < std::tie(b.Folder, b.Path);
  });
  return v;
}

TEST(WatcherTest, ReportsWhatChanged) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.setup(dir);
    std::vector<std::string> folders;
    for (const std::string& f : c.folders) folders.push_back(dir.Join(f));
    auto w = Watcher::New(folders);
    ASSERT_TRUE(w) << w.error().Message();
    // Changes reported again in a later step (the system may say twice that a file changed).
    std::vector<Change> earlier;
    for (size_t s = 0; s < c.steps.size(); ++s) {
      SCOPED_TRACE("step " + std::to_string(s + 1));
      const Step& step = c.steps[s];
      step.act(dir);
      if (step.check == kInOrderNotUnderWine && UnderWine()) {
        earlier.insert(earlier.end(), step.want.begin(), step.want.end());
        continue;
      }
      std::vector<Change> got = PollFor(**w, step.want);
      std::erase_if(got, [&](const Change& ch) {
        return std::ranges::find(earlier, ch) != earlier.end() &&
               std::ranges::find(step.want, ch) == step.want.end();
      });
      if (step.check == kAnyOrder) {
        EXPECT_EQ(Sorted(got), Sorted(step.want));
      } else {
        EXPECT_EQ(ByFolder(got), ByFolder(step.want));
      }
      earlier.insert(earlier.end(), step.want.begin(), step.want.end());
    }
  }
}

// A file written in several pieces is reported after the last one, even when a poll came
// between the pieces and reported it already.
TEST(WatcherTest, FileWrittenInPiecesIsReportedAfterTheLastPiece) {
  TempDir dir;
  const std::string game = dir.Join("game");
  fs::create_directories(game);
  auto w = Watcher::New({game});
  ASSERT_TRUE(w) << w.error().Message();
  const Change big{0, "big.dat"};
  std::ofstream out(game + "/big.dat", std::ios::binary);
  out << std::string(1000, 'a') << std::flush;
  const std::vector<Change> first = PollFor(**w, {big});
  ASSERT_NE(std::ranges::find(first, big), first.end());
  out << std::string(1000, 'b') << std::flush;
  out << std::string(1000, 'c');
  out.close();
  const std::vector<Change> last = PollFor(**w, {big});
  EXPECT_EQ(last, std::vector<Change>{big});
}

#ifdef __linux__
// More changes at once than the system keeps: Poll says that anything in the folder may have
// changed, and the watcher goes on working.
TEST(WatcherTest, DroppedChangesAreReportedAsTheWholeFolder) {
  std::ifstream limitFile("/proc/sys/fs/inotify/max_queued_events");
  long limit = 0;
  if (!(limitFile >> limit) || limit <= 0 || limit > 1'000'000) {
    GTEST_SKIP() << "no usable limit of queued events";
  }
  TempDir dir;
  const std::string game = dir.Join("game");
  fs::create_directories(game);
  auto w = Watcher::New({game});
  ASSERT_TRUE(w) << w.error().Message();
  {
    // Writes to two files by turns, so that the system cannot merge them into one event.
    std::ofstream a(game + "/a.dat", std::ios::binary), b(game + "/b.dat", std::ios::binary);
    for (long i = 0; i < limit + 100; ++i) (i % 2 == 0 ? a : b) << 'x' << std::flush;
  }
  const Change all{0, ""};
  const std::vector<Change> got = PollFor(**w, {all});
  EXPECT_NE(std::ranges::find(got, all), got.end());
  Write(dir, "game/after.txt", "x");
  const std::vector<Change> after = PollFor(**w, {{0, "after.txt"}});
  EXPECT_NE(std::ranges::find(after, Change{0, "after.txt"}), after.end());
}

// A symbolic link back up the tree is followed once, not round and round.
TEST(WatcherTest, LinkBackUpTheTreeEnds) {
  TempDir dir;
  const std::string game = dir.Join("game");
  fs::create_directories(game + "/a");
  fs::create_directory_symlink("..", game + "/a/up");
  auto w = Watcher::New({game});
  ASSERT_TRUE(w) << w.error().Message();
  Write(dir, "game/a/f.txt", "f");
  const std::vector<Change> got = PollFor(**w, {{0, "a/f.txt"}});
  EXPECT_NE(std::ranges::find(got, Change{0, "a/f.txt"}), got.end());
}
#endif

TEST(WatcherTest, RefusesWhatIsNoFolder) {
  TempDir dir;
  const std::string game = dir.Join("game");
  fs::create_directories(game);
  const std::string file = dir.Write("file.txt", "x");
  const std::string missing = dir.Join("missing");
  const struct {
    std::vector<std::string> folders;
    std::string message;
  } cases[] = {
      {{missing}, "watch " + missing + ": no such file or directory"},
      {{game, file}, "watch " + file + ": not a directory"},
  };
  for (const auto& c : cases) {
    auto w = Watcher::New(c.folders);
    ASSERT_FALSE(w);
    EXPECT_EQ(w.error().Message(), c.message);
  }
}

}  // namespace
}  // namespace halvenrook::platform::watch
