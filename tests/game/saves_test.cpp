// The Save Game and Load Game screens on a headless frame, with slot entries made by hand:
// which rows each mode lists and in what order, the overwrite question and a refused load
// by keyboard, mouse and gamepad, scrolling at a small window, and the rows' pictures and
// colours.
#include "game/ui/saves.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/mainmenu/mainmenu.h"
#include "game/savefile/savefile.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace halvenrook::game {
namespace {

using platform::Color;
using platform::Key;
using platform::PadButton;
using platform::TickInput;
using savefile::SlotId;
using savefile::SlotKind;

constexpr int64_t kTwelveMinutes = (12 * 60 + 5) * 40;  // "0:12:05" in ticks

SlotId manual(int n) { return {SlotKind::Manual, n}; }

// A used slot whose header has a solid 16 x 9 picture of the colour.
savefile::Entry used(SlotId id, int64_t savedAt, Color c, std::string problem = {}) {
  savefile::Entry e{.Id = id, .Used = true, .Problem = std::move(problem)};
  savefile::Header h;
  h.Picture.Width = 16;
  h.Picture.Height = 9;
  for (int i = 0; i < 16 * 9; ++i) h.Picture.RGB.insert(h.Picture.RGB.end(), {c.r, c.g, c.b});
  h.Slot = {.HeroClass = "warm", .Partition = 2, .SavedAt = savedAt, .PlayTicks = kTwelveMinutes};
  e.Head = std::move(h);
  return e;
}

// The slots as savefile::List gives them: manual 1 to 10, the quicksave, the autosaves;
// unused unless `set` has the slot.
std::vector<savefile::Entry> slots(std::vector<savefile::Entry> set) {
  std::vector<SlotId> ids;
  for (int n = 1; n <= savefile::kSlots; ++n) ids.push_back(manual(n));
  ids.push_back({SlotKind::Quick, 1});
  for (int n = 1; n <= savefile::kAutosaves; ++n) ids.push_back({SlotKind::Auto, n});
  std::vector<savefile::Entry> out;
  for (const SlotId& id : ids) {
    savefile::Entry e{.Id = id};
    for (const savefile::Entry& s : set) {
      if (s.Id == id) e = s;
    }
    out.push_back(std::move(e));
  }
  return out;
}

// How many pixels of the colour lie in the rectangle.
int count(const platform::Bitmap& b, const savesScreen::rect& r, Color c) {
  int n = 0;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) n += b.At(x, y) == c;
  }
  return n;
}

int centreX(const savesScreen::rect& r) { return r.x + r.w / 2; }
int centreY(const savesScreen::rect& r) { return r.y + r.h / 2; }

// Runs the screen in a headless frame and keeps the outcomes it returns.
class host final : public platform::Game {
 public:
  explicit host(std::unique_ptr<savesScreen> s) : screen(std::move(s)) {}
  base::Status Update() override {
    if (auto o = screen->Update()) outcomes.push_back(*o);
    return base::Ok();
  }
  void Draw(platform::Image& dst) override { screen->Draw(dst); }
  platform::Size Layout(int w, int h) override { return screen->Layout(w, h); }

  std::unique_ptr<savesScreen> screen;
  std::vector<savesOutcome> outcomes;
};

class SavesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    frame_.reset();
    platform::SetCurrentInput({});
  }
  void open(savesMode mode, std::vector<savefile::Entry> entries, int w = 1280, int h = 720) {
    frame_.reset();
    platform::SetCurrentInput({});
    host_ = std::make_unique<host>(std::make_unique<savesScreen>(mode, std::move(entries), none_));
    auto f = platform::Headless::New(*host_, w, h);
    ASSERT_TRUE(f);
    frame_ = std::move(*f);
    ASSERT_TRUE(frame_->Tick());  // lays the screen out
  }
  savesScreen& screen() { return *host_->screen; }
  void run(std::vector<TickInput> ticks) {
    const size_t n = ticks.size();
    frame_->SetInput(std::move(ticks));
    for (size_t i = 0; i < n; ++i) ASSERT_TRUE(frame_->Tick());
  }
  void key(Key k) { run({{.held = {k}, .cursorX = restX_, .cursorY = restY_}, rest()}); }
  void pad(PadButton b) { run({{.cursorX = restX_, .cursorY = restY_, .pad = {b}}, rest()}); }
  void clickAt(int x, int y) {
    restX_ = x;
    restY_ = y;
    run({rest(), {.left = true, .cursorX = x, .cursorY = y}, rest()});
  }
  TickInput rest() const { return {.cursorX = restX_, .cursorY = restY_}; }
  const std::vector<savesOutcome>& outcomes() { return host_->outcomes; }

  std::optional<platform::Image> none_;  // no backdrop: the menu's gradient
  std::unique_ptr<host> host_;
  std::unique_ptr<platform::Headless> frame_;
  int restX_ = 2, restY_ = 2;  // off every row
};

// Save mode lists the ten manual slots in number order, used or not, and nothing else;
// each says what it holds, "Empty" or its problem.
TEST_F(SavesTest, SaveModeListsTheManualSlotsInOrder) {
  open(savesMode::Save, slots({used(manual(3), 1800000000, {1, 2, 3, 255}),
                               used(manual(5), 1700000000, {1, 2, 3, 255}, "damaged"),
                               used({SlotKind::Quick, 1}, 1900000000, {1, 2, 3, 255})}));
  ASSERT_EQ(screen().SlotRows(), savefile::kSlots);
  for (int i = 0; i < savefile::kSlots; ++i) EXPECT_EQ(screen().SlotRow(i).Id, manual(i + 1));
  EXPECT_EQ(savesScreen::DetailText(screen().SlotRow(0)), "Empty");
  EXPECT_EQ(savesScreen::DetailText(screen().SlotRow(2)),
            "warm, partition 2; saved " + savefile::FormatSavedAt(1800000000) + ", played 0:12:05");
  EXPECT_EQ(savesScreen::DetailText(screen().SlotRow(4)), "damaged");
  EXPECT_EQ(screen().Highlighted(), 0);
  EXPECT_EQ(screen().HighlightedSlot(), manual(1));
}

// Load mode lists only the used slots, newest first, those without a header last; a
// refused one stays listed, and choosing it shows why on the message line instead of
// finishing.
TEST_F(SavesTest, LoadModeListsUsedSlotsNewestFirstAndRefusesAProblem) {
  savefile::Entry noHeader{.Id = manual(7), .Used = true, .Problem = "damaged"};
  open(savesMode::Load, slots({used(manual(1), 100, {1, 2, 3, 255}), noHeader,
                               used(manual(5), 300, {1, 2, 3, 255}, "made by a newer Halvenrook"),
                               used({SlotKind::Quick, 1}, 200, {1, 2, 3, 255}),
                               used({SlotKind::Auto, 2}, 400, {1, 2, 3, 255})}));
  const std::vector<SlotId> want = {
      {SlotKind::Auto, 2}, manual(5), {SlotKind::Quick, 1}, manual(1), manual(7)};
  ASSERT_EQ(screen().SlotRows(), static_cast<int>(want.size()));
  for (int i = 0; i < screen().SlotRows(); ++i) EXPECT_EQ(screen().SlotRow(i).Id, want[i]) << i;

  const savesScreen::rect msgArea{0, screen().BackRect().y + screen().BackRect().h, 1280,
                                  720 - screen().BackRect().y - screen().BackRect().h};
  EXPECT_EQ(count(frame_->DrawFrame(), msgArea, mainmenu::kLabelColor), 0);
  key(Key::ArrowDown);
  key(Key::Enter);
  EXPECT_TRUE(outcomes().empty());
  EXPECT_EQ(screen().Message(), "Cannot load Slot 5: made by a newer Halvenrook");
  EXPECT_GT(count(frame_->DrawFrame(), msgArea, mainmenu::kLabelColor), 50);
  // The same by the pad's A on the row without a header, then a loadable one finishes and
  // clears the message.
  for (int i = 0; i < 3; ++i) pad(PadButton::DpadDown);
  pad(PadButton::A);
  EXPECT_EQ(screen().Message(), "Cannot load Slot 7: damaged");
  EXPECT_TRUE(outcomes().empty());
  key(Key::ArrowUp);
  key(Key::Space);
  EXPECT_EQ(outcomes(), std::vector{savesOutcome::Chosen(manual(1))});
  EXPECT_EQ(screen().Message(), "");
}

