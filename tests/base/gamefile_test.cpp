#include "base/gamefile.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file.h"
#include "base/log.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::base {
namespace {

namespace fs = std::filesystem;

std::string Text(const Result<std::vector<uint8_t>>& r) {
  if (!r) return "error: " + r.error().Message();
  return std::string(r->begin(), r->end());
}

// Names that differ only in letter case are one name to Windows' file systems: there no folder
// holds such twins, and the lookup takes every name as it is asked (it does no extra work).
#ifdef _WIN32
constexpr bool kCaseTwins = false;
#else
constexpr bool kCaseTwins = true;
#endif

// GamePath names the file on disk: by its own name where letter case matters, else the same
// file by the name asked.
void ExpectSameFile(const std::string& got, const std::string& disk) {
  if (kCaseTwins) {
    EXPECT_EQ(got, disk);
  } else {
    EXPECT_TRUE(fs::equivalent(fs::path(std::u8string(got.begin(), got.end())),
                               fs::path(std::u8string(disk.begin(), disk.end()))))
        << got << " is not " << disk;
  }
}

class GameFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override { SetLogSink(nullptr); }

  testing::TempDir dir_;
  std::vector<std::string> log_;
};

TEST_F(GameFiles, FoundInAnyLetterCase) {
  const std::string g = dir_.Path() + "/game";
  dir_.Write("game/STATIC/ImageLists/cpackedi.0C", "index");
  dir_.Write("game/Global/Region.001", "regions");
  dir_.Write("game/main/startup/data.000", "classes");
  dir_.Write("game/main/startup/World.X0", "mixed");
  // The exact name wins over entries that differ only in case, at every level.
  dir_.Write("game/sound/music.dat", "exact");
  if (kCaseTwins) {
    dir_.Write("game/sound/MUSIC.DAT", "upper");
    dir_.Write("game/Sound/music.dat", "other directory");
  }
  dir_.Write("game/heroes/wizf.key", "key");
  struct Case {
    std::string rel;
    std::string want;
    bool twins = false;  // needs the twins above, or a name's trailing space kept
  };
  const Case cases[] = {
      {"static/imagelists/CPackedi.0c", "index"},
      {"global/region.001", "regions"},
      {"GLOBAL/REGION.001", "regions"},
      {"main/startup/data.000", "classes"},
      {"MAIN/STARTUP/DATA.000", "classes"},
      {"main/startup/world.x0", "mixed"},
      {"sound/music.dat", "exact"},
      {"sound/MUSIC.DAT", "upper", true},
      {"Sound/music.dat", "other directory", true},
      {"sound/Music.Dat", "upper", true},  // two matches: the first in byte order
      {"heroes/WIZF.key", "key"},
      {"./static//imagelists/cpackedI.0C", "index"},
      {"heroes/../global/region.001", "regions"},
      // Missing files fail as the path asked for, whatever the names on disk.
      {"static/imagelists/CPackedb.0c",
       "error: open " + g + "/static/imagelists/CPackedb.0c: no such file or directory"},
      {"STATIC/nothing/CPackedi.0c",
       "error: open " + g + "/STATIC/nothing/CPackedi.0c: no such file or directory"},
      // ASCII only: no other folding, no stripping.
      // (Windows drops a trailing space from every name.)
      {"global/region.001 ", "error: open " + g + "/global/region.001 : no such file or directory",
       true},
  };
  for (const Case& c : cases) {
    if (c.twins && !kCaseTwins) continue;
    EXPECT_EQ(Text(ReadGameFile(g, c.rel)), c.want) << c.rel;
    auto f = OpenGameFile(g, c.rel);
    if (c.want.starts_with("error: ")) {
      ASSERT_FALSE(f) << c.rel;
      EXPECT_EQ("error: " + f.error().Message(), c.want);
      auto st = StatGameFile(g, c.rel);
      ASSERT_FALSE(st) << c.rel;
      EXPECT_EQ(st.error().Message(), "stat " + g + "/" + c.rel + ": no such file or directory");
    } else {
      ASSERT_TRUE(f) << c.rel;
      // Later read errors name the file as asked, cleaned.
      EXPECT_EQ(f->Path(), CleanPath(g + "/" + c.rel));
      EXPECT_TRUE(StatGameFile(g, c.rel)) << c.rel;
    }
  }
  ExpectSameFile(GamePath(g, "global/region.001"), g + "/Global/Region.001");
  EXPECT_EQ(GamePath(g, "sound/music.dat"), g + "/sound/music.dat");
  if (!kCaseTwins) {
    EXPECT_TRUE(log_.empty());
    return;
  }
  // Each exact name with a twin in another case, and the ambiguous lookup, are logged once,
  // however often they ran.
  const std::vector<std::string> want{
      g + ": reading \"sound\" as named, not \"Sound\", which differs only in letter case",
      g + "/sound: reading \"music.dat\" as named, not \"MUSIC.DAT\", which differs only in "
          "letter case",
      g + "/sound: reading \"MUSIC.DAT\" as named, not \"music.dat\", which differs only in "
          "letter case",
      g + ": reading \"Sound\" as named, not \"sound\", which differs only in letter case",
      g + "/sound: \"Music.Dat\" matches \"MUSIC.DAT\", \"music.dat\" ignoring case; using "
          "\"MUSIC.DAT\"",
  };
  EXPECT_EQ(log_, want);
}

