// The engine on a copy of the demo directory whose every file and folder name is in another
// letter case (as an install copied from a case-insensitive filesystem can be): it starts
// and draws exactly the pictures it draws on the original.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = HALVENROOK_BINARY_DIR "/halvenrook";
const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";

// Copies the tree, naming entries in upper, lower and mixed case in turn (a name that the
// turn's case leaves as it is gets its case swapped), so that no path stays as it was.
void CopyRecased(const fs::path& from, const fs::path& to, int& turn) {
  fs::create_directories(to);
  std::vector<fs::path> entries(fs::directory_iterator(from), fs::directory_iterator{});
  std::sort(entries.begin(), entries.end());
  for (const fs::path& e : entries) {
    const std::string name = e.filename().string();
    std::string cased = name;
    for (size_t i = 0; i < cased.size(); ++i) {
      const bool upper = turn % 3 == 0 || (turn % 3 == 2 && i % 2 == 0);
      cased[i] = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(cased[i]))
                                         : std::tolower(static_cast<unsigned char>(cased[i])));
    }
    if (cased == name) {
      for (char& c : cased) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
      }
    }
    ++turn;
    if (fs::is_directory(e)) {
      CopyRecased(e, to / cased, turn);
    } else {
      fs::copy_file(e, to / cased);
    }
  }
}

TEST(DemoInAnyCase, DrawsTheSamePictures) {
  testing::TempDir work;
  int turn = 0;
  CopyRecased(kDemo, work.Path() + "/cased", turn);
  ASSERT_FALSE(fs::exists(work.Path() + "/cased/main/startup/data.000"));
  ASSERT_FALSE(fs::exists(work.Path() + "/cased/static/imagelists/CPackedi.0c"));
  // At the spawn point (hero, location table) and in two partitions of their own.
  const std::string views[] = {"", "-region 0 -posx 16384 -posy 32768",
                               "-region 3 -posx 16000 -posy 33000 -class surm -zoom 1"};
  for (const std::string& view : views) {
    std::vector<std::vector<uint8_t>> shots;
    std::vector<std::string> logs;
    for (const std::string& dir : {kDemo, work.Path() + "/cased"}) {
      const std::string shot = work.Path() + "/shot.png";
      std::string out;
      const int status = testing::RunCommand(
          "cd '" + work.Path() + "' && XDG_CONFIG_HOME='" + work.Path() + "/config' '" + kBinary +
              "' -gamedata '" + dir + "' " + view + " -w 320 -h 200 -screenshot shot.png",
          &out);
      ASSERT_EQ(status, 0) << dir << " " << view << "\n" << out;
      logs.push_back(testing::WithoutTimes(out));
      auto png = base::ReadFile(shot);
      ASSERT_TRUE(png) << png.error().Message();
      shots.push_back(std::move(*png));
      fs::remove(shot);
    }
    EXPECT_TRUE(shots[0] == shots[1]) << view;
    EXPECT_EQ(logs[0], logs[1]) << view;
    EXPECT_NE(logs[0].find("region "), std::string::npos) << logs[0];
  }
}

}  // namespace
}  // namespace halvenrook
