// The title screen: the main menu with its eight buttons, its backdrop picture and title
// music, and the step that turns the menu's actions into a new game or the end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/error.h"
#include "game/audio/music.h"
#include "game/config/config.h"
#include "game/mainmenu/mainmenu.h"
#include "game/ui/launch.h"
#include "game/ui/options.h"
#include "game/ui/padnav.h"
#include "game/ui/saves.h"
#include "game/ui/screen.h"
#include "platform/image.h"

namespace halvenrook::game {

// What the menu screen's buttons do.
enum menuAction : mainmenu::Action {
  kActionNewGame = 1,
  kActionLoadGame = 2,
  kActionSaveGame = 3,
  kActionOptions = 4,
  kActionViewIntro = 5,
  kActionCredits = 6,
  kActionResume = 7,
  kActionQuit = 8,
};

// The menu as a screen: New Game has the launcher build the world of the menu's
// configuration (the menu keeps drawing, says that the world is loading, and the title music
// plays on) and hands over to the play screen the launcher gives; Options opens the Options
// screen over the menu's picture; Quit (or Escape) ends the program. A gamepad moves the
// highlight with the D-pad or the left stick and activates with A; its B does nothing here,
// so that a pad never quits by accident.
//
// The menu's configuration holds the player's preferences: the Options screen's changes go
// into it, the music and the window at once (ApplyPreferences), and are saved when Options is
// left or the menu ends with it open (SaveSettings, never in a replay).
class menuScreen final : public Screen {
 public:
  // `music` (shared with the shell, may be null) is not owned.
  // `paused` (may be null) is the world the player left for this screen: Resume goes back to
  // it and Save Game saves it. Without one, Resume continues the newest autosave.
  menuScreen(mainmenu::Menu menu, audio::MusicManager* music, Config cfg,
             std::unique_ptr<PlayLauncher> launcher, std::unique_ptr<PausedWorld> paused = nullptr);
  // Saves what an open Options screen changed, as leaving it does: the program may end with
  // it open (the window closed, a SIGTERM).
  ~menuScreen() override;
  base::Result<std::unique_ptr<Screen>> Update() override;
  void Draw(platform::Image& screen) override;
  platform::Size Layout(int w, int h) override;

  // The configuration New Game builds the world from (the Options screen changes it).
  const Config& config() const noexcept { return cfg_; }
  // The Options screen while it is open, else nullptr.
  optionsScreen* options() noexcept { return options_.get(); }
  // The Save Game or Load Game screen while it is open, else nullptr.
  savesScreen* saves() noexcept { return saves_.get(); }
  // Whether New Game is building the world.
  bool loading() const noexcept { return loading_; }
  // The world the player left for this screen, if any.
  PausedWorld* paused() noexcept { return paused_.get(); }

 private:
  std::unique_ptr<Screen> newGame();
  void beginLoad(savefile::SlotId id);
  void openSaves(savesMode mode);
  std::unique_ptr<Screen> updateSaves();
  std::unique_ptr<Screen> resume();
  void enableButtons();
  void openOptions();
  void closeOptions();
  void drawLoading(platform::Image& screen);
  void drawFootLine(platform::Image& screen, const std::string& text, const std::string& centredAs);

  mainmenu::Menu menu_;
  audio::MusicManager* music_;
  Config cfg_;
  std::unique_ptr<PlayLauncher> launcher_;
  std::unique_ptr<optionsScreen> options_;
  std::unique_ptr<savesScreen> saves_;
  std::unique_ptr<PausedWorld> paused_;
  // The autosave Resume continues when no world is paused.
  std::optional<savefile::SlotId> resumeSlot_;
  // The slot being loaded, while loading one.
  std::optional<savefile::SlotId> loadingSlot_;
  std::string status_;
  bool loading_ = false;
  int loadingTicks_ = 0;
  int64_t shownTicks_ = 0;  // the ticks since the screen was shown
  int w_ = 0, h_ = 0;       // the last layout's size
  padNavigator pad_;
};

// The line the menu shows while New Game builds the world (dots are added as it goes on).
inline constexpr std::string_view kLoadingText = "Loading the world";

// Menu mode's start: the menu with its buttons and backdrop (falling back to the gradient
// when the picture cannot be had) and the title music, as the first screen; New Game starts
// play through `launcher`. Without a music manager the menu is silent.
std::unique_ptr<Screen> newMenuScreen(const Config& cfg, audio::MusicManager* music,
                                      std::unique_ptr<PlayLauncher> launcher,
                                      std::unique_ptr<PausedWorld> paused = nullptr);

// Whether the session has the Save Game and Load Game screens and a start's Resume: it has a
// saves folder and is neither recorded nor replayed (the slots they show come from the disk,
// which a recording does not hold, so its replay could not follow them).
bool SlotScreensAllowed(const Config& cfg);

// Plays the menu's music: the track -Title names, else "Title" when the music table has
// tracks, looping at full volume. The outcome is logged; a failure leaves the menu silent.
void playMenuMusic(const Config& cfg, audio::MusicManager* music);

// The menu picture for the configured window width: static/backs.tga for 640,
// static/backe.tga for 1024, static/back.tga for any other width.
base::Result<platform::Image> loadMenuBackdrop(const std::string& gamedataDir, int64_t windowW);

}  // namespace halvenrook::game
