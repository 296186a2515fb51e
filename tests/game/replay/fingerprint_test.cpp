// The game data check of a replay: the same files pass, the first that differs is named.
#include "game/replay/fingerprint.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/gamefile.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game::replay {
namespace {

// Two files of known contents are fingerprinted, and a list of both passes CheckGameData against
// the same folder.
TEST(Fingerprint, NamesTheFirstFileThatDiffers) {
  testing::TempDir dir;
  dir.Write("game/static/objects.000", "catalogue");
  dir.Write("game/main/startup/world.x0", std::string(100000, 'w'));
  const std::string game = dir.Path() + "/game";
  auto a = FingerprintFile(game, "static/objects.000");
  auto b = FingerprintFile(game, "main/startup/world.x0");
  ASSERT_TRUE(a && b);
  // The size is the byte count of the contents: "catalogue" has nine characters.
  EXPECT_EQ(a->Size, 9u);
  EXPECT_EQ(b->Size, 100000u);
  const std::vector<FileFingerprint> files = {*a, *b};
  EXPECT_TRUE(CheckGameData(game, files));

  // Found in another letter case, as the engine finds it.
  testing::TempDir other;
  other.Write("game/STATIC/Objects.000", "catalogue");
  other.Write("game/main/startup/world.x0", std::string(100000, 'w'));
  EXPECT_TRUE(CheckGameData(other.Path() + "/game", files));

  // Same length with only the last byte changed, so just the hash can tell; the message gives both
  // sizes and both hashes as 16 hex digits.
  other.Write("game/main/startup/world.x0", std::string(99999, 'w') + "x");
  auto st = CheckGameData(other.Path() + "/game", files);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(),
            fmt::format("game data differs from the recording's: main/startup/world.x0 (recorded "
                        "100000 bytes, hash {:016x}; found 100000 bytes, hash {:016x})",
                        b->Hash, FingerprintFile(other.Path() + "/game", b->Name)->Hash));

  // A folder that does not exist fails on the first listed file; only the prefix is compared,
  // since the reason after the name comes from the failed read.
  st = CheckGameData(dir.Path() + "/nowhere", files);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message().substr(0, 60),
            "game data differs from the recording's: static/objects.000: ");
}

TEST(FileLog, ListsEachGameFileOnceInTheOrderOfFirstUse) {
  testing::TempDir dir;
  dir.Write("g/a", "1");
  dir.Write("g/b", "2");
  const std::string g = dir.Path() + "/g";
  (void)base::ReadGameFile(g, "a");  // before the log: not listed
  FileLog log;
  (void)base::ReadGameFile(g, "b");
  (void)base::OpenGameFile(g, "a");
  (void)base::ReadGameFile(g, "b");
  // b is read twice yet listed once, and in first-use order ahead of a; OpenGameFile counts as use
  // just like ReadGameFile.
  EXPECT_EQ(log.TakeNew(), (std::vector<std::string>{"b", "a"}));
  (void)base::OpenGameFile(g, "missing");
  // A file that could not be opened is still listed, and TakeNew hands out only names not taken
  // before.
  EXPECT_EQ(log.TakeNew(), (std::vector<std::string>{"missing"}));
  EXPECT_TRUE(log.TakeNew().empty());
}

}  // namespace
}  // namespace halvenrook::game::replay
