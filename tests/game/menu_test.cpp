// The menu screen through the screen shell and a headless frame: the backdrop by the
// configured width, New Game into the world or back to the menu on failure (through the
// world's launcher and a scripted one), Quit, Escape and the buttons that do nothing yet.
#include "game/ui/menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/tga/writer.h"
#include "base/format.h"
#include "base/log.h"
#include "game/mainmenu/mainmenu.h"
#include "game/play/launch_world.h"
#include "game/play/play.h"
#include "game/ui/screen.h"
#include "game/world/state.h"
#include "platform/backend.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/vorbiswriter/vorbis_writer.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/audio/musicfix.h"
#include "tests/game/regionfix.h"
#include "tests/game/worldfix.h"

namespace halvenrook::game {
namespace {

using namespace std::chrono_literals;
using platform::Color;
using platform::TickInput;

// A w x h picture of one colour, as TGA bytes.
constexpr Color kBack{200, 0, 0, 255};   // back.tga, 64 x 36
constexpr Color kBackS{0, 200, 0, 255};  // backs.tga, 64 x 48
constexpr Color kBackE{0, 0, 200, 255};  // backe.tga, 64 x 40

// A world of one floored cell under the hero, with the three menu pictures.
testing::gameDir smallWorld() {
  testing::gameDir d;
  d.floors = {testing::SolidTile(0xF800)};
  d.sprites = {testing::SpanPicture(4, 4, 0xFFFF)};
  d.catalog.resize(1);
  d.catalog[0].AnimationIndex = -1;
  d.partitions[0] = {{.col = 16, .row = 16, .floor = 0}};
  return d;
}

class MenuScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new halvenrook::testing::TempDir();
    smallWorld().WriteTo(dir_->Path() + "/game");
    dir_->Write("game/static/back.tga", testing::SolidTGA(64, 36, kBack));
    dir_->Write("game/static/backs.tga", testing::SolidTGA(64, 48, kBackS));
    dir_->Write("game/static/backe.tga", testing::SolidTGA(64, 40, kBackE));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    base::SetLogSink([this](std::string_view l) { log_.emplace_back(l.substr(20)); });
  }
  void TearDown() override {
    frame_.reset();
    base::SetLogSink(nullptr);
  }

  static Config config(const std::string& game = "game", int64_t windowW = 1280) {
    Config cfg = testing::ConfigFor(dir_->Path() + "/" + game, 1056, 1056);
    cfg.WindowW = windowW;
    cfg.WindowH = 720;
    return cfg;
  }
  // The shell (advancing `music`, when given) with the first screen, in a 1280 x 720 headless
  // frame.
  void start(std::unique_ptr<Screen> first, audio::MusicManager* music = nullptr) {
    frame_.reset();
    shell_ = std::make_unique<shell>(std::move(first), music);
    auto f = platform::Headless::New(*shell_, 1280, 720);
    ASSERT_TRUE(f);
    frame_ = std::move(*f);
  }
  base::Status tick(TickInput in = {}) {
    frame_->SetInput({std::move(in)});
    return frame_->Tick();
  }
  // A click at (x, y): a tick to move there with the button up, then one with it down.
  base::Status clickAt(int x, int y) {
    if (auto st = tick({.cursorX = x, .cursorY = y}); !st) return st;
    return tick({.left = true, .cursorX = x, .cursorY = y});
  }
  bool onMenu() { return dynamic_cast<menuScreen*>(&shell_->Current()) != nullptr; }
  // Ticks while New Game builds the world (on its thread), at most about ten seconds.
  void finishLoading() {
    for (int i = 0; i < 2000; ++i) {
      auto* m = dynamic_cast<menuScreen*>(&shell_->Current());
      if (m == nullptr || !m->loading()) return;
      std::this_thread::sleep_for(5ms);
      ASSERT_TRUE(tick());
    }
    FAIL() << "the world took too long to build";
  }

  static inline halvenrook::testing::TempDir* dir_ = nullptr;
  std::vector<std::string> log_;
  std::unique_ptr<shell> shell_;
  std::unique_ptr<platform::Headless> frame_;
};

// Button centres at 1280 x 720.
constexpr int kNewGameY = 305 + 26;
constexpr int kQuitY = 623 + 26;
constexpr int kResumeY = 252 + 26;
constexpr int kOptionsY = 464 + 26;

