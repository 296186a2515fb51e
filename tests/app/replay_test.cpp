// Recording and replaying with the real binaries on the generated demo world: the golden
// runs, record -> replay giving the same checksums and picture (headless and in a window
// under Xvfb), and recordings that must be refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "base/file.h"
#include "game/replay/hash.h"
#include "game/replay/recording.h"
#include "platform/codecs/png.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = HALVENROOK_BINARY_DIR "/halvenrook";
const std::string kPlayscript = HALVENROOK_BINARY_DIR "/halvenrook-playscript";
const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";
const std::string kGolden = HALVENROOK_SOURCE_DIR "/tests/golden/replay/";

int RunIn(const std::string& dir, const std::string& command, std::string* out) {
  return testing::RunCommand("cd '" + dir + "' && " + command + " 2>&1", out);
}

// The pixels of a PNG file, rows from `fromRow` on.
std::vector<uint8_t> Pixels(const std::string& path, int fromRow = 0) {
  auto bytes = base::ReadFile(path);
  if (!bytes) return {};
  auto png = platform::DecodePNG(*bytes);
  if (!png) return {};
  const size_t skip = static_cast<size_t>(fromRow) * static_cast<size_t>(png->width) * 4;
  if (skip > png->rgba.size()) return {};
  return std::vector<uint8_t>(png->rgba.begin() + static_cast<ptrdiff_t>(skip), png->rgba.end());
}

TEST(GoldenRuns, ReplayToTheirPicturesAndChecksums) {
  testing::TempDir work;
  for (const std::string name : {"village", "tour", "overlays"}) {
    std::string out;
    const int status = RunIn(work.Path(),
                             kBinary + " -gamedata '" + kDemo + "' -replay '" + kGolden + name +
                                 ".hvr' -screenshot " + name + ".png",
                             &out);
    const std::string hint =
        "\ngolden run " + name +
        ": if the world's behaviour changed on purpose, re-record the golden runs with "
        "scripts/golden.sh, look at the new pictures and commit them";
    EXPECT_EQ(status, 0) << out << hint;
    EXPECT_NE(out.find("checksums match"), std::string::npos) << out << hint;
    const std::vector<uint8_t> got = Pixels(work.Path() + "/" + name + ".png");
    EXPECT_FALSE(got.empty()) << hint;
    EXPECT_TRUE(got == Pixels(kGolden + name + ".png"))
        << "the last frame differs from tests/golden/replay/" << name << ".png" << hint;
  }
}

TEST(RecordReplay, HeadlessGivesTheSameChecksumsAndPicture) {
  testing::TempDir work;
  std::string out;
  ASSERT_EQ(RunIn(work.Path(),
                  kPlayscript + " -gamedata '" + kDemo + "' -skipmenu -zoom 0.5 -w 400 -h 300 " +
                      "-script '" + kGolden + "village.txt' -record v.hvr -screenshot recorded.png",
                  &out),
            0)
      << out;
  ASSERT_EQ(
      RunIn(work.Path(),
            kBinary + " -gamedata '" + kDemo + "' -replay v.hvr -screenshot replayed.png", &out),
      0)
      << out;
  EXPECT_NE(out.find("replay: 444 ticks, 12 checksums match"), std::string::npos) << out;
  const std::vector<uint8_t> recorded = Pixels(work.Path() + "/recorded.png");
  EXPECT_EQ(recorded.size(), 400u * 300 * 4);
  EXPECT_TRUE(recorded == Pixels(work.Path() + "/replayed.png"));
}

// Every file of the demo as a link, but one game file replaced by a changed copy.
std::string DemoWithChangedFile(const testing::TempDir& work, const std::string& rel) {
  const std::string dir = work.Path() + "/other";
  for (const auto& e : fs::recursive_directory_iterator(kDemo)) {
    const fs::path to = dir / fs::relative(e.path(), kDemo);
    if (e.is_directory()) {
      fs::create_directories(to);
    } else {
      halvenrook::testing::LinkFile(e.path(), to);
    }
  }
  auto bytes = base::ReadFile(kDemo + "/" + rel);
  EXPECT_TRUE(bytes);
  bytes->back() ^= 0x01;
  fs::remove(dir + "/" + rel);
  EXPECT_TRUE(base::WriteFile(dir + "/" + rel, *bytes));
  return dir;
}

