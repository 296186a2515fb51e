// The Options screen: the player's settings as a column of items in the menu's style, one of
// them highlighted. Every input device drives it through the same three steps (move the
// highlight, change the highlighted value, activate it), so that keyboard, mouse and a
// gamepad act alike. The screen only shows the configuration it is given and reports each
// change to its owner, who puts it into effect at once (ApplyPreferences) and, once the
// screen is left, saves what changed (SaveSettings, game/preferences.h).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/character/character.h"
#include "game/config/config.h"
#include "game/settings/settings.h"
#include "game/ui/padnav.h"
#include "platform/frame.h"
#include "platform/image.h"

namespace halvenrook::game {

// The items, top to bottom.
enum class optionItem { MusicVolume, Fullscreen, WindowSize, Hero, Renderer, Back };
inline constexpr int kOptionItems = 6;

// The window sizes offered where the display has room for them (the window's own size is
// offered too).
inline constexpr settings::WindowSize kWindowSizes[] = {
    {640, 480},  {800, 600},  {1024, 768},  {1280, 720},  {1280, 800},
    {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160},
};

class optionsScreen {
 public:
  // Shows `cfg` (the owner's configuration: hero class, window size, fullscreen, music
  // volume, renderer), read at open as the values to report changes against. Every change
  // the player makes goes to `change` (one key set) at once, which must put it into cfg
  // before it returns. `readOnly` shows the note that the settings file cannot be written.
  // Draws over the menu's picture (may be empty: the menu's gradient). cfg and the picture
  // must outlive the screen.
  optionsScreen(const Config& cfg, bool readOnly, const std::optional<platform::Image>& backdrop,
                std::function<void(const settings::Values& change)> change);
  optionsScreen(const optionsScreen&) = delete;
  optionsScreen& operator=(const optionsScreen&) = delete;

  // Reads this tick's input. Returns true once the player has left.
  bool Update();
  void Draw(platform::Image& dst);
  platform::Size Layout(int outsideWidth, int outsideHeight) noexcept;

  // The steps every input device takes. Move: the highlight `step` items down (up when
  // negative), stopping at the ends. Change: the highlighted value `step` places on
  // (stopping at the ends; a switch flips). Activate: Back leaves, a switch flips, any other
  // value steps on, from the last to the first.
  void Move(int step);
  void Change(int step);
  void Activate();
  // Ends the screen.
  void Leave();
  // The keys whose values differ from those the screen opened with: what leaving saves.
  settings::Values Changes() const;

  optionItem Highlighted() const noexcept { return static_cast<optionItem>(highlight_); }
  bool Done() const noexcept { return done_; }
  // The text of an item's value as drawn ("70 %", "On", "1280 x 720", ...); empty for Back.
  std::string ValueText(optionItem item) const;
  // The window sizes offered, smallest first.
  const std::vector<settings::WindowSize>& WindowSizes() const noexcept { return sizes_; }

 private:
  struct rect {
    int x = 0, y = 0, w = 0, h = 0;
  };
  rect itemRect(int i) const noexcept;
  int itemPx() const noexcept;
  int lineH() const noexcept;
  int hintPx() const noexcept;
  void mouse();
  void step(optionItem item, int by, bool wrap);
  void drawHero(platform::Image& dst);
  character::Character* hero();

  const Config& cfg_;
  const std::optional<platform::Image>& backdrop_;
  std::function<void(const settings::Values&)> change_;
  settings::Values entry_;  // the values when the screen opened
  std::vector<settings::WindowSize> sizes_;
  std::map<std::string, std::optional<character::Character>> heroes_;  // by class, loaded once
  int highlight_ = 0;
  bool done_ = false;
  bool readOnly_;              // the settings file is there but may not be written
  int lastX_ = 0, lastY_ = 0;  // the cursor at the previous tick
  padNavigator pad_;
  int w_ = 0, h_ = 0;
};

}  // namespace halvenrook::game