TEST_F(MenuScreenTest, BackdropIsChosenByTheConfiguredWidth) {
  const struct {
    int64_t width;
    int w, h;
  } cases[] = {{640, 64, 48}, {1024, 64, 40}, {800, 64, 36}, {1280, 64, 36}, {1023, 64, 36}};
  for (const auto& c : cases) {
    auto img = loadMenuBackdrop(dir_->Path() + "/game", c.width);
    ASSERT_TRUE(img) << img.error().Message();
    EXPECT_EQ(img->Width(), c.w) << c.width;
    EXPECT_EQ(img->Height(), c.h) << c.width;
    // Its pixels stay in the file until a renderer reads them into its texture.
    EXPECT_TRUE(img->State()->rgba.empty());
    EXPECT_NE(img->State()->rows, nullptr);
  }
  auto missing = loadMenuBackdrop(dir_->Path() + "/nowhere", 640);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().Message(),
            "open " + dir_->Path() + "/nowhere/static/backs.tga: no such file or directory");

  // A menu configured for 640 keeps the 640 picture in a window of another size, and scales
  // it to the window as it is resized.
  start(newMenuScreen(config("game", 640), nullptr));
  ASSERT_TRUE(tick());
  EXPECT_EQ(frame_->DrawFrame().At(640, 5), kBackS);
  frame_->SetOutsideSize(1024, 768);
  ASSERT_TRUE(tick());
  const platform::Bitmap resized = frame_->DrawFrame();
  EXPECT_EQ(resized.width, 1024);
  EXPECT_EQ(resized.At(512, 5), kBackS);
  EXPECT_EQ(resized.At(512, 767), kBackS);  // 64 x 48 fills 1024 x 768 exactly
  EXPECT_TRUE(log_.empty());
}

TEST_F(MenuScreenTest, MissingOrBadBackdropFallsBackToTheGradient) {
  halvenrook::testing::TempDir bad, narrow, flat;
  bad.Write("static/back.tga",
            std::vector<uint8_t>{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0});
  // Pictures without a pixel: the menu shows the gradient, never a black screen.
  narrow.Write("static/back.tga", testing::SolidTGA(0, 720, kBack));
  flat.Write("static/back.tga", testing::SolidTGA(1280, 0, kBack));
  const std::pair<std::string, std::string> cases[] = {
      {narrow.Path(), "menu backdrop: tga: empty picture (0x720) (using gradient fallback)"},
      {flat.Path(), "menu backdrop: tga: empty picture (1280x0) (using gradient fallback)"},
      {dir_->Path() + "/nowhere", "menu backdrop: open " + dir_->Path() +
                                      "/nowhere/static/back.tga: no such file or directory "
                                      "(using gradient fallback)"},
      {bad.Path(),
       "menu backdrop: tga: unsupported image type 10 (only 2 = uncompressed truecolor) (using "
       "gradient fallback)"},
  };
  for (const auto& [dir, line] : cases) {
    log_.clear();
    Config cfg = config();
    cfg.GamedataDir = dir;
    start(newMenuScreen(cfg, nullptr));
    EXPECT_EQ(log_, std::vector<std::string>{line});
    ASSERT_TRUE(tick());
    EXPECT_EQ(frame_->DrawFrame().At(0, 0), (Color{20, 11, 5, 255}));
  }
}

TEST_F(MenuScreenTest, NewGameStartsTheWorld) {
  start(newMenuScreen(config(), nullptr));
  ASSERT_TRUE(clickAt(640, kNewGameY));
  // The world is built on its own thread: the menu goes on, lit New Game and all, and says
  // that the world is loading along its foot.
  ASSERT_TRUE(onMenu());
  EXPECT_TRUE(dynamic_cast<menuScreen&>(shell_->Current()).loading());
  const platform::Bitmap b = frame_->DrawFrame();
  int lit = 0, loadingLine = 0;
  for (int y = 305; y < 358; ++y) {
    for (int x = 320; x < 960; ++x) lit += b.At(x, y) == mainmenu::kHoverColor;
  }
  for (int y = 680; y < 720; ++y) {
    for (int x = 320; x < 960; ++x) loadingLine += b.At(x, y) == mainmenu::kHoverColor;
  }
  EXPECT_GT(lit, 100);
  EXPECT_GT(loadingLine, 50);
  finishLoading();
  EXPECT_NE(shell_->Current().Playing(), nullptr);
  // The world runs and draws its floor (red) in the frame from now on.
  ASSERT_TRUE(tick());
  EXPECT_EQ(frame_->DrawFrame().At(640, 360), (Color{255, 0, 0, 255}));
}

