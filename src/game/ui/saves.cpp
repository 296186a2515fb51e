#include "game/ui/saves.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "game/mainmenu/mainmenu.h"
#include "game/mainmenu/text.h"
#include "platform/input.h"

namespace halvenrook::game {
namespace {

namespace mm = mainmenu;

constexpr std::string_view kSaveHeading = "Save Game";
constexpr std::string_view kLoadHeading = "Load Game";
constexpr std::string_view kBack = "Back";
constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";
constexpr std::string_view kEmpty = "Empty";
constexpr std::string_view kNoSaves = "No saved games";
// The menu's rows: the screen uses its text size and line height, like Options.
constexpr int kMenuRows = 8;
// The largest thumbnail side taken from a save; a larger one is not shown.
constexpr int kMaxThumbnailSide = 4096;
// The highlighted row's band, the pictures' boxes and, over a picture backdrop, the panel
// behind the list: translucent so that the backdrop shows through.
constexpr platform::Color kBandColor{243, 227, 176, 36};
constexpr platform::Color kBoxColor{0, 0, 0, 110};
constexpr platform::Color kPanelColor{0, 0, 0, 150};

// The save's thumbnail as an image, when its sizes and pixels agree.
std::optional<platform::Image> thumbnailImage(const savefile::Thumbnail& t) {
  if (t.Width <= 0 || t.Height <= 0 || t.Width > kMaxThumbnailSide ||
      t.Height > kMaxThumbnailSide) {
    return std::nullopt;
  }
  const size_t n = static_cast<size_t>(t.Width) * static_cast<size_t>(t.Height);
  if (t.RGB.size() != n * 3) return std::nullopt;
  std::vector<uint8_t> rgba(n * 4);
  for (size_t i = 0; i < n; ++i) {
    rgba[i * 4] = t.RGB[i * 3];
    rgba[i * 4 + 1] = t.RGB[i * 3 + 1];
    rgba[i * 4 + 2] = t.RGB[i * 3 + 2];
    rgba[i * 4 + 3] = 255;
  }
  return platform::Image(t.Width, t.Height, std::move(rgba));
}

// A white text image drawn in the colour with its top-left corner at (x, y), cut at maxW
// pixels wide.
void drawText(platform::Image& dst, const platform::Image& text, int x, int y, int maxW,
              platform::Color color) {
  if (maxW <= 0) return;
  platform::DrawImageOptions op;
  op.tx = x;
  op.ty = y;
  op.colorScale = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
  if (text.Width() > maxW) {
    op.srcW = maxW;
    op.srcH = text.Height();
  }
  dst.DrawImage(text, op);
}

// A small triangle pointing up or down, its tip at (x, y).
void drawArrow(platform::Image& dst, int x, int y, int size, bool up, platform::Color c) {
  for (int k = 0; k < size; ++k) {
    const float yy = static_cast<float>(up ? y + k : y - k);
    dst.FillRect(static_cast<float>(x - k), yy, static_cast<float>(2 * k + 1), 1, c);
  }
}

}  // namespace

savesScreen::savesScreen(savesMode mode, std::vector<savefile::Entry> entries,
                         const std::optional<platform::Image>& backdrop)
    : mode_(mode), backdrop_(backdrop) {
  // The cursor that opened the screen rests on some row: it takes the highlight only once it
  // moves.
  lastX_ = platform::CurrentInput().cursorX;
  lastY_ = platform::CurrentInput().cursorY;
  setRows(std::move(entries));
}

void savesScreen::setRows(std::vector<savefile::Entry> entries) {
  std::vector<savefile::Entry> listed;
  for (savefile::Entry& e : entries) {
    const bool shown = mode_ == savesMode::Save ? e.Id.Kind == savefile::SlotKind::Manual : e.Used;
    if (shown) listed.push_back(std::move(e));
  }
  if (mode_ == savesMode::Save) {
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& a, const auto& b) { return a.Id.Number < b.Id.Number; });
  } else {
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) {
      if (a.Head.has_value() != b.Head.has_value()) return a.Head.has_value();
      return a.Head && a.Head->Slot.SavedAt > b.Head->Slot.SavedAt;
    });
  }
  rows_.clear();
  rows_.reserve(listed.size());
  for (savefile::Entry& e : listed) {
    row r;
    r.title = savefile::Title(e.Id);
    r.detail = DetailText(e);
    if (e.Head && e.Problem.empty()) r.picture = thumbnailImage(e.Head->Picture);
    r.entry = std::move(e);
    rows_.push_back(std::move(r));
  }
}

