// Region music in the world: attaching it, following the hero, and the silent fallbacks.
#include "base/format.h"
#include "tests/game/audio/musicfix.h"
#include "tests/game/playfix.h"
#include "tests/game/regionfix.h"

namespace halvenrook::game::detail {
namespace {

using namespace std::chrono_literals;
using testing::RegionRect;
using testing::WriteRegionTable;

class WorldMusic : public PlayWorld {
 protected:
  // Music for the world just started: a menu track and two zones side by side on partition
  // 0, the forest from x 900 to 1100 and the meadow from 1100 to 1400.
  audio::MusicManager& music(std::string_view tag = assets::region::kMusic) {
    assets::musicdat::File table;
    table.Tracks = {{"Title", "title.ogg"}, {"Forest", "forest.ogg"}, {"Birds", "birds.ogg"}};
    table.Zones.resize(2);
    table.Zones[0].Label = "Dark_Forest";
    table.Zones[0].Lists[0] = {{"Forest", 0.8f}};
    table.Zones[1].Label = "Meadow";
    table.Zones[1].Lists[0] = {{"Birds", 0.5f}};
    const auto tone = audio::testing::ToneOgg(0.2, 440);
    audio::testing::WriteMusic(dir_, table,
                               {{"title.ogg", tone}, {"forest.ogg", tone}, {"birds.ogg", tone}});
    WriteRegionTable(dir_, 1, tag,
                     {RegionRect(0, "Dark Forest", 900, 800, 1100, 1000),
                      RegionRect(0, "Meadow", 1100, 800, 1400, 1000)});
    ctx_ = platform::NewNullAudioContext();
    auto m = audio::newMusicManager(dir_, ctx_.get());
    EXPECT_TRUE(m) << m.error().Message();
    if (!m) std::abort();
    manager_ = std::move(*m);
    // The menu music, fully in.
    EXPECT_TRUE(manager_->PlayMusic("Title", true, 1));
    manager_->Update(2s);
    return *manager_;
  }
  std::string voices() {
    std::string s;
    for (const auto& v : manager_->Voices()) {
      s += v.label + (v.current ? "*" : "") + "->" + base::FormatFloat(v.target) + " ";
    }
    return s;
  }

  std::unique_ptr<platform::NullAudioContext> ctx_;
  std::unique_ptr<audio::MusicManager> manager_;
};

TEST_F(WorldMusic, FollowsTheHeroFromZoneToZone) {
  Play& g = start("music-walk", playWorld(), 1050, 900);
  audio::MusicManager& m = music();
  log_.clear();
  g.StartRegionMusic(&m);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "named regions: region.001: MusicV1.0, 2 records",
                      "music zone \"Dark Forest\": playing \"Forest\" (volume 0.80)"}));
  EXPECT_EQ(voices(), "Title->0 Forest*->0.800000011920929 ");
  // Standing still: nothing is logged and the manager is left alone.
  log_.clear();
  ticks(20);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(voices(), "Title->0 Forest*->0.800000011920929 ");
  // Walking right into the meadow switches the music on the tick that crosses x = 1100.
  for (int i = 0; i < 40 && hero().first <= 1100; ++i) keys({Key::D});
  ASSERT_GT(hero().first, 1100);
  EXPECT_EQ(log_,
            std::vector<std::string>{"music zone \"Meadow\": playing \"Birds\" (volume 0.50)"});
  EXPECT_EQ(voices(), "Title->0 Forest->0 Birds*->0.5 ");
}

TEST_F(WorldMusic, AnotherKindOfTableLeavesTheWorldSilent) {
  Play& g = start("music-story", playWorld(), 1050, 900);
  audio::MusicManager& m = music(assets::region::kStory);
  log_.clear();
  g.StartRegionMusic(&m);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "named regions: region.001: StoryV1.0, 2 records",
                      "world music: music: expected a MusicV1.0 region table (continuing "
                      "silently)"}));
  EXPECT_EQ(voices(), "Title->0 ");  // the menu music fades out
  m.Update(2s);
  EXPECT_EQ(voices(), "");
  log_.clear();
  keys({Key::D}, 20);
  EXPECT_TRUE(log_.empty());
}

TEST_F(WorldMusic, MissingTableOrManager) {
  Play& g = start("music-none", playWorld(), 1050, 900);
  audio::MusicManager& m = music();
  std::filesystem::remove(testing::RegionTablePath(dir_, 1));
  g.StartRegionMusic(nullptr);
  ticks(3);
  log_.clear();
  g.StartRegionMusic(&m);
  EXPECT_EQ(log_, std::vector<std::string>{"world music: read region.001: open " +
                                           testing::RegionTablePath(dir_, 1) +
                                           ": no such file or directory (continuing silently)"});
  EXPECT_EQ(voices(), "Title->0 ");
}

}  // namespace
}  // namespace halvenrook::game::detail