TEST_F(MenuScreenTest, FailedNewGameKeepsTheMenuWorking) {
  halvenrook::testing::TempDir broken;
  Config cfg = config();
  cfg.GamedataDir = broken.Path();
  broken.Write("static/back.tga", testing::SolidTGA(64, 36, kBack));
  start(newMenuScreen(cfg, nullptr));
  const std::string line = "new game: imagelist 2: open " + broken.Path() +
                           "/static/imagelists/CPackedi.2c: no such file or directory";
  for (int attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(clickAt(640, kNewGameY));
    finishLoading();
    EXPECT_TRUE(onMenu());
    ASSERT_EQ(log_.size(), static_cast<size_t>(attempt));
    EXPECT_EQ(log_.back(), line);
  }
  // The menu still hovers, draws and quits.
  ASSERT_TRUE(tick({.cursorX = 640, .cursorY = kQuitY}));
  EXPECT_EQ(frame_->DrawFrame().At(5, 5), kBack);
  auto end = clickAt(640, kQuitY);
  ASSERT_FALSE(end);
  EXPECT_TRUE(end.error().Is(platform::Termination()));
  // The menu reads its backdrop from the open file: it goes before the folder does (Windows
  // cannot remove a folder that holds an open file).
  frame_.reset();
  shell_.reset();
}

// A launcher whose play screen (one colour all over) is ready at its n-th poll after Begin,
// or whose world fails to build then.
class scriptedLauncher final : public PlayLauncher {
 public:
  struct calls {
    std::vector<std::string> begun;        // the game directory of each Begin (or BeginLoad)
    std::vector<savefile::SlotId> loaded;  // the slot of each BeginLoad
    int polls = 0;
  };
  scriptedLauncher(calls& c, int readyAt, std::string failure)
      : calls_(c), readyAt_(readyAt), failure_(std::move(failure)) {}
  void Begin(const Config& cfg) override {
    calls_.begun.push_back(cfg.GamedataDir);
    polled_ = 0;
  }
  void BeginLoad(const Config& cfg, savefile::SlotId id) override {
    calls_.loaded.push_back(id);
    Begin(cfg);
  }
  std::optional<base::Result<std::unique_ptr<Screen>>> Poll() override {
    ++calls_.polls;
    if (++polled_ < readyAt_) return std::nullopt;
    if (!failure_.empty()) {
      return base::Result<std::unique_ptr<Screen>>(base::Fail(base::Error::New(failure_)));
    }
    return base::Result<std::unique_ptr<Screen>>(std::make_unique<filled>());
  }

  static constexpr Color kPlayColor{1, 2, 3, 255};

 private:
  struct filled final : Screen {
    base::Result<std::unique_ptr<Screen>> Update() override { return nullptr; }
    void Draw(platform::Image& screen) override {
      screen.FillRect(0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()),
                      kPlayColor);
    }
    platform::Size Layout(int w, int h) override { return {w, h}; }
  };
  calls& calls_;
  int readyAt_;
  std::string failure_;
  int polled_ = 0;
};

// New Game hands the menu's configuration to the launcher and polls it once a tick from the
// next one on, ignoring the buttons meanwhile; the launcher's screen takes over on the tick it
// is ready, and a failure is one log line and the menu back as it was.
TEST_F(MenuScreenTest, NewGameHandsOverOnTheTickTheLauncherIsReady) {
  const struct {
    int readyAt;
    std::string failure;
  } cases[] = {{1, ""}, {4, ""}, {3, "imagelist 2: gone"}};
  for (const auto& c : cases) {
    scriptedLauncher::calls calls;
    log_.clear();
    start(newMenuScreen(config(), nullptr,
                        std::make_unique<scriptedLauncher>(calls, c.readyAt, c.failure)));
    ASSERT_TRUE(clickAt(640, kNewGameY));
    EXPECT_EQ(calls.begun, std::vector<std::string>{config().GamedataDir});
    EXPECT_EQ(calls.polls, 0);
    for (int i = 1; i < c.readyAt; ++i) {
      // Quit is not taken while the world is being built.
      ASSERT_TRUE(tick({.left = i % 2 == 1, .cursorX = 640, .cursorY = kQuitY}));
      ASSERT_TRUE(onMenu());
      EXPECT_TRUE(dynamic_cast<menuScreen&>(shell_->Current()).loading());
    }
    ASSERT_TRUE(tick());
    EXPECT_EQ(calls.polls, c.readyAt);
    if (c.failure.empty()) {
      ASSERT_FALSE(onMenu()) << c.readyAt;
      EXPECT_EQ(frame_->DrawFrame().At(640, 360), scriptedLauncher::kPlayColor);
      EXPECT_TRUE(log_.empty());
      continue;
    }
    ASSERT_TRUE(onMenu());
    EXPECT_FALSE(dynamic_cast<menuScreen&>(shell_->Current()).loading());
    EXPECT_EQ(log_, std::vector<std::string>{"new game: " + c.failure});
    EXPECT_EQ(frame_->DrawFrame().At(5, 5), kBack);
    ASSERT_TRUE(tick());
    EXPECT_EQ(calls.polls, c.readyAt);  // no poll without a Begin
    ASSERT_TRUE(clickAt(640, kNewGameY));
    EXPECT_EQ(calls.begun.size(), 2u);
  }
}

