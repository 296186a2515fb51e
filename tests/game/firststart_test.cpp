// The no-game window, driven through the window's own input path (SDL's events into the
// window's input collector, its tick input into the screen): the demo world made by the real
// halvenrook-mkdemo and opened, dropped folders with and without a game, Quit, the gamepad.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <signal.h>
#include <sys/types.h>
#endif

#include "base/file.h"
#include "base/format.h"
#include "base/log.h"
#include "game/gamedata/gamedata.h"
#include "game/mainmenu/text.h"
#include "game/play/launch_world.h"
#include "game/settings/settings.h"
#include "game/ui/firststart.h"
#include "game/ui/menu.h"
#include "game/ui/screen.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "tests/fixtures/env.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/sdlinput.h"

namespace halvenrook::game {
namespace {

namespace fs = std::filesystem;

constexpr int kW = 960, kH = 540;
const std::string kMkdemo = HALVENROOK_MKDEMO;
// A program that ends with status 2 when given a maker's arguments.
const std::string kFailing = HALVENROOK_PROCESS_CHILD;
// Absolute as the system sees it: on Windows (under Wine) the build's path is given its drive.
const std::string kDemo =
    std::filesystem::absolute(std::filesystem::path(HALVENROOK_DEMO_FIXTURE "/a")).string();

class NoGameWindow : public ::testing::Test {
 protected:
  // The window with the demo maker at `program`, the demo going below the test's folder.
  void start(const std::string& program = kMkdemo) {
    noGameSetup setup;
    setup.Searched = {"gamedata", "C:\\GOG Games\\Thalor Veltrane"};
    setup.DemoProgram = program;
    setup.DemoDir = demoDir_;
    setup.SettingsPath = settingsPath_;
    setup.Open = [this](const std::string& dir) -> base::Result<std::unique_ptr<Screen>> {
      opened_.push_back(dir);
      Config cfg;
      cfg.GamedataDir = dir;
      cfg.WindowW = kW;
      cfg.WindowH = kH;
      return newMenuScreen(cfg, nullptr);
    };
    shell_ = std::make_unique<shell>(std::make_unique<noGameScreen>(std::move(setup)));
    screen_ = &dynamic_cast<noGameScreen&>(shell_->Current());
    auto f = platform::Headless::New(*shell_, kW, kH);
    ASSERT_TRUE(f) << f.error().Message();
    frame_ = std::move(*f);
    ASSERT_TRUE(tick());
  }
  void TearDown() override { frame_.reset(); }

  base::Status tick() { return frame_->Tick(events_.next()); }
  bool onTitleScreen() { return dynamic_cast<menuScreen*>(&shell_->Current()) != nullptr; }
  // The centre of a button, in window pixels.
  std::pair<int, int> buttonCentre(int i) {
    const int row = screen_->Buttons().RowHeight();
    return {kW / 2, kH * 76 / 100 + i * row + row / 2};
  }
  void clickButton(int i) {
    const auto [x, y] = buttonCentre(i);
    events_.click(x, y);
  }

  testing::TempDir dir_;
  const std::string demoDir_ = dir_.Path() + "/cache/halvenrook/demo-test";
  const std::string settingsPath_ = dir_.Path() + "/config/halvenrook/settings.ini";
  testing::virtualPad events_{kW, kH};
  std::unique_ptr<shell> shell_;
  noGameScreen* screen_ = nullptr;
  std::unique_ptr<platform::Headless> frame_;
  std::vector<std::string> opened_;
};

// "Play the demo world" runs the real demo maker with a progress bar, then opens the title
// screen on the demo; a later start finds the finished demo and opens it at once.
TEST_F(NoGameWindow, PlayTheDemoMakesItThenOpensTheTitleScreen) {
  start();
  clickButton(0);
  ASSERT_TRUE(tick());
  ASSERT_TRUE(screen_->Making()) << screen_->Message();
  EXPECT_TRUE(screen_->Buttons().Buttons[0].Disabled) << "no second maker while one runs";
  std::vector<std::string> messages;
  double lastProgress = 0;
  bool barDrawn = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (!onTitleScreen()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << screen_->Message();
    if (messages.empty() || messages.back() != screen_->Message()) {
      messages.push_back(screen_->Message());
      // The bar's frame is drawn in the label colour at the buttons' width, its inside not.
      const platform::Bitmap shot = frame_->DrawFrame();
      for (int y = kH * 60 / 100; y < kH * 76 / 100 && !barDrawn; ++y) {
        barDrawn = shot.At(kW / 4 + 1, y) == mainmenu::kLabelColor &&
                   shot.At(kW * 3 / 4 - 2, y) == mainmenu::kLabelColor &&
                   shot.At(kW / 2, y + 2) != mainmenu::kLabelColor;
      }
    }
    EXPECT_GE(screen_->Progress(), lastProgress);
    lastProgress = screen_->Progress();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(tick());
  }
  EXPECT_TRUE(barDrawn);
  EXPECT_EQ(opened_, std::vector<std::string>{demoDir_});
  EXPECT_TRUE(gamedata::Validate(demoDir_));
  EXPECT_TRUE(fs::exists(demoDir_ + "/" + std::string(kDemoCompleteMarker)));
  ASSERT_GE(messages.size(), 2u);
  // The last step seen: a loaded machine may end the maker between two looks at the screen.
  EXPECT_TRUE(messages.back().starts_with("Making the demo world: ") &&
              messages.back().ends_with("/7)"))
      << messages.back();
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "Making the demo world: painting the objects (1/7)"),
            messages.end());