std::string savesScreen::DetailText(const savefile::Entry& e) {
  if (!e.Problem.empty()) return e.Problem;
  if (!e.Used) return std::string(kEmpty);
  if (!e.Head) return "?";
  const savefile::Description& d = e.Head->Slot;
  return d.HeroClass + ", partition " + std::to_string(d.Partition) + "; saved " +
         savefile::FormatSavedAt(d.SavedAt) + ", played " + savefile::FormatPlayTime(d.PlayTicks);
}

void savesScreen::SetEntries(std::vector<savefile::Entry> entries) {
  const std::optional<savefile::SlotId> was = HighlightedSlot();
  const bool onBack = highlight_ == SlotRows();
  setRows(std::move(entries));
  confirm_.reset();
  highlight_ = std::min(highlight_, SlotRows());
  if (onBack) highlight_ = SlotRows();
  for (int i = 0; was && i < SlotRows(); ++i) {
    if (rows_[i].entry.Id == *was) highlight_ = i;
  }
  keepVisible();
}

void savesScreen::SetMessage(std::string message) { message_ = std::move(message); }

std::optional<savefile::SlotId> savesScreen::HighlightedSlot() const {
  if (highlight_ >= SlotRows()) return std::nullopt;
  return rows_[highlight_].entry.Id;
}

platform::Size savesScreen::Layout(int outsideWidth, int outsideHeight) noexcept {
  w_ = outsideWidth;
  h_ = outsideHeight;
  keepVisible();
  return {w_, h_};
}

int savesScreen::textPx() const noexcept { return std::clamp(h_ * 6 / (kMenuRows * 14), 12, 72); }
int savesScreen::smallPx() const noexcept { return std::max(textPx() * 55 / 100, 11); }
int savesScreen::lineH() const noexcept { return textPx() * 14 / 10; }
int savesScreen::rowH() const noexcept {
  return textPx() * 13 / 10 + smallPx() * 13 / 10 + textPx() / 3;
}
// Under the heading, which is twice the text size at a twelfth of the height.
int savesScreen::listTop() const noexcept { return h_ / 12 + textPx() * 28 / 10 + textPx() / 4; }
// Room is left under the list for Back and the message line.
int savesScreen::listBottom() const noexcept {
  return h_ - textPx() / 2 - smallPx() * 14 / 10 - lineH();
}
int savesScreen::columnW() const noexcept { return w_ * 3 / 4; }
int savesScreen::columnX() const noexcept { return (w_ - columnW()) / 2; }

int savesScreen::VisibleRows() const noexcept {
  const int fit = std::max(1, (listBottom() - listTop()) / rowH());
  return std::min(fit, SlotRows());
}

savesScreen::rect savesScreen::SlotRect(int i) const noexcept {
  return {columnX(), listTop() + (i - first_) * rowH(), columnW(), rowH()};
}

savesScreen::rect savesScreen::BackRect() const noexcept {
  // Under the rows in view; under the "No saved games" line when there are none.
  const int rows = SlotRows() == 0 ? lineH() : VisibleRows() * rowH();
  return {columnX(), listTop() + rows + smallPx() / 2, columnW(), lineH()};
}

savesScreen::rect savesScreen::YesRect() const noexcept {
  return {(w_ - w_ / 2) / 2, listTop() + 2 * lineH(), w_ / 2, lineH()};
}

savesScreen::rect savesScreen::NoRect() const noexcept {
  rect r = YesRect();
  r.y += lineH();
  return r;
}

void savesScreen::keepVisible() noexcept {
  const int n = SlotRows();
  const int vis = VisibleRows();
  if (highlight_ < n) {
    if (highlight_ < first_) first_ = highlight_;
    if (highlight_ >= first_ + vis) first_ = highlight_ - vis + 1;
  }
  first_ = std::clamp(first_, 0, std::max(0, n - vis));
}

void savesScreen::Move(int step) {
  if (confirm_) {
    if (step != 0) yes_ = step < 0;  // Yes stands above No
    return;
  }
  highlight_ = std::clamp(highlight_ + step, 0, SlotRows());
  keepVisible();
}

void savesScreen::Scroll(int rows) {
  if (confirm_) return;
  const int n = SlotRows();
  const int vis = VisibleRows();
  first_ = std::clamp(first_ + rows, 0, std::max(0, n - vis));
  if (highlight_ < n) highlight_ = std::clamp(highlight_, first_, first_ + vis - 1);
}