TEST_F(MenuScreenTest, QuitEscapeAndDisabledButtons) {
  start(newMenuScreen(config(), nullptr));
  // Disabled buttons and clicks beside the column do nothing and log nothing.
  for (int y = kResumeY; y < kQuitY; y += 53) {
    if (y == kNewGameY || y == kOptionsY) continue;
    ASSERT_TRUE(clickAt(640, y));
  }
  ASSERT_TRUE(clickAt(100, kNewGameY));
  EXPECT_TRUE(onMenu());
  EXPECT_TRUE(log_.empty());

  auto quit = clickAt(640, kQuitY);
  ASSERT_FALSE(quit);
  EXPECT_TRUE(quit.error().Is(platform::Termination()));

  start(newMenuScreen(config(), nullptr));
  auto escape = tick({.held = {platform::Key::Escape}, .cursorX = 640, .cursorY = kNewGameY});
  ASSERT_FALSE(escape);
  EXPECT_TRUE(escape.error().Is(platform::Termination()));
}

TEST_F(MenuScreenTest, ActionsNotBuiltYetOnlyLog) {
  // The same screen with every action on an enabled button (Options opens its screen).
  std::vector<mainmenu::Button> buttons;
  for (int a = 2; a <= 7; ++a) {
    if (a != kActionOptions) buttons.push_back({"Action " + std::to_string(a), a, false});
  }
  buttons.push_back({"Action 9", 9, false});  // an action no button has: nothing at all
  start(std::make_unique<menuScreen>(mainmenu::New(buttons), nullptr, config(),
                                     NewWorldLauncher(nullptr)));
  // Six buttons at 720: labels of 51 pixels on lines of 71 from 252.
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(clickAt(640, 252 + 71 * i + 35));
    EXPECT_TRUE(onMenu());
  }
  // View Intro and Credits log; Resume, Load Game and Save Game find no world and no saves
  // (the session has no saves folder) and stay disabled.
  EXPECT_EQ(log_, std::vector<std::string>(2, "menu action not implemented yet"));
}

// The music of the title screen: the track it picks, what it logs, and the hand-over to the
// world's music on New Game.
class MenuMusicTest : public MenuScreenTest {
 protected:
  // A music manager on a null output for a game directory with the given track labels.
  // Each track's file is `ogg`, or the fixture's tone when that is empty.
  audio::MusicManager& manager(const std::string& game, std::vector<std::string> labels,
                               const std::vector<uint8_t>& ogg = {}) {
    assets::musicdat::File table;
    table.Zones.resize(1);
    table.Zones[0].Label = "Square";
    table.Zones[0].Lists[0] = {{"Fountain", 0.5f}};
    std::vector<assets::soundcmp::Source> sounds;
    for (const std::string& l : labels) {
      table.Tracks.push_back({l, l + ".ogg"});
      sounds.push_back({l + ".ogg", ogg.empty() ? tone_ : ogg});
    }
    audio::testing::WriteMusic(dir_->Path() + "/" + game, table, sounds);
    ctx_ = platform::NewNullAudioContext();
    auto m = audio::newMusicManager(dir_->Path() + "/" + game, ctx_.get());
    EXPECT_TRUE(m) << m.error().Message();
    if (!m) std::abort();
    manager_ = std::move(*m);
    return *manager_;
  }
  // The voices as "label(*: current)->target volume".
  std::string voices() {
    std::string s;
    for (const auto& v : manager_->Voices()) {
      s += v.label + (v.current ? "*" : "") + (v.loop ? "" : "(once)") + "->" +
           base::FormatFloat(v.target) + " ";
    }
    return s;
  }
  void TearDown() override {
    frame_.reset();
    shell_.reset();
    if (manager_) (void)manager_->Close();
    MenuScreenTest::TearDown();
  }

