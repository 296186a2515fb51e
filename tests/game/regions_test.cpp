// The world's region table cache: which tables are read, when, and what is logged.
#include <filesystem>

#include "tests/game/playfix.h"
#include "tests/game/regionfix.h"

namespace halvenrook::game::detail {
namespace {

using testing::kTableTags;
using testing::RegionRect;
using testing::RegionTablePath;
using testing::WriteRegionBytes;
using testing::WriteRegionTable;

class RegionCache : public PlayWorld {
 protected:
  // Table i holds i + 1 rectangles on partition 0.
  void writeTable(int i) {
    std::vector<assets::region::Record> recs;
    for (int k = 0; k <= i; ++k)
      recs.push_back(RegionRect(0, fmt::format("area {}", k), k, 0, k + 10, 10));
    WriteRegionTable(dir_, i, kTableTags[i], recs);
  }
  void writeTables(std::initializer_list<int> skip = {}) {
    for (int i = 0; i < 8; ++i) {
      if (std::find(skip.begin(), skip.end(), i) == skip.end()) writeTable(i);
    }
  }
  static std::string loadedLine(int i) {
    return fmt::format("named regions: region.{:03d}: {}, {} records", i, kTableTags[i], i + 1);
  }
  std::string missingLine(int i) const {
    return fmt::format("named regions: read region.{:03d}: open {}: no such file or directory", i,
                       RegionTablePath(dir_, i));
  }
  // Presses F11 once (after a tick that lets it go).
  void pressF11() {
    ASSERT_TRUE(tick().has_value());
    keys({Key::F11});
  }
};

TEST_F(RegionCache, FirstF11LoadsEveryTableOnce) {
  Play& g = start("regions-all", playWorld(), 1024, 900);
  writeTables();
  log_.clear();
  EXPECT_FALSE(regionsAccess::loaded(g));
  EXPECT_EQ(regionsAccess::slot(g, 0), nullptr);
  pressF11();
  ASSERT_TRUE(regionsAccess::showRegions(g));
  EXPECT_TRUE(regionsAccess::loaded(g));
  std::vector<std::string> want;
  for (int i = 0; i < 8; ++i) want.push_back(loadedLine(i));
  EXPECT_EQ(log_, want);
  for (size_t i = 0; i < 8; ++i) {
    const assets::region::File* slot = regionsAccess::slot(g, i);
    ASSERT_NE(slot, nullptr) << i;
    EXPECT_EQ(slot->Tag, kTableTags[i]);
    ASSERT_EQ(slot->Records.size(), i + 1);
    EXPECT_EQ(slot->Records[i].Name, fmt::format("area {}", i));
  }
  // Off and on again: nothing is read or logged again.
  pressF11();
  EXPECT_FALSE(regionsAccess::showRegions(g));
  pressF11();
  EXPECT_TRUE(regionsAccess::showRegions(g));
  EXPECT_EQ(log_, want);
}

TEST_F(RegionCache, TablesAreFoundInAnyLetterCase) {
  Play& g = start("regions-cased", playWorld(), 1024, 900);
  writeTables();
  // As copied from a case-insensitive filesystem.
  for (int i = 0; i < 8; ++i) {
    const std::string path = RegionTablePath(dir_, i);
    std::filesystem::rename(
        path, std::filesystem::path(path).parent_path() /
                  (i % 2 == 0 ? fmt::format("REGION.{:03d}", i) : fmt::format("Region.{:03d}", i)));
  }
  std::filesystem::rename(dir_ + "/global", dir_ + "/Global");
  log_.clear();
  pressF11();
  std::vector<std::string> want;
  for (int i = 0; i < 8; ++i) want.push_back(loadedLine(i));
  EXPECT_EQ(log_, want);
  for (size_t i = 0; i < 8; ++i) EXPECT_NE(regionsAccess::slot(g, i), nullptr) << i;
}

TEST_F(RegionCache, MissingTableIsLoggedOnceAndNotRetried) {
  Play& g = start("regions-no5", playWorld(), 1024, 900);
  writeTables({5});
  std::filesystem::remove(RegionTablePath(dir_, 5));
  log_.clear();
  pressF11();
  std::vector<std::string> want;
  for (int i = 0; i < 8; ++i) want.push_back(i == 5 ? missingLine(5) : loadedLine(i));
  EXPECT_EQ(log_, want);
  EXPECT_EQ(regionsAccess::slot(g, 5), nullptr);
  EXPECT_NE(regionsAccess::slot(g, 6), nullptr);

  // The file turning up later changes nothing: the all-tables load is made once per world.
  writeTable(5);
  pressF11();
  pressF11();
  EXPECT_TRUE(regionsAccess::showRegions(g));
  EXPECT_EQ(log_, want);
  EXPECT_EQ(regionsAccess::slot(g, 5), nullptr);
}

TEST_F(RegionCache, LoadedTableIsNeitherReadNorLoggedAgain) {
  Play& g = start("regions-once", playWorld(), 1024, 900);
  writeTables();
  log_.clear();
  ASSERT_TRUE(regionsAccess::loadNamedRegion(g, 1).has_value());
  EXPECT_FALSE(regionsAccess::loaded(g));
  // The file is gone, yet the table is there: it was not read a second time.
  std::filesystem::remove(RegionTablePath(dir_, 1));
  ASSERT_TRUE(regionsAccess::loadNamedRegion(g, 1).has_value());
  EXPECT_EQ(log_, std::vector<std::string>{loadedLine(1)});
  ASSERT_NE(regionsAccess::slot(g, 1), nullptr);
  EXPECT_EQ(regionsAccess::slot(g, 1)->Tag, assets::region::kMusic);

  // The all-tables load logs the seven others.
  pressF11();
  std::vector<std::string> want;
  for (int i : {1, 0, 2, 3, 4, 5, 6, 7}) want.push_back(loadedLine(i));
  EXPECT_EQ(log_, want);
  writeTable(1);  // for the next test that writes this world
}

TEST_F(RegionCache, FailedTableIsTriedAgainByTheAllTablesLoad) {
  Play& g = start("regions-retry", playWorld(), 1024, 900);
  writeTables({1});
  std::filesystem::remove(RegionTablePath(dir_, 1));
  // Table 6 has one byte too many.
  auto bytes = assets::region::Encode({.Tag = std::string(kTableTags[6])});
  bytes.push_back(0);
  WriteRegionBytes(dir_, 6, bytes);
  log_.clear();

  auto st = regionsAccess::loadNamedRegion(g, 1);
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Message(), missingLine(1).substr(std::string("named regions: ").size()));
  EXPECT_EQ(regionsAccess::slot(g, 1), nullptr);
  EXPECT_TRUE(log_.empty());  // the caller decides what to log

