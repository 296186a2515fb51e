#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/sdl/desktop.h"
#include "platform/sdl/frame.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

using testing::TestGame;

// Runs the window frame on SDL's dummy display with its software renderer: no screen and
// no graphics driver needed.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  void TearDown() override {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  }
  const RunOptions options{.width = 64, .height = 48, .title = "test", .resizable = true};
};

TEST_F(WindowTest, UpdatesFirstAndEndsNormallyOnTermination) {
  TestGame game;
  int updates = 0;
  game.onUpdate = [&]() -> base::Status {
    if (++updates == 3) return base::Fail(Termination());
    return base::Ok();
  };
  game.onDraw = [](Image& screen) {
    EXPECT_EQ(screen.Width(), 64);
    EXPECT_EQ(screen.ReadPixels().At(5, 5), (Color{0, 0, 0, 255}));  // cleared for each draw
    screen.Fill({255, 255, 255, 255});
  };
  ASSERT_TRUE(RunGame(game, options));
  EXPECT_EQ(updates, 3);
  ASSERT_FALSE(game.calls.empty());
  EXPECT_EQ(game.calls.front(), "layout 64x48");
  auto firstUpdate = std::find(game.calls.begin(), game.calls.end(), "update");
  auto firstDraw = std::find(game.calls.begin(), game.calls.end(), "draw");
  EXPECT_LT(firstUpdate, firstDraw);
  EXPECT_EQ(game.calls.back(), "update");
}

TEST_F(WindowTest, ClosingTheWindowEndsWithoutError) {
  TestGame game;
  int updates = 0;
  game.onUpdate = [&]() -> base::Status {
    if (++updates == 2) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    if (updates > 100) return base::Fail(base::Error::New("the window did not close"));
    return base::Ok();
  };
  EXPECT_TRUE(RunGame(game, options));
  EXPECT_GE(updates, 2);
}

TEST_F(WindowTest, ReturnsTheErrorOfUpdate) {
  TestGame game;
  const base::Error boom = base::Error::New("boom");
  game.onUpdate = [&]() -> base::Status { return base::Fail(boom); };
  auto status = RunGame(game, options);
  ASSERT_FALSE(status);
  EXPECT_TRUE(status.error().Is(boom));
  EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "draw"), 0);
}

// Alt+Enter as the window delivers it: a key press of Enter (or keypad Enter) with Alt held.
SDL_Event altEnter(SDL_Scancode code = SDL_SCANCODE_RETURN, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  e.key.keysym.mod = KMOD_LALT;
  return e;
}

// The size of the last layout the game was asked for.
std::string lastLayout(const TestGame& game) {
  for (auto it = game.calls.rbegin(); it != game.calls.rend(); ++it) {
    if (it->starts_with("layout ")) return it->substr(7);
  }
  return "";
}

// Each step waits for the frame to show the previous one, however many ticks a slow machine
// runs per frame.
TEST_F(WindowTest, AltEnterSwitchesFullscreenAndTheGameLaysOutAtOnce) {
#ifdef _WIN32
  // SDL built for Windows leaves the new size to the Windows video driver's own messages,
  // which the dummy display never sends. The real window's switch is checked under Wine
  // (scripts/windows/window-test.sh).
  GTEST_SKIP() << "SDL's dummy display does not resize for fullscreen on Windows";
#endif
  TestGame game;
  SDL_DisplayMode desktop{};
  std::string full;
  int phase = 0, updates = 0;
  std::vector<std::string> drawn;  // screen size at each draw
  bool enterSeen = false;
  game.onUpdate = [&]() -> base::Status {
    enterSeen = enterSeen || CurrentInput().pressed.test(static_cast<size_t>(Key::Enter));
    if (++updates > 1000)
      return base::Fail(base::Error::New("stuck in phase " + std::to_string(phase) +
                                         " (laid out for " + lastLayout(game) + ", desktop " +
                                         full + ")"));
    SDL_Event e;
    if (phase == 0) {
      if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        return base::Fail(base::Error::New(SDL_GetError()));
      }
      full = std::to_string(desktop.w) + "x" + std::to_string(desktop.h);
      e = altEnter();
      SDL_PushEvent(&e);
      phase = 1;
    } else if (phase == 1 && lastLayout(game) == full) {
      // A held key's repeats must not switch back; the keypad's Enter then does.
      e = altEnter(SDL_SCANCODE_RETURN, true);
      SDL_PushEvent(&e);
      e = altEnter(SDL_SCANCODE_KP_ENTER);
      SDL_PushEvent(&e);
      phase = 2;
    } else if (phase == 2 && lastLayout(game) == "64x48") {
      return base::Fail(Termination());
    }
    return base::Ok();
  };
  game.onDraw = [&](Image& screen) {
    drawn.push_back(std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()));
  };
  auto status = RunGame(game, options);
  ASSERT_TRUE(status) << status.error().Message();
  ASSERT_GT(desktop.w, 64);

  // The sizes the game was laid out for, in order: the window, the desktop, the window.
  std::vector<std::string> sizes;
  for (const std::string& call : game.calls) {
    if (call.starts_with("layout ") && (sizes.empty() || sizes.back() != call.substr(7))) {
      sizes.push_back(call.substr(7));
    }
  }
  EXPECT_EQ(sizes, (std::vector<std::string>{"64x48", full, "64x48"}));
  // Draws get a screen of the size laid out.
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), full), drawn.end());
  for (const std::string& d : drawn) EXPECT_TRUE(d == "64x48" || d == full) << d;
  EXPECT_FALSE(enterSeen) << "Alt+Enter reached the game as Enter";
}