// The program's last line without its date and time: the message it ended with.
std::string LastMessage(const std::string& out) {
  const size_t line = out.rfind('\n', out.size() - 2);
  const std::string last = out.substr(line == std::string::npos ? 0 : line + 1);
  return last.size() > 20 ? last.substr(20, last.size() - 21) : last;
}

// The golden village walk written again with the header changed: sealed as the recorder
// seals it, so that only what the change makes wrong can refuse it.
std::vector<uint8_t> VillageWith(void (*change)(game::replay::Header&)) {
  auto bytes = base::ReadFile(kGolden + "village.hvr");
  EXPECT_TRUE(bytes);
  auto rec = game::replay::Decode(*bytes);
  EXPECT_TRUE(rec);
  if (!rec) return {};
  game::replay::Header h = rec->Head;
  change(h);
  game::replay::Writer w(h);
  game::replay::TickReader ticks(*rec);
  game::replay::Tick t;
  size_t check = 0;
  while (ticks.Next(t)) {
    w.Add(t);
    if (check < rec->Checks.size() && rec->Checks[check].Tick == w.Ticks()) {
      w.AddCheck(w.Ticks(), rec->Checks[check++].Sum);
    }
  }
  w.Finish(rec->LateFiles);
  return w.Take();
}

TEST(RecordReplay, BadRecordingsAreRefusedWithStatusOne) {
  testing::TempDir work;
  auto good = base::ReadFile(kGolden + "village.hvr");
  ASSERT_TRUE(good);
  std::vector<uint8_t> newer = *good;
  newer[8] = 3;
  const uint64_t seal = game::replay::Hash64(std::span(newer).first(newer.size() - 8));
  for (int i = 0; i < 8; ++i) newer[newer.size() - 8 + i] = static_cast<uint8_t>(seal >> (8 * i));
  std::vector<uint8_t> damaged = *good;
  damaged[12] ^= 0x20;
  const std::vector<uint8_t> cut(good->begin(), good->begin() + good->size() / 2);
  ASSERT_TRUE(base::WriteFile(work.Path() + "/newer.hvr", newer));
  ASSERT_TRUE(base::WriteFile(work.Path() + "/damaged.hvr", damaged));
  ASSERT_TRUE(base::WriteFile(work.Path() + "/cut.hvr", cut));
  ASSERT_TRUE(base::WriteFile(work.Path() + "/picture.hvr", *base::ReadFile(kGolden + "tour.png")));
  ASSERT_TRUE(base::WriteFile(work.Path() + "/zoom.hvr", VillageWith([](auto& h) {
                                h.Opts.Zoom = std::numeric_limits<double>::quiet_NaN();
                              })));
  ASSERT_TRUE(base::WriteFile(work.Path() + "/outside.hvr", VillageWith([](auto& h) {
                                h.Files.back().Name = "../../../../../../../../etc/hostname";
                              })));
  const std::string other = DemoWithChangedFile(work, "main/startup/world.x0");
  struct Case {
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {"-replay newer.hvr",
       "replay: newer.hvr: format version 3 is newer than this engine "
       "reads (2)"},
      {"-replay damaged.hvr", "replay: damaged.hvr: damaged (its seal does not match)"},
      {"-replay cut.hvr", "replay: cut.hvr: truncated"},
      {"-replay picture.hvr", "replay: picture.hvr: not a recording"},
      {"-replay missing.hvr", "replay: open missing.hvr: no such file or directory"},
      {"-replay zoom.hvr", "replay: zoom.hvr: damaged at byte "},
      {"-replay outside.hvr", "replay: outside.hvr: damaged at byte "},
      {"-replay '" + kGolden + "village.hvr' -gamedata-other",
       "replay: game data differs from the recording's: main/startup/world.x0 (recorded "},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    std::string dir = kDemo;
    if (const size_t at = args.find(" -gamedata-other"); at != std::string::npos) {
      args.erase(at);
      dir = other;
    }
    for (const std::string mode : {" -screenshot out.png", ""}) {
      std::string out;
      const int status = RunIn(work.Path(),
                               "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + kBinary +
                                   " -gamedata '" + dir + "' " + args + mode,
                               &out);
      EXPECT_EQ(status, 1) << args << mode << "\n" << out;
      // The message is the last line, after the date and time.
      const size_t line = out.rfind('\n', out.size() - 2);
      const std::string last = out.substr(line == std::string::npos ? 0 : line + 1);
      EXPECT_EQ(last.substr(20, c.message.size()), c.message) << args << mode << "\n" << out;
      EXPECT_FALSE(fs::exists(work.Path() + "/out.png"));
    }
  }
}