  const std::vector<uint8_t> tone_ = audio::testing::ToneOgg(0.2, 440);
  std::unique_ptr<platform::NullAudioContext> ctx_;
  std::unique_ptr<audio::MusicManager> manager_;
};

// However the game directory was typed (here with a trailing separator, doubled or with a
// "." in it), messages name its files with one separator, as a person would type them.
TEST_F(MenuMusicTest, MessagesNameGameFilesByCleanPaths) {
  const std::string root = dir_->Path();
  smallWorld().WriteTo(root + "/plain");  // no menu pictures, region tables or music
  manager("halfmusic", {"Title"});
  std::filesystem::remove(root + "/halfmusic/dat/sound.cmp");
  (void)manager_->Close();
  manager_.reset();

  using message = std::function<std::string(const std::string& given)>;
  const message backdrop = [](const std::string& given) {
    auto img = loadMenuBackdrop(given, 1280);
    return img ? "loaded" : img.error().Message();
  };
  const message regionTable = [](const std::string& given) {
    auto w = World::New(testing::ConfigFor(given, 1056, 1056));
    if (!w) return "world: " + w.error().Message();
    auto st = (*w)->LoadRegionTable(1);
    return st ? "loaded" : st.error().Message();
  };
  const message music = [this](const std::string& given) {
    auto m = audio::newMusicManager(given, ctx_.get());
    return m ? "loaded" : m.error().Message();
  };
  const struct {
    std::string game;
    const message& of;
    std::string want;  // {} is the game directory
  } cases[] = {
      {"plain", backdrop, "open {}/static/back.tga: no such file or directory"},
      {"plain", regionTable,
       "read region.001: open {}/global/region.001: no such file or directory"},
      {"plain", music, "open music.dat: open {}/sound/music.dat: no such file or directory"},
      {"halfmusic", music, "open sound.cmp: open {}/dat/sound.cmp: no such file or directory"},
  };
  for (const auto& c : cases) {
    const std::string dir = root + "/" + c.game;
    for (const std::string& typed : {dir + "/", dir + "//", dir + "/./", root + "//" + c.game}) {
      EXPECT_EQ(c.of(typed), fmt::format(fmt::runtime(c.want), dir)) << typed;
    }
  }
}

TEST_F(MenuMusicTest, PicksTheTitleTrackOrTheOneAskedFor) {
  const struct {
    std::vector<std::string> tracks;
    std::string asked;  // -Title
    std::string log;    // empty: nothing logged
    std::string voices;
  } cases[] = {
      {{"Forest", "Title"}, "", "menu music: playing track \"Title\"", "Title*->1 "},
      {{"Forest", "Title"}, "Forest", "menu music: playing track \"Forest\"", "Forest*->1 "},
      {{}, "", "", ""},
      {{"Forest"}, "", "menu music: audio: unknown music track: \"Title\"", ""},
      {{"Forest", "Title"}, "Nope", "menu music: audio: unknown music track: \"Nope\"", ""},
      {{}, "Nope", "menu music: audio: unknown music track: \"Nope\"", ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string game = "music-" + std::to_string(n++);
    smallWorld().WriteTo(dir_->Path() + "/" + game);
    dir_->Write(game + "/static/back.tga", testing::SolidTGA(64, 36, kBack));
    audio::MusicManager& m = manager(game, c.tracks);
    log_.clear();
    Config cfg = config(game);
    cfg.MenuMusic = c.asked;
    start(newMenuScreen(cfg, &m), &m);
    EXPECT_EQ(log_, c.log.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.log})
        << c.asked;
    EXPECT_EQ(voices(), c.voices) << c.asked;
  }
}

