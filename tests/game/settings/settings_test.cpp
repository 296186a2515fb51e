// The settings file: reading every key, one log line per bad value or damaged line with the
// key's default kept, rewriting that keeps comments and unknown keys, and writing that stays
// in its folder.
#include "game/settings/settings.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/file.h"
#include "base/format.h"
#include "base/log.h"
#include "tests/fixtures/env.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game::settings {
namespace {

// Log lines without their date-and-time prefix, captured while it lives.
class LogCapture {
 public:
  // Each captured line drops its first 20 bytes, so the expected strings in these tests begin at
  // "settings:". A line shorter than 20 bytes would make substr throw std::out_of_range.
  LogCapture() {
    base::SetLogSink([this](std::string_view line) { lines.emplace_back(line.substr(20)); });
  }
  // The sink is cleared here rather than set back to any earlier one, so captures must not nest.
  // Each test block and loop pass creates its own capture, and the sink is released before that
  // capture's vector is destroyed.
  ~LogCapture() { base::SetLogSink(nullptr); }
  std::vector<std::string> lines;
};

// If the file cannot be read, this records a non-fatal failure naming the path and returns an
// empty string. The caller's comparison then fails visibly, and nothing dereferences an empty
// result.
std::string readText(const std::string& path) {
  auto bytes = base::ReadFile(path);
  EXPECT_TRUE(bytes) << path;
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Class and renderer are compared lower-cased ("WarF" reads as "warf"). "1024 x 768" may have
// spaces around the x, and "yes" counts as true. The "; quiet" after a value is a comment and is
// dropped. Mods split at commas with the spaces around each entry trimmed, while "red doors" keeps
// its inner space.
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
          "renderer = Software\n"
          "mods = " +
          games + "/mods/red doors , " + games + "/mods/music\n",
      "s.ini");
  // Google Test evaluates the streamed message only when the check fails, so lines[0] is read only
  // when there is at least one line.
  EXPECT_TRUE(log.lines.empty()) << log.lines[0];
  // The fields behave as optionals: each holds a value only if its key was read successfully, so
  // EXPECT_EQ compares the held value.
  const Values& v = f.Settings;
  EXPECT_EQ(v.Gamedata, games);
  EXPECT_EQ(v.Class, "warf");
  EXPECT_EQ(v.Zoom, 0.75);
  EXPECT_EQ(v.Window, (WindowSize{1024, 768}));
  EXPECT_EQ(v.Fullscreen, true);
  EXPECT_EQ(v.MusicVolume, 35);
  EXPECT_EQ(v.Renderer, "software");
  EXPECT_EQ(v.Mods, (std::vector<std::string>{games + "/mods/red doors", games + "/mods/music"}));
  EXPECT_EQ(f.Lines.at("gamedata"), 2);
  EXPECT_EQ(f.Lines.at("renderer"), 8);
}

// An absolute folder as the system writes one.
#ifdef _WIN32
constexpr const char* kAbsoluteMod = "C:\\mods\\a";
#else
constexpr const char* kAbsoluteMod = "/mods/a";
#endif

// Each bad value is one line naming the file, the line and the key, with what is used
// instead; the other keys of the file still count.
TEST(SettingsTest, BadValuesKeepTheirDefaults) {
  struct badCase {
    std::string line;
    std::string log;
  };
  // Each message names the file, line, key and quoted value, then the rule it breaks and the
  // fallback used. The window width 4294967936 is 2^32 + 640, so a parser that wrapped at 32 bits
  // would see a valid 640; the case checks it is still refused. In the mods case, one relative
  // entry drops the whole list, but the message quotes only that entry. The 300-digit volume is
  // reported by length, without its value.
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
      {std::string("mods = ") + kAbsoluteMod + ", mods/b",
       "settings: s.ini:2: mods: \"mods/b\" is not an absolute path (using no mods)"},
      {"mods = , ,", "settings: s.ini:2: mods: \", ,\" names no folder (using no mods)"},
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
    // This is a starts-with test. For the class case, what Class ends up holding is not asserted.
    if (c.line.rfind("class", 0) != 0) {
      EXPECT_EQ(f.Settings.Class, "surm") << c.line;
    }
    // A refused value leaves its field empty; the default named in the message is not stored in
    // Values. For "music_volume = 101", MusicVolume stays unset rather than becoming 100.
    EXPECT_FALSE(f.Settings.MusicVolume) << c.line;
    EXPECT_FALSE(f.Settings.Zoom) << c.line;
    EXPECT_FALSE(f.Settings.Window) << c.line;
  }
}