  writeTable(1);
  pressF11();
  std::vector<std::string> want;
  for (int i = 0; i < 8; ++i) {
    want.push_back(i == 6 ? "named regions: decode region.006: region: 1 trailing bytes"
                          : loadedLine(i));
  }
  EXPECT_EQ(log_, want);
  EXPECT_NE(regionsAccess::slot(g, 1), nullptr);
  EXPECT_EQ(regionsAccess::slot(g, 6), nullptr);
  // A malformed table read by itself gives the same error, unlogged.
  st = regionsAccess::loadNamedRegion(g, 6);
  ASSERT_FALSE(st.has_value());
  EXPECT_EQ(st.error().Message(), "decode region.006: region: 1 trailing bytes");
  EXPECT_EQ(log_.size(), 8u);
}

TEST_F(RegionCache, TableNumberOutsideTheCacheIsAnError) {
  Play& g = start("regions-all", playWorld(), 1024, 900);
  for (int64_t i : {int64_t{-1}, int64_t{8}, INT64_MIN}) {
    auto st = regionsAccess::loadNamedRegion(g, i);
    ASSERT_FALSE(st.has_value()) << i;
    EXPECT_EQ(st.error().Message(), fmt::format("region table {}: out of range 0 to 7", i));
  }
}

}  // namespace
}  // namespace halvenrook::game::detail