// Without a used slot Load shows its line and Back, which is highlighted and leaves.
TEST_F(SavesTest, LoadModeWithoutSavesOffersOnlyBack) {
  open(savesMode::Load, slots({}));
  EXPECT_EQ(screen().SlotRows(), 0);
  EXPECT_EQ(screen().Highlighted(), 0);  // Back
  const platform::Bitmap b = frame_->DrawFrame();
  EXPECT_GT(count(b, {0, screen().BackRect().y - 60, 1280, 60}, mainmenu::kVersionColor), 50);
  EXPECT_GT(count(b, screen().BackRect(), mainmenu::kHoverColor), 50);
  key(Key::Enter);
  EXPECT_EQ(outcomes(), std::vector{savesOutcome::Back()});
}

// Choosing a used slot in Save mode asks first; an empty one finishes at once. Every device
// answers the question: Yes finishes with the slot, No, Escape and B return to the list.
TEST_F(SavesTest, OverwriteIsConfirmedByEveryDevice) {
  enum class device { Keys, Mouse, Pad };
  struct answer {
    const char* name;
    device dev;
    bool yes;  // Yes is answered; otherwise No (or the device's back)
    bool back;
  };
  const answer cases[] = {
      {"keys yes", device::Keys, true, false},   {"keys no", device::Keys, false, false},
      {"escape", device::Keys, false, true},     {"mouse yes", device::Mouse, true, false},
      {"mouse no", device::Mouse, false, false}, {"pad yes", device::Pad, true, false},
      {"pad no", device::Pad, false, false},     {"pad b", device::Pad, false, true},
  };
  for (const answer& c : cases) {
    SCOPED_TRACE(c.name);
    restX_ = restY_ = 2;
    open(savesMode::Save, slots({used(manual(2), 1800000000, {1, 2, 3, 255}, "damaged")}));
    key(Key::ArrowDown);  // slot 2: used (and damaged: overwriting it is allowed)
    switch (c.dev) {
      case device::Keys:
        key(Key::Enter);
        break;
      case device::Mouse:
        clickAt(centreX(screen().SlotRect(1)), centreY(screen().SlotRect(1)));
        break;
      case device::Pad:
        pad(PadButton::A);
        break;
    }
    ASSERT_EQ(screen().Confirming(), manual(2));
    EXPECT_FALSE(screen().YesHighlighted());
    const platform::Bitmap b = frame_->DrawFrame();
    EXPECT_GT(count(b, screen().NoRect(), mainmenu::kHoverColor), 20);
    EXPECT_GT(count(b, screen().YesRect(), mainmenu::kLabelColor), 20);
    switch (c.dev) {
      case device::Keys:
        if (c.back) {
          key(Key::Escape);
        } else {
          if (c.yes) key(Key::ArrowUp);
          key(Key::Enter);
        }
        break;
      case device::Mouse: {
        const savesScreen::rect r = c.yes ? screen().YesRect() : screen().NoRect();
        clickAt(centreX(r), centreY(r));
        break;
      }
      case device::Pad:
        if (c.back) {
          pad(PadButton::B);
        } else {
          if (c.yes) pad(PadButton::DpadUp);
          pad(PadButton::A);
        }
        break;
    }
    EXPECT_EQ(screen().Confirming(), std::nullopt);
    if (c.yes) {
      EXPECT_EQ(outcomes(), std::vector{savesOutcome::Chosen(manual(2))});
    } else {
      EXPECT_TRUE(outcomes().empty());
      EXPECT_EQ(screen().HighlightedSlot(), manual(2));  // back on the list
    }
  }
  // An empty slot: no question.
  restX_ = restY_ = 2;
  open(savesMode::Save, slots({}));
  key(Key::Enter);
  EXPECT_EQ(screen().Confirming(), std::nullopt);
  EXPECT_EQ(outcomes(), std::vector{savesOutcome::Chosen(manual(1))});
}