// After a [section] header, even a known key name is not a setting. It is logged as unknown in
// that section and left unread.
TEST(SettingsTest, KeysInASectionAreNotOurs) {
  LogCapture log;
  const File f = Parse("[other]\nmusic_volume = 10\n", "s.ini");
  EXPECT_FALSE(f.Settings.MusicVolume);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0],
            "settings: s.ini:2: music_volume: unknown key in [other]; kept, not used");
}

// A path that does not exist yields default Values with no log at all. A folder at the path is the
// one case here that logs, naming the full path.
TEST(SettingsTest, MissingFileIsSilentUnreadableIsOneLine) {
  testing::TempDir dir;
  {
    LogCapture log;
    EXPECT_EQ(Read(dir.Join("none.ini")).Settings, Values{});
    EXPECT_TRUE(log.lines.empty());
  }
  {
    LogCapture log;
    // A directory named like the file stands in the way, so the path exists but is not a regular
    // file.
    std::filesystem::create_directory(dir.Join("folder.ini"));
    EXPECT_EQ(Read(dir.Join("folder.ini")).Settings, Values{});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "settings: " + dir.Join("folder.ini") + ": not a regular file (using the defaults)");
  }
}

// The file is made mode 0, so its owner cannot open it. The log line is matched by suffix only,
// because it begins with the temporary path.
TEST(SettingsTest, UnreadableFileIsOneLine) {
#ifdef _WIN32
  GTEST_SKIP() << "file modes: Windows has no mode that denies its owner reading";
#else
  // The effective root user reads regardless of mode, so the read would succeed and the test would
  // prove nothing.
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

// Update edits text in place. A changed key keeps its trailing comment and whatever precedes the
// value, so "class=surm" becomes "class= wizm". Keys not yet present go after the last top-level
// line but before the blank line that precedes [network]. Sizes are written as "800x600" and
// booleans as "true".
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
  // The indented "  2" continues the first music_volume, so it is removed along with it. The
  // second music_volume is dropped, and the one line left carries the new value.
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

// Write creates the missing folders. The second Write, which only sets Renderer, keeps the
// existing music_volume line and appends the new key. Write therefore merges into the text already
// on disk rather than starting from scratch.
TEST(SettingsTest, WriteMakesTheFolderAndReplacesTheFileWhole) {
  testing::TempDir dir;
  const std::string path = dir.Join("config/halvenrook/settings.ini");
  Values v;
  v.MusicVolume = 40;
  ASSERT_TRUE(Write(path, v));
  const std::string first = readText(path);
  // The header line "; Halvenrook settings" is exactly 21 bytes.
  EXPECT_EQ(first.substr(0, 21), "; Halvenrook settings");
  EXPECT_NE(first.find("\nmusic_volume = 40\n"), std::string::npos) << first;
  Values r;
  r.Renderer = "gpu";
  ASSERT_TRUE(Write(path, r));
  EXPECT_EQ(readText(path), first + "renderer = gpu\n");
  // No temporary file is left behind.
  EXPECT_EQ(testing::NamesIn(dir.Join("config/halvenrook")),
            std::vector<std::string>{"settings.ini"});
}

// A settings file kept among dotfiles is a link, or a chain of them: the file at the end is
// rewritten in its own folder with everything it held, and the links stay links.
TEST(SettingsTest, WriteGoesThroughLinksToTheFileTheyLeadTo) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links: making one needs a privilege a Windows player lacks";
#else
  // The file is reached through two links. The first is relative and resolves from cfg/halvenrook,
  // where "../../" climbs to the temporary folder. The second is absolute. Write must edit the
  // file at the end of the chain and leave both links as links.
  testing::TempDir dir;
  const std::string hand =
      "; mine\n"
      "class = surm\n"
      "music_volume = 30 ; loud\n"
      "future_key = 1\n"
      "\n"
      "[other]\n"
      "port = 4000\n";
  const std::string target = dir.Write("dotfiles/halvenrook/settings.ini", hand);
  ASSERT_TRUE(base::MkdirAll(dir.Join("cfg/halvenrook")));
  // settings.ini -> ../../dotfiles/current (relative) -> the real file (absolute).
  ASSERT_EQ(::symlink(target.c_str(), dir.Join("dotfiles/current").c_str()), 0);
  const std::string path = dir.Join("cfg/halvenrook/settings.ini");
  ASSERT_EQ(::symlink("../../dotfiles/current", path.c_str()), 0);
  Values v;
  v.MusicVolume = 20;
  ASSERT_TRUE(Write(path, v));
  EXPECT_EQ(readText(target),
            "; mine\n"
            "class = surm\n"
            "music_volume = 20 ; loud\n"
            "future_key = 1\n"
            "\n"
            "[other]\n"
            "port = 4000\n");
  struct stat st;
  // lstat inspects the link itself rather than its target, so S_ISLNK holds only if Write did not
  // replace the link with a plain file.
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(::lstat(dir.Join("dotfiles/current").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // Neither folder holds a leftover file, so no temporary file was left beside the link or beside
  // the target.
  EXPECT_EQ(testing::NamesIn(dir.Join("cfg/halvenrook")), std::vector<std::string>{"settings.ini"});
  EXPECT_EQ(testing::NamesIn(dir.Join("dotfiles/halvenrook")),
            std::vector<std::string>{"settings.ini"});
  // A loop of links is refused and changes nothing.
  const std::string loop = dir.Join("cfg/loop.ini");
  // loop.ini points at itself, so resolving it never ends. The error carries the system's ELOOP
  // text after "open <path>".
  ASSERT_EQ(::symlink("loop.ini", loop.c_str()), 0);
  auto bad = Write(loop, v);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().Message(), "open " + loop + ": too many levels of symbolic links");
#endif
}

// Two programs saving at once each write a temporary file of their own: every save
// succeeds, and the file is whole, as one of them wrote it.
TEST(SettingsTest, SavesAtTheSameTimeEachWriteAWholeFile) {
  testing::TempDir dir;
  const std::string path = dir.Write("settings.ini", "class = surm\n");
  // Two threads each save 150 times to one path, with an atomic counter for failed saves.
  constexpr int kSaves = 150;
  std::atomic<int> failed = 0;
  const auto saver = [&](int64_t volume) {
    Values v;
    v.MusicVolume = volume;
    for (int i = 0; i < kSaves; ++i) {
      if (!Write(path, v)) ++failed;
    }
  };
  std::thread a(saver, 10);
  std::thread b(saver, 90);
  a.join();
  b.join();
  EXPECT_EQ(failed, 0);
  // The file already existed, so no header was added. A whole save is the original class line plus
  // exactly one volume line.
  const std::string text = readText(path);
  EXPECT_TRUE(text == "class = surm\nmusic_volume = 10\n" ||
              text == "class = surm\nmusic_volume = 90\n")
      << text;
  EXPECT_EQ(testing::NamesIn(dir.Path()), std::vector<std::string>{"settings.ini"});
}

// The file keeps its permissions; one its owner may not write stays as it is.
TEST(SettingsTest, WriteKeepsTheFilesModeAndLeavesAReadOnlyOne) {
#ifdef _WIN32
  GTEST_SKIP() << "file modes: Windows keeps a read-only attribute (the Options screen says so)";
#else
  // umask can only be read by setting it, so it is set and then restored at once. A new file is
  // expected to get 0644 with the umask bits cleared; with a umask of 022 that is 0644.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  // With a mode of 0444 or 0400 the owner cannot write. Write must then fail with ErrReadOnly and
  // leave both the contents and the mode unchanged.
  const struct {
    mode_t mode;  // 0: no file yet
    bool written;
  } cases[] = {
      {0600, true}, {0640, true}, {0664, true}, {0, true}, {0444, false}, {0400, false},
  };
  for (const auto& c : cases) {
    testing::TempDir dir;
    const std::string path = dir.Join("settings.ini");
    if (c.mode != 0) {
      ASSERT_TRUE(base::WriteFile(path, std::vector<uint8_t>{'x', '=', '1', '\n'}));
      ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    }
    Values v;
    v.MusicVolume = 20;
    auto st = Write(path, v);
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0) << std::oct << c.mode;
    // Masking with 07777 drops the file-type bits, so only permission, setuid, setgid and sticky
    // bits are compared.
    EXPECT_EQ(after.st_mode & 07777, c.mode != 0 ? c.mode : 0644 & ~mask) << std::oct << c.mode;
    if (c.written) {
      EXPECT_TRUE(st) << st.error().Message();
      EXPECT_NE(readText(path).find("music_volume = 20\n"), std::string::npos);
    } else {
      ASSERT_FALSE(st) << std::oct << c.mode;
      EXPECT_TRUE(st.error().Is(base::ErrReadOnly()));
      EXPECT_EQ(st.error().Message(), path + " is read-only; not written");
      EXPECT_EQ(readText(path), "x=1\n");
    }
    EXPECT_EQ(testing::NamesIn(dir.Path()), std::vector<std::string>{"settings.ini"});
  }
#endif
}

