// The main menu in a headless frame with scripted input: layout arithmetic, hover and
// click, Escape, the colours of the labels, the backdrop picture and the gradient.
#include "game/mainmenu/mainmenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "game/mainmenu/text.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace halvenrook::platform {
// Colours print as (r, g, b, a) in test failures.
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
}  // namespace halvenrook::platform

namespace halvenrook::game::mainmenu {

struct menuAccess {
  static int itemPx(const Menu& m) { return m.itemPx(); }
  static int lineH(const Menu& m) { return m.lineH(); }
  static int versionPx(const Menu& m) { return m.versionPx(); }
  static std::array<int, 4> rect(const Menu& m, int i) {
    auto r = m.buttonRect(i);
    return {r.x, r.y, r.w, r.h};
  }
  static int hovered(const Menu& m) { return m.hovered; }
};

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Key;
using platform::TickInput;

std::vector<Button> eightButtons() {
  return {{"Resume", 7, true},    {"New Game", 1, false}, {"Load Game", 2, true},
          {"Save Game", 3, true}, {"Options", 4, true},   {"View Intro", 5, true},
          {"Credits", 6, true},   {"Quit", 8, false}};
}

// The menu as the frame's game.
struct menuGame final : platform::Game {
  Menu menu;
  explicit menuGame(Menu m) : menu(std::move(m)) {}
  base::Status Update() override {
    menu.Update();
    return base::Ok();
  }
  void Draw(platform::Image& s) override { menu.Draw(s); }
  platform::Size Layout(int w, int h) override { return menu.Layout(w, h); }
};

class MenuTest : public ::testing::Test {
 protected:
  Menu& start(std::vector<Button> buttons = eightButtons(), int w = 1280, int h = 720) {
    frame_.reset();
    game_ = std::make_unique<menuGame>(New(std::move(buttons)));
    auto f = platform::Headless::New(*game_, w, h);
    EXPECT_TRUE(f);
    frame_ = std::move(*f);
    return game_->menu;
  }
  void tick(TickInput in) {
    frame_->SetInput({std::move(in)});
    ASSERT_TRUE(frame_->Tick());
  }
  // Moves the cursor to (x, y) (button up) and returns the hovered index.
  int hoverAt(int x, int y) {
    tick({.cursorX = x, .cursorY = y});
    return menuAccess::hovered(game_->menu);
  }
  // A click at (x, y) after a tick with the button up; returns the action taken.
  Action clickAt(int x, int y) {
    tick({.cursorX = x, .cursorY = y});
    tick({.left = true, .cursorX = x, .cursorY = y});
    return game_->menu.TakeAction();
  }
  Bitmap draw() { return frame_->DrawFrame(); }

  std::unique_ptr<menuGame> game_;
  std::unique_ptr<platform::Headless> frame_;
};

TEST_F(MenuTest, LayoutArithmetic) {
  struct Case {
    int w, h, n;
    int itemPx, lineH, versionPx;
    std::array<int, 4> first;  // left, top, width, height of button 0
  };
  const Case cases[] = {
      {1280, 720, 8, 38, 53, 20, {320, 252, 640, 53}},
      {1280, 100, 8, 12, 16, 11, {320, 35, 640, 16}},
      {1001, 1344, 8, 72, 100, 39, {250, 470, 500, 100}},
      {1001, 1343, 8, 71, 99, 39, {250, 470, 500, 99}},
      {1280, 4000, 8, 72, 100, 39, {320, 1400, 640, 100}},
      {0, 0, 8, 12, 16, 11, {0, 0, 0, 16}},              // before the first layout
      {640, 480, 0, 72, 100, 39, {160, 168, 320, 100}},  // no buttons count as one
      {641, 480, 1, 72, 100, 39, {160, 168, 320, 100}},  // (641 - 320) / 2
  };
  for (const Case& c : cases) {
    std::vector<Button> buttons(c.n, Button{"x", 1, false});
    Menu m = New(buttons);
    EXPECT_EQ(m.Layout(c.w, c.h).width, c.w);
    EXPECT_EQ(menuAccess::itemPx(m), c.itemPx) << c.w << "x" << c.h;
    EXPECT_EQ(menuAccess::lineH(m), c.lineH) << c.w << "x" << c.h;
    EXPECT_EQ(menuAccess::versionPx(m), c.versionPx) << c.w << "x" << c.h;
    EXPECT_EQ(menuAccess::rect(m, 0), c.first) << c.w << "x" << c.h;
  }
  Menu m = New(eightButtons());
  m.Layout(1280, 720);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(menuAccess::rect(m, i), (std::array<int, 4>{320, 252 + 53 * i, 640, 53}));
  }
  EXPECT_EQ(menuAccess::rect(m, 7)[1], 623);
}