TEST_F(GameFiles, AnExactNameShadowingTwinsIsLoggedOnce) {
  if (!kCaseTwins) GTEST_SKIP() << "no names that differ only in letter case on Windows";
  const std::string g = dir_.Path();
  dir_.Write("static/objects.000", "exact");
  dir_.Write("static/OBJECTS.000", "upper");
  dir_.Write("static/Objects.000", "mixed");
  dir_.Write("static/back.tga", "alone");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text(ReadGameFile(g, "static/objects.000")), "exact");
    EXPECT_EQ(Text(ReadGameFile(g, "static/back.tga")), "alone");
  }
  EXPECT_EQ(log_, std::vector<std::string>{
                      g + "/static: reading \"objects.000\" as named, not \"OBJECTS.000\", "
                          "\"Objects.000\", which differ only in letter case"});
}

TEST_F(GameFiles, SeveralMatchesTakeTheFirstInByteOrderAndAreLoggedOnce) {
  if (!kCaseTwins) GTEST_SKIP() << "no names that differ only in letter case on Windows";
  const std::string g = dir_.Path();
  dir_.Write("dat/sound.cmp", "lower");
  dir_.Write("dat/Sound.CMP", "mixed");
  dir_.Write("dat/SOUND.cmp", "upper");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Text(ReadGameFile(g, "dat/Sound.cmp")), "upper");
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_EQ(log_[0], g + "/dat: \"Sound.cmp\" matches \"SOUND.cmp\", \"Sound.CMP\", "
                         "\"sound.cmp\" ignoring case; using \"SOUND.cmp\"");
  // A directory name can be ambiguous as well.
  dir_.Write("two/Static/back.tga", "first");
  dir_.Write("two/static/back.tga", "second");
  EXPECT_EQ(Text(ReadGameFile(g + "/two", "STATIC/back.tga")), "first");
  ASSERT_EQ(log_.size(), 2u);
  EXPECT_EQ(log_[1], g + "/two: \"STATIC\" matches \"Static\", \"static\" ignoring case; "
                         "using \"Static\"");
}

TEST_F(GameFiles, ListingsFollowChanges) {
  const std::string g = dir_.Path();
  dir_.Write("global/REGION.002", "regions");
  ExpectSameFile(GamePath(g, "global/region.002"), g + "/global/REGION.002");
  // Renamed after its directory was listed.
  fs::rename(g + "/global/REGION.002", g + "/global/Region.002");
  ExpectSameFile(GamePath(g, "global/region.002"), g + "/global/Region.002");
  // Added after its directory was listed.
  EXPECT_EQ(GamePath(g, "global/region.003"), g + "/global/region.003");
  dir_.Write("global/REGION.003", "more");
  EXPECT_EQ(Text(ReadGameFile(g, "global/region.003")), "more");
  // A whole directory renamed.
  fs::rename(g + "/global", g + "/GLOBAL");
  EXPECT_EQ(Text(ReadGameFile(g, "global/region.002")), "regions");
}

