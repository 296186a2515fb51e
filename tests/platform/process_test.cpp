// Programs started by this one: their output line by line, their exit status, their end on
// request, and arguments that arrive exactly as given (no shell in between).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/process.h"

namespace halvenrook::platform {
namespace {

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
  auto c = ChildProcess::Start("/bin/sh",
                               {"-c", "printf 'one\\ntwo\\r\\n\\n%s\\nlast' \"$0\"; exit 3", big});
  ASSERT_TRUE(c) << c.error().Message();
  EXPECT_EQ(allLines(**c), (std::vector<std::string>{"one", "two", "", big, "last"}));
  EXPECT_EQ((*c)->Wait(), 3);
  EXPECT_EQ((*c)->Wait(), 3);
  std::string line;
  EXPECT_FALSE((*c)->ReadLine(line));
}

TEST(ChildProcess, ArgumentsArriveAsGiven) {
  auto c = ChildProcess::Start("/usr/bin/printf",
                               {"%s|", "a b", "\"q\"", "", "$HOME", "*", "x\\y", "Zoë"});
  ASSERT_TRUE(c) << c.error().Message();
  EXPECT_EQ(allLines(**c), std::vector<std::string>{"a b|\"q\"||$HOME|*|x\\y|Zoë|"});
  EXPECT_EQ((*c)->Wait(), 0);
}

TEST(ChildProcess, MissingProgramIsAnError) {
  auto c = ChildProcess::Start("/no/such/program", {});
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error().Message(), "start /no/such/program: no such file or directory");
}

// Kill ends a running program, from another thread while one reads its output; its status
// says that SIGKILL ended it (not the 30 seconds). Killing it again, or an ended one, does nothing.
TEST(ChildProcess, KillEndsItWhileAReaderWaits) {
  auto c = ChildProcess::Start("/bin/sleep", {"30"});
  ASSERT_TRUE(c) << c.error().Message();
  ChildProcess& child = **c;
  bool ended = false;
  std::thread reader([&] {
    std::string line;
    while (child.ReadLine(line)) {
    }
    ended = true;
  });
  child.Kill();
  reader.join();
  EXPECT_TRUE(ended);
  EXPECT_EQ(child.Wait(), 128 + 9);
  child.Kill();
  EXPECT_EQ(child.Wait(), 128 + 9);
}

TEST(ChildProcess, ExecutablePathIsThisTest) {
  const std::string self = ExecutablePath();
  EXPECT_TRUE(self.ends_with("/platform_test")) << self;
}

}  // namespace
}  // namespace halvenrook::platform
