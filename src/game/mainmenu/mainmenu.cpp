/*
 * Implements the title menu. Layout records the window size, and every size and position is
 * derived from it on demand: the label size, the row height and the button rectangles. Update,
 * Move and Activate set the highlight and a pending action, which TakeAction hands out once. Draw
 * paints the backdrop, the buttons and the version line. Until Layout runs, w and h are 0, so the
 * buttons have zero size and none can be hovered.
 */
#include "game/mainmenu/mainmenu.h"

#include <algorithm>

#include "game/mainmenu/text.h"
#include "platform/input.h"

namespace halvenrook::game::mainmenu {

Menu New(std::vector<Button> buttons) {
  (void)detail::embeddedFont();  // a broken font ends the program before the menu shows
  Menu m;
  m.Buttons = std::move(buttons);
  return m;
}

platform::Size Menu::Layout(int outsideWidth, int outsideHeight) noexcept {
  w = outsideWidth;
  h = outsideHeight;
  return {w, h};
}

int Menu::itemPx() const noexcept {
  const int n = std::max({static_cast<int>(Buttons.size()), Rows, 1});
  // Six fourteenths of the height are shared among the rows. For example, h=600 with 8 buttons
  // gives 3600/112=32, kept within 12 to 72.
  return std::clamp(h * 6 / (n * 14), 12, 72);
}

// 1.4 times the label size in integer arithmetic, e.g. 32 gives 44.
int Menu::lineH() const noexcept { return itemPx() * 14 / 10; }

// 55% of the label size, at least 11, e.g. 32 gives 17.
int Menu::versionPx() const noexcept { return std::max(itemPx() * 55 / 100, 11); }

Menu::rect Menu::buttonRect(int i) const noexcept {
  // Half the window wide and centred. For example, w=800 and h=600 with TopPercent 35 give x=200,
  // width 400, and y=210 plus one row height per index.
  return {(w - w / 2) / 2, h * TopPercent / 100 + i * lineH(), w / 2, lineH()};
}

void Menu::Update() noexcept {
  const platform::InputState& in = platform::CurrentInput();
  if (in.KeyPressed(platform::Key::Escape)) {
    pending = kEscapeAction;
    return;
  }
  const int cx = in.cursorX;
  const int cy = in.cursorY;
  // The first tick counts as a move, so the cursor sets the highlight right away.
  const bool moved = !cursorSeen || cx != cursorX || cy != cursorY;
  cursorSeen = true;
  cursorX = cx;
  cursorY = cy;
  // A resting cursor without a click leaves the highlight alone, so a highlight placed by Move
  // survives.
  if (!moved && !in.leftPressed) return;
  // A cursor over no button clears the highlight.
  hovered = -1;
  for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
    const rect r = buttonRect(i);
    if (r.x <= cx && cx < r.x + r.w && r.y <= cy && cy < r.y + r.h) {
      hovered = i;
      break;
    }
  }
  // Disabled buttons can be highlighted but never produce an action.
  if (in.leftPressed && hovered != -1 && !Buttons[hovered].Disabled) {
    pending = Buttons[hovered].Action;
  }
}

void Menu::Move(int step) noexcept {
  const int n = static_cast<int>(Buttons.size());
  const int dir = step < 0 ? -1 : 1;
  int at = hovered;
  // With nothing highlighted the walk starts just past the end and takes a single step whatever
  // the count, so Move(3) lands on the first enabled button.
  if (at < 0 || at >= n) {
    at = dir > 0 ? -1 : n;
    step = dir;
  }
  for (int left = step < 0 ? -step : step; left > 0; --left) {
    int next = at + dir;
    while (next >= 0 && next < n && Buttons[next].Disabled) next += dir;
    if (next < 0 || next >= n) break;
    at = next;
  }
  // If no step succeeded from outside the list, the highlight stays unchanged.
  if (at >= 0 && at < n) hovered = at;
}

void Menu::Activate() noexcept {
  if (hovered >= 0 && hovered < static_cast<int>(Buttons.size()) && !Buttons[hovered].Disabled) {
    pending = Buttons[hovered].Action;
  }
}

Action Menu::TakeAction() noexcept {
  const Action a = pending;
  // Clearing makes each action taken only once.
  pending = 0;
  return a;
}

void Menu::Draw(platform::Image& dst) {
  if (Backdrop) {
    detail::drawBackdropImage(dst, *Backdrop, w, h);
  } else {
    detail::drawBackdropGradient(dst, w, h);
    // The title is drawn only over the gradient.
    drawTitle(dst);
  }

  const int px = itemPx();
  for (int i = 0; i < static_cast<int>(Buttons.size()); ++i) {
    const Button& b = Buttons[i];
    const platform::Color c = b.Disabled     ? kDisabledColor
                              : i == hovered ? kHoverColor
                                             : kLabelColor;
    const platform::Image& text = detail::textImage(b.Label, px);
    const rect r = buttonRect(i);
    // The label is centred across the window, which is also the centre of its rectangle, and
    // centred vertically within its row.
    detail::drawTinted(dst, text, (w - text.Width()) / 2, r.y + (lineH() - text.Height()) / 2, c);
  }

  const int s = versionPx();
  const platform::Image& version = detail::textImage(VersionLine, s);
  // The version line is inset from the bottom-right corner by half its text size.
  detail::drawTinted(dst, version, w - version.Width() - s / 2, h - version.Height() - s / 2,
                     kVersionColor);
}

void Menu::drawTitle(platform::Image& dst) {
  const int px = itemPx();
  const platform::Image& title = detail::textImage(kTitle, 2 * px);
  detail::drawTinted(dst, title, (w - title.Width()) / 2, h / 12, kLabelColor);
  const platform::Image& sub = detail::textImage(kSubtitle, px);
  // The subtitle sits below the title with a gap of a third of the label size.
  detail::drawTinted(dst, sub, (w - sub.Width()) / 2, h / 12 + title.Height() + px / 3,
                     kVersionColor);
}

namespace detail {

void drawBackdropImage(platform::Image& dst, const platform::Image& picture, int w, int h) {
  dst.Fill(kBackdropFill);
  const int pw = picture.Width();
  const int ph = picture.Height();
  if (pw == 0 || ph == 0) return;
  // The scale that fits the whole picture. For example, a 640x480 picture in 800x800 gives
  // min(1.25, 1.67)=1.25, so it is drawn at 800x600 with ty=100.
  const double s = std::min(static_cast<double>(w) / pw, static_cast<double>(h) / ph);
  platform::DrawImageOptions op;
  op.scale = s;
  op.tx = (w - pw * s) / 2;
  op.ty = (h - ph * s) / 2;
  dst.DrawImage(picture, op);
}

void drawBackdropGradient(platform::Image& dst, int w, int h) {
  constexpr int kBands = 32;
  auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
  for (int i = 0; i < kBands; ++i) {
    // t runs from 0 to 1 over the bands, so the first band is (20,11,5) and the last (5,3,2).
    const float t = static_cast<float>(i) / (kBands - 1);
    const platform::Color c{static_cast<uint8_t>(lerp(20, 5, t)),
                            static_cast<uint8_t>(lerp(11, 3, t)),
                            static_cast<uint8_t>(lerp(5, 2, t)), 255};
    const float bandH = static_cast<float>(h) / kBands;
    // The extra pixel of height overlaps neighbouring bands so fractional band heights leave no
    // gaps.
    dst.FillRect(0, static_cast<float>(i) * bandH, static_cast<float>(w), bandH + 1, c);
  }
}

}  // namespace detail

}  // namespace halvenrook::game::mainmenu