TEST_F(MenuTest, HoverCoversLeftAndTopEdgesOnly) {
  start();
  const struct {
    int x, y, hovered;
  } cases[] = {
      {320, 252, 0}, {959, 304, 0}, {960, 252, -1}, {319, 252, -1}, {320, 251, -1},
      {320, 305, 1}, {640, 675, 7}, {640, 676, -1}, {0, 0, -1},     {-5, 300, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(hoverAt(c.x, c.y), c.hovered) << c.x << "," << c.y;
}

TEST_F(MenuTest, ClicksEscapeAndTakingTheAction) {
  start();
  EXPECT_EQ(clickAt(640, 260), 0);  // Resume is disabled
  EXPECT_EQ(clickAt(100, 330), 0);  // beside the column
  EXPECT_EQ(clickAt(640, 700), 0);  // below it
  EXPECT_EQ(clickAt(640, 330), 1);  // New Game
  EXPECT_EQ(game_->menu.TakeAction(), 0);

  // Holding the button down is one click: later ticks add nothing.
  tick({.left = true, .cursorX = 640, .cursorY = 330});
  EXPECT_EQ(game_->menu.TakeAction(), 0);

  // The action stays pending until it is taken, across ticks.
  tick({.cursorX = 640, .cursorY = 650});
  tick({.left = true, .cursorX = 640, .cursorY = 650});
  tick({.cursorX = 10, .cursorY = 10});
  EXPECT_EQ(game_->menu.TakeAction(), 8);

  // Escape wins over a click on another button in the same tick; the hover stays.
  hoverAt(640, 330);
  tick({.held = {Key::Escape}, .left = true, .cursorX = 640, .cursorY = 650});
  EXPECT_EQ(menuAccess::hovered(game_->menu), 1);
  EXPECT_EQ(game_->menu.TakeAction(), 8);
  EXPECT_EQ(game_->menu.TakeAction(), 0);

  // Escape gives 8 whatever the buttons are.
  start({{"Only", 3, false}});
  tick({.held = {Key::Escape}});
  EXPECT_EQ(game_->menu.TakeAction(), 8);
}

// The brightest colour drawn inside a rectangle (the fully covered text pixels).
Color brightest(const Bitmap& b, std::array<int, 4> r) {
  Color best = b.At(r[0], r[1]);
  for (int y = r[1]; y < r[1] + r[3]; ++y) {
    for (int x = r[0]; x < r[0] + r[2]; ++x) {
      const Color c = b.At(x, y);
      if (c.r + c.g + c.b > best.r + best.g + best.b) best = c;
    }
  }
  return best;
}

TEST_F(MenuTest, LabelColours) {
  // Over a black backdrop the fully covered text pixels show each label's colour exactly.
  Menu& m = start();
  m.Backdrop.emplace(0, 0);
  hoverAt(640, 260);  // over the disabled Resume
  Bitmap shot = draw();
  EXPECT_EQ(brightest(shot, menuAccess::rect(m, 0)), kDisabledColor);
  EXPECT_EQ(brightest(shot, menuAccess::rect(m, 1)), kLabelColor);
  EXPECT_EQ(brightest(shot, menuAccess::rect(m, 7)), kLabelColor);

  hoverAt(640, 330);
  shot = draw();
  EXPECT_EQ(brightest(shot, menuAccess::rect(m, 0)), kDisabledColor);
  EXPECT_EQ(brightest(shot, menuAccess::rect(m, 1)), kHoverColor);

  // The version line keeps half its size (20) from the corner: text ends at x 1269 or
  // before, and nothing is drawn in the last 10 columns or rows.
  EXPECT_EQ(brightest(shot, {1000, 680, 270, 30}), kVersionColor);
  EXPECT_EQ(brightest(shot, {1270, 0, 10, 720}), (Color{0, 0, 0, 255}));
  EXPECT_EQ(brightest(shot, {0, 710, 1280, 10}), (Color{0, 0, 0, 255}));
}

TEST_F(MenuTest, GradientTitleAndSubtitleWithoutAPicture) {
  Menu& m = start();
  const Bitmap shot = draw();
  const struct {
    int band;
    Color c;
  } bands[] = {
      {0, {20, 11, 5, 255}}, {1, {19, 10, 4, 255}}, {16, {12, 6, 3, 255}}, {31, {5, 3, 2, 255}}};
  for (const auto& b : bands) {
    const int y = (b.band * 720 + 31) / 32 + 1;  // a row inside the band, past the overlap
    EXPECT_EQ(shot.At(0, y), b.c) << b.band;
    EXPECT_EQ(shot.At(1279, y), b.c) << b.band;
  }
  // The bands overlap by a pixel: no row is left black.
  for (int y = 0; y < 720; ++y) EXPECT_NE(shot.At(0, y), (Color{0, 0, 0, 255})) << y;

  // Title at twice the item size from h/12, subtitle under it; both centred.
  const platform::Image& title = detail::textImage(kTitle, 76);
  const platform::Image& sub = detail::textImage(kSubtitle, 38);
  const int titleX = (1280 - title.Width()) / 2;
  EXPECT_EQ(brightest(shot, {titleX, 60, title.Width(), title.Height()}), kLabelColor);
  EXPECT_EQ(brightest(shot, {0, 0, titleX, 252}), (Color{20, 11, 5, 255}));
  const int subY = 60 + title.Height() + 38 / 3;
  EXPECT_EQ(brightest(shot, {(1280 - sub.Width()) / 2, subY, sub.Width(), sub.Height()}),
            kVersionColor);
  (void)m;
}

TEST_F(MenuTest, PictureIsLetterboxedWithNearestSampling) {
  // A 640 x 480 picture whose pixel (u, v) is (u / 3, v / 2, 200): every pixel differs from
  // its neighbours in one channel at least every few pixels.
  Bitmap pic{640, 480, std::vector<uint8_t>(640 * 480 * 4)};
  for (int v = 0; v < 480; ++v) {
    for (int u = 0; u < 640; ++u) {
      uint8_t* p = &pic.rgba[(v * 640 + u) * 4];
      p[0] = static_cast<uint8_t>(u / 3);
      p[1] = static_cast<uint8_t>(v / 2);
      p[2] = 200;
      p[3] = 255;
    }
  }
  Menu& m = start();
  m.Backdrop.emplace(pic);
  const Bitmap shot = draw();
  // Scale 1.5: 960 x 720 from x 160; black bars left and right; no gradient, no title.
  for (int y : {0, 10, 100, 240}) {
    for (int x = 0; x < 1280; ++x) {
      Color want{0, 0, 0, 255};
      if (x >= 160 && x < 1120) {
        const int u = static_cast<int>((x + 0.5 - 160) / 1.5);
        const int v = static_cast<int>((y + 0.5) / 1.5);
        want = pic.At(u, v);
      }
      ASSERT_EQ(shot.At(x, y), want) << x << "," << y;
    }
  }

  // A picture without width leaves just the black fill (the labels aside).
  m.Backdrop.emplace(0, 480);
  const Bitmap bare = draw();
  EXPECT_EQ(brightest(bare, {0, 0, 1280, 250}), (Color{0, 0, 0, 255}));
  EXPECT_EQ(brightest(bare, {0, 0, 300, 720}), (Color{0, 0, 0, 255}));
}

TEST_F(MenuTest, DrawsBeforeTheFirstLayout) {
  // Drawing into an image of its own, the menu only knows the size of its last layout:
  // none yet, so the labels are laid out for 0 x 0 at 12 pixels and nothing breaks.
  Menu m = New(eightButtons());
  start();
  struct drawOther final : platform::Game {
    Menu* m;
    base::Status Update() override { return base::Ok(); }
    void Draw(platform::Image& s) override { m->Draw(s); }
    platform::Size Layout(int w, int h) override { return {w, h}; }
  } g;
  g.m = &m;
  frame_.reset();
  auto shot = platform::RunHeadless(g, 64, 64, 1);
  ASSERT_TRUE(shot);
  EXPECT_EQ(menuAccess::itemPx(m), 12);
  EXPECT_EQ(menuAccess::rect(m, 3), (std::array<int, 4>{0, 48, 0, 16}));
}

TEST(MenuText, TextImagesAreSizedByTheFaceAndMadeOnce) {
  for (int px : {12, 38, 76}) {
    platform::FontFace* face = detail::faceAt(px);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->PixelSize(), px);
    const platform::Image& img = detail::textImage("New Game", px);
    EXPECT_EQ(img.Width(), (face->MeasureString("New Game") + 63) / 64);
    EXPECT_EQ(img.Height(), (face->Ascent() + face->Descent() + 63) / 64);
    EXPECT_EQ(&detail::textImage("New Game", px), &img);
  }
  EXPECT_NE(&detail::textImage("Quit", 38), &detail::textImage("Quit", 39));
  // Sizes below 1 take the face of size 1; an empty text is still a 1-pixel-wide image.
  EXPECT_EQ(detail::faceAt(0), detail::faceAt(1));
  EXPECT_EQ(detail::textImage("", 20).Width(), 1);
}

TEST(MenuFont, AnUnparsableFontEndsTheProgram) {
  const std::vector<uint8_t> junk(400, 'x');
  EXPECT_EXIT(detail::mustParseFont(junk), ::testing::ExitedWithCode(1),
              "mainmenu: parsing embedded font: font: parse: unknown file format");
}

}  // namespace
}  // namespace halvenrook::game::mainmenu