// A game folder's path, whatever bytes it holds, reads back from the file as it was saved,
// or is refused with a message; it never reads back as another path and never adds a key.
TEST(SettingsTest, APathReadsBackAsSavedOrIsRefused) {
#ifdef _WIN32
  const std::string root = "C:/";
#else
  const std::string root = "/";
#endif
  // "gamedata = " and 187 bytes fill a line of the file.
  const std::string longest = root + std::string(187 - root.size(), 'a');
  // "gamedata = " is 11 bytes, so 11 + 187 fills the 198-byte line limit. On Unix, longest is "/"
  // followed by 186 a's, and tooLong adds one more byte.
  const std::string tooLong = longest + "a";
  // A semicolon after whitespace would start a comment, so the value is quoted and the semicolon
  // is written as "\;". A bare "a;b" is left unquoted. Trailing blanks force quotes. CR and LF
  // become \r and \n, so a path cannot add a "renderer" line. The 184-byte stem plus " ;" is 186
  // bytes raw, but 189 once quoted and escaped, so it is refused.
  const struct {
    std::string path;
    std::string line;  // the line written; empty: refused
    std::string err;
  } cases[] = {
      {root + "games/thalor", "gamedata = " + root + "games/thalor", ""},
      {root + "games/a;b", "gamedata = " + root + "games/a;b", ""},
      {root + "games/a ;b", "gamedata = \"" + root + "games/a \\;b\"", ""},
      {root + "games/a\t;b", "gamedata = \"" + root + "games/a\t\\;b\"", ""},
      {root + "games/trailing ", "gamedata = \"" + root + "games/trailing \"", ""},
      {root + "games/tab\t", "gamedata = \"" + root + "games/tab\t\"", ""},
      {root + "games/new\nrenderer = gpu", "gamedata = \"" + root + "games/new\\nrenderer = gpu\"",
       ""},
      {root + "games/cr\r", "gamedata = \"" + root + "games/cr\\r\"", ""},
      {root + "games/say \"hi\" \\ ;x", "gamedata = \"" + root + "games/say \\\"hi\\\" \\\\ \\;x\"",
       ""},
      {root + "games/caf\xC3\xA9", "gamedata = " + root + "games/caf\xC3\xA9", ""},
      {longest, "gamedata = " + longest, ""},
      {tooLong, "",
       "gamedata: \"" + tooLong +
           "\" does not fit on a line of the settings file (187 bytes at most, as written "
           "there); not written"},
      {longest.substr(0, 184) + " ;", "",
       "gamedata: \"" + longest.substr(0, 184) +
           " ;\" does not fit on a line of the settings file (187 bytes at most, as written "
           "there); not written"},
      {" " + root + "games", "",
       "gamedata: \" " + root + "games\" would not read back as written; not written"},
      {"games/relative", "",
       "gamedata: \"games/relative\" would not read back as written; not written"},
  };
  // Each case starts from a one-line file. A refused path must leave it byte-for-byte unchanged.
  // An accepted path must add exactly one line and read back silently as the same Values.
  for (const auto& c : cases) {
    testing::TempDir dir;
    const std::string path = dir.Join("settings.ini");
    const std::string before = "renderer = software\n";
    ASSERT_TRUE(base::WriteFile(
        path, std::span(reinterpret_cast<const uint8_t*>(before.data()), before.size())));
    Values v;
    v.Gamedata = c.path;
    auto st = Write(path, v);
    if (c.line.empty()) {
      ASSERT_FALSE(st) << base::Quote(c.path);
      EXPECT_EQ(st.error().Message(), c.err);
      EXPECT_EQ(readText(path), before);
      continue;
    }
    ASSERT_TRUE(st) << base::Quote(c.path) << ": " << st.error().Message();
    EXPECT_EQ(readText(path), before + c.line + "\n") << base::Quote(c.path);
    LogCapture log;
    const File back = Read(path);
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];
    Values want;
    want.Renderer = "software";
    want.Gamedata = c.path;
    EXPECT_EQ(back.Settings, want) << base::Quote(c.path);
  }
}

