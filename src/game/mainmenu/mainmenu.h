// The title screen's menu: a backdrop (the game's picture, or a drawn gradient with the
// title), a centred column of text buttons and the version line. It tracks the button under
// the mouse and turns a click on an enabled button, or Escape, into a pending action for
// its owner to take. What the actions do and which buttons exist are the owner's.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame.h"
#include "platform/image.h"

namespace halvenrook::game::mainmenu {

// What a button does; 0 is no action.
using Action = int;

// The action Escape produces, whatever the buttons are.
inline constexpr Action kEscapeAction = 8;

inline constexpr std::string_view kVersionLine = "Halvenrook v0.0.0-dev";
inline constexpr std::string_view kTitle = "THALOR  VELTRANE";
inline constexpr std::string_view kSubtitle = "Halvenrook";

inline constexpr platform::Color kLabelColor{201, 166, 78, 255};  // also the title
inline constexpr platform::Color kHoverColor{243, 227, 176, 255};
inline constexpr platform::Color kDisabledColor{106, 92, 64, 255};
inline constexpr platform::Color kVersionColor{138, 122, 80, 255};  // also the subtitle
inline constexpr platform::Color kBackdropFill{0, 0, 0, 255};

struct Button {
  std::string Label;
  mainmenu::Action Action = 0;
  bool Disabled = false;  // drawn in the disabled colour; ignores clicks
};

class Menu {
 public:
  std::vector<Button> Buttons;  // top to bottom
  bool HasLiveGame = false;     // for the owner; the menu never reads it
  // The menu picture; without one the gradient and the title are drawn.
  std::optional<platform::Image> Backdrop;
  // The number of rows the labels' size is made for (the buttons' number when that is more),
  // and where the first button stands, in percent of the height from the top: for a screen
  // that shows fewer buttons in the title screen's size, with its own lines above them.
  int Rows = 0;
  int TopPercent = 35;
  // The line at the bottom right.
  std::string VersionLine = std::string(kVersionLine);

  // Stores the outside size and returns it: the logical screen is the window.
  platform::Size Layout(int outsideWidth, int outsideHeight) noexcept;
  // Reads this tick's input: Escape, the button under the cursor, a left click. The cursor
  // highlights the button under it when it moves (a resting cursor leaves a highlight that
  // Move placed alone).
  void Update() noexcept;
  // The steps other input devices take. Move: the highlight to the `step`-th enabled button
  // down (up when negative), stopping at the ends; with none highlighted, down starts at the
  // first and up at the last. Activate: the highlighted button's action becomes pending
  // (none highlighted: nothing).
  void Move(int step) noexcept;
  void Activate() noexcept;
  // The highlighted button's index, -1 for none.
  int Highlighted() const noexcept { return hovered; }
  void Draw(platform::Image& dst);
  // The pending action, which is cleared (0 when none).
  Action TakeAction() noexcept;
  // The version line's text size, for the owner's own small lines; the labels' size and the
  // height of one button, for the owner's own lines in the menu's size.
  int VersionSize() const noexcept { return versionPx(); }
  int LabelSize() const noexcept { return itemPx(); }
  int RowHeight() const noexcept { return lineH(); }

 private:
  friend Menu New(std::vector<Button> buttons);
  friend struct menuAccess;

  struct rect {
    int x = 0, y = 0, w = 0, h = 0;
  };

  Menu() = default;
  rect buttonRect(int i) const noexcept;
  int itemPx() const noexcept;  // font size of the labels and the subtitle
  int lineH() const noexcept;   // height of one button
  int versionPx() const noexcept;
  void drawTitle(platform::Image& dst);

  Action pending = 0;
  int hovered = -1;  // index of the highlighted button, -1 for none
  bool cursorSeen = false;
  int cursorX = 0, cursorY = 0;  // the cursor at the previous tick
  int w = 0;
  int h = 0;
};

// A menu with the given buttons, nothing hovered or pending and no backdrop. The embedded
// font is parsed on the first call (a font that does not parse ends the program).
Menu New(std::vector<Button> buttons);

namespace detail {

// Fills dst with black and draws the picture into it as large as fits, centred, with nearest
// sampling: black bars on two sides when the proportions differ.
void drawBackdropImage(platform::Image& dst, const platform::Image& picture, int w, int h);
// 32 horizontal bands from dark brown at the top to near black at the bottom.
void drawBackdropGradient(platform::Image& dst, int w, int h);

}  // namespace detail

}  // namespace halvenrook::game::mainmenu