  // Again, with a demo maker that cannot run: the finished demo is taken as it is.
  frame_.reset();
  opened_.clear();
  start(dir_.Path() + "/no-such-mkdemo");
  clickButton(0);
  ASSERT_TRUE(tick());
  EXPECT_TRUE(onTitleScreen()) << screen_->Message();
  EXPECT_EQ(opened_, std::vector<std::string>{demoDir_});
}

// A demo maker that cannot start or fails: the window says so and stays, and the demo is
// not taken for finished.
TEST_F(NoGameWindow, AFailedDemoMakerIsShownAndTheWindowStays) {
  const struct {
    std::string program;
    std::string message;
  } cases[] = {
      {dir_.Path() + "/missing", "The demo world could not be made: start " + dir_.Path() +
                                     "/missing: no such file or directory"},
      {kFailing, "The demo world could not be made: " + fs::path(kMkdemo).filename().string() +
                     " ended with status 2"},
  };
  for (const auto& c : cases) {
    start(c.program);
    clickButton(0);
    for (int i = 0; i < 500 && (i == 0 || screen_->Making()); ++i) {
      ASSERT_TRUE(tick());
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(screen_->Making());
    EXPECT_EQ(screen_->Message(), c.message);
    EXPECT_FALSE(screen_->Buttons().Buttons[0].Disabled);
    EXPECT_FALSE(fs::exists(demoDir_ + "/" + std::string(kDemoCompleteMarker)));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(&shell_->Current(), screen_);
    frame_.reset();
  }
}

// A demo marked finished whose files were damaged since is not opened: it is made again (by
// a maker that fails here), and is no longer marked finished.
TEST_F(NoGameWindow, ADamagedFinishedDemoIsMadeAgain) {
  for (const char* rel : gamedata::kRequiredEntries) {
    dir_.Write("cache/halvenrook/demo-test/" + std::string(rel), "");
  }
  const std::string marker = demoDir_ + "/" + std::string(kDemoCompleteMarker);
  dir_.Write("cache/halvenrook/demo-test/" + std::string(kDemoCompleteMarker), "");
  start(kFailing);
  clickButton(0);
  for (int i = 0; i < 500 && (i == 0 || screen_->Making()); ++i) {
    ASSERT_TRUE(tick());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(&shell_->Current(), screen_);
  EXPECT_EQ(screen_->Message(), "The demo world could not be made: " +
                                    fs::path(kMkdemo).filename().string() + " ended with status 2");
  EXPECT_FALSE(fs::exists(marker));
}

// A dropped folder without the game: the window names the first missing file, or the first
// file that does not load, and stays, and nothing is saved. A dropped file counts as its
// folder.
TEST_F(NoGameWindow, ADroppedFolderWithoutTheGameNamesWhatIsMissing) {
  dir_.Write("empty/readme.txt", "not a game");
  dir_.Write("partial/main/startup/data.000", "");
  dir_.Write("partial/static/objects.000", "");
  for (const char* rel : gamedata::kRequiredEntries)
    dir_.Write("emptyfiles/" + std::string(rel), "");
  // The demo with a world file cut short.
  fs::copy(kDemo, dir_.Path() + "/cut", fs::copy_options::recursive);
  fs::resize_file(dir_.Path() + "/cut/main/startup/world.x3", 1000);
  const struct {
    std::string dropped;
    std::string message;
  } cases[] = {
      {dir_.Path() + "/empty",
       "No game in " + dir_.Path() + "/empty: missing main/startup/data.000"},
      {dir_.Path() + "/empty/readme.txt",
       "No game in " + dir_.Path() + "/empty: missing main/startup/data.000"},
      {dir_.Path() + "/partial/",
       "No game in " + dir_.Path() + "/partial: missing static/imagelists/CPackedi.0c"},
      {dir_.Path() + "/gone", "No game in " + dir_.Path() + "/gone: stat " + dir_.Path() +
                                  "/gone: no such file or directory"},
      // Every entry there, but nothing the engine could load from them.
      {dir_.Path() + "/emptyfiles",
       "No game in " + dir_.Path() + "/emptyfiles: static/imagelists/CPackedi.2c: open " +
           dir_.Path() + "/emptyfiles/static/imagelists/CPackedi.2c: no such file or directory"},
      {dir_.Path() + "/cut", "No game in " + dir_.Path() +
                                 "/cut: main/startup/world.x3: world: file too short for offset "
                                 "table (1000 bytes)"},
  };
  start();
  for (const auto& c : cases) {
    events_.drop(c.dropped);
    ASSERT_TRUE(tick());
    EXPECT_EQ(screen_->Message(), c.message) << c.dropped;
    EXPECT_EQ(&shell_->Current(), screen_);
  }
  EXPECT_TRUE(opened_.empty());
  EXPECT_FALSE(fs::exists(settingsPath_));
}

// A dropped game folder (the demo writer's) is saved as the game directory in the settings
// file, keeping what the file held, and the title screen opens on it.
TEST_F(NoGameWindow, ADroppedGameFolderIsSavedAndOpened) {
  ASSERT_TRUE(gamedata::Validate(kDemo));
  dir_.Write("config/halvenrook/settings.ini", "; mine\nclass = warf\n");
  start();
  events_.drop(kDemo + "/");
  ASSERT_TRUE(tick());
  ASSERT_TRUE(onTitleScreen()) << screen_->Message();
  EXPECT_EQ(opened_, std::vector<std::string>{kDemo});
  const settings::File saved = settings::Read(settingsPath_);
  EXPECT_EQ(saved.Settings.Gamedata, kDemo);
  EXPECT_EQ(saved.Settings.Class, "warf");
  auto text = base::ReadFile(settingsPath_);
  ASSERT_TRUE(text);
  EXPECT_TRUE(std::string(text->begin(), text->end()).starts_with("; mine\n"));
}

// A game folder whose name the settings file could misread (a " ;", a blank at its end, a
// line break) is saved so that the next start reads the same folder, and no other key; one
// too long for a line of the file is not saved, which the log says, and opens all the same.
TEST_F(NoGameWindow, ADroppedFolderOfAnyNameReadsBackAsDroppedOrIsNotSaved) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links: making one needs a privilege a Windows player lacks";
#else
  const std::string longName(200 - dir_.Path().size(), 'g');
  const struct {
    std::string name;
    bool saved;
  } cases[] = {
      {"game ;x", true},          {"trailing ", true}, {"new\nrenderer = gpu", true},
      {"quote\" and \\ x", true}, {longName, false},
  };
  for (const auto& c : cases) {
    const std::string folder = dir_.Path() + "/" + c.name;
    fs::create_directory_symlink(kDemo, folder);
    dir_.Write("config/halvenrook/settings.ini", "class = warf\n");
    std::vector<std::string> log;
    base::SetLogSink([&log](std::string_view l) { log.emplace_back(l.substr(20)); });
    start();
    events_.drop(folder);
    ASSERT_TRUE(tick());
    base::SetLogSink(nullptr);
    ASSERT_TRUE(onTitleScreen()) << base::Quote(c.name) << ": " << screen_->Message();
    EXPECT_EQ(opened_.back(), folder);
    const settings::File saved = settings::Read(settingsPath_);
    settings::Values want;
    want.Class = "warf";
    if (c.saved) {
      want.Gamedata = folder;
      EXPECT_NE(std::find(log.begin(), log.end(), "settings: saved to " + settingsPath_), log.end())
          << base::Quote(c.name);
    } else {
      EXPECT_NE(std::find(log.begin(), log.end(),
                          "settings: gamedata: " + base::Quote(folder) +
                              " does not fit on a line of the settings file (187 bytes at most, "
                              "as written there); not written (the game folder lasts until the "
                              "end)"),
                log.end())
          << ::testing::PrintToString(log);
    }
    EXPECT_EQ(saved.Settings, want) << base::Quote(c.name);
    frame_.reset();
  }
#endif
}

// Quit, Escape and Enter on Quit end the program (the caller makes that status 1); the
// window's own closing is the frame's.
TEST_F(NoGameWindow, QuitEndsIt) {
  const std::function<void(testing::virtualPad&)> ways[] = {
      [this](testing::virtualPad& e) {
        const auto [x, y] = buttonCentre(1);
        e.click(x, y);
      },
      [](testing::virtualPad& e) { e.key(SDL_SCANCODE_ESCAPE); },
      [](testing::virtualPad& e) {
        e.key(SDL_SCANCODE_DOWN);
        e.key(SDL_SCANCODE_DOWN);
      },
  };
  for (size_t i = 0; i < std::size(ways); ++i) {
    start();
    ways[i](events_);
    base::Status st = tick();
    if (i == 2) {
      ASSERT_TRUE(st);
      EXPECT_EQ(screen_->Buttons().Highlighted(), 1);
      events_.key(SDL_SCANCODE_RETURN);
      st = tick();
    }
    ASSERT_FALSE(st) << i;
    EXPECT_TRUE(st.error().Is(platform::Termination())) << i;
    EXPECT_TRUE(opened_.empty());
    frame_.reset();
  }
}

#ifndef _WIN32
// Quit while a demo maker runs that has started a program of its own, which holds the
// maker's output open: both end, and so does the window (its reader does not wait on).
TEST_F(NoGameWindow, QuitEndsTheMakerAndWhatItStarted) {
  const std::string maker = dir_.Write(
      "maker.sh", "#!/bin/sh\nsleep 30 &\necho $! > \"$1.pid\"\necho progress 1 2 waiting\nwait\n");
  fs::permissions(maker, fs::perms::owner_all, fs::perm_options::add);
  start(maker);
  clickButton(0);
  for (int i = 0; i < 1000 && screen_->Message() != "Making the demo world: waiting (1/2)"; ++i) {
    ASSERT_TRUE(tick());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(screen_->Message(), "Making the demo world: waiting (1/2)");
  std::ifstream pidFile(demoDir_ + ".pid");
  pid_t sleeper = 0;
  ASSERT_TRUE(pidFile >> sleeper);

  events_.key(SDL_SCANCODE_ESCAPE);
  const base::Status st = tick();
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Is(platform::Termination()));
  // The program ends its window: the screen and its maker go. Should that wait on, the
  // sleeper is ended after a while so that the test ends too.
  std::atomic<bool> gone = false, waitedOn = false;
  std::thread guard([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!gone && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!gone) {
      waitedOn = true;
      kill(sleeper, SIGKILL);
    }
  });
  frame_.reset();
  shell_.reset();
  gone = true;
  guard.join();
  EXPECT_FALSE(waitedOn);
  // The maker's own program has ended (gone, or not yet reaped by whoever adopted it).
  std::string stat;
  std::getline(std::ifstream("/proc/" + std::to_string(sleeper) + "/stat"), stat);
  const size_t close = stat.rfind(')');
  EXPECT_TRUE(stat.empty() || (close != std::string::npos && stat.substr(close + 2, 1) == "Z"))
      << stat;
}
#endif