TEST_F(GameFiles, RelativeGameDirectoriesFollowTheWorkingDirectory) {
  const fs::path old = fs::current_path();
  testing::TempDir other;
  dir_.Write("gamedata/STATIC/OBJECTS.000", "one");
  other.Write("gamedata/Static/Objects.000", "two");
  fs::current_path(dir_.Path());
  EXPECT_EQ(Text(ReadGameFile("gamedata", "static/objects.000")), "one");
  fs::current_path(other.Path());
  EXPECT_EQ(Text(ReadGameFile("gamedata", "static/objects.000")), "two");
  ExpectSameFile(GamePath("gamedata", "static/objects.000"), "gamedata/Static/Objects.000");
  fs::current_path(old);
}

#ifndef _WIN32
// Devices, FIFOs and directories in place of a game file are refused at once: reading
// /dev/zero would never end, and opening a FIFO would wait for a writer for ever.
TEST(NotARegularFile, IsRefusedWithoutBlockingOrReading) {
  testing::TempDir dir;
  const std::string p = dir.Path();
  fs::create_directories(p + "/static/imagelists");
  ASSERT_EQ(::mkfifo((p + "/static/imagelists/Collide.0").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", p + "/static/objects.000");
  fs::create_symlink("/dev/urandom", p + "/static/data.000");
  fs::create_symlink("/dev/null", p + "/static/null.000");
  fs::create_directories(p + "/static/dir.000");
  ASSERT_EQ(::mkfifo((p + "/static/FIFO.000").c_str(), 0644), 0);
  struct Case {
    std::string rel;  // as asked
    std::string disk;
  };
  const Case cases[] = {
      {"static/imagelists/Collide.0", "static/imagelists/Collide.0"},
      {"static/objects.000", "static/objects.000"},
      {"static/data.000", "static/data.000"},
      {"static/null.000", "static/null.000"},
      {"static/dir.000", "static/dir.000"},
      {"static/fifo.000", "static/FIFO.000"},
  };
  for (const Case& c : cases) {
    const std::string want = p + "/" + c.rel + ": not a regular file";
    auto f = OpenGameFile(p, c.rel);
    ASSERT_FALSE(f) << c.rel;
    EXPECT_EQ(f.error().Message(), want);
    auto data = ReadGameFile(p, c.rel);
    ASSERT_FALSE(data) << c.rel;
    EXPECT_EQ(data.error().Message(), want);
    auto direct = ReadFile(p + "/" + c.disk);
    ASSERT_FALSE(direct) << c.disk;
    EXPECT_EQ(direct.error().Message(), p + "/" + c.disk + ": not a regular file");
    // Only existence is asked of a stat.
    EXPECT_TRUE(StatGameFile(p, c.rel)) << c.rel;
  }
}
#else
// Windows has no FIFOs or device links among files; a folder, and a device name, are
// refused the same way.
TEST(NotARegularFile, FoldersAndDevicesAreRefused) {
  testing::TempDir dir;
  const std::string p = dir.Path();
  fs::create_directories(p + "/static/dir.000");
  auto f = OpenGameFile(p, "static/DIR.000");
  ASSERT_FALSE(f);
  EXPECT_EQ(f.error().Message(), p + "/static/DIR.000: not a regular file");
  EXPECT_TRUE(StatGameFile(p, "static/dir.000"));
  for (const char* device : {"NUL", "CON", "con", "COM1", "aux.txt"}) {
    auto d = ReadFile(device);
    ASSERT_FALSE(d) << device;
    EXPECT_EQ(d.error().Message(), std::string(device) + ": not a regular file");
  }
  // A device name is one in every folder, the game's too.
  auto dev = OpenGameFile(p, "static/CON");
  ASSERT_FALSE(dev);
  EXPECT_EQ(dev.error().Message(), p + "/static/CON: not a regular file");
}
#endif

// Names are UTF-8 in the program whatever the system's own encoding of them.
TEST(ReadFile, NamesWithAnyLetters) {
  testing::TempDir dir;
  const std::string path = dir.Write("Spiele Zo\u00eb/\u30b2\u30fc\u30e0/Data.000", "abc");
  auto data = ReadFile(path);
  ASSERT_TRUE(data) << data.error().Message();
  EXPECT_EQ(std::string(data->begin(), data->end()), "abc");
  auto g = ReadGameFile(dir.Path() + "/Spiele Zo\u00eb", "\u30b2\u30fc\u30e0/data.000");
  ASSERT_TRUE(g) << g.error().Message();
  EXPECT_TRUE(IsDir(dir.Path() + "/Spiele Zo\u00eb"));
  ASSERT_TRUE(MkdirAll(dir.Path() + "/Spiele Zo\u00eb/neu/\u00fcber"));
  EXPECT_TRUE(IsDir(dir.Path() + "/Spiele Zo\u00eb/neu/\u00fcber"));
}

TEST(ReadFile, RefusesFilesAboveTheLimit) {
  testing::TempDir dir;
  const std::string path = dir.Write("huge", "");
  // Sparse: costs no disk, and the size is refused before anything is allocated.
  fs::resize_file(path, kMaxWholeRead + 1);
  auto data = ReadFile(path);
  ASSERT_FALSE(data);
  EXPECT_EQ(data.error().Message(),
            "read " + path + ": file too large (1073741825 bytes, at most 1073741824)");
  // A regular file opened as such still reads as a stream.
  const std::string small = dir.Write("small", "abc");
  auto f = File::Open(small);
  ASSERT_TRUE(f);
  uint8_t buf[8];
  auto n = f->Read(buf);
  ASSERT_TRUE(n);
  EXPECT_EQ(*n, 3u);
}

}  // namespace
}  // namespace halvenrook::base

