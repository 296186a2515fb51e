#include "base/log.h"

#include <regex>

#include <gtest/gtest.h>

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
  EXPECT_EQ(lines[0].substr(20), "audio init: no device (continuing silently)");
  EXPECT_EQ(lines[1].substr(20), "Tried: gamedata");
}

TEST(LogDeathTest, FatalEndsWithStatusOne) {
  EXPECT_EXIT(Fatal("gamedata: boom"), ::testing::ExitedWithCode(1), "gamedata: boom");
}

}  // namespace
}  // namespace halvenrook::base