// The pad: the D-pad moves the highlight, B does nothing, A on Quit ends it; A on the demo
// button starts the maker.
TEST_F(NoGameWindow, APadDrivesTheButtons) {
  auto press = [this](SDL_GameControllerButton b) {
    events_.button(b, true);
    ASSERT_TRUE(tick());
    events_.button(b, false);
    ASSERT_TRUE(tick());
  };
  start(dir_.Path() + "/missing");
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(screen_->Buttons().Highlighted(), 0);
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(screen_->Buttons().Highlighted(), 1);
  for (int i = 0; i < 3; ++i) press(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(&shell_->Current(), screen_) << "B never quits";
  press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_NE(screen_->Message().find("The demo world could not be made: start "), std::string::npos)
      << screen_->Message();
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  events_.button(SDL_CONTROLLER_BUTTON_A, true);
  const base::Status st = tick();
  events_.button(SDL_CONTROLLER_BUTTON_A, false);
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Is(platform::Termination()));
}

// The version line names the version this is, not the title screen's fixed one.
TEST_F(NoGameWindow, TheVersionLineIsThisBuilds) {
  start();
  EXPECT_EQ(screen_->Buttons().VersionLine, std::string("Halvenrook v") + HALVENROOK_VERSION);
}

// A message wider than the window goes on in the lines below it, so that its end (the
// reason) is shown: the band under its first line is drawn, which it is not for a short one.
TEST_F(NoGameWindow, ALongMessageIsWrapped) {
  const std::string longPlace = "/home/player/" + std::string(60, 'x') + "/thalor_veltrane";
  const struct {
    std::string problem;
    bool secondLine;
  } cases[] = {
      {"No game in /g: missing static/objects.000", false},
      {"No game in " + longPlace + ": missing static/objects.000", true},
  };
  auto shot = [this](const std::string& problem) {
    frame_.reset();
    noGameSetup setup;
    setup.Problem = problem;
    shell_ = std::make_unique<shell>(std::make_unique<noGameScreen>(std::move(setup)));
    screen_ = &dynamic_cast<noGameScreen&>(shell_->Current());
    auto f = platform::Headless::New(*shell_, kW, kH);
    if (!f) {
      ADD_FAILURE() << f.error().Message();
      return platform::Bitmap();
    }
    frame_ = std::move(*f);
    EXPECT_TRUE(tick());
    return frame_->DrawFrame();
  };
  const platform::Bitmap none = shot("");
  const int small = screen_->Buttons().VersionSize();
  const int line = small * 13 / 10;
  // The message's first line, and the band of the second.
  const int first = kH * 62 / 100 + line * 3 / 2;
  for (const auto& c : cases) {
    const platform::Bitmap with = shot(c.problem);
    int firstChanged = 0, secondChanged = 0;
    for (int y = first; y < first + 2 * line; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (with.At(x, y) != none.At(x, y)) ++(y < first + line ? firstChanged : secondChanged);
      }
    }
    EXPECT_GT(firstChanged, 0) << c.problem;
    EXPECT_EQ(secondChanged > 0, c.secondLine) << c.problem;
  }
}

