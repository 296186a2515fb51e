// The Options screen through the menu, the screen shell and a headless frame: the highlight
// and values by keyboard and mouse, what takes effect at once (music volume, fullscreen,
// window size, the hero drawn beside the list), what is saved on leaving, and a changed
// setting read back by the next start.
#include "game/ui/options.h"
#include "game/play/launch_world.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "assets/tga/writer.h"
#include "base/file.h"
#include "base/flags.h"
#include "base/log.h"
#include "game/mainmenu/mainmenu.h"
#include "game/settings/apply.h"
#include "game/ui/menu.h"
#include "game/ui/screen.h"
#include "platform/headless.h"
#include "platform/windowhost.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/audio/musicfix.h"
#include "tests/game/character/herodata.h"
#include "tests/game/worldfix.h"

namespace halvenrook::game {
namespace {

using platform::Color;
using platform::Key;
using platform::TickInput;

constexpr Color kBack{200, 0, 0, 255};
// Item centres at 1280 x 720: rows of 53 pixels from 252, the column from x 320 to 960.
constexpr int kOptionsButtonY = 464 + 26;
constexpr int rowY(optionItem i) { return 252 + 53 * static_cast<int>(i) + 26; }
constexpr int kLabelX = 400;  // on a label
constexpr int kValueLeftX = 850;
constexpr int kValueRightX = 950;

// How many pixels of the colour lie in the rectangle.
int count(const platform::Bitmap& b, int x0, int y0, int x1, int y1, Color c) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += b.At(x, y) == c;
  }
  return n;
}

// Pixels in the rectangle that are neither the backdrop nor black.
int drawnOver(const platform::Bitmap& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) n += b.At(x, y) != kBack && b.At(x, y) != Color{0, 0, 0, 255};
  }
  return n;
}

class OptionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = new halvenrook::testing::TempDir();
    testing::gameDir d;
    d.floors = {testing::SolidTile(0xF800)};
    d.catalog.resize(1);
    d.partitions[0] = {{.col = 16, .row = 16, .floor = 0}};
    d.WriteTo(game_->Path());
    game_->Write("static/back.tga", testing::SolidTGA(64, 36, kBack));
    // Two classes with a standing hero of one layer; the others have no sprite sets.
    namespace td = character::testdata;
    for (const char* cls : {"surm", "wizf"}) {
      std::vector<td::LayerFiles> layers(5);
      const char* letters[] = {"A", "B", "C", "D", "E"};
      for (int i = 0; i < 5; ++i) layers[i].letter = letters[i];
      layers[0].groups = {td::SolidGroup("MBA0", 0, 0, 16, 40, 90, 40, 60)};
      td::WriteHero(*game_, cls, 120, 200, layers);
    }
    std::array<uint8_t, character::kSlotCount> counts{};
    counts[0] = 8;
    td::WriteDirCounts(*game_, counts);
  }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }
  void SetUp() override {
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override {
    frame_.reset();
    shell_.reset();
    music_.reset();
    base::SetLogSink(nullptr);
  }

  Config config() {
    Config cfg = testing::ConfigFor(game_->Path(), 1056, 1056);
    cfg.WindowW = 1280;
    cfg.WindowH = 720;
    cfg.SettingsPath = settingsDir_.Join("halvenrook/settings.ini");
    return cfg;
  }
  // The menu with a music manager that plays a title track, on a null output.
  audio::MusicManager* startWithTitleMusic() {
    assets::musicdat::File table;
    table.Tracks = {{"Title", "title.ogg"}};
    audio::testing::WriteMusic(musicDir_.Path(), table,
                               {{"title.ogg", audio::testing::ToneOgg(0.2, 440)}});
    audioCtx_ = platform::NewNullAudioContext();
    auto m = audio::newMusicManager(musicDir_.Path(), audioCtx_.get());
    if (!m) return nullptr;
    music_ = std::move(*m);
    start(config(), music_.get());
    return music_.get();
  }
  void start(const Config& cfg, audio::MusicManager* music = nullptr) {
    frame_.reset();
    shell_ = std::make_unique<shell>(newMenuScreen(cfg, music), music);
    auto f = platform::Headless::New(*shell_, 1280, 720);
    ASSERT_TRUE(f);
    frame_ = std::move(*f);
    frame_->SetDisplaySize(1600, 900);
  }
  // A tick with nothing pressed and the cursor where it rests.
  base::Status rest() { return tick({.cursorX = restX_, .cursorY = restY_}); }
  base::Status tick(TickInput in = {}) {
    frame_->SetInput({std::move(in)});
    return frame_->Tick();
  }
  // A key press: a tick with the key down, then one with it up.
  void key(Key k) {
    ASSERT_TRUE(tick({.held = {k}, .cursorX = restX_, .cursorY = restY_}));
    ASSERT_TRUE(tick({.cursorX = restX_, .cursorY = restY_}));
  }
  void clickAt(int x, int y) {
    ASSERT_TRUE(tick({.cursorX = x, .cursorY = y}));
    ASSERT_TRUE(tick({.left = true, .cursorX = x, .cursorY = y}));
    ASSERT_TRUE(tick({.cursorX = x, .cursorY = y}));
    restX_ = x;
    restY_ = y;
  }
  menuScreen& menu() { return dynamic_cast<menuScreen&>(shell_->Current()); }
  optionsScreen* options() { return menu().options(); }
  void openOptions() {
    clickAt(640, kOptionsButtonY);
    ASSERT_NE(options(), nullptr);
  }
  std::string settingsText() {
    auto b = base::ReadFile(settingsDir_.Join("halvenrook/settings.ini"));
    return b ? std::string(b->begin(), b->end()) : std::string("(none)");
  }

  static inline halvenrook::testing::TempDir* game_ = nullptr;
  int restX_ = 0, restY_ = 0;  // where the cursor rests between key presses
  halvenrook::testing::TempDir settingsDir_;
  std::vector<std::string> log_;
  halvenrook::testing::TempDir musicDir_;
  std::unique_ptr<platform::NullAudioContext> audioCtx_;
  std::unique_ptr<audio::MusicManager> music_;
  std::unique_ptr<shell> shell_;
  std::unique_ptr<platform::Headless> frame_;
};

