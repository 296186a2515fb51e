#include "base/file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codecs/lzo.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::base {
namespace {

TEST(CleanPath, Table) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "."},          {"a/b", "a/b"},
      {"a//b/", "a/b"},   {"./a/./b", "a/b"},
      {"a/../b", "b"},    {"../a", "../a"},
      {"/../a", "/a"},    {"/", "/"},
      {"a/b/../..", "."}, {"C:\\Steam/x", "C:\\Steam/x"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(CleanPath(in), want) << in;
  EXPECT_EQ(JoinPath({"gamedata", "", "static/objects.000"}), "gamedata/static/objects.000");
  EXPECT_EQ(JoinPath({"C:\\Program Files\\Steam\\", "steamapps/common/x"}),
            "C:\\Program Files\\Steam\\/steamapps/common/x");
}

// Windows paths, cleaned on any system: either separator, written as a backslash; the drive
// or share kept; a rooted path never climbs above its root.
TEST(CleanPath, WindowsStyle) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Program Files (x86)\\Steam/steamapps/common/x",
       "C:\\Program Files (x86)\\Steam\\steamapps\\common\\x"},
      {"C:\\Program Files\\Steam\\/steamapps/common/x",
       "C:\\Program Files\\Steam\\steamapps\\common\\x"},
      {"C:/a/./b/../c/", "C:\\a\\c"},
      {"C:\\..\\a", "C:\\a"},
      {"C:\\", "C:\\"},
      {"c:a\\..\\..\\b", "c:..\\b"},
      {"\\\\host\\share\\..\\x", "\\\\host\\share\\x"},
      {"//host/share/x//y", "\\\\host\\share\\x\\y"},
      {"\\a\\\\b", "\\a\\b"},
      {"a/b", "a\\b"},
      {"", "."},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(CleanPathAs(PathStyle::kWindows, in), want) << in;
  EXPECT_EQ(JoinPathAs(PathStyle::kWindows, {"C:\\Games\\", "", "static/objects.000"}),
            "C:\\Games\\static\\objects.000");
  // The slash style is CleanPath's.
  EXPECT_EQ(CleanPathAs(PathStyle::kSlash, "C:\\Steam\\//x/."), "C:\\Steam\\/x");
}

TEST(File, ErrorsNameThePath) {
  testing::TempDir dir;
  auto st = Stat(dir.Path() + "/nope");
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "stat " + dir.Path() + "/nope: no such file or directory");
  auto f = File::Open(dir.Path() + "/nope");
  ASSERT_FALSE(f);
  EXPECT_EQ(f.error().Message(), "open " + dir.Path() + "/nope: no such file or directory");
}

TEST(File, ReadAtIsExactOrEOF) {
  testing::TempDir dir;
  const std::string path = dir.Write("blob", "0123456789");
  auto f = File::Open(path);
  ASSERT_TRUE(f);
  EXPECT_EQ(*f->Size(), 10);
  uint8_t buf[4];
  ASSERT_TRUE(f->ReadAt(buf, 6));
  EXPECT_EQ(std::string(buf, buf + 4), "6789");
  auto st = f->ReadAt(buf, 7);
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Is(ErrEOF()));
  auto whole = ReadFile(path);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->size(), 10u);
  ASSERT_TRUE(MkdirAll(dir.Path() + "/a/b/c"));
  EXPECT_TRUE(IsDir(dir.Path() + "/a/b/c"));
}

TEST(MemoryReaderAt, EmptyReadsAnywhereInsideSucceed) {
  const uint8_t data[] = {1, 2, 3};
  MemoryReaderAt at(data);
  for (int64_t off : {0, 1, 3}) EXPECT_TRUE(at.ReadAt({}, off)) << off;
  uint8_t buf[2];
  ASSERT_TRUE(at.ReadAt(buf, 1));
  EXPECT_EQ(buf[1], 3);
  EXPECT_TRUE(at.ReadAt(buf, 2).error().Is(ErrEOF()));
}

TEST(Lzo, RoundTripAndBoundedOutput) {
  std::vector<uint8_t> src(10000);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>((i * 7) % 13);
  auto packed = platform::Lzo1xCompress(src);
  ASSERT_LT(packed.size(), src.size());
  std::vector<uint8_t> out(src.size());
  auto n = platform::Lzo1xDecompress(packed, out);
  ASSERT_TRUE(n);
  EXPECT_EQ(*n, src.size());
  EXPECT_EQ(out, src);
  EXPECT_LE(src.size(), platform::Lzo1xMaxDecompressedSize(packed.size()));
  // A buffer too small is reported, never overrun.
  std::vector<uint8_t> small(100);
  auto bad = platform::Lzo1xDecompress(packed, small);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().Message(), "lzo: output overrun");
  // Garbage input fails cleanly.
  const uint8_t junk[] = {0xFF, 0xFF, 0xFF, 0x00, 0x12};
  EXPECT_FALSE(platform::Lzo1xDecompress(junk, out));
}

#ifndef _WIN32

std::string textOf(const std::string& path) {
  auto b = ReadFile(path);
  return b ? std::string(b->begin(), b->end()) : "(none)";
}
#endif

