// The settings file: reading every key, one log line per bad value or damaged line with the
// key's default kept, rewriting that keeps comments and unknown keys, and writing that stays
// in its folder.
#include "game/settings/settings.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>
#include <vector>

#include "base/file.h"
#include "base/log.h"
#include "tests/fixtures/env.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game::settings {
namespace {

// Log lines without their date-and-time prefix, captured while it lives.
class LogCapture {
 public:
  LogCapture() {
    base::SetLogSink([this](std::string_view line) { lines.emplace_back(line.substr(20)); });
  }
  ~LogCapture() { base::SetLogSink(nullptr); }
  std::vector<std::string> lines;
};

std::string readText(const std::string& path) {
  auto bytes = base::ReadFile(path);
  EXPECT_TRUE(bytes) << path;
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

TEST(SettingsTest, ReadsEveryKey) {
#ifdef _WIN32
  const std::string games = "C:\\Games\\Thalor";
#else
  const std::string games = "/games/thalor";
#endif
  LogCapture log;
  const File f = Parse(
      "; my settings\n"
      "gamedata = " +
          games +
          "\n"
          "class = WarF\n"
          "zoom = 0.75\n"
          "window_size = 1024 x 768\n"
          "fullscreen = yes\n"
          "music_volume = 35 ; quiet\n"
          "renderer = Software\n",
      "s.ini");
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
  const Values& v = f.Settings;
  EXPECT_EQ(v.Gamedata, games);
  EXPECT_EQ(v.Class, "warf");
  EXPECT_EQ(v.Zoom, 0.75);
  EXPECT_EQ(v.Window, (WindowSize{1024, 768}));
  EXPECT_EQ(v.Fullscreen, true);
  EXPECT_EQ(v.MusicVolume, 35);
  EXPECT_EQ(v.Renderer, "software");
  EXPECT_EQ(f.Lines.at("gamedata"), 2);
  EXPECT_EQ(f.Lines.at("renderer"), 8);
}

// Each bad value is one line naming the file, the line and the key, with what is used
// instead; the other keys of the file still count.
TEST(SettingsTest, BadValuesKeepTheirDefaults) {
  struct badCase {
    std::string line;
    std::string log;
  };
  const std::vector<badCase> cases = {
      {"class = knight",
       "settings: s.ini:2: class: \"knight\" is not one of surm, surf, warm, warf, wizm, wizf "
       "(using wizf)"},
      {"zoom = nan", "settings: s.ini:2: zoom: \"nan\" is not a finite number above 0 (using 1.5)"},
      {"zoom = -2", "settings: s.ini:2: zoom: \"-2\" is not a finite number above 0 (using 1.5)"},
      {"window_size = 1280",
       "settings: s.ini:2: window_size: \"1280\" is not WIDTHxHEIGHT with sides from 1 to 16384 "
       "(using 1280x720)"},
      {"window_size = 0x720",
       "settings: s.ini:2: window_size: \"0x720\" is not WIDTHxHEIGHT with sides from 1 to "
       "16384 (using 1280x720)"},
      {"window_size = 4294967936x720",
       "settings: s.ini:2: window_size: \"4294967936x720\" is not WIDTHxHEIGHT with sides from "
       "1 to 16384 (using 1280x720)"},
      {"fullscreen = maybe",
       "settings: s.ini:2: fullscreen: \"maybe\" is not true or false (using false)"},
      {"music_volume = 101",
       "settings: s.ini:2: music_volume: \"101\" is not a whole number from 0 to 100 (using "
       "100)"},
      {"music_volume = 5.5",
       "settings: s.ini:2: music_volume: \"5.5\" is not a whole number from 0 to 100 (using "
       "100)"},
      {"renderer = vulkan",
       "settings: s.ini:2: renderer: \"vulkan\" is not auto, software or gpu (using auto)"},
      {"gamedata = games/thalor",
       "settings: s.ini:2: gamedata: \"games/thalor\" is not an absolute path (the game is "
       "looked for as without it)"},
      {"volume = 3", "settings: s.ini:2: volume: unknown key; kept, not used"},
      {"this line is damaged",
       "settings: s.ini:2: not a \"key = value\" line or a [section]; ignored"},
      {"music_volume = " + std::string(300, '1'),
       "settings: s.ini:2: music_volume: line longer than 198 bytes (using 100)"},
  };
  for (const badCase& c : cases) {
    LogCapture log;
    const File f = Parse("class = surm\n" + c.line + "\nrenderer = gpu\n", "s.ini");
    ASSERT_EQ(log.lines.size(), 1u) << c.line;
    EXPECT_EQ(log.lines[0], c.log);
    EXPECT_EQ(f.Settings.Renderer, "gpu") << c.line;
    if (c.line.rfind("class", 0) != 0) {
      EXPECT_EQ(f.Settings.Class, "surm") << c.line;
    }
    EXPECT_FALSE(f.Settings.MusicVolume) << c.line;
    EXPECT_FALSE(f.Settings.Zoom) << c.line;
    EXPECT_FALSE(f.Settings.Window) << c.line;
  }
}

TEST(SettingsTest, KeysInASectionAreNotOurs) {
  LogCapture log;
  const File f = Parse("[other]\nmusic_volume = 10\n", "s.ini");
  EXPECT_FALSE(f.Settings.MusicVolume);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0],
            "settings: s.ini:2: music_volume: unknown key in [other]; kept, not used");
}

