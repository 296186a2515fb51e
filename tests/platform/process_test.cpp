// Programs started by this one: their output line by line, their exit status, their end on
// request, and arguments that arrive exactly as given (no shell in between).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#include <sys/types.h>
#endif

#include "platform/process.h"

namespace halvenrook::platform {
namespace {

// The test's own child program (tests/platform/process_child.cpp).
const std::string kChild = HALVENROOK_PROCESS_CHILD;

std::vector<std::string> allLines(ChildProcess& c) {
  std::vector<std::string> out;
  std::string line;
  while (c.ReadLine(line)) out.push_back(line);
  return out;
}

TEST(ChildProcess, LinesAndExitStatus) {
  // Line breaks with and without a carriage return, an empty line, a last line without a
  // break, and output larger than one read.
  const std::string big(10000, 'x');
  auto c = ChildProcess::Start(kChild, {"lines", big});
  ASSERT_TRUE(c) << c.error().Message();
  EXPECT_EQ(allLines(**c), (std::vector<std::string>{"one", "two", "", big, "last"}));
  EXPECT_EQ((*c)->Wait(), 3);
  EXPECT_EQ((*c)->Wait(), 3);
  std::string line;
  EXPECT_FALSE((*c)->ReadLine(line));
}

TEST(ChildProcess, ArgumentsArriveAsGiven) {
  // Blanks, quotes, an empty one, backslashes before a quote and at the end: what a shell
  // or a Windows command line would otherwise change.
  auto c = ChildProcess::Start(
      kChild, {"args", "a b", "\"q\"", "", "$HOME", "*", "x\\y", "x\\\"y", "end\\", "Zoë"});
  ASSERT_TRUE(c) << c.error().Message();
  EXPECT_EQ(allLines(**c), std::vector<std::string>{"a b|\"q\"||$HOME|*|x\\y|x\\\"y|end\\|Zoë|"});
  EXPECT_EQ((*c)->Wait(), 0);
}

TEST(ChildProcess, MissingProgramIsAnError) {
  auto c = ChildProcess::Start("/no/such/program", {});
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error().Message(), "start /no/such/program: no such file or directory");
}

// Kill ends a running program, from another thread while one reads its output; its status
// says that it was ended (SIGKILL; on Windows the status 1), not the 30 seconds. Killing it
// again, or an ended one, does nothing.
TEST(ChildProcess, KillEndsItWhileAReaderWaits) {
  auto c = ChildProcess::Start(kChild, {"sleep", "30"});
  ASSERT_TRUE(c) << c.error().Message();
  ChildProcess& sleeper = **c;
  bool ended = false;
  std::thread reader([&] {
    std::string line;
    while (sleeper.ReadLine(line)) {
    }
    ended = true;
  });
  sleeper.Kill();
  reader.join();
  EXPECT_TRUE(ended);
#ifdef _WIN32
  constexpr int kKilled = 1;
#else
  constexpr int kKilled = 128 + 9;
#endif
  EXPECT_EQ(sleeper.Wait(), kKilled);
  sleeper.Kill();
  EXPECT_EQ(sleeper.Wait(), kKilled);
}

#ifndef _WIN32
// Whether the process has ended: gone, or a zombie that nobody has reaped yet.
bool ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return true;
  const size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

bool endsWithin(pid_t pid, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ended(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A program that started another one, which shares its output pipe: Kill ends both, and
// the reader waiting on the pipe returns. The reader returns even when the other program left
// the process group and keeps the pipe open.
TEST(ChildProcess, KillEndsWhatTheProgramStartedAndTheReader) {
  const struct {
    std::string group;
    bool grandchildEnds;
  } cases[] = {{"same", true}, {"apart", false}};
  for (const auto& c : cases) {
    auto started = ChildProcess::Start(kChild, {"grandchild", c.group});
    ASSERT_TRUE(started) << started.error().Message();
    ChildProcess& child = **started;
    std::string line;
    ASSERT_TRUE(child.ReadLine(line)) << c.group;
    ASSERT_TRUE(line.starts_with("grandchild ")) << line;
    const pid_t grandchild = static_cast<pid_t>(std::stol(line.substr(11)));
    std::promise<void> readerDone;
    std::thread reader([&] {
      std::string rest;
      while (child.ReadLine(rest)) {
      }
      readerDone.set_value();
    });
    child.Kill();
    EXPECT_EQ(readerDone.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready)
        << c.group;
    if (c.grandchildEnds) {
      EXPECT_TRUE(endsWithin(grandchild, std::chrono::seconds(10))) << c.group;
    }
    kill(grandchild, SIGKILL);  // a reader still waiting returns now
    reader.join();
    EXPECT_EQ(child.Wait(), 128 + 9) << c.group;
  }
}
#endif

TEST(ChildProcess, ExecutablePathIsThisTest) {
  const std::string self = ExecutablePath();
  EXPECT_EQ(std::filesystem::path(self).stem(), "platform_test") << self;
  EXPECT_TRUE(std::filesystem::path(self).is_absolute()) << self;
}

}  // namespace
}  // namespace halvenrook::platform