// The owner's message stays until the next choice; new entries keep the highlight on its
// slot.
TEST_F(SavesTest, MessageStaysUntilTheNextChoice) {
  open(savesMode::Save, slots({}));
  key(Key::ArrowDown);
  key(Key::ArrowDown);
  key(Key::Enter);
  ASSERT_EQ(outcomes(), std::vector{savesOutcome::Chosen(manual(3))});
  screen().SetEntries(slots({used(manual(3), 1800000000, {1, 2, 3, 255})}));
  screen().SetMessage("Saved");
  EXPECT_EQ(screen().HighlightedSlot(), manual(3));
  key(Key::ArrowUp);
  EXPECT_EQ(screen().Message(), "Saved");
  key(Key::Enter);  // slot 2 is empty: chosen at once
  EXPECT_EQ(screen().Message(), "");
  EXPECT_EQ(outcomes().size(), 2u);
}

// At 640 x 360 the ten slots do not fit: the list scrolls so that the highlighted row stays
// in view (drawn above Back), the wheel scrolls it and the arrows say where more rows are.
TEST_F(SavesTest, TheListScrollsToKeepTheHighlightInView) {
  for (const auto& [w, h] : {std::pair{640, 360}, std::pair{1920, 1080}}) {
    SCOPED_TRACE(w);
    open(savesMode::Save, slots({}), w, h);
    const int vis = screen().VisibleRows();
    ASSERT_GE(vis, 3);
    ASSERT_LT(vis, savefile::kSlots);
    const auto inView = [&] {
      const int hl = screen().Highlighted();
      EXPECT_LE(screen().FirstVisible(), hl);
      EXPECT_LT(hl, screen().FirstVisible() + vis);
      const savesScreen::rect r = screen().SlotRect(hl);
      EXPECT_GE(r.y, 0);
      EXPECT_LE(r.y + r.h, screen().BackRect().y);
      const platform::Bitmap b = frame_->DrawFrame();
      EXPECT_GT(count(b, r, mainmenu::kHoverColor), 20) << "row " << hl;
    };
    // The arrows sit right of the list, at its top and its foot.
    const savesScreen::rect col = screen().SlotRect(0);
    const savesScreen::rect upArrow{col.x + col.w, col.y, w - col.x - col.w, col.h};
    const savesScreen::rect downArrow{col.x + col.w, screen().BackRect().y - col.h,
                                      w - col.x - col.w, col.h};
    platform::Bitmap b = frame_->DrawFrame();
    EXPECT_EQ(count(b, upArrow, mainmenu::kLabelColor), 0);
    EXPECT_GT(count(b, downArrow, mainmenu::kLabelColor), 3);
    for (int i = 0; i < savefile::kSlots - 1; ++i) {
      key(Key::ArrowDown);
      inView();
    }
    EXPECT_EQ(screen().Highlighted(), savefile::kSlots - 1);
    EXPECT_EQ(screen().FirstVisible(), savefile::kSlots - vis);
    b = frame_->DrawFrame();
    EXPECT_GT(count(b, upArrow, mainmenu::kLabelColor), 3);
    EXPECT_EQ(count(b, downArrow, mainmenu::kLabelColor), 0);
    key(Key::ArrowDown);  // Back, under the list
    EXPECT_EQ(screen().Highlighted(), savefile::kSlots);
    EXPECT_GT(count(frame_->DrawFrame(), screen().BackRect(), mainmenu::kHoverColor), 20);
    for (int i = 0; i < savefile::kSlots; ++i) pad(PadButton::DpadUp);
    EXPECT_EQ(screen().FirstVisible(), 0);
    inView();

    // Three notches towards the user scroll down; the highlight follows into the view.
    run({{.cursorX = restX_, .cursorY = restY_, .wheelY = -3}, rest()});
    EXPECT_EQ(screen().FirstVisible(), 3);
    EXPECT_EQ(screen().Highlighted(), 3);
    inView();
    // Over a row, the wheel scrolls and the row then under the cursor takes the highlight.
    const savesScreen::rect second = screen().SlotRect(4);
    run({{.cursorX = centreX(second), .cursorY = centreY(second), .wheelY = 1}});
    EXPECT_EQ(screen().FirstVisible(), 2);
    EXPECT_EQ(screen().Highlighted(), 3);
    inView();
    EXPECT_TRUE(outcomes().empty());
  }
}

