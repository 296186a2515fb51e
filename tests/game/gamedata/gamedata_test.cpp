/*
 * Tests of the game-data checks. Validate names the first required entry missing from a folder, or
 * gives the stat error when the folder is absent. Resolve takes a given directory as typed; given
 * an empty one, it tries each of Candidates in order, and it logs every one tried when none holds
 * an install. Candidates puts a non-empty HALVENROOK_GAMEDATA first, then "gamedata", then
 * InstallFolders in the native path style. GamedataTest moves into a fresh working directory, so
 * the relative "gamedata" names a folder below it.
 */
#include "game/gamedata/gamedata.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "base/log.h"
#include "tests/fixtures/env.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game::gamedata {
namespace {

// Makes every required entry below dir, except the one at `skip` (-1 for none).
void MakeInstall(const testing::TempDir& t, const std::string& sub, int skip = -1) {
  int i = 0;
  // The index goes up before the comparison, so skip 0 leaves out the first entry
  // (main/startup/data.000), in the order the want table below expects.
  for (const char* rel : kRequiredEntries) {
    if (i++ != skip) t.Write(sub + "/" + rel, "x");
  }
}

// Runs the test body in a fresh working directory with a clean environment variable and
// captured log lines.
class GamedataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_cwd_ = std::filesystem::current_path();
    std::filesystem::current_path(work_.Path());
    testing::UnsetEnv("HALVENROOK_GAMEDATA");
    // Cuts the first 20 characters of each log line, so the tests compare only the message text.
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override {
    base::SetLogSink(nullptr);
    testing::UnsetEnv("HALVENROOK_GAMEDATA");
    // TearDown runs before the members are destroyed, so the process leaves work_'s folder before
    // that folder is removed.
    std::filesystem::current_path(old_cwd_);
  }
  testing::TempDir work_;
  std::filesystem::path old_cwd_;
  std::vector<std::string> log_;
};

TEST_F(GamedataTest, ValidateReportsTheFirstMissingEntry) {
  MakeInstall(work_, "full");
  EXPECT_TRUE(Validate(work_.Path() + "/full"));
  const char* want[] = {"missing main/startup/data.000", "missing static/objects.000",
                        "missing static/imagelists/CPackedi.0c",
                        "missing static/imagelists/CPackedb.0c"};
  // Every entry before the skipped one is present, so the message names exactly the one left out.
  for (int skip = 0; skip < 4; ++skip) {
    const std::string sub = "skip" + std::to_string(skip);
    MakeInstall(work_, sub, skip);
    auto st = Validate(work_.Path() + "/" + sub);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().Message(), want[skip]);
  }
  auto none = Validate("no/such/dir");
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().Message(), "stat no/such/dir: no such file or directory");
}

TEST_F(GamedataTest, EntriesCountInAnyLetterCase) {
  work_.Write("cased/MAIN/Startup/DATA.000", "x");
  work_.Write("cased/Static/Objects.000", "x");
  work_.Write("cased/Static/IMAGELISTS/cpackedi.0C", "x");
  auto st = Validate(work_.Path() + "/cased");
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "missing static/imagelists/CPackedb.0c");
  work_.Write("cased/Static/IMAGELISTS/CPACKEDB.0C", "x");
  EXPECT_TRUE(Validate(work_.Path() + "/cased"));
  // The search finds such an install as well, and logs nothing.
  std::filesystem::rename(work_.Path() + "/cased", work_.Path() + "/gamedata");
  // An empty argument means search; the match comes back as the candidate's own relative name.
  auto r = Resolve("");
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, "gamedata");
  EXPECT_TRUE(log_.empty());
}

TEST_F(GamedataTest, EntryAsDirectoryCountsAsPresent) {
  MakeInstall(work_, "d", 1);
  // Validate checks only that each entry exists, so a directory in a file's place passes.
  std::filesystem::create_directories(work_.Path() + "/d/static/objects.000");
  EXPECT_TRUE(Validate(work_.Path() + "/d"));
}

