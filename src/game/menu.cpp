/*
 * Builds the title-screen Screen and handles its actions. newMenuScreen makes the menu with its
 * fixed buttons, loads the backdrop picture (using the gradient when that fails), starts the menu
 * music and wraps everything in a menuScreen. Each menuScreen::Update feeds input to the menu and
 * turns its pending action into the next screen: a game screen for New Game, a quit sentinel for
 * Quit, or nullptr otherwise.
 */
#include "game/menu.h"

#include <utility>
#include <vector>

#include "assets/tga/tga.h"
#include "base/file.h"
#include "base/format.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "game/game.h"
#include "game/gamedata/files.h"

namespace halvenrook::game {
namespace {

std::vector<mainmenu::Button> menuButtons() {
  // Only New Game and Quit are enabled; the other buttons are created disabled.
  return {
      {"Resume", kActionResume, true},      {"New Game", kActionNewGame, false},
      {"Load Game", kActionLoadGame, true}, {"Save Game", kActionSaveGame, true},
      {"Options", kActionOptions, true},    {"View Intro", kActionViewIntro, true},
      {"Credits", kActionCredits, true},    {"Quit", kActionQuit, false},
  };
}

}  // namespace

base::Result<platform::Image> loadMenuBackdrop(const std::string& gamedataDir, int64_t windowW) {
  // The game keeps a picture per window size it was made for; the configured width picks
  // it once, and a resized window scales that picture.
  const char* name = windowW == 640 ? "backs" : windowW == 1024 ? "backe" : "back";
  auto file = base::OpenGameFile(gamedataDir, gamedata::BackdropPath(name));
  // Both failures pass their error up, so the caller can log it and fall back to the gradient.
  if (!file) return base::Fail(file.error());
  auto img = assets::tga::Decode(*file);
  if (!img) return base::Fail(img.error());
  return platform::Image(img->Width, img->Height, img->Pix);
}

void playMenuMusic(const Config& cfg, audio::MusicManager* music) {
  if (music == nullptr) return;
  std::string label = cfg.MenuMusic;
  // An empty configured label falls back to "Title" only when the manager has tracks; otherwise no
  // music starts.
  if (label.empty() && !music->Tracks().empty()) label = "Title";
  if (label.empty()) return;
  if (auto st = music->PlayMusic(label, true, 1.0); !st) {
    // A failure to play is logged and the menu goes on silently.
    base::Logf("menu music: {}", st.error().Message());
    return;
  }
  base::Logf("menu music: playing track {}", base::Quote(label));
}

std::unique_ptr<Screen> newMenuScreen(const Config& cfg, audio::MusicManager* music) {
  mainmenu::Menu menu = mainmenu::New(menuButtons());
  if (auto backdrop = loadMenuBackdrop(cfg.GamedataDir, cfg.WindowW); backdrop) {
    menu.Backdrop = std::move(*backdrop);
  } else {
    base::Logf("menu backdrop: {} (using gradient fallback)", backdrop.error().Message());
  }
  playMenuMusic(cfg, music);
  return std::make_unique<menuScreen>(std::move(menu), music, cfg);
}

base::Result<std::unique_ptr<Screen>> menuScreen::Update() {
  menu_.Update();
  switch (menu_.TakeAction()) {
    case kActionNewGame:
      return newGame();
    case kActionLoadGame:
    case kActionSaveGame:
    case kActionOptions:
    case kActionViewIntro:
    case kActionCredits:
    case kActionResume:
      // These actions only log and keep the menu.
      base::Log("menu action not implemented yet");
      return nullptr;
    case kActionQuit:
      return std::make_unique<quitSentinel>();
    // This also covers 0, the value TakeAction returns when no action is pending.
    default:
      return nullptr;
  }
}

// Builds the world and starts its music (which fades the menu's out); on failure the menu
// stays and the player may try again.
std::unique_ptr<Screen> menuScreen::newGame() {
  auto g = New(cfg_);
  if (!g) {
    base::Logf("new game: {}", g.error().Message());
    return nullptr;
  }
  (*g)->startRegionMusic(music_);
  return std::make_unique<gameScreen>(std::move(*g));
}

}  // namespace halvenrook::game