TEST(RecordReplay, DamagedValuesAndNamesAreNamedInTheMessage) {
  testing::TempDir work;
  ASSERT_TRUE(base::WriteFile(work.Path() + "/zoom.hvr", VillageWith([](auto& h) {
                                h.Opts.Zoom = std::numeric_limits<double>::quiet_NaN();
                              })));
  ASSERT_TRUE(base::WriteFile(work.Path() + "/class.hvr", VillageWith([](auto& h) {
                                h.Opts.Class = "../../../../../../../../etc/hostname";
                              })));
  for (const auto& [file, what] : {
           std::pair<std::string, std::string>{"zoom.hvr", "zoom nan"},
           {"class.hvr",
            "the hero class ../../../../../../../../etc/hostname leads outside the "
            "game folder"},
       }) {
    std::string out;
    EXPECT_EQ(
        RunIn(work.Path(),
              kBinary + " -gamedata '" + kDemo + "' -replay " + file + " -screenshot o.png", &out),
        1)
        << out;
    const std::string msg = LastMessage(out);
    EXPECT_TRUE(msg.starts_with("replay: " + file + ": damaged at byte ")) << msg;
    EXPECT_TRUE(msg.ends_with(": " + what)) << msg;
    EXPECT_FALSE(fs::exists(work.Path() + "/o.png"));
  }
}

// -record to where no recording can or may go: a clear message and status 1 before the
// window opens, and the game's files as they were.
TEST(Record, RefusesAnOutputItCannotOrMustNotWrite) {
  testing::TempDir work;
  // The demo as links, but its catalogue a copy of its own that the test can watch.
  const std::string game = DemoWithChangedFile(work, "static/objects.000");
  const auto objects = base::ReadFile(game + "/static/objects.000");
  ASSERT_TRUE(objects);
  fs::create_directories(work.Path() + "/folder");
  work.Write("notes.txt", std::string_view("a file, no folder"));
  std::vector<std::pair<std::string, std::string>> cases = {
      {"missing/s.hvr", "record: create missing/s.hvr: no such file or directory"},
      {"folder", "record: create folder: is a directory"},
      {"other/static/objects.000", "record: other/static/objects.000 is inside the game directory"},
      {"other/STATIC/Objects.000", "record: other/STATIC/Objects.000 is inside the game directory"},
  };
#ifndef _WIN32
  cases.push_back({"notes.txt/s.hvr", "record: create notes.txt/s.hvr: not a directory"});
  // A folder the user may not write in (the superuser may).
  fs::create_directories(work.Path() + "/locked");
  fs::permissions(work.Path() + "/locked", fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() != 0) {
    cases.push_back({"locked/s.hvr", "record: create locked/s.hvr: permission denied"});
  }
#endif
  for (const auto& [path, message] : cases) {
    std::string out;
    const int status = RunIn(work.Path(),
                             "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 " + kBinary +
                                 " -gamedata other -skipmenu -record " + path,
                             &out);
    EXPECT_EQ(status, 1) << path << "\n" << out;
    EXPECT_EQ(LastMessage(out), message) << out;
  }
  EXPECT_TRUE(*base::ReadFile(game + "/static/objects.000") == *objects);
}