// The rows' pictures show the thumbnails' colours in their boxes; a refused save's row is in
// the disabled colour without its picture; a thumbnail whose pixels do not match its size
// is left out.
TEST_F(SavesTest, RowsShowTheirPicturesAndARefusedSaveInTheDisabledColour) {
  constexpr Color kGreen{10, 200, 30, 255};
  constexpr Color kPurple{200, 20, 180, 255};
  constexpr Color kBlue{20, 40, 220, 255};
  savefile::Entry broken = used(manual(4), 1600000000, kBlue);
  broken.Head->Picture.RGB.resize(10);
  open(savesMode::Save,
       slots({used(manual(1), 1800000000, kGreen), used(manual(2), 1700000000, kPurple),
              used(manual(3), 1600000000, kBlue, "damaged"), broken}));
  const platform::Bitmap b = frame_->DrawFrame();
  const auto picture = [&](int i) {
    const savesScreen::rect r = screen().SlotRect(i);
    return savesScreen::rect{r.x, r.y, r.h * 16 / 9 + r.h / 10, r.h};
  };
  const auto text = [&](int i) {
    const savesScreen::rect r = screen().SlotRect(i);
    const int left = r.h * 16 / 9 + r.h / 10;
    return savesScreen::rect{r.x + left, r.y, r.w - left, r.h};
  };
  const savesScreen::rect p0 = picture(0);
  EXPECT_GT(count(b, p0, kGreen), p0.w * p0.h / 2);
  EXPECT_EQ(count(b, p0, kPurple), 0);
  EXPECT_GT(count(b, picture(1), kPurple), p0.w * p0.h / 2);
  EXPECT_EQ(count(b, picture(1), kGreen), 0);
  EXPECT_EQ(count(b, picture(2), kBlue), 0);
  EXPECT_EQ(count(b, picture(3), kBlue), 0);
  // The refused row: its title and problem in the disabled colour only.
  EXPECT_GT(count(b, text(2), mainmenu::kDisabledColor), 50);
  EXPECT_EQ(count(b, text(2), mainmenu::kLabelColor), 0);
  EXPECT_EQ(count(b, text(2), mainmenu::kVersionColor), 0);
  // A loadable row: the title in the label colour, the line under it in the version colour.
  EXPECT_GT(count(b, text(1), mainmenu::kLabelColor), 50);
  EXPECT_GT(count(b, text(1), mainmenu::kVersionColor), 50);
  EXPECT_EQ(count(b, text(1), mainmenu::kDisabledColor), 0);
}

}  // namespace
}  // namespace halvenrook::game
