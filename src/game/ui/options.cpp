/*
 * Runs the Options screen: keyboard, gamepad and mouse input all come down to Move, Change or
 * Activate. Change and Activate go through step, which builds a one-key settings::Values from the
 * current cfg_ and hands it to the owner's callback. The screen never writes cfg_ itself but
 * rereads it for every step and every draw, so a shown value changes only once the callback has
 * stored it. entry_ keeps the values from opening, and Changes compares cfg_ against it. Until
 * Layout runs, w_ and h_ are 0 and every item rectangle is empty.
 */
#include "game/ui/options.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

#include "base/log.h"
#include "game/mainmenu/mainmenu.h"
#include "game/mainmenu/text.h"
#include "platform/input.h"
#include "platform/windowhost.h"

namespace halvenrook::game {
namespace {

namespace mm = mainmenu;

// Draw indexes this by the optionItem value cast to int, so the labels must stay in the enum's
// order.
constexpr std::array<std::string_view, kOptionItems> kLabels = {
    "Music volume", "Fullscreen", "Window size", "Hero", "Renderer", "Back"};
constexpr std::string_view kTitle = "Options";
constexpr std::string_view kRendererHint = "The renderer changes at the next start";
constexpr std::string_view kReadOnlyNote = "The settings file is read-only: changes are not saved";
// The menu's rows: the options use its text size and row height.
constexpr int kMenuRows = 8;

// The position of `value` in `list`, or -1.
template <typename List, typename T>
int indexOf(const List& list, const T& value) {
  const auto it = std::find(std::begin(list), std::end(list), value);
  return it == std::end(list) ? -1 : static_cast<int>(it - std::begin(list));
}

// The index `by` places on from `at` in a list of n (-1: before the first), stopping at the
// ends, or going round when `wrap`.
int stepIndex(int at, int by, int n, bool wrap) {
  // An empty list has no index to give, so the result is -1.
  if (n <= 0) return -1;
  const int next = at + by;
  // Worked with n 3: at 2 by 1 gives 3 % 3 = 0, and at 0 by -1 gives -1 % 3 = -1, then (-1 + 3) %
  // 3 = 2.
  if (wrap) return ((next % n) + n) % n;
  // An unlisted value (at -1) lands in the list either way: back goes to the first entry, and on
  // by 1 also gives index 0.
  if (at < 0 && by < 0) return 0;
  return std::clamp(next, 0, n - 1);
}

// Any renderer key other than the two named shows as Auto.
std::string rendererName(std::string_view r) {
  if (r == "software") return "Software";
  if (r == "gpu") return "GPU";
  return "Auto";
}

}  // namespace

optionsScreen::optionsScreen(const Config& cfg, bool readOnly,
                             const std::optional<platform::Image>& backdrop,
                             std::function<void(const settings::Values&)> change)
    : cfg_(cfg), backdrop_(backdrop), change_(std::move(change)), readOnly_(readOnly) {
  // The cursor that clicked Options rests on some item: it takes the highlight only once it
  // moves.
  lastX_ = platform::CurrentInput().cursorX;
  lastY_ = platform::CurrentInput().cursorY;
  // With no window host the display stays 0 wide, and then every size fits.
  platform::Size display{0, 0};
  if (const platform::WindowHost* host = platform::CurrentWindowHost()) {
    display = host->DisplaySize();
  }
  const settings::WindowSize now{cfg_.WindowW, cfg_.WindowH};
  for (const settings::WindowSize& s : kWindowSizes) {
    // For a 1920 x 1080 display, sizes up to 1920 x 1080 are kept and 2560 x 1440 and 3840 x 2160
    // are dropped.
    const bool fits = display.width <= 0 || (s.W <= display.width && s.H <= display.height);
    if (fits) sizes_.push_back(s);
  }
  // The current size is always offered, even when it is not in the table or is larger than the
  // display. It goes in by area after any equal-area entry, so 1440 x 900 lands between 1366 x 768
  // and 1600 x 900.
  if (indexOf(sizes_, now) < 0) {
    sizes_.insert(
        std::upper_bound(sizes_.begin(), sizes_.end(), now,
                         [](const auto& a, const auto& b) { return a.W * a.H < b.W * b.H; }),
        now);
  }
  // Changes and the renderer hint compare cfg_ against these opening values.
  entry_.Class = cfg_.Class;
  entry_.Window = now;
  entry_.Fullscreen = cfg_.Fullscreen;
  entry_.MusicVolume = cfg_.MusicVolume;
  entry_.Renderer = cfg_.Renderer;
}

platform::Size optionsScreen::Layout(int outsideWidth, int outsideHeight) noexcept {
  w_ = outsideWidth;
  h_ = outsideHeight;
  return {w_, h_};
}

// Worked for h_ 720: 720 * 6 / 112 gives 38, so lineH is 53 and hintPx is 20.
int optionsScreen::itemPx() const noexcept { return std::clamp(h_ * 6 / (kMenuRows * 14), 12, 72); }
int optionsScreen::lineH() const noexcept { return itemPx() * 14 / 10; }
int optionsScreen::hintPx() const noexcept { return std::max(itemPx() * 55 / 100, 11); }

optionsScreen::rect optionsScreen::itemRect(int i) const noexcept {
  // The column is half the width and centred, starting 35% down, with row i one lineH below the
  // last. For 1280 x 720 that gives x 320, y 252 + 53i and width 640.
  return {(w_ - w_ / 2) / 2, h_ * 35 / 100 + i * lineH(), w_ / 2, lineH()};
}

void optionsScreen::Move(int by) { highlight_ = std::clamp(highlight_ + by, 0, kOptionItems - 1); }

void optionsScreen::Change(int by) {
  // Change never wraps, and a zero step does nothing.
  if (by != 0) step(Highlighted(), by, false);
}

void optionsScreen::Activate() {
  // Back is handled here because step ignores it.
  if (Highlighted() == optionItem::Back) {
    Leave();
    return;
  }
  step(Highlighted(), 1, true);
}

void optionsScreen::step(optionItem item, int by, bool wrap) {
  settings::Values change;
  switch (item) {
    case optionItem::MusicVolume: {
      // Steps of ten; a hand-written 35 steps to 40 or 30.
      const int64_t v = cfg_.MusicVolume;
      // From 40, the rounding gives 50 on and 30 back, since (40 + 9) / 10 is 4.
      int64_t next = by > 0 ? (v / 10 + by) * 10 : ((v + 9) / 10 + by) * 10;
      // Only Activate at 100 goes round to 0; any other wrapped step clamps, so 95 steps to 100.
      if (wrap && v >= 100) next = 0;
      change.MusicVolume = std::clamp<int64_t>(next, 0, 100);
      break;
    }
    case optionItem::Fullscreen:
      // A step of either sign flips the switch.
      change.Fullscreen = !cfg_.Fullscreen;
      break;
    case optionItem::WindowSize: {
      // If cfg_ holds a size missing from sizes_, at is -1 and stepIndex moves it into the list.
      const int at = indexOf(sizes_, settings::WindowSize{cfg_.WindowW, cfg_.WindowH});
      const int next = stepIndex(at, by, static_cast<int>(sizes_.size()), wrap);
      if (next < 0) return;
      change.Window = sizes_[next];
      break;
    }
    case optionItem::Hero: {
      const int next = stepIndex(indexOf(settings::kClasses, cfg_.Class), by,
                                 static_cast<int>(std::size(settings::kClasses)), wrap);
      change.Class = std::string(settings::kClasses[next]);
      break;
    }
    case optionItem::Renderer: {
      const int next = stepIndex(indexOf(settings::kRenderers, cfg_.Renderer), by,
                                 static_cast<int>(std::size(settings::kRenderers)), wrap);
      change.Renderer = std::string(settings::kRenderers[next]);
      break;
    }
    case optionItem::Back:
      return;
  }
  // Update can call Change twice in one tick (key and pad), and the second call reads cfg_, so the
  // callback must have stored the first change by then.
  change_(change);
}

void optionsScreen::Leave() { done_ = true; }

settings::Values optionsScreen::Changes() const {
  settings::Values changes;
  // Only keys that differ from the opening values are set, so stepping away and back again reports
  // nothing.
  if (cfg_.MusicVolume != entry_.MusicVolume) changes.MusicVolume = cfg_.MusicVolume;
  if (cfg_.Fullscreen != entry_.Fullscreen) changes.Fullscreen = cfg_.Fullscreen;
  const settings::WindowSize size{cfg_.WindowW, cfg_.WindowH};
  if (size != entry_.Window) changes.Window = size;
  if (cfg_.Class != entry_.Class) changes.Class = cfg_.Class;
  if (cfg_.Renderer != entry_.Renderer) changes.Renderer = cfg_.Renderer;
  return changes;
}

std::string optionsScreen::ValueText(optionItem item) const {
  switch (item) {
    case optionItem::MusicVolume:
      return std::to_string(cfg_.MusicVolume) + " %";
    case optionItem::Fullscreen:
      return cfg_.Fullscreen ? "On" : "Off";
    case optionItem::WindowSize:
      return std::to_string(cfg_.WindowW) + " x " + std::to_string(cfg_.WindowH);
    case optionItem::Hero:
      return cfg_.Class;
    case optionItem::Renderer:
      return rendererName(cfg_.Renderer);
    case optionItem::Back:
      return {};
  }
  // Reached only for a value outside the enum.
  return {};
}

bool optionsScreen::Update() {
  const platform::InputState& in = platform::CurrentInput();
  // Escape returns at once and skips the rest of this tick's input.
  if (in.KeyPressed(platform::Key::Escape)) {
    Leave();
    return true;
  }
  if (in.KeyPressed(platform::Key::ArrowUp)) Move(-1);
  if (in.KeyPressed(platform::Key::ArrowDown)) Move(1);
  if (in.KeyPressed(platform::Key::ArrowLeft)) Change(-1);
  if (in.KeyPressed(platform::Key::ArrowRight)) Change(1);
  if (in.KeyPressed(platform::Key::Enter) || in.KeyPressed(platform::Key::Space)) Activate();
  // A gamepad: D-pad or left stick move and change, A activates, B goes back.
  const navSteps steps = pad_.Update(in);
  if (steps.vertical != 0) Move(steps.vertical);
  if (steps.horizontal != 0) Change(steps.horizontal);
  // The done_ checks stop a press that already left the screen this tick from activating again or
  // reaching the mouse.
  if (!done_ && in.PadPressed(platform::PadButton::A)) Activate();
  if (in.PadPressed(platform::PadButton::B)) Leave();
  if (!done_) mouse();
  return done_;
}

// The item under the cursor takes the highlight when the cursor moves onto it (a resting
// cursor leaves the keyboard's highlight alone). A click on a label activates the item; on
// a value, its left half steps back and its right half on. The wheel over an item steps it.
void optionsScreen::mouse() {
  const platform::InputState& in = platform::CurrentInput();
  const int cx = in.cursorX;
  const int cy = in.cursorY;
  const bool moved = cx != lastX_ || cy != lastY_;
  lastX_ = cx;
  lastY_ = cy;
  int hit = -1;
  for (int i = 0; i < kOptionItems; ++i) {
    const rect r = itemRect(i);
    if (r.x <= cx && cx < r.x + r.w && r.y <= cy && cy < r.y + r.h) {
      hit = i;
      break;
    }
  }
  if (hit < 0) return;
  // A click or wheel over an item also takes the highlight, so the step below acts on the item
  // under the cursor.
  if (moved || in.leftPressed || in.wheelY != 0) highlight_ = hit;
  const rect r = itemRect(hit);
  if (in.leftPressed) {
    // Back and the label half of a row activate the item.
    if (Highlighted() == optionItem::Back || cx < r.x + r.w / 2) {
      Activate();
      return;
    }
    const int px = itemPx();
    const int valueW = mm::detail::textImage(ValueText(Highlighted()), px).Width();
    // This is the middle of the right-aligned value text. With r.x 320, r.w 640, px 38 and a value
    // 100 wide, 960 - 19 - 50 gives 891, and a click left of that steps back.
    const int valueMid = r.x + r.w - px / 2 - valueW / 2;
    Change(cx < valueMid ? -1 : 1);
    return;
  }
  // Each tick with wheel motion steps once, however far the wheel turned.
  if (in.wheelY > 0) Change(1);
  if (in.wheelY < 0) Change(-1);
}

void optionsScreen::Draw(platform::Image& dst) {
  const int px = itemPx();
  // The title is drawn only over the gradient, not over a picture backdrop.
  if (backdrop_) {
    mm::detail::drawBackdropImage(dst, *backdrop_, w_, h_);
  } else {
    mm::detail::drawBackdropGradient(dst, w_, h_);
    const platform::Image& title = mm::detail::textImage(kTitle, 2 * px);
    mm::detail::drawTinted(dst, title, (w_ - title.Width()) / 2, h_ / 12, mm::kLabelColor);
  }
  for (int i = 0; i < kOptionItems; ++i) {
    const rect r = itemRect(i);
    const platform::Color c = i == highlight_ ? mm::kHoverColor : mm::kLabelColor;
    const platform::Image& label = mm::detail::textImage(kLabels[i], px);
    const int ty = r.y + (lineH() - label.Height()) / 2;
    // Back has no value, and its label is centred across the whole window.
    if (static_cast<optionItem>(i) == optionItem::Back) {
      mm::detail::drawTinted(dst, label, (w_ - label.Width()) / 2, ty, c);
      continue;
    }
    mm::detail::drawTinted(dst, label, r.x + px / 2, ty, c);
    const platform::Image& value = mm::detail::textImage(ValueText(static_cast<optionItem>(i)), px);
    mm::detail::drawTinted(dst, value, r.x + r.w - px / 2 - value.Width(), ty, c);
  }
  // The hints start a quarter line under the row below Back.
  const int hintY = itemRect(kOptionItems).y + lineH() / 4;
  // The hint shows while Renderer is highlighted, or once its value differs from the opening one.
  if (Highlighted() == optionItem::Renderer || cfg_.Renderer != entry_.Renderer) {
    const platform::Image& hint = mm::detail::textImage(kRendererHint, hintPx());
    mm::detail::drawTinted(dst, hint, (w_ - hint.Width()) / 2, hintY, mm::kVersionColor);
  }
  if (readOnly_) {
    const platform::Image& note = mm::detail::textImage(kReadOnlyNote, hintPx());
    mm::detail::drawTinted(dst, note, (w_ - note.Width()) / 2, hintY + hintPx() * 14 / 10,
                           mm::kVersionColor);
  }
  drawHero(dst);
}

character::Character* optionsScreen::hero() {
  // Each class is loaded at most once. A failed load is stored as nullopt, so it is logged once
  // and not retried.
  auto it = heroes_.find(cfg_.Class);
  if (it == heroes_.end()) {
    auto loaded = character::Load(cfg_.GamedataDir, cfg_.Class, {"A", "B", "C", "D", "E"});
    if (!loaded) base::Logf("options: hero {}: {}", cfg_.Class, loaded.error().Message());
    it = heroes_.emplace(cfg_.Class, loaded ? std::optional(std::move(*loaded)) : std::nullopt)
             .first;
  }
  // The pointer points into a std::map node, which later insertions do not move.
  return it->second ? &*it->second : nullptr;
}

// The chosen hero stands right of the list, facing the player, its feet at the list's foot
// and its sprite box about six rows high.
void optionsScreen::drawHero(platform::Image& dst) {
  character::Character* h = hero();
  if (h == nullptr) return;
  const rect list = itemRect(0);
  // The foot sits midway between the list's right edge and the window's right edge; for w_ 1280
  // that is 1120.
  const double footX = list.x + list.w + (w_ - (list.x + list.w)) / 2.0;
  const double footY = itemRect(kOptionItems - 1).y + lineH();
  // A height of 0 or less is taken as 1, so the division below has a nonzero divisor.
  const double box = h->CompMaxHeight > 0 ? static_cast<double>(h->CompMaxHeight) : 1;
  // With lineH 53 and a box of 150, 6 * 53 / 150 gives a zoom of 2.12.
  const double zoom = std::clamp(6.0 * lineH() / box, 0.25, 4.0);
  // The hero's own position is reset to 0 before drawing. The mapping passed to Draw then scales
  // each point by zoom and places it relative to the foot.
  h->X = 0;
  h->Y = 0;
  h->Draw(dst, zoom, [&](double x, double y) {
    return std::pair{footX + x * zoom, footY + y * zoom};
  });
}

}  // namespace halvenrook::game