// A replay writes nothing but the picture its command line names: the recorded F12 saves no
// screenshot.
TEST(RecordReplay, ARecordedScreenshotKeySavesNothing) {
  testing::TempDir work;
  fs::create_directories(work.Path() + "/rec");
  fs::create_directories(work.Path() + "/play");
  work.Write("shot.txt", std::string_view("20\n1 F12\n5\n"));
  std::string out;
  ASSERT_EQ(RunIn(work.Path() + "/rec",
                  kPlayscript + " -gamedata '" + kDemo +
                      "' -skipmenu -w 320 -h 200 -script ../shot.txt -record ../s.hvr "
                      "-screenshot last.png",
                  &out),
            0)
      << out;
  // Recorded, the key saved its picture with the frame drawn after it.
  ASSERT_TRUE(fs::is_directory(work.Path() + "/rec/screenshots")) << out;
  EXPECT_EQ(std::distance(fs::directory_iterator(work.Path() + "/rec/screenshots"),
                          fs::directory_iterator()),
            1)
      << out;
  ASSERT_EQ(
      RunIn(work.Path() + "/play",
            kBinary + " -gamedata '" + kDemo + "' -replay ../s.hvr -screenshot last.png", &out),
      0)
      << out;
  EXPECT_NE(out.find("checksums match"), std::string::npos) << out;
  EXPECT_NE(out.find("screenshot: not saved during a replay\n"), std::string::npos) << out;
  EXPECT_EQ(testing::NamesIn(work.Path() + "/play"), std::vector<std::string>{"last.png"});
}

