#include "game/ui/menu.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "assets/tga/tga.h"
#include "base/file.h"
#include "base/format.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "base/testcrash.h"
#include "game/gamedata/files.h"
#include "game/mainmenu/text.h"
#include "game/session/preferences.h"
#include "platform/input.h"

namespace halvenrook::game {
namespace {

std::vector<mainmenu::Button> menuButtons() {
  return {
      {"Resume", kActionResume, true},      {"New Game", kActionNewGame, false},
      {"Load Game", kActionLoadGame, true}, {"Save Game", kActionSaveGame, true},
      {"Options", kActionOptions, false},   {"View Intro", kActionViewIntro, true},
      {"Credits", kActionCredits, true},    {"Quit", kActionQuit, false},
  };
}

// A backdrop's rows, read from its open file when the renderer wants them.
class backdropRows final : public platform::RowSource {
 public:
  backdropRows(base::File file, assets::tga::Layout layout)
      : file_(std::move(file)), layout_(layout) {}
  base::Status ReadRow(int y, std::span<uint8_t> out) override {
    return assets::tga::ReadRow(file_, layout_, y, out, stored_);
  }

 private:
  base::File file_;
  assets::tga::Layout layout_;
  std::vector<uint8_t> stored_;
};

}  // namespace

base::Result<platform::Image> loadMenuBackdrop(const std::string& gamedataDir, int64_t windowW) {
  // The game keeps a picture per window size it was made for; the configured width picks
  // it once, and a resized window scales that picture.
  const char* name = windowW == 640 ? "backs" : windowW == 1024 ? "backe" : "back";
  auto file = base::OpenGameFile(gamedataDir, gamedata::BackdropPath(name));
  if (!file) return base::Fail(file.error());
  // The picture may be large (an 8192 x 8192 one is 256 MB decoded). Its header is checked
  // now; its rows stay in the file, which the renderer reads band by band straight into its
  // texture, so the pixels are held once.
  const int64_t size = HV_TRY(file->Size());
  const assets::tga::Layout layout = HV_TRY(assets::tga::ReadLayout(*file, size));
  HV_TRY(assets::tga::RequirePixels(layout.Width, layout.Height));
  return platform::Image(layout.Width, layout.Height,
                         std::make_shared<backdropRows>(std::move(*file), layout), true);
}

void playMenuMusic(const Config& cfg, audio::MusicManager* music) {
  if (music == nullptr) return;
  std::string label = cfg.MenuMusic;
  if (label.empty() && !music->Tracks().empty()) label = "Title";
  if (label.empty()) return;
  if (auto st = music->PlayMusic(label, true, 1.0); !st) {
    base::Logf("menu music: {}", st.error().Message());
    return;
  }
  base::Logf("menu music: playing track {}", base::Quote(label));
}

namespace {

// The newest autosave that reads whole, for Resume at a start. The game files are not
// fingerprinted here (the title screen shows at once); a save made with other game data is
// refused, with its reason, when Resume loads it.
std::optional<savefile::SlotId> newestAutosave(const std::string& dir) {
  std::optional<savefile::SlotId> newest;
  int64_t newestAt = 0;
  for (int n = 1; n <= savefile::kAutosaves; ++n) {
    const savefile::SlotId id{savefile::SlotKind::Auto, n};
    auto save = savefile::Read(dir, id);
    if (!save) continue;
    if (!newest || save->Head.Slot.SavedAt > newestAt) {
      newest = id;
      newestAt = save->Head.Slot.SavedAt;
    }
  }
  return newest;
}

}  // namespace

bool SlotScreensAllowed(const Config& cfg) {
  return !cfg.SavesDir.empty() && cfg.Record.empty() && cfg.Replay.empty();
}

std::unique_ptr<Screen> newMenuScreen(const Config& cfg, audio::MusicManager* music,
                                      std::unique_ptr<PlayLauncher> launcher,
                                      std::unique_ptr<PausedWorld> paused) {
  mainmenu::Menu menu = mainmenu::New(menuButtons());
  if (auto backdrop = loadMenuBackdrop(cfg.GamedataDir, cfg.WindowW); backdrop) {
    menu.Backdrop = std::move(*backdrop);
  } else {
    base::Logf("menu backdrop: {} (using gradient fallback)", backdrop.error().Message());
  }
  playMenuMusic(cfg, music);
  return std::make_unique<menuScreen>(std::move(menu), music, cfg, std::move(launcher),
                                      std::move(paused));
}

menuScreen::menuScreen(mainmenu::Menu menu, audio::MusicManager* music, Config cfg,
                       std::unique_ptr<PlayLauncher> launcher, std::unique_ptr<PausedWorld> paused)
    : menu_(std::move(menu)),
      music_(music),
      cfg_(std::move(cfg)),
      launcher_(std::move(launcher)),
      paused_(std::move(paused)) {
  // Shown on this screen only: the screens after it get the configuration without it.
  status_ = std::exchange(cfg_.CrashNotice, {});
  if (!paused_ && SlotScreensAllowed(cfg_)) resumeSlot_ = newestAutosave(cfg_.SavesDir);
  enableButtons();
}

menuScreen::~menuScreen() {
  if (options_) closeOptions();
}

// Resume with a world to go back to (or a start's autosave); Save Game with one that saves;
// Save Game and Load Game where the session has their screens.
void menuScreen::enableButtons() {
  const bool live = paused_ != nullptr;
  menu_.HasLiveGame = live;
  for (mainmenu::Button& b : menu_.Buttons) {
    switch (b.Action) {
      case kActionResume:
        b.Disabled = !live && !resumeSlot_;
        break;
      case kActionLoadGame:
        b.Disabled = !SlotScreensAllowed(cfg_);
        break;
      case kActionSaveGame:
        b.Disabled = !live || !paused_->CanSave() || !SlotScreensAllowed(cfg_);
        break;
      default:
        break;
    }
  }
}

platform::Size menuScreen::Layout(int w, int h) {
  w_ = w;
  h_ = h;
  if (options_) (void)options_->Layout(w, h);
  if (saves_) (void)saves_->Layout(w, h);
  return menu_.Layout(w, h);
}

void menuScreen::Draw(platform::Image& screen) {
  if (options_) {
    options_->Draw(screen);
    return;
  }
  if (saves_) {
    saves_->Draw(screen);
    return;
  }
  menu_.Draw(screen);
  if (loading_) {
    drawLoading(screen);
  } else if (!status_.empty()) {
    drawFootLine(screen, status_, status_);
  }
}

// The loading line, with one to three dots going round twice a second so that the player
// sees the program at work.
void menuScreen::drawLoading(platform::Image& screen) {
  std::string text(kLoadingText);
  text.append(static_cast<size_t>(1 + loadingTicks_ / 10 % 3), '.');
  drawFootLine(screen, text, std::string(kLoadingText) + "...");
}

// A line under the buttons in the version line's size and the highlight's colour, placed
// where `centredAs` would stand centred. A line too long for that (a crash report's folder)
// stands clear of the version line, made smaller where it does not fit beside it.
void menuScreen::drawFootLine(platform::Image& screen, const std::string& text,
                              const std::string& centredAs) {
  const int vpx = menu_.VersionSize();
  const int right = w_ - mainmenu::detail::textImage(menu_.VersionLine, vpx).Width() - vpx;
  int px = vpx;
  int width = mainmenu::detail::textImage(centredAs, px).Width();
  int x = (w_ - width) / 2;
  if (x + width > right) {
    const int room = right - vpx / 2;
    if (width > room && room > 0) {
      px = std::max(8, px * room / width);
      width = mainmenu::detail::textImage(centredAs, px).Width();
    }
    x = std::max(vpx / 2, vpx / 2 + (room - width) / 2);
  }
  const platform::Image& line = mainmenu::detail::textImage(text, px);
  mainmenu::detail::drawTinted(screen, line, x, h_ - line.Height() - vpx / 2,
                               mainmenu::kHoverColor);
}

base::Result<std::unique_ptr<Screen>> menuScreen::Update() {
  base::TestCrashPoint(base::CrashPlace::kMenu, ++shownTicks_);
  if (loading_) {
    ++loadingTicks_;
    return newGame();
  }
  if (options_) {
    FollowWindow(cfg_, false);  // Alt+Enter switches the window without the screen's help
    if (options_->Update()) closeOptions();
    return nullptr;
  }
  if (saves_) return updateSaves();
  menu_.Update();
  const platform::InputState& in = platform::CurrentInput();
  if (const navSteps steps = pad_.Update(in); steps.vertical != 0) menu_.Move(steps.vertical);
  if (in.PadPressed(platform::PadButton::A)) menu_.Activate();
  switch (menu_.TakeAction()) {
    case kActionNewGame:
      // The launcher builds the world; the menu goes on drawing and the music playing.
      loadingTicks_ = 0;
      loading_ = true;
      launcher_->Begin(cfg_);
      return nullptr;
    case kActionOptions:
      openOptions();
      return nullptr;
    case kActionResume:
      return resume();
    case kActionLoadGame:
      openSaves(savesMode::Load);
      return nullptr;
    case kActionSaveGame:
      openSaves(savesMode::Save);
      return nullptr;
    case kActionViewIntro:
    case kActionCredits:
      base::Log("menu action not implemented yet");
      return nullptr;
    case kActionQuit:
      return std::make_unique<quitSentinel>();
    default:
      return nullptr;
  }
}

// Hands over to the play screen once the launcher has it (its music started, which fades the
// menu's out); on failure the menu stays, says why, and the player may try again.
std::unique_ptr<Screen> menuScreen::newGame() {
  auto ready = launcher_->Poll();
  if (!ready) return nullptr;
  loading_ = false;
  if (!*ready) {
    base::Logf("{}: {}", loadingSlot_ ? "load game" : "new game", ready->error().Message());
    if (loadingSlot_) {
      status_ = fmt::format("{} not loaded: {}", savefile::Title(*loadingSlot_),
                            ready->error().Message());
    }
    loadingSlot_.reset();
    return nullptr;
  }
  loadingSlot_.reset();
  // The world left for this screen is left for good: its autosave is made now.
  paused_.reset();
  return std::move(**ready);
}

void menuScreen::beginLoad(savefile::SlotId id) {
  loadingTicks_ = 0;
  loading_ = true;
  loadingSlot_ = id;
  status_.clear();
  launcher_->BeginLoad(cfg_, id);
}

void menuScreen::openSaves(savesMode mode) {
  status_.clear();
  saves_ = std::make_unique<savesScreen>(mode, savefile::List(cfg_.SavesDir, cfg_.GamedataDir),
                                         menu_.Backdrop);
  (void)saves_->Layout(w_, h_);
}

// Save Game writes the paused world into the chosen slot and stays, saying how it went;
// Load Game starts building the chosen save's world behind the menu.
std::unique_ptr<Screen> menuScreen::updateSaves() {
  const std::optional<savesOutcome> out = saves_->Update();
  if (!out) return nullptr;
  if (out->What == savesOutcome::Kind::Back) {
    saves_.reset();
    return nullptr;
  }
  if (saves_->Mode() == savesMode::Load) {
    saves_.reset();
    beginLoad(out->Slot);
    return nullptr;
  }
  if (!paused_) return nullptr;
  if (auto st = paused_->Save(out->Slot); !st) {
    saves_->SetMessage(fmt::format("Not saved: {}", st.error().Message()));
    return nullptr;
  }
  saves_->SetEntries(savefile::List(cfg_.SavesDir, cfg_.GamedataDir));
  saves_->SetMessage(fmt::format("Saved in {}", savefile::Title(out->Slot)));
  return nullptr;
}

// Back to the paused world as it was, or on to the last session's newest autosave.
std::unique_ptr<Screen> menuScreen::resume() {
  if (paused_) {
    std::unique_ptr<Screen> next = paused_->Resume(cfg_);
    paused_.reset();
    return next;
  }
  if (resumeSlot_) beginLoad(*resumeSlot_);
  return nullptr;
}

// The screen shows the configuration as the window has it now (Alt+Enter and the window's
// frame may have changed both since the start).
void menuScreen::openOptions() {
  FollowWindow(cfg_, true);
  options_ = std::make_unique<optionsScreen>(
      cfg_, SettingsReadOnly(cfg_.SettingsPath, !cfg_.Replay.empty()), menu_.Backdrop,
      [this](const settings::Values& change) { ApplyPreferences(change, cfg_, music_); });
  (void)options_->Layout(w_, h_);
}

void menuScreen::closeOptions() {
  SaveSettings(cfg_.SettingsPath, !cfg_.Replay.empty(), options_->Changes(), "the changes last");
  options_.reset();
}

}  // namespace halvenrook::game