TEST(SettingsTest, MissingFileIsSilentUnreadableIsOneLine) {
  testing::TempDir dir;
  {
    LogCapture log;
    EXPECT_EQ(Read(dir.Join("none.ini")).Settings, Values{});
    EXPECT_TRUE(log.lines.empty());
  }
  {
    LogCapture log;
    std::filesystem::create_directory(dir.Join("folder.ini"));
    EXPECT_EQ(Read(dir.Join("folder.ini")).Settings, Values{});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "settings: " + dir.Join("folder.ini") + ": not a regular file (using the defaults)");
  }
}

TEST(SettingsTest, UnreadableFileIsOneLine) {
#ifdef _WIN32
  GTEST_SKIP() << "file modes: Windows has no mode that denies its owner reading";
#else
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file of mode 0";
  testing::TempDir dir;
  LogCapture log;
  const std::string p = dir.Write("locked.ini", "music_volume = 10\n");
  ::chmod(p.c_str(), 0);
  EXPECT_EQ(Read(p).Settings, Values{});
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("permission denied (using the defaults)"), std::string::npos)
      << log.lines[0];
#endif
}

TEST(SettingsTest, UpdateKeepsCommentsAndUnknownKeys) {
  const std::string hand =
      "; tuned by hand\n"
      "music_volume = 35 ; quiet\n"
      "future_key = 7\n"
      "class=surm\n"
      "  # indented comment\n"
      "\n"
      "[network]\n"
      "port = 4000\n";
  Values changes;
  changes.MusicVolume = 60;
  changes.Class = "wizm";
  changes.Fullscreen = true;
  changes.Window = WindowSize{800, 600};
  EXPECT_EQ(Update(hand, changes),
            "; tuned by hand\n"
            "music_volume = 60 ; quiet\n"
            "future_key = 7\n"
            "class= wizm\n"
            "  # indented comment\n"
            "window_size = 800x600\n"
            "fullscreen = true\n"
            "\n"
            "[network]\n"
            "port = 4000\n");
  // A repeated key and the continuation lines of the old value go; nothing else changes.
  Values vol;
  vol.MusicVolume = 20;
  EXPECT_EQ(Update("music_volume = 1\n  2\nmusic_volume = 3\nzoom = 2\n", vol),
            "music_volume = 20\nzoom = 2\n");
  // What Update writes reads back as written.
  LogCapture log;
  const File back = Parse(Update(hand, changes), "s.ini");
  EXPECT_EQ(back.Settings.MusicVolume, 60);
  EXPECT_EQ(back.Settings.Class, "wizm");
  EXPECT_EQ(back.Settings.Window, (WindowSize{800, 600}));
  EXPECT_EQ(back.Settings.Fullscreen, true);
  EXPECT_EQ(log.lines.size(), 2u);  // future_key and port: unknown, kept
}

