// Crashes of the real program on the generated demo world, made on purpose with
// HALVENROOK_TEST_CRASH: the crash folder and what is in it, its recording replayed to the
// tick of the crash with the checksum of the run that never crashed, the crashes where there
// is no world or no folder, and what the next start says.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file.h"
#include "game/replay/recording.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = HALVENROOK_BINARY_DIR "/halvenrook";
const std::string kPlayscript = HALVENROOK_BINARY_DIR "/halvenrook-playscript";
const std::string kDemo = std::string(HALVENROOK_DEMO_FIXTURE) + "/a";
const std::string kGolden = HALVENROOK_SOURCE_DIR "/tests/golden/replay/";

// In a build with AddressSanitizer the faults are left to the program's own handler.
const std::string kSanitizers =
    "ASAN_OPTIONS=\"${ASAN_OPTIONS}:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:"
    "handle_sigill=0:handle_abort=0:allow_user_segv_handler=1\" ";

std::string ReadText(const std::string& path) {
  auto b = base::ReadFile(path);
  return b ? std::string(b->begin(), b->end()) : std::string();
}

// A home folder and a state folder of its own, and the program run there.
class crashWork {
 public:
  crashWork() { fs::create_directories(home()); }
  std::string home() const { return work_.Path() + "/home"; }
  std::string crashes() const { return work_.Path() + "/state/halvenrook/crashes"; }
  const testing::TempDir& dir() const { return work_; }

  // Runs the program with `env` before it and `args` after the game folder; the status
  // the shell gives (128 and the signal for a crash).
  int Run(const std::string& env, const std::string& args, std::string* out,
          const std::string& state = "") const {
    const std::string command =
        "cd '" + work_.Path() + "' && HOME='" + home() + "' XDG_STATE_HOME='" +
        (state.empty() ? work_.Path() + "/state" : state) + "' " + kSanitizers + env + " " +
        kBinary + " -gamedata '" + kDemo + "' " + args + " 2>&1";
    out->clear();
    return testing::RunCommand(command, out);
  }

  // The one crash folder made, or "" (a failure) when there is not exactly one.
  std::string Folder() const {
    const std::vector<std::string> made =
        fs::is_directory(crashes()) ? testing::NamesIn(crashes()) : std::vector<std::string>{};
    std::vector<std::string> folders;
    for (const std::string& n : made) {
      if (n.starts_with("halvenrook-crash-")) folders.push_back(n);
    }
    EXPECT_EQ(folders.size(), 1u);
    return folders.size() == 1 ? crashes() + "/" + folders[0] : "";
  }

 private:
  testing::TempDir work_;
};

const std::vector<std::string> kWithReplay = {"replay.rec", "report.json", "report.txt",
                                              "snapshot.hvsave"};
const std::vector<std::string> kWithoutReplay = {"report.json", "report.txt"};

// The recording in a crash folder, decoded.
game::replay::Recording Decoded(const std::string& folder) {
  auto bytes = base::ReadFile(folder + "/replay.rec");
  EXPECT_TRUE(bytes);
  if (!bytes) return {};
  auto rec = game::replay::Decode(std::move(*bytes));
  EXPECT_TRUE(rec) << rec.error().Message();
  return rec ? std::move(*rec) : game::replay::Recording{};
}

// The checksum the golden run `name` recorded after tick `tick`.
uint64_t GoldenSum(const std::string& name, int64_t tick) {
  auto bytes = base::ReadFile(kGolden + name + ".hvr");
  EXPECT_TRUE(bytes);
  auto rec = game::replay::Decode(std::move(*bytes));
  EXPECT_TRUE(rec);
  for (const game::replay::Check& c : rec->Checks) {
    if (c.Tick == tick) return c.Sum;
  }
  ADD_FAILURE() << name << " has no checksum at tick " << tick;
  return 0;
}

struct Kind {
  const char* name;
  int status;
  const char* signal;
};

class CrashKinds : public ::testing::TestWithParam<Kind> {};

