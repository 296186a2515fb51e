// Region music: the region under the hero, its zone, and what the music manager is asked.
#include "game/audio/region_music.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/log.h"

namespace halvenrook::game::audio {
namespace {

using assets::musicdat::Assignment;
using assets::musicdat::Zone;

// Records every call; PlayMusic of a label in `failing` and SetVolume while `failVolume` is
// set fail.
class fakePlayer final : public musicPlayer {
 public:
  std::vector<std::string> calls;
  std::set<std::string> failing;
  bool failVolume = false;

  void FadeOut() override { calls.push_back("FadeOut"); }
  base::Status PlayMusic(std::string_view label, bool loop, double volume) override {
    calls.push_back(fmt::format("PlayMusic {} {} {}", label, loop, base::FormatFloat(volume)));
    if (failing.contains(std::string(label))) {
      return base::Failf("audio: unknown music track: {}", base::Quote(label));
    }
    return base::Ok();
  }
  base::Status SetVolume(double volume) override {
    calls.push_back("SetVolume " + base::FormatFloat(volume));
    if (failVolume) return base::Fail(base::Error::New("boom"));
    return base::Ok();
  }
};

// Captures log lines without their date and time.
class logCapture {
 public:
  logCapture() {
    base::SetLogSink([this](std::string_view line) { lines.emplace_back(line.substr(20)); });
  }
  ~logCapture() { base::SetLogSink({}); }
  std::vector<std::string> take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

assets::region::Record rect(uint32_t world, std::string name, double x0, double y0, double x1,
                            double y1) {
  assets::region::Record r;
  r.WorldID = world;
  r.Name = std::move(name);
  r.Vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return r;
}

Zone zone(std::string label, std::vector<Assignment> primary) {
  Zone z;
  z.Label = std::move(label);
  z.Lists[0] = std::move(primary);
  z.Lists[1] = {{"Ignored", 1}};
  return z;
}

assets::region::File musicTable() {
  assets::region::File f;
  f.Tag = "MusicV1.0";
  f.Records = {
      rect(0, "Dark Forest", 0, 0, 100, 100),
      rect(0, "Meadow", 50, 0, 150, 100),  // overlaps the forest, which comes first
      rect(1, "Dark Forest", 0, 0, 100, 100),
      rect(1, "dark forest", 200, 0, 300, 100),
      rect(1, "Quiet", 350, 0, 450, 100),
      rect(1, "Broken", 500, 0, 600, 100),
      rect(1, "Dark-Forest", 650, 0, 750, 100),
  };
  return f;
}

std::vector<Zone> musicZones() {
  return {zone("Dark_Forest", {{"Nothing", 0.1f}}),  // replaced by the later zone of that label
          zone("Dark_Forest", {{"Forest", 0.8f}}),
          zone("Meadow", {{"Birds", 0.5f}, {"Forest", 0.25f}}), zone("Quiet", {}),
          zone("Broken", {{"Missing", 0.5f}})};
}

TEST(RegionMusic, NeedsAMusicTable) {
  fakePlayer p;
  const auto zones = musicZones();
  auto none = newRegionMusic(&p, zones, nullptr);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error().Message(), "music: expected a MusicV1.0 region table");
  assets::region::File story = musicTable();
  for (const char* tag : {"StoryV1.0", "musicV1.0", "MusicV1.0 "}) {
    story.Tag = tag;
    auto rm = newRegionMusic(&p, zones, &story);
    ASSERT_FALSE(rm) << tag;
    EXPECT_EQ(rm.error().Message(), "music: expected a MusicV1.0 region table");
  }
  EXPECT_TRUE(p.calls.empty());
}

TEST(RegionMusic, FollowsTheHeroFromRegionToRegion) {
  logCapture logs;
  fakePlayer p;
  p.failing = {"Missing"};
  const auto zones = musicZones();
  const auto table = musicTable();
  auto rm = newRegionMusic(&p, zones, &table);
  ASSERT_TRUE(rm);

  struct step {
    uint32_t world;
    double x, y;
    std::vector<std::string> calls;
    std::vector<std::string> lines;
    std::string err;
  };
  const step steps[] = {
      // In both the forest and the meadow: the forest comes first in the table.
      {0,
       60,
       50,
       {"PlayMusic Forest true 0.800000011920929"},
       {"music zone \"Dark Forest\": playing \"Forest\" (volume 0.80)"}},
      // Standing still, walking inside, and on the forest's edge: nothing at all.
      {0, 60, 50, {}, {}},
      {0, 70, 40, {}, {}},
      {0, 100, 20, {}, {}},
      // Into the meadow, whose list holds the playing track: kept, at the meadow's volume.
      {0,
       120,
       50,
       {"SetVolume 0.25"},
       {"music zone \"Meadow\": continuing \"Forest\" (volume 0.25)"}},
      // Out of every region: fade out, two empty names.
      {0, 500, 500, {"FadeOut"}, {"music region \"\": no music.dat binding \"\""}},
      {0, 600, 600, {}, {}},
      // Another partition, same coordinates as a forest: the track starts again.
      {1,
       50,
       50,
       {"PlayMusic Forest true 0.800000011920929"},
       {"music zone \"Dark Forest\": playing \"Forest\" (volume 0.80)"}},
      // "Dark-Forest" maps to the same zone: the track goes on.
      {1,
       700,
       50,
       {"SetVolume 0.800000011920929"},
       {"music zone \"Dark-Forest\": continuing \"Forest\" (volume 0.80)"}},
      // Case is kept: "dark_forest" is no zone.
      {1,
       250,
       50,
       {"FadeOut"},
       {"music region \"dark forest\": no music.dat binding \"dark_forest\""}},
      {1, 400, 50, {"FadeOut"}, {"music zone \"Quiet\": empty primary music list"}},
      // A track that cannot play fades everything out, once; it is not tried again while
      // the hero stays.
      {1,
       550,
       50,
       {"PlayMusic Missing true 0.5", "FadeOut"},
       {},
       "music zone \"Broken\" track \"Missing\": audio: unknown music track: \"Missing\""},
      {1, 560, 60, {}, {}},
      // Back in the forest after the failure: no track was kept, so it starts.
      {1,
       50,
       50,
       {"PlayMusic Forest true 0.800000011920929"},
       {"music zone \"Dark Forest\": playing \"Forest\" (volume 0.80)"}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const step& s = steps[i];
    p.calls.clear();
    auto st = (*rm)->Update(s.world, s.x, s.y);
    EXPECT_EQ(st ? std::string() : st.error().Message(), s.err) << "step " << i;
    EXPECT_EQ(p.calls, s.calls) << "step " << i;
    EXPECT_EQ(logs.take(), s.lines) << "step " << i;
  }
}

TEST(RegionMusic, RefusedVolumeKeepsTheTrack) {
  logCapture logs;
  fakePlayer p;
  const auto zones = musicZones();
  const auto table = musicTable();
  auto rm = newRegionMusic(&p, zones, &table);
  ASSERT_TRUE(rm);
  ASSERT_TRUE((*rm)->Update(0, 10, 10));
  p.failVolume = true;
  auto st = (*rm)->Update(0, 120, 50);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "music zone \"Meadow\" track \"Forest\" volume: boom");
  p.failVolume = false;
  p.calls.clear();
  logs.take();
  ASSERT_TRUE((*rm)->Update(0, 10, 10));
  EXPECT_EQ(p.calls, std::vector<std::string>{"SetVolume 0.800000011920929"});
  EXPECT_EQ(logs.take(), std::vector<std::string>{
                             "music zone \"Dark Forest\": continuing \"Forest\" (volume 0.80)"});
}

TEST(RegionMusic, PicksEveryEntryOfTheListAlike) {
  logCapture logs;
  fakePlayer p;
  const std::vector<Zone> zones = {zone("Meadow", {{"Birds", 0.5f}, {"Forest", 0.0f}})};
  const auto table = musicTable();
  auto rm = newRegionMusic(&p, zones, &table);
  ASSERT_TRUE(rm);
  std::map<std::string, int> picked;
  for (int i = 0; i < 400; ++i) {
    p.calls.clear();
    ASSERT_TRUE((*rm)->Update(0, 120, 50));
    ASSERT_EQ(p.calls.size(), 1u);
    picked[p.calls[0]]++;
    ASSERT_TRUE((*rm)->Update(0, 900, 900));  // out, so the next entry picks again
  }
  ASSERT_EQ(picked.size(), 2u);
  // Each is picked 200 times on average; below 130 is about 7 standard deviations off.
  EXPECT_GT(picked["PlayMusic Birds true 0.5"], 130);
  EXPECT_GT(picked["PlayMusic Forest true 0"], 130);
}

TEST(MusicZoneLabel, MapsEveryOtherCharacterToOneUnderscore) {
  const std::pair<std::string, std::string> cases[] = {
      {"Dark Forest", "Dark_Forest"},
      {"dark forest", "dark_forest"},
      {"", ""},
      {"Caf\xE9 Noir", "Caf__Noir"},      // a Latin-1 byte
      {"Caf\xC3\xA9 Noir", "Caf__Noir"},  // a two-byte UTF-8 letter
      {"\xE2\x82\xAC"
       "5",
       "_5"},                     // three bytes, one character
      {"\xF0\x9F\x8E\xB5", "_"},  // four bytes, one character
      {"\xC3", "_"},              // a cut sequence: one byte, one character
      {"\xE2\x82", "__"},         // two stray bytes
      {"Old-Tower_2.b", "Old_Tower_2_b"},
      {std::string("a\0b", 3), "a_b"},
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(musicZoneLabel(name), want) << base::Quote(name);
}

}  // namespace
}  // namespace halvenrook::game::audio
