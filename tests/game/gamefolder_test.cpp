// Where a start takes the game from when the player saved a folder in the settings file: the
// folder as long as the game in it loads, else the search, with the saved folder listed first
// among the places for the no-game window and its reason as the window's problem.
#include "game/session/gamefolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/log.h"
#include "game/gamedata/gamedata.h"
#include "game/settings/settings.h"
#include "tests/fixtures/env.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game {
namespace {

namespace fs = std::filesystem;

const std::string kDemo = fs::absolute(fs::path(HALVENROOK_DEMO_FIXTURE "/a")).string();

class FindGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldCwd_ = fs::current_path();
    fs::current_path(work_.Path());
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override {
    base::SetLogSink(nullptr);
    fs::current_path(oldCwd_);
  }
  // The settings file naming dir as the game folder, on its second line.
  static settings::File savedFolder(const std::string& dir) {
    return settings::Parse("; mine\ngamedata = " + dir + "\n", "settings.ini");
  }
  // The search's places after the saved folder.
  static std::vector<std::string> withCandidates(std::vector<std::string> first) {
    for (const std::string& c : gamedata::Candidates()) first.push_back(c);
    return first;
  }

  testing::TempDir work_;
  testing::ScopedEnv env_{"HALVENROOK_GAMEDATA", std::nullopt};
  fs::path oldCwd_;
  std::vector<std::string> log_;
};

TEST_F(FindGameTest, ASavedFolderThatLoadsIsTaken) {
  const GameSearch s = FindGame("", savedFolder(kDemo));
  ASSERT_TRUE(s.Dir) << s.Dir.error().Message();
  EXPECT_EQ(*s.Dir, kDemo);
  EXPECT_TRUE(s.Searched.empty());
  EXPECT_TRUE(log_.empty());
}

// A saved folder that has gone, or whose files are there but do not load (empty ones here),
// is passed over: the window lists it first, says that it is missing or why it holds no game.
TEST_F(FindGameTest, ASavedFolderThatDoesNotLoadIsListedWithTheReason) {
  const std::string gone = work_.Path() + "/gone";
  const std::string empty = work_.Path() + "/empty";
  for (const char* rel : gamedata::kRequiredEntries) work_.Write("empty/" + std::string(rel), "");
  // The first file the engine needs that is not there: the floor tiles.
  const std::string floors = "static/imagelists/CPackedi.2c";
  const struct {
    std::string dir;
    std::string listed;
    std::string problemStart;  // "" for none
  } cases[] = {
      {gone, gone + " (saved in the settings file; missing)", ""},
      {empty, empty + " (saved in the settings file)",
       "No game in " + empty + ": " + floors + ": "},
  };
  for (const auto& c : cases) {
    log_.clear();
    const GameSearch s = FindGame("", savedFolder(c.dir));
    ASSERT_FALSE(s.Dir) << *s.Dir;
    EXPECT_EQ(s.Dir.error().Message(), "could not find a Thalor Veltrane install");
    EXPECT_EQ(s.Searched, withCandidates({c.listed}));
    if (c.problemStart.empty()) {
      EXPECT_EQ(s.Problem, "") << c.dir;
    } else {
      EXPECT_TRUE(s.Problem.starts_with(c.problemStart)) << s.Problem;
    }
    // The settings line that named it, then the places of the search.
    ASSERT_FALSE(log_.empty());
    EXPECT_TRUE(log_.front().starts_with("settings: settings.ini:2: gamedata: ")) << log_.front();
    EXPECT_TRUE(log_.front().ends_with(" (the game is looked for as without it)")) << log_.front();
    EXPECT_EQ(log_.back(), "Tried: " + gamedata::Candidates().back());
  }

  // The search goes on past it: a game in ./gamedata is found, and nothing is listed.
  fs::copy(kDemo, work_.Path() + "/gamedata", fs::copy_options::recursive);
  const GameSearch found = FindGame("", savedFolder(empty));
  ASSERT_TRUE(found.Dir) << found.Dir.error().Message();
  EXPECT_EQ(*found.Dir, "gamedata");
  EXPECT_TRUE(found.Searched.empty());
  EXPECT_EQ(found.Problem, "");
}

// The command line and $HALVENROOK_GAMEDATA come before the saved folder, which is then
// neither used nor listed.
TEST_F(FindGameTest, TheCommandLineAndTheEnvironmentComeFirst) {
  const GameSearch named = FindGame("nowhere", savedFolder(kDemo));
  ASSERT_FALSE(named.Dir);
  EXPECT_EQ(named.Searched, std::vector<std::string>{"nowhere"});
  EXPECT_EQ(named.Problem, "No game in nowhere: stat nowhere: no such file or directory");

  testing::SetEnv("HALVENROOK_GAMEDATA", work_.Path() + "/elsewhere");
  const GameSearch searched = FindGame("", savedFolder(kDemo));
  ASSERT_FALSE(searched.Dir);
  EXPECT_EQ(searched.Searched, gamedata::Candidates());
  EXPECT_EQ(searched.Problem, "");
}

}  // namespace
}  // namespace halvenrook::game