// The tour crashes in its 320th tick (after a switch, on the way to the next): the folder
// holds the report, the snapshot and the recording, which the program replays to the 320th
// tick with the checksum the tour itself recorded there.
TEST_P(CrashKinds, LeaveAReportAndAReplayToTheCrash) {
  const Kind k = GetParam();
  crashWork w;
  std::string out;
  const int status = w.Run(std::string("HALVENROOK_TEST_CRASH=320:") + k.name,
                           "-replay '" + kGolden + "tour.hvr' -screenshot shot.png", &out);
  EXPECT_EQ(status, k.status) << out;
  const std::string folder = w.Folder();
  ASSERT_FALSE(folder.empty()) << out;
  EXPECT_EQ(testing::NamesIn(folder), kWithReplay);
  EXPECT_NE(out.find("halvenrook: crashed (" + std::string(k.signal) + "); the report is in "),
            std::string::npos)
      << out;

  const std::string report = ReadText(folder + "/report.txt");
  EXPECT_TRUE(report.starts_with("Halvenrook ")) << report;
  for (const std::string& want :
       {std::string("\nBuild: "), std::string("\nSystem: "),
        std::string("\nWindow: renderer headless"), "\nGame data: " + kDemo + " (",
        "\n  replay = " + kGolden + "tour.hvr (command line)\n",
        std::string("\n  class = wizf (default)\n"), "\nCrash: signal " + std::string(k.signal),
        std::string("\nReplay: replay.rec plays from snapshot.hvsave (world tick "),
        std::string("\nFiles:\n  snapshot.hvsave ("), std::string("\nLast log lines (")}) {
    EXPECT_NE(report.find(want), std::string::npos) << want << "\n" << report;
  }
  const std::string json = ReadText(folder + "/report.json");
  EXPECT_NE(json.find("\"crash\":\"signal " + std::string(k.signal)), std::string::npos) << json;
  EXPECT_NE(json.find("\"option replay\":\""), std::string::npos) << json;

  const game::replay::Recording rec = Decoded(folder);
  ASSERT_FALSE(rec.Head.StartSave.empty());
  // The snapshot beside it is the save it starts from.
  EXPECT_EQ(ReadText(folder + "/snapshot.hvsave"),
            std::string(rec.Head.StartSave.begin(), rec.Head.StartSave.end()));

  // Replayed by the program, no trigger now: to the tick of the crash, as the tour was there.
  ASSERT_EQ(w.Run("", "-replay '" + folder + "/replay.rec' -screenshot again.png", &out), 0) << out;
  EXPECT_NE(out.find("replay: " + std::to_string(rec.Ticks) + " ticks, "), std::string::npos)
      << out;
  char arrived[96];
  std::snprintf(arrived, sizeof(arrived),
                "replay: the world arrived at tick 320 with checksum %016llx",
                static_cast<unsigned long long>(GoldenSum("tour", 320)));
  EXPECT_NE(out.find(arrived), std::string::npos) << arrived << "\n" << out;
  // A replay writes no crash folder of its own, and the crash is no crash of the replay.
  EXPECT_EQ(testing::NamesIn(w.crashes()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(All, CrashKinds,
                         ::testing::Values(Kind{"null", 128 + SIGSEGV, "SIGSEGV"},
                                           Kind{"abort", 128 + SIGABRT, "SIGABRT"},
                                           Kind{"assert", 128 + SIGABRT, "SIGABRT"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the crash comes: in the first second (the world's first snapshot is the world as
// built), in the tick of a partition switch, on the title screen before any world (no
// replay, and the report says so) and over a world left for it (the replay goes there).
TEST(Crash, EarlyInASwitchAndInTheMenu) {
  crashWork w;
  std::string out;
  w.dir().Write("menu.txt", std::string_view("60\n"));
  // New Game clicked on a 320x200 title screen, a second of the world, Escape, the title.
  w.dir().Write("paused.txt",
                std::string_view("5 at 160,94\n1 left at 160,94\n60\n1 Escape\n60\n"));
  for (const char* script : {"menu", "paused"}) {
    ASSERT_EQ(testing::RunCommand("cd '" + w.dir().Path() + "' && " + kPlayscript + " -gamedata '" +
                                      kDemo + "' -w 320 -h 200 -script " + script +
                                      ".txt -record " + script + ".hvr 2>&1",
                                  &out),
              0)
        << out;
  }
  struct Case {
    const char* name;
    std::string trigger;
    std::string recording;
    int64_t replayTicks;  // -1: no replay
    std::string note;
  } cases[] = {
      {"first second", "10:null", kGolden + "village.hvr", 10, "(world tick 0)"},
      {"partition switch", "81:null", kGolden + "tour.hvr", 81, "(world tick 0)"},
      {"title screen", "30:null:menu", "menu.hvr", -1, "Replay: none (no world had started)"},
      {"title screen over a world", "40:null:menu", "paused.hvr", 101, "(world tick 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(w.crashes());
    EXPECT_EQ(w.Run("HALVENROOK_TEST_CRASH=" + c.trigger,
                    "-replay '" + c.recording + "' -screenshot shot.png", &out),
              128 + SIGSEGV)
        << out;
    const std::string folder = w.Folder();
    if (folder.empty()) continue;
    EXPECT_EQ(testing::NamesIn(folder), c.replayTicks < 0 ? kWithoutReplay : kWithReplay);
    EXPECT_NE(ReadText(folder + "/report.txt").find(c.note), std::string::npos);
    if (c.replayTicks < 0) continue;
    EXPECT_EQ(Decoded(folder).Ticks, c.replayTicks);
    EXPECT_EQ(w.Run("", "-replay '" + folder + "/replay.rec' -screenshot again.png", &out), 0)
        << out;
  }
}

// The audio thread crashes while the world plays in a window (about two seconds in): the
// report is written all the same, with the world's replay, or (on a machine so busy that the
// world had not started yet) without one and saying so.
TEST(Crash, InTheAudioThread) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  crashWork w;
  std::string out;
  const int status = w.Run("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + w.dir().Path() +
                               "/audio.raw' HALVENROOK_TEST_CRASH=90:abort:audio xvfb-run -a",
                           "-skipmenu -w 320 -h 200", &out);
  // xvfb-run passes on the program's status.
  EXPECT_EQ(status, 128 + SIGABRT) << out;
  const std::string folder = w.Folder();
  ASSERT_FALSE(folder.empty()) << out;
  const std::string report = ReadText(folder + "/report.txt");
  EXPECT_NE(report.find("\nCrash: signal SIGABRT\n"), std::string::npos) << report;
  if (testing::NamesIn(folder) == kWithReplay) {
    EXPECT_NE(report.find("\nReplay: replay.rec plays from snapshot.hvsave"), std::string::npos)
        << report;
  } else {
    EXPECT_EQ(testing::NamesIn(folder), kWithoutReplay);
    EXPECT_NE(report.find("\nReplay: none (no world had started)"), std::string::npos) << report;
  }
}

// No state folder can be made: the report goes to standard error, and the program ends as
// crashed.
TEST(Crash, WithoutAFolderTheReportGoesToStandardError) {
  crashWork w;
  w.dir().Write("state", std::string_view("a file where the state folder should be"));
  std::string out;
  EXPECT_EQ(w.Run("HALVENROOK_TEST_CRASH=5:null",
                  "-replay '" + kGolden + "village.hvr' -screenshot shot.png", &out,
                  w.dir().Path() + "/state"),
            128 + SIGSEGV);
  EXPECT_NE(out.find("halvenrook: crashed; the crash folder could not be made in "),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\nCrash: signal SIGSEGV"), std::string::npos) << out;
}

// What the program reports itself is no crash: no folder.
TEST(Crash, AReportedErrorWritesNoReport) {
  crashWork w;
  std::string out;
  EXPECT_EQ(w.Run("", "-replay missing.hvr -screenshot shot.png", &out), 1) << out;
  EXPECT_EQ(w.Run("", "-zoom nothing", &out), 2) << out;
  EXPECT_FALSE(fs::exists(w.crashes()));
}

// The next start logs where the report is until a start shows the title screen, which says
// it at its foot once; the starts after it say nothing.
TEST(Crash, TheNextStartSaysSo) {
  if (!testing::HaveXvfb()) GTEST_SKIP() << "xvfb-run and xdotool are not installed";
  crashWork w;
  std::string out;
  ASSERT_EQ(w.Run("HALVENROOK_TEST_CRASH=5:null",
                  "-replay '" + kGolden + "village.hvr' -screenshot shot.png", &out),
            128 + SIGSEGV);
  const std::string folder = w.Folder();
  ASSERT_FALSE(folder.empty());
  const std::string said =
      "crash: the last session ended with a crash; a report was saved in " + folder + "\n";
  const std::string replay = "-replay '" + kGolden + "village.hvr' -screenshot shot.png";
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(w.Run("", replay, &out), 0) << out;
    EXPECT_NE(out.find(said), std::string::npos) << out;
  }
  EXPECT_FALSE(fs::exists(w.crashes() + "/last-seen"));
  // Straight into the world: said once in the log, and not yet seen.
  EXPECT_EQ(
      w.Run("SDL_AUDIODRIVER=dummy xvfb-run -a timeout -s TERM 3", "-skipmenu -w 320 -h 200", &out),
      124)
      << out;
  const size_t once = out.find(said);
  EXPECT_NE(once, std::string::npos) << out;
  EXPECT_EQ(out.find(said, once + 1), std::string::npos) << "said once\n" << out;
  EXPECT_FALSE(fs::exists(w.crashes() + "/last-seen"));
  // The title screen for a moment, then the window closed (timeout's own status).
  EXPECT_EQ(w.Run("SDL_AUDIODRIVER=dummy xvfb-run -a timeout -s TERM 3", "-w 320 -h 200", &out),
            124)
      << out;
  EXPECT_NE(out.find(said), std::string::npos) << out;
  EXPECT_EQ(ReadText(w.crashes() + "/last-seen"), fs::path(folder).filename().string());
  ASSERT_EQ(w.Run("", replay, &out), 0) << out;
  EXPECT_EQ(out.find("crash: the last session"), std::string::npos) << out;
}

}  // namespace
}  // namespace halvenrook