TEST_F(MenuMusicTest, ATrackClaimingAnImpossibleLengthIsNotPlayed) {
  // Half a second of noise (several pages), whose last page claims 2^61 frames: as bytes
  // that length fits no 64-bit offset.
  std::vector<float> noise(44100);
  uint32_t seed = 1;
  for (float& v : noise)
    v = static_cast<float>((seed = seed * 1664525 + 1013904223) >> 8) / (1 << 24) - 0.5f;
  auto encoded = platform::EncodeVorbis(noise, 2, 44100, 0.3f);
  ASSERT_TRUE(encoded) << encoded.error().Message();
  std::vector<uint8_t> ogg = std::move(*encoded);
  ASSERT_TRUE(platform::SetLastGranule(ogg, int64_t{1} << 61));
  const std::string game = "music-huge";
  smallWorld().WriteTo(dir_->Path() + "/" + game);
  audio::MusicManager& m = manager(game, {"Title"}, ogg);
  log_.clear();
  start(newMenuScreen(config(game), &m), &m);
  ASSERT_TRUE(tick());
  const std::vector<std::string> want{
      "menu backdrop: open " + dir_->Path() + "/" + game +
          "/static/back.tga: no such file or directory (using gradient fallback)",
      "menu music: vorbis decode \"Title.ogg\": vorbis: stream length of 2305843009213693952 "
      "frames is too large"};
  EXPECT_EQ(log_, want);
  EXPECT_EQ(voices(), "");
}

TEST_F(MenuMusicTest, NewGameHandsOverToTheWorldsMusic) {
  // A music zone around the hero's start (1056, 1056) on partition 0.
  const std::string game = "music-world";
  smallWorld().WriteTo(dir_->Path() + "/" + game);
  testing::WriteRegionTable(dir_->Path() + "/" + game, 1, assets::region::kMusic,
                            {testing::RegionRect(0, "Square", 900, 900, 1200, 1200)});
  audio::MusicManager& m = manager(game, {"Title", "Fountain"});
  start(newMenuScreen(config(game), &m), &m);
  // The shell advances the music 25 ms per tick: the title has faded fully in after 2 s.
  for (int i = 0; i < 80; ++i) ASSERT_TRUE(tick());
  EXPECT_EQ(voices(), "Title*->1 ");
  EXPECT_EQ(m.Voices()[0].volume, 1);

  log_.clear();
  ASSERT_TRUE(clickAt(640, kNewGameY));
  // While the world is built the title plays on at full volume.
  EXPECT_EQ(voices(), "Title*->1 ");
  finishLoading();
  ASSERT_NE(shell_->Current().Playing(), nullptr);
  EXPECT_EQ(voices(), "Title->0 Fountain*->0.5 ");
  EXPECT_NE(std::find(log_.begin(), log_.end(),
                      "music zone \"Square\": playing \"Fountain\" (volume 0.50)"),
            log_.end());
  // Two seconds later the title is gone and the zone's track is in.
  for (int i = 0; i < 81; ++i) ASSERT_TRUE(tick());
  EXPECT_EQ(voices(), "Fountain*->0.5 ");
}

}  // namespace
}  // namespace halvenrook::game