// A value in quotes that is not closed, or knows an escape the file does not, is a bad value
// as any other.
TEST(SettingsTest, BadQuotingIsABadValue) {
  // The four values are an unclosed quote, a quote in the middle, an unknown "\x" escape, and a
  // trailing backslash that escapes the closing quote. Each leaves Gamedata unset with one log
  // line.
  for (const std::string v : {"\"/games", "\"/ga\"mes\"", "\"/games\\x\"", "\"/games\\\""}) {
    LogCapture log;
    const File f = Parse("gamedata = " + v + "\n", "s.ini");
    EXPECT_FALSE(f.Settings.Gamedata) << v;
    ASSERT_EQ(log.lines.size(), 1u) << v;
    EXPECT_EQ(log.lines[0], "settings: s.ini:1: gamedata: " + base::Quote(v) +
                                " is not a value in quotes (a closing \" and only the escapes "
                                "\\\\ \\\" \\n \\r \\;) (the game is looked for as without it)");
  }
}

// Wherever the reader finds the key, the new value goes where the next read takes it from:
// after "[]" (the top level again), after a "[" that is never closed (no section starts),
// after an indented line that continues the old value past a comment.
TEST(SettingsTest, TheUpdatedValueIsTheOneTheNextReadUses) {
  // "[other ;]" is cut at its comment, leaving an unclosed "[", so no section starts. When the key
  // appears twice at the top level, the first takes the new value and the one after "[]" is
  // removed. A leading byte-order mark stays first. A key found only inside [other] gets a new
  // top-level line before that section, and the section's own copy is kept.
  const struct {
    std::string text;
    std::string want;
  } cases[] = {
      {"[]\nmusic_volume = 30\n", "[]\nmusic_volume = 20\n"},
      {"[\nmusic_volume = 30\n", "[\nmusic_volume = 20\n"},
      {"[other ;]\nmusic_volume = 30\n", "[other ;]\nmusic_volume = 20\n"},
      {"[other]\nx = 1\n[]\nmusic_volume = 30\n", "[other]\nx = 1\n[]\nmusic_volume = 20\n"},
      {"music_volume = 40\n[other]\n[]\nmusic_volume = 30\n", "music_volume = 20\n[other]\n[]\n"},
      {"[]\n  music_volume = 30\n", "[]\n  music_volume = 20\n"},
      {"music_volume = 3\n; note\n  0\nclass = surm\n",
       "music_volume = 20\n; note\nclass = surm\n"},
      {"\xEF\xBB\xBFmusic_volume = 30\n[other]\n", "\xEF\xBB\xBFmusic_volume = 20\n[other]\n"},
      {"[other]\nmusic_volume = 30\n", "music_volume = 20\n[other]\nmusic_volume = 30\n"},
      {"\xEF\xBB\xBF[other]\nmusic_volume = 30\n",
       "\xEF\xBB\xBFmusic_volume = 20\n[other]\nmusic_volume = 30\n"},
  };
  Values v;
  v.MusicVolume = 20;
  for (const auto& c : cases) {
    const std::string got = Update(c.text, v);
    EXPECT_EQ(got, c.want) << c.text;
    LogCapture log;
    EXPECT_EQ(Parse(got, "s.ini").Settings.MusicVolume, 20) << c.text;
  }
}