namespace halvenrook::base {
namespace {

// Mod folders stand in front of the game folder: the last one holding a file wins, letter case
// ignored in either, and what no mod holds comes from the game.
TEST(ModFolders, TheLastFolderHoldingAFileIsRead) {
  testing::TempDir tmp;
  const std::string game = tmp.Join("game");
  tmp.Write("game/static/a.txt", std::string_view("game a"));
  tmp.Write("game/static/b.txt", std::string_view("game b"));
  tmp.Write("mod1/STATIC/A.TXT", std::string_view("mod1 a"));
  tmp.Write("mod1/STATIC/C.txt", std::string_view("mod1 c"));
  tmp.Write("mod2/static/a.txt", std::string_view("mod2 a"));
  struct Case {
    std::vector<std::string> mods;
    const char* rel;
    std::string want;
  } cases[] = {
      {{}, "static/a.txt", "game a"},
      {{tmp.Join("mod1")}, "static/a.txt", "mod1 a"},
      {{tmp.Join("mod1"), tmp.Join("mod2")}, "static/a.txt", "mod2 a"},
      {{tmp.Join("mod2"), tmp.Join("mod1")}, "static/a.txt", "mod1 a"},
      {{tmp.Join("mod1"), tmp.Join("mod2")}, "static/b.txt", "game b"},
      // A file only a mod has is read too (a game without it would miss it).
      {{tmp.Join("mod1")}, "static/c.txt", "mod1 c"},
      {{tmp.Join("missing")}, "static/a.txt", "game a"},
  };
  for (const Case& c : cases) {
    SetModFolders(c.mods);
    EXPECT_EQ(Text(ReadGameFile(game, c.rel)), c.want) << c.rel << " with " << c.mods.size();
    auto f = OpenGameFile(game, c.rel);
    ASSERT_TRUE(f) << c.rel;
  }
  // Errors name the file as asked below the game folder, as without mods.
  SetModFolders({tmp.Join("mod1")});
  auto missing = ReadGameFile(game, "static/none.txt");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().Message().find(CleanPath(game + "/static/none.txt")), std::string::npos)
      << missing.error().Message();
  EXPECT_EQ(ModPath("static/b.txt"), std::nullopt);
  ASSERT_TRUE(ModPath("static/a.txt"));
  SetModFolders({});
  EXPECT_EQ(ModFolders(), std::vector<std::string>{});
}

}  // namespace
}  // namespace halvenrook::base
