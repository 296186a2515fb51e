#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>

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

}  // namespace
}  // namespace halvenrook::platform
