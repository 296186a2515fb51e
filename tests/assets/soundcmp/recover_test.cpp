// Recovery of an unknown name table from the music names an archive is known to hold.
#include "assets/soundcmp/recover.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "assets/soundcmp/writer.h"
#include "base/file.h"

namespace halvenrook::assets::soundcmp {
namespace {

// An archive's worth of names: music files (the known plaintext) among many other sounds
// of similar shape, some of the same lengths.
struct names {
  std::vector<std::string> music;  // as music.dat spells them
  std::vector<std::string> index;  // as the archive stores them (plain)
};

std::string randomCase(std::string s, std::mt19937& rng) {
  for (char& c : s) {
    if (std::isalpha(static_cast<unsigned char>(c)) && rng() % 2 == 0) c ^= 0x20;
  }
  return s;
}

names sampleNames(std::mt19937& rng, bool longNames) {
  const char* music[] = {"title.ogg",    "village.ogg",  "forest.ogg",    "highlands.ogg",
                         "coast.ogg",    "winter.ogg",   "amb_water.ogg", "amb_wind.ogg",
                         "battle_1.ogg", "battle_2.ogg", "dungeon3.ogg",  "credits.ogg"};
  names n;
  for (const char* m : music) n.music.push_back(std::string("wav\\music\\") + m);
  if (longNames) n.music.push_back("wav\\music\\the_long_road_home_part_2.ogg");
  for (int i = 0; i < 300; ++i) {
    const char* folders[] = {"wav\\sfx\\", "wav\\speech\\", "wav\\ui\\", "wav\\music\\x"};
    std::string name = folders[i % 4] + std::to_string(rng() % 100000) + "_";
    for (int k = 0; k < static_cast<int>(rng() % 12); ++k)
      name += static_cast<char>('a' + rng() % 26);
    n.index.push_back(name + ".wav");
  }
  // The music entries in the middle of the index, stored in another case than music.dat's.
  for (const std::string& m : n.music) {
    n.index.insert(n.index.begin() + static_cast<long>(rng() % n.index.size()), randomCase(m, rng));
  }
  return n;
}

NameKey randomKey(std::mt19937& rng) {
  NameKey k;
  for (uint8_t& b : k) b = static_cast<uint8_t>(rng());
  return k;
}

std::vector<std::string> scrambled(const std::vector<std::string>& plain, const NameKey& key) {
  std::vector<std::string> s;
  for (const std::string& p : plain) s.push_back(ScrambleName(p, key));
  return s;
}

TEST(RecoverNameKey, FindsEveryMusicNameUnderRandomTables) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 rng(seed);
    const names n = sampleNames(rng, true);
    const NameKey truth = randomKey(rng);
    const auto stored = scrambled(n.index, truth);
    ASSERT_LT(CountIndexed(stored, n.music, kNameKey), 2) << seed;

    const KeyRecovery r = RecoverNameKey(stored, n.music, kNameKey);
    EXPECT_EQ(CountIndexed(stored, n.music, r.Key), static_cast<int64_t>(n.music.size())) << seed;
    EXPECT_EQ(r.Names, static_cast<int64_t>(n.music.size())) << seed;
    // The longest name reaches every position, so every index name reads back, up to the
    // case of letters that lookups ignore.
    for (size_t i = 0; i < stored.size(); ++i) {
      std::vector<uint8_t> b(stored[i].begin(), stored[i].end());
      detail::decodeName(b, r.Key);
      EXPECT_EQ(detail::normalize(std::string(b.begin(), b.end())), detail::normalize(n.index[i]))
          << seed;
    }
  }
}

TEST(RecoverNameKey, UnreachedPositionsKeepTheFallback) {
  std::mt19937 rng(99);
  const names n = sampleNames(rng, false);
  size_t longest = 0;
  for (const std::string& m : n.music) longest = std::max(longest, m.size());
  ASSERT_LT(longest, 32u);
  const NameKey truth = randomKey(rng);
  const KeyRecovery r = RecoverNameKey(scrambled(n.index, truth), n.music, kNameKey);
  for (size_t j = longest; j < 32; ++j) EXPECT_EQ(r.Key[j], kNameKey[j]) << j;
  // Bytes reached by a digit, "." or "\" are exact; a letter's case bit is settled by the
  // other names.
  for (size_t j = 0; j < longest; ++j) EXPECT_EQ(r.Key[j] & ~0x20, truth[j] & ~0x20) << j;
  EXPECT_EQ(r.Key[3], truth[3]);  // "\" after "wav"
}

TEST(RecoverNameKey, NothingToGoOn) {
  const std::vector<std::string> none;
  const std::vector<std::string> music = {"wav\\music\\title.ogg"};
  const KeyRecovery r = RecoverNameKey(scrambled({"abc"}, kNameKey), music, kNameKey);
  EXPECT_EQ(r.Key, kNameKey);
  EXPECT_EQ(r.Names, 0);
  EXPECT_EQ(RecoverNameKey(none, none, kNameKey).Key, kNameKey);
}

TEST(RecoverNameKey, ScrambleIsWhatTheWriterStores) {
  const NameKey key = {1, 2, 3};
  const std::vector<Source> files = {{"wav\\music\\Title.ogg", {1, 2}, 0}};
  const auto data = Encode(files, key);
  const std::string stored = ScrambleName(files[0].Name, key);
  EXPECT_EQ(std::string(data.begin() + 8, data.begin() + 8 + stored.size()), stored);
}

}  // namespace
}  // namespace halvenrook::assets::soundcmp