TEST_F(GamedataTest, CandidatesOrder) {
  auto c = Candidates();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], "gamedata");
  EXPECT_EQ(c[3], "C:\\GOG Games\\Thalor Veltrane");
  // An empty variable adds no candidate: the count stays at four.
  testing::SetEnv("HALVENROOK_GAMEDATA", "");
  EXPECT_EQ(Candidates().size(), 4u);
  testing::SetEnv("HALVENROOK_GAMEDATA", "/opt/tv");
  c = Candidates();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0], "/opt/tv");
}

// The install folders as each system writes them: Windows joins with its own separator and
// cleans; elsewhere the parts are joined with '/' as they are.
TEST(InstallFolders, InTheStyleOfTheSystem) {
  EXPECT_EQ(InstallFolders(base::PathStyle::kWindows),
            (std::vector<std::string>{
                "C:\\Program Files (x86)\\Steam\\steamapps\\common\\thalor_veltrane",
                "C:\\Program Files\\Steam\\steamapps\\common\\thalor_veltrane",
                "C:\\GOG Games\\Thalor Veltrane",
            }));
  // In slash style the parts are joined as they are, so a base that ends in a backslash keeps it
  // before the '/', giving "\\/".
  EXPECT_EQ(InstallFolders(base::PathStyle::kSlash),
            (std::vector<std::string>{
                "C:\\Program Files (x86)\\Steam/steamapps/common/thalor_veltrane",
                "C:\\Program Files\\Steam\\/steamapps/common/thalor_veltrane",
                "C:\\GOG Games\\Thalor Veltrane",
            }));
  // The search takes them in this system's style.
  const std::vector<std::string> c = Candidates();
  const std::vector<std::string> native = InstallFolders(base::kNativePathStyle);
  ASSERT_GE(c.size(), 4u);
  // Candidates 1 to 3 are the install folders. Index 0 is "gamedata", because the fixture unset
  // the variable.
  EXPECT_EQ(std::vector<std::string>(c.begin() + 1, c.begin() + 4), native);
}

TEST_F(GamedataTest, ResolveSearchOrder) {
  MakeInstall(work_, "gamedata");
  // A folder with a non-ASCII name, as a player's often has.
  MakeInstall(work_, "envdir Zoë");
  auto r = Resolve("");
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, "gamedata");
  testing::SetEnv("HALVENROOK_GAMEDATA", work_.Path() + "/envdir Zoë");
  r = Resolve("");
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, work_.Path() + "/envdir Zoë");
  // An invalid variable is simply the first candidate to fail.
  testing::SetEnv("HALVENROOK_GAMEDATA", "/nonexistent");
  // The failing variable is passed over and the search goes on to "gamedata". Nothing is logged,
  // because a later candidate succeeded.
  r = Resolve("");
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, "gamedata");
  EXPECT_TRUE(log_.empty());
}

TEST_F(GamedataTest, ResolveFailureLogsEveryCandidate) {
  testing::SetEnv("HALVENROOK_GAMEDATA", "");
  auto r = Resolve("");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Message(), "could not find a Thalor Veltrane install");
  std::vector<std::string> want = {"Tried: gamedata"};
  for (size_t i = 1; i < Candidates().size(); ++i) want.push_back("Tried: " + Candidates()[i]);
  EXPECT_EQ(log_, want);
  // With the variable empty there are four candidates, so there is one "Tried" line for each.
  EXPECT_EQ(log_.size(), 4u);
}

TEST_F(GamedataTest, ExplicitDirectoryIsNeverFollowedBySearch) {
  MakeInstall(work_, "gamedata");
  MakeInstall(work_, "mine/");
  auto r = Resolve("./mine/");
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, "./mine/");  // as typed, not cleaned
  auto bad = Resolve("nowhere");
  ASSERT_FALSE(bad);
  // A bad explicit directory fails with Validate's own message, and no candidate is tried or
  // logged.
  EXPECT_EQ(bad.error().Message(), "stat nowhere: no such file or directory");
  EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace halvenrook::game::gamedata