// The highlighted item is drawn in the menu's hover colour and every other one in its label
// colour; the renderer's note shows under the list while the renderer is highlighted.
TEST_F(OptionsTest, KeyboardMovesTheHighlightDrawnInTheMenusColours) {
  start(config());
  openOptions();
  const auto rowHas = [&](const platform::Bitmap& b, optionItem i, Color c) {
    return count(b, 320, rowY(i) - 26, 960, rowY(i) + 27, c);
  };
  platform::Bitmap b = frame_->DrawFrame();
  EXPECT_EQ(options()->Highlighted(), optionItem::MusicVolume);
  EXPECT_GT(rowHas(b, optionItem::MusicVolume, mainmenu::kHoverColor), 50);
  EXPECT_EQ(rowHas(b, optionItem::MusicVolume, mainmenu::kLabelColor), 0);
  for (optionItem i : {optionItem::Fullscreen, optionItem::WindowSize, optionItem::Hero,
                       optionItem::Renderer, optionItem::Back}) {
    EXPECT_EQ(rowHas(b, i, mainmenu::kHoverColor), 0) << static_cast<int>(i);
    EXPECT_GT(rowHas(b, i, mainmenu::kLabelColor), 50) << static_cast<int>(i);
  }
  EXPECT_EQ(count(b, 0, 570, 1280, 720, mainmenu::kVersionColor), 0);  // no note yet

  // Down four times reaches the renderer, and its note appears; up stops at the top.
  for (int i = 0; i < 4; ++i) key(Key::ArrowDown);
  EXPECT_EQ(options()->Highlighted(), optionItem::Renderer);
  b = frame_->DrawFrame();
  EXPECT_GT(rowHas(b, optionItem::Renderer, mainmenu::kHoverColor), 50);
  EXPECT_EQ(rowHas(b, optionItem::MusicVolume, mainmenu::kHoverColor), 0);
  EXPECT_GT(count(b, 0, 570, 1280, 720, mainmenu::kVersionColor), 50);
  for (int i = 0; i < 7; ++i) key(Key::ArrowUp);
  EXPECT_EQ(options()->Highlighted(), optionItem::MusicVolume);
  for (int i = 0; i < 9; ++i) key(Key::ArrowDown);
  EXPECT_EQ(options()->Highlighted(), optionItem::Back);

  // Enter on Back returns to the menu, which draws its buttons again.
  key(Key::Enter);
  EXPECT_EQ(options(), nullptr);
  b = frame_->DrawFrame();
  EXPECT_GT(count(b, 320, 252, 960, 305, mainmenu::kDisabledColor), 50);  // Resume
  EXPECT_EQ(settingsText(), "(none)");  // nothing changed, nothing written
}