TEST(SettingsTest, WriteMakesTheFolderAndReplacesTheFileWhole) {
  testing::TempDir dir;
  const std::string path = dir.Join("config/halvenrook/settings.ini");
  Values v;
  v.MusicVolume = 40;
  ASSERT_TRUE(Write(path, v));
  const std::string first = readText(path);
  EXPECT_EQ(first.substr(0, 21), "; Halvenrook settings");
  EXPECT_NE(first.find("\nmusic_volume = 40\n"), std::string::npos) << first;
  Values r;
  r.Renderer = "gpu";
  ASSERT_TRUE(Write(path, r));
  EXPECT_EQ(readText(path), first + "renderer = gpu\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));  // no temporary file left behind
}

// A link in place of the file or of the temporary file is replaced, never written through:
// the target outside the folder keeps its bytes.
TEST(SettingsTest, WriteNeverFollowsLinksOutOfItsFolder) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links: making one needs a privilege a Windows player lacks";
#else
  testing::TempDir dir;
  const std::string outside = dir.Write("outside.txt", "keep me\n");
  const std::string path = dir.Join("cfg/settings.ini");
  ASSERT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
  ASSERT_EQ(::symlink(outside.c_str(), (path + ".tmp").c_str()), 0);
  Values v;
  v.Fullscreen = true;
  ASSERT_TRUE(Write(path, v));
  EXPECT_EQ(readText(outside), "keep me\n");
  struct stat st;
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_NE(readText(path).find("fullscreen = true\n"), std::string::npos);
#endif
}

TEST(SettingsTest, WriteFailsCleanlyWhereItCannotWrite) {
  testing::TempDir dir;
  const std::string blocker = dir.Write("file", "x");
  Values v;
  v.MusicVolume = 10;
  auto st = Write(blocker + "/halvenrook/settings.ini", v);
  ASSERT_FALSE(st);
  EXPECT_NE(st.error().Message().find("not a directory"), std::string::npos)
      << st.error().Message();
  EXPECT_EQ(readText(blocker), "x");
}

TEST(SettingsTest, DefaultPathFollowsXdgConfigHome) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps the file below %APPDATA% (DefaultPathIsBelowAppData)";
#else
  testing::ScopedEnv home("HOME", "/home/player");
  testing::ScopedEnv xdg("XDG_CONFIG_HOME", "/cfg");
  EXPECT_EQ(DefaultPath(), "/cfg/halvenrook/settings.ini");
  testing::SetEnv("XDG_CONFIG_HOME", "relative");
  EXPECT_EQ(DefaultPath(), "/home/player/.config/halvenrook/settings.ini");
  testing::UnsetEnv("XDG_CONFIG_HOME");
  EXPECT_EQ(DefaultPath(), "/home/player/.config/halvenrook/settings.ini");
  testing::SetEnv("HOME", "");
  EXPECT_EQ(DefaultPath(), "");
#endif
}

TEST(SettingsTest, DefaultPathIsBelowAppData) {
#ifndef _WIN32
  GTEST_SKIP() << "only Windows keeps the file below %APPDATA%";
#else
  {
    // A user name with a letter outside the system's code page arrives whole.
    testing::ScopedEnv appdata("APPDATA", "C:\\Users\\Zoë\\AppData\\Roaming");
    EXPECT_EQ(DefaultPath(), "C:\\Users\\Zoë\\AppData\\Roaming\\Halvenrook\\settings.ini");
  }
  testing::ScopedEnv none("APPDATA", std::nullopt);
  EXPECT_EQ(DefaultPath(), "");
#endif
}

}  // namespace
}  // namespace halvenrook::game::settings