// A zoom the mouse wheel cannot reach is held to the wheel's range, with one log line.
TEST(SettingsTest, AZoomBeyondTheWheelsRangeIsHeldToIt) {
  // The wheel's range is 1/64 to 4. 5e-324 is finite and above 0, so it passes the validity check
  // and is then clamped up to 0.015625. The two ends themselves are accepted without a log line.
  const struct {
    std::string value;
    double zoom;
    std::string log;  // empty: none
  } cases[] = {
      {"1e308", 4,
       "settings: s.ini:1: zoom: \"1e308\" is outside the range of the mouse wheel, "
       "0.015625 to 4 (using 4)"},
      {"5e-324", 1.0 / 64,
       "settings: s.ini:1: zoom: \"5e-324\" is outside the range of the mouse wheel, 0.015625 "
       "to 4 (using 0.015625)"},
      {"4.5", 4,
       "settings: s.ini:1: zoom: \"4.5\" is outside the range of the mouse wheel, "
       "0.015625 to 4 (using 4)"},
      {"4", 4, ""},
      {"0.015625", 1.0 / 64, ""},
      {"0.75", 0.75, ""},
  };
  for (const auto& c : cases) {
    LogCapture log;
    const File f = Parse("zoom = " + c.value + "\n", "s.ini");
    // Exact double comparison is sound here because 4, 1/64 and 0.75 are all exactly
    // representable.
    EXPECT_EQ(f.Settings.Zoom, c.zoom) << c.value;
    if (c.log.empty()) {
      EXPECT_TRUE(log.lines.empty()) << c.value << ": " << log.lines[0];
    } else {
      ASSERT_EQ(log.lines.size(), 1u) << c.value;
      EXPECT_EQ(log.lines[0], c.log);
    }
  }
}

// A regular file sits where a folder is needed, so creating the folders fails with the system's
// "not a directory" text, and the file itself is untouched.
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

// An absolute XDG_CONFIG_HOME is used as is. A relative or unset one falls back to HOME/.config.
// An empty HOME gives an empty path.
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

// On Windows the folder is "Halvenrook" below APPDATA. With APPDATA unset, DefaultPath returns an
// empty string.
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