std::optional<savesOutcome> savesScreen::Activate() {
  if (confirm_) {
    const savefile::SlotId id = *confirm_;
    confirm_.reset();
    if (yes_) return savesOutcome::Chosen(id);
    return std::nullopt;
  }
  if (highlight_ >= SlotRows()) return savesOutcome::Back();
  const row& r = rows_[highlight_];
  message_.clear();
  if (mode_ == savesMode::Save) {
    if (!r.entry.Used) return savesOutcome::Chosen(r.entry.Id);
    confirm_ = r.entry.Id;
    yes_ = false;
    return std::nullopt;
  }
  if (!r.entry.Problem.empty()) {
    message_ = "Cannot load " + r.title + ": " + r.entry.Problem;
    return std::nullopt;
  }
  return savesOutcome::Chosen(r.entry.Id);
}

std::optional<savesOutcome> savesScreen::Back() {
  if (confirm_) {
    confirm_.reset();
    return std::nullopt;
  }
  return savesOutcome::Back();
}

std::optional<savesOutcome> savesScreen::Update() {
  const platform::InputState& in = platform::CurrentInput();
  // One step that activates or goes back per tick: the question a key opens is not
  // answered by the same tick's other devices.
  if (in.KeyPressed(platform::Key::Escape)) return Back();
  if (in.KeyPressed(platform::Key::ArrowUp)) Move(-1);
  if (in.KeyPressed(platform::Key::ArrowDown)) Move(1);
  if (in.KeyPressed(platform::Key::Enter) || in.KeyPressed(platform::Key::Space)) {
    return Activate();
  }
  // A gamepad: D-pad or left stick move, A activates, B goes back.
  const navSteps steps = pad_.Update(in);
  if (steps.vertical != 0) Move(steps.vertical);
  if (in.PadPressed(platform::PadButton::A)) return Activate();
  if (in.PadPressed(platform::PadButton::B)) return Back();
  std::optional<savesOutcome> out;
  mouse(in, out);
  return out;
}

// The wheel scrolls the list. The row under the cursor takes the highlight when the cursor
// moves onto it or the list scrolls under it (a resting cursor leaves the keyboard's
// highlight alone); a left click activates it.
void savesScreen::mouse(const platform::InputState& in, std::optional<savesOutcome>& out) {
  const int cx = in.cursorX;
  const int cy = in.cursorY;
  const bool moved = cx != lastX_ || cy != lastY_;
  lastX_ = cx;
  lastY_ = cy;
  bool scrolled = false;
  if (in.wheelY != 0 && !confirm_) {
    wheel_ += in.wheelY;
    const int notches = static_cast<int>(std::trunc(wheel_));
    wheel_ -= notches;
    const int before = first_;
    Scroll(-notches);  // away from the user scrolls up
    scrolled = first_ != before;
  }
  if (!moved && !in.leftPressed && !scrolled) return;
  if (confirm_) {
    const int hit = YesRect().contains(cx, cy) ? 1 : NoRect().contains(cx, cy) ? 0 : -1;
    if (hit < 0) return;
    yes_ = hit == 1;
  } else {
    int hit = -1;
    const int end = first_ + VisibleRows();
    for (int i = first_; i < end && hit < 0; ++i) {
      if (SlotRect(i).contains(cx, cy)) hit = i;
    }
    if (hit < 0 && BackRect().contains(cx, cy)) hit = SlotRows();
    if (hit < 0) return;
    highlight_ = hit;
  }
  if (in.leftPressed) out = Activate();
}

void savesScreen::Draw(platform::Image& dst) {
  const int px = textPx();
  if (backdrop_) {
    mm::detail::drawBackdropImage(dst, *backdrop_, w_, h_);
    const int top = listTop() - px / 4;
    dst.FillRect(static_cast<float>(columnX() - px / 4), static_cast<float>(top),
                 static_cast<float>(columnW() + px / 2),
                 static_cast<float>(BackRect().y + lineH() + smallPx() * 14 / 10 - top),
                 kPanelColor);
  } else {
    mm::detail::drawBackdropGradient(dst, w_, h_);
  }
  const platform::Image& heading =
      mm::detail::textImage(mode_ == savesMode::Save ? kSaveHeading : kLoadHeading, 2 * px);
  mm::detail::drawTinted(dst, heading, (w_ - heading.Width()) / 2, h_ / 12, mm::kLabelColor);

  if (confirm_) {
    drawQuestion(dst);
  } else {
    if (rows_.empty()) {
      const platform::Image& none = mm::detail::textImage(kNoSaves, px);
      mm::detail::drawTinted(dst, none, (w_ - none.Width()) / 2, listTop(), mm::kVersionColor);
    }
    const int end = first_ + VisibleRows();
    for (int i = first_; i < end; ++i) drawRow(dst, i);
    // Arrows right of the list when rows lie above or below the view.
    const int s = std::max(smallPx() / 2, 4);
    const int ax = columnX() + columnW() + px / 2;
    if (first_ > 0) drawArrow(dst, ax, listTop(), s, true, mm::kLabelColor);
    if (end < SlotRows()) {
      drawArrow(dst, ax, listTop() + VisibleRows() * rowH() - 1, s, false, mm::kLabelColor);
    }
    const rect b = BackRect();
    const platform::Image& back = mm::detail::textImage(kBack, px);
    mm::detail::drawTinted(dst, back, (w_ - back.Width()) / 2, b.y + (b.h - back.Height()) / 2,
                           highlight_ == SlotRows() ? mm::kHoverColor : mm::kLabelColor);
  }
  if (!message_.empty()) {
    const platform::Image& msg = mm::detail::textImage(message_, smallPx());
    const int y = BackRect().y + lineH() + smallPx() / 5;
    const int x = std::max((w_ - msg.Width()) / 2, 0);
    drawText(dst, msg, x, y, w_ - x, mm::kLabelColor);
  }
}

