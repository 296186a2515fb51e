// The hero's start from the location table.
#include "game/config/spawn.h"

#include <gtest/gtest.h>

#include "assets/location/writer.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game {
namespace {

using assets::location::File;
using assets::location::Record;

// Writes the encoded table under global/, where ReadSpawn looks, and returns the root directory
// that ReadSpawn takes.
std::string WriteTable(const testing::TempDir& dir, const File& f) {
  dir.Write("global/location.000", assets::location::Encode(f));
  return dir.Path();
}

// The match is exact and case-sensitive: "STPS_HERO" and "stps_hero " with a trailing space are
// passed over, the third record wins, and the later {7, 8, 2} is ignored; X shows that an unsigned
// 32-bit value above the int range survives as a double.
TEST(ReadSpawn, FirstExactNameWins) {
  testing::TempDir dir;
  File f{std::string(assets::location::kTraps),
         {Record{1, 2, 3, "STPS_HERO"}, Record{4, 5, 1, "stps_hero "},
          Record{4000000000u, 65535, 3, "stps_hero"}, Record{7, 8, 2, "stps_hero"}}};
  SpawnDefaults spawn;
  ASSERT_TRUE(ReadSpawn(WriteTable(dir, f), spawn));
  EXPECT_EQ(spawn.Region, 3);
  EXPECT_EQ(spawn.X, 4000000000.0);
  EXPECT_EQ(spawn.Y, 65535.0);
}

// Each call starts from {4, 1, 1}, so the centre values seen afterwards must have been written by
// the failing ReadSpawn itself.
TEST(ReadSpawn, FailuresKeepTheWorldCentre) {
  testing::TempDir dir;
  auto expect_centre = [](const SpawnDefaults& s) {
    EXPECT_EQ(s.Region, 0);
    EXPECT_EQ(s.X, 16384.0);
    EXPECT_EQ(s.Y, 32768.0);
  };
  SpawnDefaults spawn{4, 1, 1};
  auto missing = ReadSpawn(dir.Path(), spawn);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().Message(),
            "open " + dir.Path() + "/global/location.000: no such file or directory");
  expect_centre(spawn);

  File none{std::string(assets::location::kStory), {Record{1, 2, 3, "stps_villain"}}};
  spawn = SpawnDefaults{4, 1, 1};
  auto absent = ReadSpawn(WriteTable(dir, none), spawn);
  ASSERT_FALSE(absent);
  EXPECT_EQ(absent.error().Message(), "no stps_hero record in location.000");
  expect_centre(spawn);

  // Plain text stands in place of an encoded table; either a bad-magic error or any error from the
  // location decoder is accepted.
  dir.Write("global/location.000", "Veltrane Locations");
  spawn = SpawnDefaults{4, 1, 1};
  auto bad = ReadSpawn(dir.Path(), spawn);
  ASSERT_FALSE(bad);
  EXPECT_TRUE(bad.error().Is(assets::location::ErrBadMagic()) ||
              bad.error().Message().rfind("location:", 0) == 0)
      << bad.error().Message();
  expect_centre(spawn);
}

}  // namespace
}  // namespace halvenrook::game