// A window asking for more than the display has opens at the display's usable size, so that
// its title bar and its edges are on the screen and its screen image is no larger.
TEST_F(WindowTest, AWindowLargerThanTheDisplayOpensFittedToIt) {
  TestGame game;
  SDL_Rect usable{};
  game.onUpdate = [&]() -> base::Status {
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
      return base::Fail(base::Error::New(SDL_GetError()));
    return base::Fail(Termination());
  };
  RunOptions huge = options;
  huge.width = 16384;
  huge.height = 16384;
  ASSERT_TRUE(RunGame(game, huge));
  ASSERT_GT(usable.w, 64);
  ASSERT_FALSE(game.calls.empty());
  EXPECT_EQ(game.calls.front(),
            "layout " + std::to_string(usable.w) + "x" + std::to_string(usable.h));
}

// The inside of a window, placed so that the window and its frame lie within the display's
// usable area (here 1920 x 1040 from 0,40, under a top panel).
TEST(FitWindow, KeepsTheFrameOnTheDisplay) {
  const sdl::DesktopRect usable{0, 40, 1920, 1040};
  const sdl::FrameSides frame{30, 2, 2, 2};
  const struct {
    int w, h;
    sdl::FrameSides frame;
    std::optional<sdl::DesktopRect> want;
  } cases[] = {
      {1280, 720, frame, std::nullopt},                            // fits: left where asked
      {1916, 1008, frame, std::nullopt},                           // just fits
      {1920, 1080, {}, sdl::DesktopRect{0, 40, 1920, 1040}},       // no frame: the whole area
      {1920, 1080, frame, sdl::DesktopRect{2, 70, 1916, 1008}},    // both sides
      {16384, 16384, frame, sdl::DesktopRect{2, 70, 1916, 1008}},  // far too large
      {800, 4000, frame, sdl::DesktopRect{560, 70, 800, 1008}},    // only the height
      {4000, 600, frame, sdl::DesktopRect{2, 274, 1916, 600}},     // only the width
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sdl::FitWindow(c.w, c.h, usable, c.frame), c.want) << c.w << "x" << c.h;
  }
  EXPECT_EQ(sdl::FitWindow(100, 100, {0, 0, 0, 0}, {}), std::nullopt);  // no display known
}

TEST_F(WindowTest, EnterWithoutAltIsTheGamesKey) {
  TestGame game;
  int updates = 0;
  bool enterSeen = false;
  std::vector<int> widths;
  game.onUpdate = [&]() -> base::Status {
    enterSeen = enterSeen || CurrentInput().pressed.test(static_cast<size_t>(Key::Enter));
    if (++updates == 1) {
      SDL_Event e = altEnter();
      e.key.keysym.mod = KMOD_NONE;
      SDL_PushEvent(&e);
    }
    if (enterSeen || updates > 1000) return base::Fail(Termination());
    return base::Ok();
  };
  game.onDraw = [&](Image& screen) { widths.push_back(screen.Width()); };
  ASSERT_TRUE(RunGame(game, options));
  EXPECT_TRUE(enterSeen);
  for (int w : widths) EXPECT_EQ(w, 64);
}

}  // namespace
}  // namespace halvenrook::platform
