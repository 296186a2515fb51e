// The Save Game and Load Game screens: the save slots as a column of rows in the menu's
// style, each with the save's picture, its slot's title and what it holds, one row
// highlighted, and Back under the list. Keyboard, mouse and gamepad drive it through the
// same steps as Options (move the highlight, activate it, go back). The screen only shows
// the slots it is given and says which one the player chose; its owner writes or loads the
// save and may tell the outcome on the screen's message line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/savefile/savefile.h"
#include "game/ui/padnav.h"
#include "platform/frame.h"
#include "platform/image.h"

namespace halvenrook::game {

enum class savesMode { Save, Load };

// How the screen ended: Back (Back, Escape or the pad's B), or a slot chosen (in Save mode
// the overwrite of a used slot is confirmed first; in Load mode only a loadable save).
struct savesOutcome {
  enum class Kind { Back, Chosen };
  Kind What = Kind::Back;
  savefile::SlotId Slot;  // the chosen slot; meaningless for Back

  static savesOutcome Back() { return {}; }
  static savesOutcome Chosen(savefile::SlotId id) { return {Kind::Chosen, id}; }
  bool operator==(const savesOutcome&) const = default;
};

class savesScreen {
 public:
  // `entries` as savefile::List gives them. Save mode lists the manual slots in number
  // order, used or not; Load mode the used slots, newest save first (those without a
  // readable header last). Draws over the menu's picture (may be empty: the menu's
  // gradient), which must outlive the screen.
  savesScreen(savesMode mode, std::vector<savefile::Entry> entries,
              const std::optional<platform::Image>& backdrop);
  savesScreen(const savesScreen&) = delete;
  savesScreen& operator=(const savesScreen&) = delete;

  // Reads this tick's input. Returns the outcome on the tick the player finishes; the
  // screen stays usable afterwards (the owner may keep it open, e.g. after a failed save).
  std::optional<savesOutcome> Update();
  void Draw(platform::Image& dst);
  platform::Size Layout(int outsideWidth, int outsideHeight) noexcept;

  // The steps every input device takes. Move: the highlight `step` rows down (up when
  // negative), stopping at the ends; the list scrolls to keep it in view. Activate: the
  // highlighted row's action (in the overwrite question, Yes or No). Back: out of the
  // question to the list, else leave. Activate and Back return the outcome when they end
  // the screen.
  void Move(int step);
  std::optional<savesOutcome> Activate();
  std::optional<savesOutcome> Back();
  // Scrolls the list `rows` rows down (up when negative), stopping at the ends; a highlight
  // that leaves the view moves to its nearest row in view.
  void Scroll(int rows);

  // The one-line status under the list, until the next choice ("" for none).
  void SetMessage(std::string message);
  const std::string& Message() const noexcept { return message_; }
  // Replaces the slots (after a save was written), keeping the highlight on the same slot.
  void SetEntries(std::vector<savefile::Entry> entries);

  savesMode Mode() const noexcept { return mode_; }
  // The rows: the listed slots top to bottom, then Back (row SlotRows()).
  int SlotRows() const noexcept { return static_cast<int>(rows_.size()); }
  const savefile::Entry& SlotRow(int i) const { return rows_[i].entry; }
  // The highlighted row (SlotRows() for Back), and its slot (none for Back).
  int Highlighted() const noexcept { return highlight_; }
  std::optional<savefile::SlotId> HighlightedSlot() const;
  // The slot rows in view: the first one and how many fit.
  int FirstVisible() const noexcept { return first_; }
  int VisibleRows() const noexcept;
  // The overwrite question: the slot it asks about, and whether Yes is highlighted (No is
  // when the question opens).
  std::optional<savefile::SlotId> Confirming() const noexcept { return confirm_; }
  bool YesHighlighted() const noexcept { return yes_; }

  // A slot row's second line as drawn: "Empty", the problem, or "<class>, partition <n>;
  // saved <date>, played <time>".
  static std::string DetailText(const savefile::Entry& e);

  // The places of the rows on the screen at the current size, for the mouse and for tests:
  // slot row i (the picture's 16:9 box at its left, as high as the row less a small
  // margin), Back, and the question's Yes and No.
  struct rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const noexcept {
      return x <= px && px < x + w && y <= py && py < y + h;
    }
  };
  rect SlotRect(int i) const noexcept;  // also for rows out of view (then off the list)
  rect BackRect() const noexcept;
  rect YesRect() const noexcept;
  rect NoRect() const noexcept;

 private:
  struct row {
    savefile::Entry entry;
    std::optional<platform::Image> picture;  // the header's thumbnail, when it has a valid one
    std::string title, detail;
  };
  void setRows(std::vector<savefile::Entry> entries);
  int textPx() const noexcept;   // the menu's label size: titles, Back, the question
  int smallPx() const noexcept;  // the detail lines and the message
  int lineH() const noexcept;    // one line of the menu
  int rowH() const noexcept;     // one slot row
  int listTop() const noexcept;
  int listBottom() const noexcept;
  int columnX() const noexcept;
  int columnW() const noexcept;
  void keepVisible() noexcept;
  void mouse(const platform::InputState& in, std::optional<savesOutcome>& out);
  void drawRow(platform::Image& dst, int i);
  void drawQuestion(platform::Image& dst);

  savesMode mode_;
  const std::optional<platform::Image>& backdrop_;
  std::vector<row> rows_;
  int highlight_ = 0;
  int first_ = 0;                            // the first slot row in view
  std::optional<savefile::SlotId> confirm_;  // the slot the overwrite question asks about
  bool yes_ = false;                         // Yes highlighted in the question
  std::string message_;
  double wheel_ = 0;           // wheel notches not yet scrolled
  int lastX_ = 0, lastY_ = 0;  // the cursor at the previous tick
  padNavigator pad_;
  int w_ = 0, h_ = 0;
};

}  // namespace halvenrook::game
