/*
 * Tests the logger. Each line passed to the sink or the observer starts with a local-time prefix
 * of 20 characters, and a trailing newline is dropped. LogToFile copies lines to a file, moving
 * the previous run's file to OldLogPath, and Fatal exits with status 1 after showing its notice
 * with recent lines. The sink is process-wide, so each test clears it with SetLogSink(nullptr)
 * before it ends.
 */
#include "base/log.h"

#include <regex>

#include <gtest/gtest.h>

#include "base/file.h"
#include "base/log_system.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::base {
namespace {

TEST(Log, LinesCarryTheLocalTimePrefix) {
  std::vector<std::string> lines;
  SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  Logf("audio init: {} (continuing silently)", "no device");
  Log("Tried: gamedata\n");
  SetLogSink(nullptr);
  ASSERT_EQ(lines.size(), 2u);
  const std::regex prefix(R"(^\d{4}/\d{2}/\d{2} \d{2}:\d{2}:\d{2} )");
  EXPECT_TRUE(std::regex_search(lines[0], prefix)) << lines[0];
  // The prefix is "YYYY/MM/DD HH:MM:SS" plus a space, 20 characters in all, so substr(20) leaves
  // the message.
  EXPECT_EQ(lines[0].substr(20), "audio init: no device (continuing silently)");
  EXPECT_EQ(lines[1].substr(20), "Tried: gamedata");
}

// The observer sees the same finished lines as the sink, beside it: setting or clearing a
// sink (as tests do) does not take them from it.
TEST(Log, ObserverSeesEveryLineBesideTheSink) {
  std::vector<std::string> seen;
  std::vector<std::string> sunk;
  SetLogObserver([&](std::string_view l) { seen.emplace_back(l); });
  SetLogSink([&](std::string_view l) { sunk.emplace_back(l); });
  Log("one\n");
  // Replacing the sink leaves the observer attached, so "two" is still seen; "three" comes after
  // the observer is cleared and is not.
  SetLogSink([](std::string_view) {});
  Log("two");
  SetLogObserver(nullptr);
  Log("three");
  SetLogSink(nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], sunk[0]);
  EXPECT_EQ(seen[0].substr(20), "one");
  EXPECT_EQ(seen[1].substr(20), "two");
}

TEST(LogDeathTest, FatalEndsWithStatusOne) {
  // EXPECT_EXIT runs the call in a child process and matches the message against its stderr.
  EXPECT_EXIT(Fatal("gamedata: boom"), ::testing::ExitedWithCode(1), "gamedata: boom");
}

std::string ReadText(const std::string& path) {
  auto data = ReadFile(path);
  if (!data) return "<" + data.error().Message() + ">";
  return std::string(data->begin(), data->end());
}

// Each line's text without the time prefix.
std::vector<std::string> Messages(const std::string& text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find('\n', i);
    if (j == std::string::npos) j = text.size();
    // Every logged line carries the prefix, so substr(20) is in range; a trailing newline ends the
    // loop without adding an empty entry.
    out.push_back(text.substr(i, j - i).substr(20));
    i = j + 1;
  }
  return out;
}

TEST(Log, LogToFileCopiesEveryLineAndKeepsThePreviousRun) {
  testing::TempDir dir;
  const std::string path = dir.Path() + "/Halvenrook/halvenrook.log";  // folder made
  const std::string old = dir.Path() + "/Halvenrook/halvenrook.old.log";
  std::vector<std::string> sunk;
  SetLogSink([&](std::string_view l) { sunk.emplace_back(l); });

  ASSERT_TRUE(LogToFile(path));
  Log("first run");
  // Opening the same path again moves the first run's file to the old path, which is why old holds
  // "first run".
  ASSERT_TRUE(LogToFile(path));
  Log("second run, line 1");
  Log("second run, line 2\n");
  // The empty path stops copying to the file, yet the sink still receives "not in the file",
  // making four lines.
  ASSERT_TRUE(LogToFile(""));
  Log("not in the file");
  EXPECT_EQ(Messages(ReadText(path)),
            (std::vector<std::string>{"second run, line 1", "second run, line 2"}));
  EXPECT_EQ(Messages(ReadText(old)), std::vector<std::string>{"first run"});
  EXPECT_EQ(sunk.size(), 4u);  // the sink still gets every line

  ASSERT_TRUE(LogToFile(path));
  ASSERT_TRUE(LogToFile(""));
  EXPECT_EQ(Messages(ReadText(old)),
            (std::vector<std::string>{"second run, line 1", "second run, line 2"}));
  // Rotating again replaces the previous old file, and nothing was logged before stopping, so the
  // new file is empty.
  EXPECT_EQ(ReadText(path), "");

  // A file where the folder should be: a clear error, and logging goes on.
  const std::string blocked = dir.Write("blocked", "a file");
  // The folder cannot be made, but the sink keeps receiving lines, so the count reaches 5.
  auto st = LogToFile(blocked + "/x.log");
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "mkdir " + blocked + ": not a directory");
  Log("still logging");
  SetLogSink(nullptr);
  EXPECT_EQ(sunk.size(), 5u);
}

TEST(Log, OldLogPathPutsOldBeforeTheExtension) {
  // ".old" goes before the last dot of the final name. A dot in a directory ("dir.d") or a leading
  // dot (".log") is not an extension, so there ".old" is appended; backslashes count as
  // separators.
  const std::pair<const char*, const char*> cases[] = {
      {"a/halvenrook.log", "a/halvenrook.old.log"},
      {"C:\\Users\\Zo\u00eb\\halvenrook.log", "C:\\Users\\Zo\u00eb\\halvenrook.old.log"},
      {"dir.d/log", "dir.d/log.old"},
      {".log", ".log.old"},
      {"x.tar.log", "x.tar.old.log"},
  };
  for (const auto& [in, want] : cases) EXPECT_EQ(OldLogPath(in), want) << in;
}

TEST(LogDeathTest, FatalShowsItsNoticeWithTheLinesBefore) {
  EXPECT_EXIT(
      {
        SetFatalNotice([](std::string_view m, const std::vector<std::string>& earlier) {
          std::string all;
          for (const std::string& e : earlier) all += "[" + e + "]";
          std::fprintf(stderr, "notice: %.*s after %s\n", static_cast<int>(m.size()), m.data(),
                       all.c_str());
        });
        for (int i = 0; i < 25; ++i) Logf("line {}", i);
        Fatal("gamedata: none");
      },
      ::testing::ExitedWithCode(1),
      R"(notice: gamedata: none after \[line 5\]\[line 6\].*\[line 24\])");
}

}  // namespace
}  // namespace halvenrook::base