// A slot row: the picture's box at the left (the thumbnail as large as fits, centred), the
// slot's title and under it the detail line. A refused save is all in the disabled colour.
void savesScreen::drawRow(platform::Image& dst, int i) {
  const row& r = rows_[i];
  const rect box = SlotRect(i);
  const bool lit = i == highlight_;
  if (lit) {
    dst.FillRect(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                 static_cast<float>(box.h), kBandColor);
  }
  const int pad = std::max(textPx() / 6, 1);
  const int ph = box.h - 2 * pad;
  const int pw = ph * 16 / 9;
  dst.FillRect(static_cast<float>(box.x + pad), static_cast<float>(box.y + pad),
               static_cast<float>(pw), static_cast<float>(ph), kBoxColor);
  if (r.picture) {
    const platform::Image& pic = *r.picture;
    const double s =
        std::min(static_cast<double>(ph) / pic.Height(), static_cast<double>(pw) / pic.Width());
    platform::DrawImageOptions op;
    op.scale = s;
    op.tx = box.x + pad + (pw - pic.Width() * s) / 2;
    op.ty = box.y + pad + (ph - pic.Height() * s) / 2;
    dst.DrawImage(pic, op);
  }
  const bool refused = !r.entry.Problem.empty();
  const platform::Color titleColor = refused ? mm::kDisabledColor
                                     : lit   ? mm::kHoverColor
                                             : mm::kLabelColor;
  const platform::Color detailColor = refused ? mm::kDisabledColor
                                      : lit   ? mm::kLabelColor
                                              : mm::kVersionColor;
  const int tx = box.x + pad + pw + textPx() / 2;
  const int maxW = box.x + box.w - pad - tx;
  const platform::Image& title = mm::detail::textImage(r.title, textPx());
  drawText(dst, title, tx, box.y + pad, maxW, titleColor);
  const platform::Image& detail = mm::detail::textImage(r.detail, smallPx());
  drawText(dst, detail, tx, box.y + pad + textPx() * 13 / 10, maxW, detailColor);
}

// "Overwrite <Title>?", the slot's line, and Yes and No under them.
void savesScreen::drawQuestion(platform::Image& dst) {
  const int px = textPx();
  const platform::Image& q =
      mm::detail::textImage("Overwrite " + savefile::Title(*confirm_) + "?", px);
  const int qx = std::max((w_ - q.Width()) / 2, 0);
  drawText(dst, q, qx, listTop() + (lineH() - q.Height()) / 2, w_ - qx, mm::kLabelColor);
  // What the save there holds, under the question.
  for (const row& r : rows_) {
    if (r.entry.Id != *confirm_) continue;
    const platform::Image& d = mm::detail::textImage(r.detail, smallPx());
    const int dx = std::max((w_ - d.Width()) / 2, 0);
    drawText(dst, d, dx, listTop() + lineH() + (lineH() - d.Height()) / 2, w_ - dx,
             r.entry.Problem.empty() ? mm::kVersionColor : mm::kDisabledColor);
  }
  const std::pair<rect, std::string_view> items[] = {{YesRect(), kYes}, {NoRect(), kNo}};
  for (const auto& [r, label] : items) {
    const bool lit = (label == kYes) == yes_;
    const platform::Image& t = mm::detail::textImage(label, px);
    mm::detail::drawTinted(dst, t, (w_ - t.Width()) / 2, r.y + (r.h - t.Height()) / 2,
                           lit ? mm::kHoverColor : mm::kLabelColor);
  }
}

}  // namespace halvenrook::game
