// The session recorder's output file, the replay's stand-in window and the timedemo's
// figures from a known set of frame times.
#include "game/session/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "base/file.h"
#include "platform/windowhost.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::game {
namespace {

namespace fs = std::filesystem;

// Paths -record cannot write to: refused with a message before anything is written, and
// without bringing the program down.
TEST(Recorder, RefusesAPathItCannotOrMustNotWrite) {
  testing::TempDir work;
  const std::string game = work.Path() + "/game";
  const std::vector<uint8_t> objects = {1, 2, 3, 4, 5, 6, 7};
  work.Write("game/static/objects.000", objects);
  testing::LinkFile(game + "/static/objects.000", work.Path() + "/link.hvr");
  fs::create_directories(work.Path() + "/folder");
  struct Case {
    std::string path;
    std::string message;
  };
  std::vector<Case> cases = {
      {work.Path() + "/missing/s.hvr",
       "record: create " + work.Path() + "/missing/s.hvr: no such file or directory"},
      {work.Path() + "/folder", "record: create " + work.Path() + "/folder: is a directory"},
      {game + "/static/objects.000",
       "record: " + game + "/static/objects.000 is inside the game directory"},
      // The game's files are found in any letter case.
      {game + "/STATIC/Objects.000",
       "record: " + game + "/STATIC/Objects.000 is inside the game directory"},
      {game + "/new.hvr", "record: " + game + "/new.hvr is inside the game directory"},
      {work.Path() + "/folder/../game/static/objects.000",
       "record: " + work.Path() +
           "/folder/../game/static/objects.000 is inside the game "
           "directory"},
  };
#ifndef _WIN32
  // Links are followed.
  cases.push_back({work.Path() + "/link.hvr",
                   "record: " + work.Path() + "/link.hvr is inside the game directory"});
  // A FIFO would hold the start until something reads it.
  ASSERT_EQ(::mkfifo((work.Path() + "/fifo").c_str(), 0600), 0);
  cases.push_back({work.Path() + "/fifo", "record: create " + work.Path() +
                                              "/fifo: not a regular "
                                              "file"});
  cases.push_back({"/dev/null", "record: create /dev/null: not a regular file"});
#endif
  for (const Case& c : cases) {
    Config cfg;
    cfg.GamedataDir = game;
    cfg.Record = c.path;
    auto r = sessionRecorder::Start(cfg);
    ASSERT_FALSE(r) << c.path;
    EXPECT_EQ(r.error().Message(), c.message);
  }
  EXPECT_EQ(*base::ReadFile(game + "/static/objects.000"), objects);
  EXPECT_FALSE(fs::exists(game + "/new.hvr"));
  EXPECT_TRUE(fs::is_directory(work.Path() + "/folder"));
  EXPECT_TRUE(fs::is_empty(work.Path() + "/folder"));
}

// The options a recording keeps go into its header by their own names and come back into
// the replay's configuration; everything else is the replaying program's own, and a replay
// has no settings file to save to.
TEST(Recording, OptionsGoIntoTheHeaderAndComeBackWhenReplayed) {
  Config recorded;
  recorded.Region = 3;
  recorded.PosX = 100.5;
  recorded.PosY = 200.25;
  recorded.Zoom = 0.75;
  recorded.Class = "warm";
  recorded.WindowW = 800;
  recorded.WindowH = 600;
  recorded.Dir = 5;
  recorded.WalkFrame = 2;
  recorded.Slot = 7;
  recorded.SkipMenu = true;
  recorded.MenuMusic = "Forest";
  recorded.MusicVolume = 40;
  recorded.GamedataDir = "recorder's game";
  const replay::Header h = recordingHeader(recorded, 99);
  EXPECT_EQ(h.Seed, 99u);
  EXPECT_EQ(h.Opts, (replay::Options{.Region = 3,
                                     .PosX = 100.5,
                                     .PosY = 200.25,
                                     .Zoom = 0.75,
                                     .Class = "warm",
                                     .WindowW = 800,
                                     .WindowH = 600,
                                     .Dir = 5,
                                     .WalkFrame = 2,
                                     .Slot = 7,
                                     .SkipMenu = true,
                                     .MenuMusic = "Forest"}));

  Config mine;
  mine.GamedataDir = "my game";
  mine.MusicVolume = 70;
  mine.SettingsPath = "my/settings.ini";
  mine.Replay = "s.hvr";
  const Config played = replayConfig(mine, h.Opts);
  EXPECT_EQ(played.SettingsPath, "");
  EXPECT_EQ(recordingHeader(played, 99).Opts, h.Opts);
  EXPECT_EQ(played.GamedataDir, "my game");
  EXPECT_EQ(played.MusicVolume, 70);
  EXPECT_EQ(played.Replay, "s.hvr");
}

// What a window test host was asked.
struct fakeHost final : platform::WindowHost {
  int changes = 0;
  bool Fullscreen() const override { return false; }
  void SetFullscreen(bool) override { ++changes; }
  platform::Size WindowedSize() const override { return {640, 480}; }
  void SetWindowedSize(int, int) override { ++changes; }
  platform::Size DisplaySize() const override { return {1920, 1080}; }
};

// On its second tick, does what the Options screen does: fullscreen on, another window size.
struct optionsLike final : platform::Game {
  int ticks = 0;
  bool sawFullscreen = false;
  platform::Size sawWindowed{0, 0}, sawDisplay{0, 0};
  base::Status Update() override {
    platform::WindowHost* host = platform::CurrentWindowHost();
    if (++ticks == 2 && host != nullptr) {
      host->SetFullscreen(true);
      host->SetWindowedSize(800, 600);
    }
    if (host != nullptr) {
      sawFullscreen = host->Fullscreen();
      sawWindowed = host->WindowedSize();
      sawDisplay = host->DisplaySize();
    }
    return base::Ok();
  }
  void Draw(platform::Image&) override {}
  platform::Size Layout(int w, int h) override { return {w, h}; }
};

TEST(Replay, WindowRequestsOfTheRecordingLeaveTheWindowAlone) {
  replay::Header h;
  replay::Writer w(h);
  replay::Tick t;
  t.WindowW = h.Opts.WindowW;
  t.WindowH = h.Opts.WindowH;
  for (int i = 0; i < 3; ++i) w.Add(t);
  w.AddCheck(3, 0);
  w.Finish({});
  auto rec = replay::Decode(w.Take());
  ASSERT_TRUE(rec) << rec.error().Message();

  fakeHost window;
  platform::detail::SetCurrentWindowHost(&window);
  optionsLike inner;
  sessionPlayer player(*rec, inner, []() -> std::optional<WorldStamp> { return std::nullopt; });
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(player.Update()) << i;
  EXPECT_TRUE(player.Complete());
  EXPECT_EQ(window.changes, 0);
  EXPECT_EQ(platform::CurrentWindowHost(), &window);
  // The game is told what it asked for; the display is the real one.
  EXPECT_TRUE(inner.sawFullscreen);
  EXPECT_EQ(inner.sawWindowed.width, 800);
  EXPECT_EQ(inner.sawWindowed.height, 600);
  EXPECT_EQ(inner.sawDisplay.width, 1920);
  platform::detail::SetCurrentWindowHost(nullptr);
}

TEST(Timedemo, LineGivesTheFiguresOfTheFrames) {
  frameTimes t;
  // 197 frames of 4 ms and three of 20 ms, then two partition switches of 30 and 45 ms.
  for (int i = 0; i < 200; ++i) {
    const bool slow = i == 50 || i == 100 || i == 199;
    t.ms.push_back(slow ? 20 : 4);
    t.cpuMs.push_back(slow ? 9 : 3);
    t.ticks.push_back(i + 1);
  }
  t.switchMs = {30, 45};
  t.switchCpuMs = {28, 40};
  t.seconds = (197 * 4 + 3 * 20 + 30 + 45) / 1000.0;
  EXPECT_EQ(timedemoLine(t, 300 << 20, "software"),
            "timedemo: 202 frames, 0.92 s, 218.9 fps average, 50.0 fps 1% low, worst frame "
            "20.00 ms, worst partition switch 45.00 ms (2), peak RSS 300 MiB, renderer software");
  EXPECT_EQ(timedemoDetail(t),
            "timedemo: processor time per frame 3.09 ms average, 9.00 ms worst, 40.00 ms worst "
            "partition switch; slowest frames: "
            "tick 51 20.00 ms, tick 101 20.00 ms, tick 200 20.00 ms, tick 1 4.00 ms, tick 2 "
            "4.00 ms");
  EXPECT_EQ(timedemoLine(frameTimes{}, 0, "headless"),
            "timedemo: 0 frames, 0.00 s, 0.0 fps average, 0.0 fps 1% low, worst frame 0.00 ms, "
            "worst partition switch 0.00 ms (0), peak RSS 0 MiB, renderer headless");
}

}  // namespace
}  // namespace halvenrook::game