// Left and right change the highlighted value at once; the music volume scales the music
// manager's output while the title music plays.
TEST_F(OptionsTest, ValuesChangeAtOnceAndAreSavedOnLeaving) {
  audio::MusicManager* m = startWithTitleMusic();
  ASSERT_NE(m, nullptr);
  openOptions();
  key(Key::ArrowLeft);
  key(Key::ArrowLeft);
  EXPECT_EQ(menu().config().MusicVolume, 80);
  EXPECT_EQ(m->MasterVolume(), 0.8);
  EXPECT_EQ(options()->ValueText(optionItem::MusicVolume), "80 %");
  for (int i = 0; i < 12; ++i) key(Key::ArrowRight);  // stops at 100
  EXPECT_EQ(menu().config().MusicVolume, 100);
  key(Key::ArrowLeft);
  // Hero: wizf is last; right stops there, left goes to wizm.
  for (int i = 0; i < 3; ++i) key(Key::ArrowDown);
  key(Key::ArrowRight);
  EXPECT_EQ(menu().config().Class, "wizf");
  key(Key::ArrowLeft);
  EXPECT_EQ(menu().config().Class, "wizm");
  key(Key::ArrowDown);
  key(Key::ArrowRight);
  EXPECT_EQ(options()->ValueText(optionItem::Renderer), "Software");
  EXPECT_EQ(settingsText(), "(none)");  // saved only on leaving
  key(Key::Escape);
  EXPECT_EQ(options(), nullptr);
  EXPECT_TRUE(std::find(log_.begin(), log_.end(),
                        "settings: saved to " + settingsDir_.Join("halvenrook/settings.ini")) !=
              log_.end());
  const std::string text = settingsText();
  EXPECT_NE(text.find("\nclass = wizm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nmusic_volume = 90\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nrenderer = software\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("fullscreen"), std::string::npos) << text;  // not changed, not written
  EXPECT_EQ(text.find("window_size"), std::string::npos) << text;
  // New Game builds the world of the chosen hero class.
  EXPECT_EQ(menu().config().Class, "wizm");
  (void)m->Close();
}

// Fullscreen and the window size change the window before the next tick; the sizes offered
// are those that fit the display (1600 x 900 here) and the window's own.
TEST_F(OptionsTest, FullscreenAndWindowSizeApplyAtOnce) {
  Config cfg = config();
  start(cfg);
  frame_->SetOutsideSize(1000, 700);  // the player resized the window by hand
  ASSERT_TRUE(rest());
  openOptions();
  std::vector<std::string> sizes;
  for (const auto& s : options()->WindowSizes()) sizes.push_back(settings::FormatWindowSize(s));
  EXPECT_EQ(sizes, (std::vector<std::string>{"640x480", "800x600", "1000x700", "1024x768",
                                             "1280x720", "1280x800", "1366x768", "1600x900"}));
  EXPECT_EQ(options()->ValueText(optionItem::WindowSize), "1000 x 700");
  key(Key::ArrowDown);
  key(Key::ArrowDown);
  key(Key::ArrowRight);
  ASSERT_TRUE(rest());
  EXPECT_EQ(frame_->DrawFrame().width, 1024);
  EXPECT_EQ(frame_->DrawFrame().height, 768);
  key(Key::ArrowUp);
  key(Key::Enter);  // fullscreen on: the display's size
  ASSERT_TRUE(rest());
  platform::Bitmap b = frame_->DrawFrame();
  EXPECT_EQ(b.width, 1600);
  EXPECT_EQ(b.height, 900);
  EXPECT_EQ(options()->ValueText(optionItem::Fullscreen), "On");
  key(Key::Enter);  // and off again: back to the chosen size
  ASSERT_TRUE(rest());
  EXPECT_EQ(frame_->DrawFrame().width, 1024);
  key(Key::Escape);
  const std::string text = settingsText();
  EXPECT_NE(text.find("\nwindow_size = 1024x768\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("fullscreen"), std::string::npos) << text;  // on and off: unchanged
}

// The frame's window with the requests made of it counted, standing in for it while it lives.
struct countingHost final : platform::WindowHost {
  explicit countingHost(platform::WindowHost* w) : window(w) {
    platform::detail::SetCurrentWindowHost(this);
  }
  ~countingHost() override { platform::detail::SetCurrentWindowHost(window); }
  platform::WindowHost* window;
  int fullscreens = 0, sizes = 0;
  bool Fullscreen() const override { return window->Fullscreen(); }
  void SetFullscreen(bool on) override {
    ++fullscreens;
    window->SetFullscreen(on);
  }
  platform::Size WindowedSize() const override { return window->WindowedSize(); }
  void SetWindowedSize(int width, int height) override {
    ++sizes;
    window->SetWindowedSize(width, height);
  }
  platform::Size DisplaySize() const override { return window->DisplaySize(); }
};

// Each change the player makes reaches the music and the window once, when it is made;
// what the window did by itself (Alt+Enter) is followed without asking the window again.
TEST_F(OptionsTest, EachChangeReachesTheMusicAndTheWindowOnce) {
  audio::MusicManager* m = startWithTitleMusic();
  ASSERT_NE(m, nullptr);
  countingHost host(platform::CurrentWindowHost());
  openOptions();
  key(Key::ArrowLeft);
  EXPECT_EQ(m->MasterVolume(), 0.9);
  m->SetMasterVolume(0.5);  // only a change sets the volume again
  ASSERT_TRUE(rest());
  EXPECT_EQ(m->MasterVolume(), 0.5);
  key(Key::ArrowDown);
  key(Key::Enter);
  EXPECT_EQ(host.fullscreens, 1);
  EXPECT_TRUE(host.Fullscreen());
  host.window->SetFullscreen(false);  // Alt+Enter
  ASSERT_TRUE(rest());
  EXPECT_FALSE(menu().config().Fullscreen);
  key(Key::ArrowDown);
  key(Key::ArrowRight);
  EXPECT_EQ(host.fullscreens, 1);
  EXPECT_EQ(host.sizes, 1);
  EXPECT_EQ(menu().config().WindowH, 800);
  log_.clear();
  key(Key::Escape);
  EXPECT_EQ(log_, std::vector<std::string>{"settings: saved to " +
                                           settingsDir_.Join("halvenrook/settings.ini")});
  EXPECT_EQ(host.fullscreens, 1);
  EXPECT_EQ(host.sizes, 1);
  EXPECT_EQ(m->MasterVolume(), 0.5);
  const std::string text = settingsText();
  EXPECT_NE(text.find("\nmusic_volume = 90\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nwindow_size = 1280x800\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("fullscreen"), std::string::npos) << text;
  (void)m->Close();
}

// The mouse: moving onto an item highlights it, a resting cursor leaves the keyboard's
// highlight alone, the wheel over a value steps it, a click on the value's left half steps
// back and on its right half on, and a click on Back leaves.
TEST_F(OptionsTest, MouseClicksAndWheel) {
  start(config());
  openOptions();
  restX_ = kLabelX;
  restY_ = rowY(optionItem::Hero);
  ASSERT_TRUE(tick({.cursorX = restX_, .cursorY = restY_}));
  EXPECT_EQ(options()->Highlighted(), optionItem::Hero);
  key(Key::ArrowUp);  // the cursor rests on Hero; the keys move the highlight anyway
  EXPECT_EQ(options()->Highlighted(), optionItem::WindowSize);
  const int y = rowY(optionItem::MusicVolume);
  ASSERT_TRUE(tick({.cursorX = kValueRightX, .cursorY = y, .wheelY = -1}));
  EXPECT_EQ(menu().config().MusicVolume, 90);
  ASSERT_TRUE(tick({.cursorX = kValueRightX, .cursorY = y, .wheelY = -2}));
  EXPECT_EQ(menu().config().MusicVolume, 80);
  clickAt(kValueLeftX, y);
  EXPECT_EQ(menu().config().MusicVolume, 70);
  clickAt(kValueRightX, y);
  EXPECT_EQ(menu().config().MusicVolume, 80);
  clickAt(kLabelX, rowY(optionItem::Fullscreen));  // a click on a label activates
  EXPECT_TRUE(menu().config().Fullscreen);
  key(Key::Enter);  // back to the window, where the rows were
  EXPECT_FALSE(menu().config().Fullscreen);
  clickAt(640, rowY(optionItem::Back));
  EXPECT_EQ(options(), nullptr);
  EXPECT_NE(settingsText().find("\nmusic_volume = 80\n"), std::string::npos);
}

// The chosen hero stands right of the list, drawn by the hero's own code; a class without
// sprite sets draws nothing there and says why once.
TEST_F(OptionsTest, TheChosenHeroStandsBesideTheList) {
  Config cfg = config();
  cfg.Class = "surm";
  start(cfg);
  openOptions();
  platform::Bitmap b = frame_->DrawFrame();
  EXPECT_GT(drawnOver(b, 960, 0, 1280, 720), 1000);
  EXPECT_EQ(drawnOver(b, 0, 0, 320, 720), 0);
  for (int i = 0; i < 3; ++i) key(Key::ArrowDown);
  key(Key::ArrowRight);  // surf: no sprite sets
  b = frame_->DrawFrame();
  (void)frame_->DrawFrame();
  EXPECT_EQ(drawnOver(b, 960, 0, 1280, 720), 0);
  EXPECT_EQ(
      std::count_if(log_.begin(), log_.end(),
                    [](const std::string& l) { return l.starts_with("options: hero surf: "); }),
      1);
  for (int i = 0; i < 4; ++i) key(Key::ArrowRight);  // wizf
  EXPECT_GT(drawnOver(frame_->DrawFrame(), 960, 0, 1280, 720), 1000);
}

// A changed setting is read by the next start (settings read, then the command line over
// them) and shown by Options there; a value from the command line is used but never written.
TEST_F(OptionsTest, AChangedSettingSurvivesARestart) {
  start(config());
  openOptions();
  key(Key::ArrowLeft);  // music volume 90
  for (int i = 0; i < 3; ++i) key(Key::ArrowDown);
  key(Key::ArrowLeft);  // hero wizm
  key(Key::Escape);
  frame_.reset();
  shell_.reset();

  // The next start, as the program makes it, with -class warm on its command line.
  const auto restart = [&](std::vector<std::string> args) {
    Config cfg = config();
    cfg.SettingsPath.clear();
    std::string gamedata;
    base::FlagSet fs("halvenrook", base::FlagSet::Mode::kContinueOnError);
    DefineOptions(fs, cfg, SpawnDefaults{}, &gamedata);
    EXPECT_TRUE(fs.Parse(args));
    settings::Apply(settings::Read(settingsDir_.Join("halvenrook/settings.ini")), fs, cfg);
    return cfg;
  };
  Config cfg = restart({"-class", "warm"});
  EXPECT_EQ(cfg.MusicVolume, 90);
  EXPECT_EQ(cfg.Class, "warm");
  EXPECT_EQ(cfg.WindowW, 1280);
  start(cfg);
  openOptions();
  EXPECT_EQ(options()->ValueText(optionItem::MusicVolume), "90 %");
  EXPECT_EQ(options()->ValueText(optionItem::Hero), "warm");
  key(Key::ArrowLeft);  // only the volume changes
  key(Key::Escape);
  const std::string text = settingsText();
  EXPECT_NE(text.find("\nclass = wizm\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nmusic_volume = 80\n"), std::string::npos) << text;
  EXPECT_EQ(restart({}).Class, "wizm");
}

// A settings file that cannot be written costs the saving, not the screen or the program.
TEST_F(OptionsTest, ASettingsFileThatCannotBeWrittenIsOneLogLine) {
  Config cfg = config();
  const std::string blocker = settingsDir_.Write("file", "x");
  cfg.SettingsPath = blocker + "/settings.ini";
  start(cfg);
  openOptions();
  key(Key::ArrowLeft);
  log_.clear();
  key(Key::Escape);
  EXPECT_EQ(options(), nullptr);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_TRUE(log_[0].starts_with("settings: ")) << log_[0];
  EXPECT_TRUE(log_[0].ends_with(" (the changes last until the end)")) << log_[0];
  EXPECT_EQ(menu().config().MusicVolume, 90);
}

// The program may end while Options is open (the window closed, a SIGTERM): the run's end
// takes the screens down, and what Options shows by then is saved, as on leaving.
TEST_F(OptionsTest, ChangesAreSavedWhenTheProgramEndsWithOptionsOpen) {
  start(config());
  openOptions();
  key(Key::ArrowLeft);  // music volume 90
  for (int i = 0; i < 3; ++i) key(Key::ArrowDown);
  key(Key::ArrowLeft);  // hero wizm
  EXPECT_EQ(settingsText(), "(none)");
  frame_.reset();
  shell_.reset();
  const std::string text = settingsText();
  EXPECT_NE(text.find("\nmusic_volume = 90\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nclass = wizm\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(log_.begin(), log_.end(),
                       "settings: saved to " + settingsDir_.Join("halvenrook/settings.ini")),
            1);
}

// Alt+Enter switches the window behind the screen's back; the Fullscreen row shows the
// window as it is, and leaving saves what the row shows.
TEST_F(OptionsTest, TheFullscreenRowFollowsAltEnter) {
  start(config());
  openOptions();
  EXPECT_EQ(options()->ValueText(optionItem::Fullscreen), "Off");
  platform::CurrentWindowHost()->SetFullscreen(true);  // what Alt+Enter does
  ASSERT_TRUE(rest());
  EXPECT_EQ(options()->ValueText(optionItem::Fullscreen), "On");
  key(Key::ArrowDown);
  key(Key::Enter);  // the row switches the window off again, not on a second time
  ASSERT_TRUE(rest());
  EXPECT_FALSE(platform::CurrentWindowHost()->Fullscreen());
  EXPECT_EQ(options()->ValueText(optionItem::Fullscreen), "Off");
  platform::CurrentWindowHost()->SetFullscreen(true);
  ASSERT_TRUE(rest());
  key(Key::Escape);
  EXPECT_NE(settingsText().find("\nfullscreen = true\n"), std::string::npos) << settingsText();
}

// A read-only settings file is left as it is; the screen says so under the list while it is
// open, and leaving says so in the log.
TEST_F(OptionsTest, AReadOnlySettingsFileIsNotWrittenAndTheScreenSaysSo) {
#ifdef _WIN32
  GTEST_SKIP() << "file modes: checked with a file of mode 0444";
#else
  const std::string path = settingsDir_.Write("halvenrook/settings.ini", "music_volume = 30\n");
  start(config());
  openOptions();
  const platform::Bitmap writable = frame_->DrawFrame();
  key(Key::Escape);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  openOptions();
  const platform::Bitmap readOnly = frame_->DrawFrame();
  // The note: a line in the version line's colour under the list, where nothing was before.
  EXPECT_EQ(count(writable, 0, 570, 1280, 720, mainmenu::kVersionColor), 0);
  EXPECT_GT(count(readOnly, 0, 570, 1280, 720, mainmenu::kVersionColor), 50);
  key(Key::ArrowLeft);
  log_.clear();
  key(Key::Escape);
  EXPECT_EQ(settingsText(), "music_volume = 30\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(log_, std::vector<std::string>{"settings: " + path +
                                           " is read-only; not written (the changes last until "
                                           "the end)"});
  EXPECT_EQ(menu().config().MusicVolume, 90);  // the change lasts until the end
#endif
}

// A replay does what the recorded player did on the Options screen, and saves nothing.
TEST_F(OptionsTest, AReplaySavesNothing) {
  Config cfg = config();
  cfg.Replay = "session.hvr";
  start(cfg);
  openOptions();
  key(Key::ArrowLeft);
  log_.clear();
  key(Key::Escape);
  EXPECT_EQ(menu().config().MusicVolume, 90);
  EXPECT_EQ(settingsText(), "(none)");
  EXPECT_EQ(log_, std::vector<std::string>{
                      "settings: a replay saves nothing; the changes last until the end"});
}

}  // namespace
}  // namespace halvenrook::game