// ReplaceFileAtomically's options, each against the plain replacement: a link is replaced itself or
// written through, a file's mode is new or kept, a read-only file replaced or left; a failed
// rename leaves the old file and no temporary one.
TEST(ReplaceFileAtomically, LinksModesAndFailures) {
#ifdef _WIN32
  GTEST_SKIP() << "links and modes: the settings and Options suites check the read-only file";
#else
  const std::vector<uint8_t> data = {'n', 'e', 'w'};
  testing::TempDir dir;
  const std::string target = dir.Write("target", "old");
  const std::string link = dir.Join("link");
  ASSERT_EQ(::symlink("target", link.c_str()), 0);
  ASSERT_TRUE(ReplaceFileAtomically(link, data));
  struct stat st;
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));  // the link itself was replaced
  EXPECT_EQ(textOf(target), "old");

  ASSERT_EQ(::unlink(link.c_str()), 0);
  ASSERT_EQ(::symlink("target", link.c_str()), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  ASSERT_TRUE(ReplaceFileAtomically(link, data, {.followLinks = true, .keepMode = true}));
  ASSERT_EQ(::lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(textOf(target), "new");
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);

  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  EXPECT_TRUE(ReplaceFileAtomically(target, std::vector<uint8_t>{'x'}, {}));  // replaced as asked
  EXPECT_EQ(textOf(target), "x");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  auto refused = ReplaceFileAtomically(target, data, {.keepMode = true});
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.error().Is(ErrReadOnly()));
  EXPECT_EQ(textOf(target), "x");

  ASSERT_TRUE(MkdirAll(dir.Join("folder")));
  auto failed = ReplaceFileAtomically(dir.Join("folder"), data);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().Message(), "rename " + dir.Join("folder") + ": is a directory");
  EXPECT_EQ(testing::NamesIn(dir.Path()), (std::vector<std::string>{"folder", "link", "target"}));
#endif
}

// Links among the existing parts are followed where they stand, so ".." after a link leaves
// the link's target; parts that do not exist stay as written, and a link that never ends
// stops being followed.
TEST(ResolvePath, FollowsLinksAndAppliesDots) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows resolves without links: CleanPath of the absolute path";
#else
  testing::TempDir t;
  const std::string root = std::filesystem::canonical(t.Path()).string();
  ASSERT_TRUE(MkdirAll(root + "/game/static"));
  ASSERT_TRUE(MkdirAll(root + "/work"));
  ASSERT_EQ(::symlink((root + "/game").c_str(), (root + "/link").c_str()), 0);
  ASSERT_EQ(::symlink("../game/static", (root + "/work/rel").c_str()), 0);
  ASSERT_EQ(::symlink("loop", (root + "/loop").c_str()), 0);
  const std::pair<std::string, std::string> cases[] = {
      {root + "//game/./static/", root + "/game/static"},
      {root + "/game/static/../static/shot.png", root + "/game/static/shot.png"},
      {root + "/link/new/shot.png", root + "/game/new/shot.png"},
      {root + "/work/rel/shot.png", root + "/game/static/shot.png"},
      {root + "/link/../work", root + "/work"},
      {root + "/work/rel/../../x", root + "/x"},
      {root + "/work/missing/../../game", root + "/game"},
      {root + "/loop/x", root + "/loop/x"},
      {"../game/./static", root + "/game/static"},  // from root/work
      {"/..", "/"},
      {"/", "/"},
  };
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(root + "/work");
  for (const auto& [in, want] : cases) EXPECT_EQ(ResolvePath(in), want) << in;
  std::filesystem::current_path(cwd);
#endif
}

// A path is inside a folder when it names the folder or something below it under any name:
// through links, or through another spelling of the folder's name where the system has one.
// A neighbour whose name merely starts the same is not inside, nor is a missing folder's
// neighbour.
TEST(InsideDir, ByIdentityOrByName) {
#ifdef _WIN32
  constexpr bool kLinks = false;  // making a link needs a privilege there
#else
  constexpr bool kLinks = true;
#endif
  testing::TempDir t;
  const std::string root = std::filesystem::canonical(t.Path()).generic_string();
  const std::string game = root + "/game";
  ASSERT_TRUE(MkdirAll(game + "/static"));
  ASSERT_TRUE(MkdirAll(root + "/game2"));
  ASSERT_TRUE(MkdirAll(root + "/work"));
#ifndef _WIN32
  ASSERT_EQ(::symlink(game.c_str(), (root + "/link").c_str()), 0);
  ASSERT_EQ(::symlink("../game/static", (root + "/work/rel").c_str()), 0);
#endif
  const struct {
    std::string path, dir;
    bool inside;
    bool link = false;
  } cases[] = {
      {game, game, true},
      {game + "/new/deeper/shot.png", game, true},
      {root + "/work/../game/static/../x", game, true},
      {root + "/game2/shot.png", game, false},
      {root + "/work/shot.png", game, false},
      {root, game, false},
      {root + "/link/shot.png", game, true, true},
      {root + "/work/rel/new", game, true, true},
      {game + "/shot.png", root + "/link", true, true},
      {root + "/link/../work/shot.png", game, false, true},
      {root + "/GAME/shot.png", game, !kLinks},  // one folder where letter case does not count
      {root + "/missing/a/b", root + "/missing", true},
      {root + "/missing2/a", root + "/missing", false},
  };
  for (const auto& c : cases) {
    if (c.link && !kLinks) continue;
    EXPECT_EQ(InsideDir(c.path, c.dir), c.inside) << c.path << " in " << c.dir;
  }
}

}  // namespace
}  // namespace halvenrook::base