namespace halvenrook::game {
namespace {

constexpr int kLoadY = 358 + 26;
constexpr int kSaveY = 411 + 26;

// The title screen with a saves folder: Escape in the world pauses it behind the title
// screen, Resume goes back to it as it was, Save Game writes it into a slot, Quit leaves its
// autosave, and the next start's Resume and Load Game bring the same world back.
class MenuSavesTest : public MenuScreenTest {
 protected:
  menuScreen& menu() { return dynamic_cast<menuScreen&>(shell_->Current()); }
  const Play& playing() { return *shell_->Current().Playing(); }
  // The picture below the heads-up text, which names the cursor's place.
  static std::vector<uint8_t> belowHud(const platform::Bitmap& b) {
    const size_t skip = static_cast<size_t>(b.width) * 4 * 64;
    return {b.rgba.begin() + static_cast<ptrdiff_t>(skip), b.rgba.end()};
  }
  // The title screen of a session saving into `dir`, then New Game: its world shows.
  Config newGameIn(const std::string& dir) {
    Config cfg = config();
    cfg.SavesDir = dir;
    start(newMenuScreen(cfg, nullptr));
    EXPECT_TRUE(clickAt(640, kNewGameY));
    finishLoading();
    EXPECT_FALSE(onMenu());
    return cfg;
  }
  void clickSlot(savefile::SlotId id) {
    savesScreen* s = menu().saves();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < s->SlotRows(); ++i) {
      if (s->SlotRow(i).Id != id) continue;
      const savesScreen::rect r = s->SlotRect(i);
      ASSERT_TRUE(clickAt(r.x + r.w / 2, r.y + r.h / 2));
      return;
    }
    FAIL() << savefile::Title(id) << " is not listed";
  }
};

TEST_F(MenuSavesTest, EscapeResumeSaveQuitAndLoadAgain) {
  halvenrook::testing::TempDir saves;
  Config cfg = config();
  cfg.SavesDir = saves.Path();
  start(newMenuScreen(cfg, nullptr));
  // Without a save, Resume does nothing.
  ASSERT_TRUE(clickAt(640, kResumeY));
  ASSERT_TRUE(onMenu());
  EXPECT_FALSE(menu().loading());
  ASSERT_TRUE(clickAt(640, kNewGameY));
  finishLoading();
  ASSERT_FALSE(onMenu());
  // The world changed: zoomed in, a slot forced, a few ticks on.
  ASSERT_TRUE(tick({.cursorX = 640, .cursorY = 600, .wheelY = 2}));
  ASSERT_TRUE(tick({.held = {platform::Key::BracketRight}, .cursorX = 640, .cursorY = 600}));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(tick({.cursorX = 640, .cursorY = 600}));
  const uint64_t sum = playing().StateChecksum();
  const int64_t ticks = playing().Ticks();
  const std::vector<uint8_t> picture = belowHud(frame_->DrawFrame());

  // Escape: the world's frame of that tick is drawn, then the title screen shows.
  ASSERT_TRUE(tick({.held = {platform::Key::Escape}, .cursorX = 640, .cursorY = 600}));
  frame_->DrawFrame();
  ASSERT_TRUE(tick({.cursorX = 640, .cursorY = 600}));
  ASSERT_TRUE(onMenu());
  ASSERT_NE(menu().paused(), nullptr);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(tick());
  ASSERT_TRUE(clickAt(640, kResumeY));
  ASSERT_FALSE(onMenu());
  EXPECT_EQ(playing().StateChecksum(), sum);
  EXPECT_EQ(playing().Ticks(), ticks);
  EXPECT_TRUE(belowHud(frame_->DrawFrame()) == picture) << "Resume shows another picture";

  // Save Game into slot 3, then Quit: the slot and the autosave are written.
  ASSERT_TRUE(tick({.held = {platform::Key::Escape}}));
  ASSERT_TRUE(tick());
  ASSERT_TRUE(onMenu());
  ASSERT_TRUE(clickAt(640, kSaveY));
  ASSERT_NE(menu().saves(), nullptr);
  EXPECT_EQ(menu().saves()->Mode(), savesMode::Save);
  clickSlot({savefile::SlotKind::Manual, 3});
  EXPECT_EQ(menu().saves()->Message(), "Saved in Slot 3");
  ASSERT_TRUE(tick({.held = {platform::Key::Escape}}));
  ASSERT_TRUE(tick());
  EXPECT_EQ(menu().saves(), nullptr);
  auto quit = clickAt(640, kQuitY);
  ASSERT_FALSE(quit);
  EXPECT_TRUE(quit.error().Is(platform::Termination()));
  frame_.reset();
  shell_.reset();  // the program ends: the paused world is left for good
  EXPECT_EQ(halvenrook::testing::NamesIn(saves.Path()),
            (std::vector<std::string>{"autosave-1.hvsave", "slot-03.hvsave"}));

  // The next start: Resume continues the autosave, Load Game brings slot 3 back; both are
  // the world as it was.
  for (const bool viaLoad : {false, true}) {
    SCOPED_TRACE(viaLoad ? "Load Game, slot 3" : "Resume");
    start(newMenuScreen(cfg, nullptr));
    if (viaLoad) {
      ASSERT_TRUE(clickAt(640, kLoadY));
      ASSERT_NE(menu().saves(), nullptr);
      EXPECT_EQ(menu().saves()->Mode(), savesMode::Load);
      clickSlot({savefile::SlotKind::Manual, 3});
    } else {
      ASSERT_TRUE(clickAt(640, kResumeY));
    }
    ASSERT_TRUE(menu().loading());
    finishLoading();
    ASSERT_FALSE(onMenu());
    EXPECT_EQ(playing().StateChecksum(), sum);
    EXPECT_EQ(playing().Ticks(), ticks);
    EXPECT_TRUE(belowHud(frame_->DrawFrame()) == picture) << "the loaded world looks otherwise";
  }
}

// F5 in the world makes the quicksave behind the frame and says "Saved"; F6 brings it back,
// the world as it was when saved; F6 without a quicksave says so and changes nothing.
TEST_F(MenuSavesTest, QuicksaveAndQuickload) {
  halvenrook::testing::TempDir saves;
  newGameIn(saves.Path());
  const platform::TickInput at{.cursorX = 640, .cursorY = 600};
  ASSERT_TRUE(tick(at));
  const int64_t ticks = playing().Ticks();
  ASSERT_TRUE(tick({.held = {platform::Key::F6}, .cursorX = 640, .cursorY = 600}));
  ASSERT_TRUE(tick(at));
  EXPECT_EQ(playing().Message(), "Not loaded: no quicksave yet");
  EXPECT_EQ(playing().Ticks(), ticks + 2);  // the world went on

  ASSERT_TRUE(tick({.held = {platform::Key::BracketRight}, .cursorX = 640, .cursorY = 600}));
  ASSERT_TRUE(tick({.held = {platform::Key::F5}, .cursorX = 640, .cursorY = 600}));
  const uint64_t saved = playing().StateChecksum();
  frame_->DrawFrame();  // the save is made once the tick's frame is drawn
  for (int i = 0; i < 400 && playing().Message() != "Saved"; ++i) {
    std::this_thread::sleep_for(5ms);
    ASSERT_TRUE(tick(at));
  }
  EXPECT_EQ(playing().Message(), "Saved");
  ASSERT_TRUE(base::Stat(saves.Path() + "/quicksave.hvsave"));
  // The world goes on, then F6 brings the quicksave back.
  ASSERT_TRUE(tick({.held = {platform::Key::BracketRight}, .cursorX = 640, .cursorY = 600}));
  ASSERT_NE(playing().StateChecksum(), saved);
  ASSERT_TRUE(tick({.held = {platform::Key::F6}, .cursorX = 640, .cursorY = 600}));
  ASSERT_TRUE(tick(at));
  EXPECT_EQ(playing().Message(), "Loaded");
  EXPECT_EQ(playing().StateChecksum(), saved);
}

// Options changed on the title screen while the world is paused hold when the player comes
// back to the title screen from the resumed world; a world built and left before its first
// tick makes no autosave.
TEST_F(MenuSavesTest, OptionsChangedWhilePausedHoldAndAnUnplayedWorldIsNotAutosaved) {
  halvenrook::testing::TempDir saves;
  const Config cfg = newGameIn(saves.Path());
  frame_.reset();
  shell_.reset();
  EXPECT_EQ(halvenrook::testing::NamesIn(saves.Path()), std::vector<std::string>{});

  newGameIn(saves.Path());
  ASSERT_TRUE(tick());
  ASSERT_TRUE(tick({.held = {platform::Key::Escape}}));
  ASSERT_TRUE(tick());
  ASSERT_TRUE(onMenu());
  ASSERT_TRUE(clickAt(640, kOptionsY));
  ASSERT_NE(menu().options(), nullptr);
  menu().options()->Change(-1);  // the music volume, the first item, one step down
  ASSERT_TRUE(tick({.held = {platform::Key::Escape}}));
  ASSERT_TRUE(tick());
  ASSERT_EQ(menu().options(), nullptr);
  const int64_t volume = menu().config().MusicVolume;
  EXPECT_EQ(volume, cfg.MusicVolume - 10);
  ASSERT_TRUE(clickAt(640, kResumeY));
  ASSERT_FALSE(onMenu());
  ASSERT_TRUE(tick({.held = {platform::Key::Escape}}));
  ASSERT_TRUE(tick());
  ASSERT_TRUE(onMenu());
  EXPECT_EQ(menu().config().MusicVolume, volume);
}

// A save that cannot be written says why on the Save Game screen and in the log; the screen
// stays open and nothing is lost.
TEST_F(MenuSavesTest, AFailedSaveSaysWhy) {
  halvenrook::testing::TempDir work;
  work.Write("saves", "x");  // a file where the folder should be
  newGameIn(work.Path() + "/saves");
  ASSERT_TRUE(tick({.held = {platform::Key::Escape}}));
  ASSERT_TRUE(tick());
  ASSERT_TRUE(clickAt(640, kSaveY));
  clickSlot({savefile::SlotKind::Manual, 1});
  ASSERT_NE(menu().saves(), nullptr);
  EXPECT_TRUE(menu().saves()->Message().starts_with("Not saved: save slot-01.hvsave: "))
      << menu().saves()->Message();
  EXPECT_TRUE(std::ranges::any_of(
      log_, [](const std::string& l) { return l.starts_with("save: Slot 1: save slot-01"); }));
}

}  // namespace
}  // namespace halvenrook::game