TEST(RecordReplay, ADivergingWorldStopsAtTheFirstWrongChecksum) {
  // The golden village walk with its checksum of tick 80 changed (and the file sealed
  // again): the world the replay runs no longer matches the recording there.
  testing::TempDir work;
  auto bytes = base::ReadFile(kGolden + "village.hvr");
  ASSERT_TRUE(bytes);
  auto rec = game::replay::Decode(*bytes);
  ASSERT_TRUE(rec) << rec.error().Message();
  ASSERT_GE(rec->Checks.size(), 2u);
  std::vector<uint8_t> pattern = {0x02, 80};
  for (int i = 0; i < 8; ++i)
    pattern.push_back(static_cast<uint8_t>(rec->Checks[1].Sum >> (8 * i)));
  auto at = std::search(bytes->begin(), bytes->end(), pattern.begin(), pattern.end());
  ASSERT_NE(at, bytes->end());
  at[2] ^= 0x01;
  const uint64_t seal = game::replay::Hash64(std::span(*bytes).first(bytes->size() - 8));
  for (int i = 0; i < 8; ++i)
    (*bytes)[bytes->size() - 8 + i] = static_cast<uint8_t>(seal >> (8 * i));
  ASSERT_TRUE(base::WriteFile(work.Path() + "/diverged.hvr", *bytes));
  std::string out;
  EXPECT_EQ(
      RunIn(work.Path(),
            kBinary + " -gamedata '" + kDemo + "' -replay diverged.hvr -screenshot out.png", &out),
      1);
  EXPECT_NE(out.find("replay: diverged at tick 80\n"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(work.Path() + "/out.png"));
}

std::span<const uint8_t> bytesOf(const std::string& text) {
  return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A session in which the player lowered the music volume on the Options screen, replayed
// under another player's configuration folder, with a settings file of its own and without
// one: the replay does what the player did (the Options screen changes the volume and is
// left) but writes nothing into that folder, in a window, headless and as a timedemo.
TEST(RecordReplay, AReplayNeverWritesTheSettingsFile) {
  testing::TempDir work;
  // Options on the menu, one step left (the music volume), and back.
  const std::string script = "5 at 640,490\n1 left\n5\n1 ArrowLeft\n5\n1 Escape\n10\n";
  ASSERT_TRUE(base::WriteFile(work.Path() + "/options.txt", bytesOf(script)));
  std::string out;
  ASSERT_EQ(RunIn(work.Path(),
                  kPlayscript + " -gamedata '" + kDemo +
                      "' -w 1280 -h 720 -script options.txt -record o.hvr",
                  &out),
            0)
      << out;
  const struct {
    std::string home;      // the configuration folder, below the work folder
    std::string settings;  // its settings file; empty: none
  } cases[] = {{"mine", "; mine\nmusic_volume = 30\n"}, {"none", ""}};
  for (const auto& c : cases) {
    const std::string home = work.Path() + "/" + c.home;
    const std::string file = home + "/halvenrook/settings.ini";
    ASSERT_TRUE(base::MkdirAll(home));
    if (!c.settings.empty()) {
      ASSERT_TRUE(base::MkdirAll(home + "/halvenrook"));
      ASSERT_TRUE(base::WriteFile(file, bytesOf(c.settings)));
    }
    for (const std::string mode : {" -screenshot out.png", "", " -timedemo"}) {
      ASSERT_EQ(
          RunIn(work.Path(),
                "XDG_CONFIG_HOME='" + home + "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                    kBinary + " -gamedata '" + kDemo + "' -replay o.hvr" + mode,
                &out),
          0)
          << c.home << mode << "\n"
          << out;
      EXPECT_NE(out.find("settings: a replay saves nothing; the changes last until the end\n"),
                std::string::npos)
          << c.home << mode << "\n"
          << out;
      if (c.settings.empty()) {
        EXPECT_EQ(testing::NamesIn(home), std::vector<std::string>{}) << mode;
        continue;
      }
      auto bytes = base::ReadFile(file);
      ASSERT_TRUE(bytes);
      EXPECT_EQ(std::string(bytes->begin(), bytes->end()), c.settings) << mode;
      EXPECT_EQ(testing::NamesIn(home + "/halvenrook"), std::vector<std::string>{"settings.ini"})
          << mode;
    }
  }
}

// Records in a real window under Xvfb with keys, wheel and clicks sent by xdotool, then
// replays in a window and headless: the same checksums, and the F12 screenshot of the
// session taken when recorded only.
TEST(RecordReplay, InAWindowUnderXvfb) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  testing::TempDir work;
  fs::create_directories(work.Path() + "/rec");
  fs::create_directories(work.Path() + "/play");
  const std::string engine =
      kBinary + " -gamedata '" + kDemo + "' -skipmenu -zoom 4 -dir 2 -walk 0 -w 320 -h 200";
  const std::string session =
      "xvfb-run -a -s '-screen 0 640x480x24' sh -c '" + engine +
      " -record ../s.hvr & pid=$!; "
      "xdotool search --sync --name Halvenrook >/dev/null; sleep 1; "
      "w=$(xdotool search --sync --onlyvisible --name Halvenrook | tail -1); "
      "xdotool mousemove --window $w 200 120 key --window $w F10 sleep 0.3 "
      "click --window $w 5 sleep 0.3 click --window $w 5 sleep 0.5 key --window $w F12 "
      "sleep 0.5 key --window $w Escape; wait $pid'";
  std::string out;
  ASSERT_EQ(RunIn(work.Path() + "/rec", "SDL_AUDIODRIVER=dummy " + session, &out), 0) << out;
  ASSERT_NE(out.find("record: ../s.hvr: "), std::string::npos) << out;

  ASSERT_EQ(RunIn(work.Path() + "/play",
                  "SDL_AUDIODRIVER=dummy xvfb-run -a " + kBinary + " -gamedata '" + kDemo +
                      "' -replay ../s.hvr",
                  &out),
            0)
      << out;
  EXPECT_NE(out.find("checksums match"), std::string::npos) << out;
  EXPECT_NE(out.find("screenshot: not saved during a replay\n"), std::string::npos) << out;
  ASSERT_EQ(RunIn(work.Path(),
                  kBinary + " -gamedata '" + kDemo + "' -replay s.hvr -screenshot h.png", &out),
            0)
      << out;
  EXPECT_NE(out.find("checksums match"), std::string::npos) << out;
  EXPECT_NE(out.find("screenshot: not saved during a replay\n"), std::string::npos) << out;

  fs::create_directories(work.Path() + "/timedemo");
  ASSERT_EQ(RunIn(work.Path() + "/timedemo",
                  "SDL_AUDIODRIVER=dummy xvfb-run -a " + kBinary + " -gamedata '" + kDemo +
                      "' -replay ../s.hvr -timedemo",
                  &out),
            0)
      << out;
  EXPECT_NE(out.find("screenshot: not saved during a replay\n"), std::string::npos) << out;

  // The F12 of the session saved its picture when it was recorded, but not when replayed:
  // in a window, headless or as a timedemo.
  ASSERT_EQ(std::distance(fs::directory_iterator(work.Path() + "/rec/screenshots"),
                          fs::directory_iterator()),
            1);
  EXPECT_TRUE(fs::is_empty(work.Path() + "/play"));
  EXPECT_TRUE(fs::is_empty(work.Path() + "/timedemo"));
  EXPECT_FALSE(fs::exists(work.Path() + "/screenshots"));
}

}  // namespace
}  // namespace halvenrook