// Lines break between words; a word wider than a line breaks after a path separator, else
// where it must; each line fits.
TEST(WrapText, Table) {
  // The width of a text as the window draws it.
  const auto width = [](std::string_view s) { return mainmenu::detail::textImage(s, 16).Width(); };
  const struct {
    std::string text;
    int width;
    std::vector<std::string> want;
  } cases[] = {
      {"No game in /g: missing x", width("No game in /g: missing x"), {"No game in /g: missing x"}},
      {"No game in /g: missing x", width("No game in /g:"), {"No game in /g:", "missing x"}},
      {"a /aaaa/bbbb/cccc", width("/aaaa/bbbb/c"), {"a", "/aaaa/bbbb/", "cccc"}},
      {"mmmmmmmm", width("mmmm"), {"mmmm", "mmmm"}},
      {"", 10, {""}},
      {"Zoë Zoë", width("Zoë Z"), {"Zoë", "Zoë"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = WrapText(c.text, 16, c.width);
    EXPECT_EQ(lines, c.want) << c.text << " in " << c.width;
    for (const std::string& l : lines) EXPECT_LE(width(l), c.width) << l;
  }
}

// The demo goes to the cache folder of this version, which scripts/run.sh shares.
#ifndef _WIN32
TEST(DemoCacheDir, FollowsXdgCacheHome) {
  const std::string name = std::string("demo-") + HALVENROOK_VERSION;
  const struct {
    std::optional<std::string> xdg;  // nullopt: unset
    std::string home;
    std::string want;
  } cases[] = {
      {"/c", "/home/player", "/c/halvenrook/" + name},
      {"", "/home/player", "/home/player/.cache/halvenrook/" + name},
      {"relative", "/home/player", "/home/player/.cache/halvenrook/" + name},
      {std::nullopt, "/home/player/", "/home/player/.cache/halvenrook/" + name},
      {std::nullopt, "", ""},
  };
  for (const auto& c : cases) {
    testing::ScopedEnv xdg("XDG_CACHE_HOME", c.xdg);
    testing::ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DemoCacheDir(), c.want) << c.xdg.value_or("(unset)") << " " << c.home;
  }
}
#else
// On Windows: below %LOCALAPPDATA%, whose name may have any letters.
TEST(DemoCacheDir, IsBelowLocalAppData) {
  const std::string name = std::string("demo-") + HALVENROOK_VERSION;
  {
    testing::ScopedEnv local("LOCALAPPDATA", "C:\\Users\\Zo\u00eb\\AppData\\Local");
    EXPECT_EQ(DemoCacheDir(), "C:\\Users\\Zo\u00eb\\AppData\\Local\\Halvenrook\\" + name);
  }
  testing::ScopedEnv unset("LOCALAPPDATA", std::nullopt);
  EXPECT_EQ(DemoCacheDir(), "");
}
#endif

}  // namespace
}  // namespace halvenrook::game
