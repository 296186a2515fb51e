/*
 * Exercises the headless frame, the fixed-step ticker and the process-wide tick rate.
 * Headless::New wraps a TestGame, which records each Layout, Update and Draw call in game.calls.
 * Tick lays out and then updates, and DrawFrame lays out, clears, draws and returns the screen
 * Bitmap at the layout's size. Only one frame may exist at a time. RunHeadless runs a given number
 * of update-then-draw frames and treats Termination, even when wrapped, as a normal end that
 * returns the last drawn frame.
 */
#include "platform/headless.h"

#include <gtest/gtest.h>

#include "platform/frame.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

using testing::TestGame;

// The first Tick runs one update even though no time has passed. Both Tick and DrawFrame ask for
// the layout first, which is why each step's entry is preceded by a layout entry.
TEST(Headless, UpdatesBeforeTheFirstDrawAndLaysOutEachStep) {
  TestGame game;
  auto frame = Headless::New(game, 32, 24);
  ASSERT_TRUE(frame) << frame.error().Message();
  ASSERT_TRUE((*frame)->Tick());
  Bitmap shot = (*frame)->DrawFrame();
  EXPECT_EQ(game.calls,
            (std::vector<std::string>{"layout 32x24", "update", "layout 32x24", "draw"}));
  EXPECT_EQ(shot.width, 32);
  EXPECT_EQ(shot.height, 24);
  // The frame clears the screen to opaque black before every draw.
  ASSERT_EQ(shot.rgba.size(), 32u * 24 * 4);
  for (size_t i = 0; i < shot.rgba.size(); i += 4) {
    ASSERT_EQ((Color{shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]}),
              (Color{0, 0, 0, 255}))
        << i;
  }
}

TEST(Headless, ScreenFollowsLayoutAndIsClearedEachFrame) {
  // Layout halves the outside size, so a 40x20 outside gives a 20x10 screen and a 10x8 outside
  // gives 5x4.
  class Half : public TestGame {
    Size Layout(int w, int h) override { return {w / 2, h / 2}; }
  } game;
  game.onDraw = [](Image& screen) { screen.FillRect(0, 0, 1, 1, {255, 255, 255, 255}); };
  auto frame = Headless::New(game, 40, 20);
  ASSERT_TRUE(frame);
  ASSERT_TRUE((*frame)->Tick());
  Bitmap first = (*frame)->DrawFrame();
  EXPECT_EQ(first.width, 20);
  EXPECT_EQ(first.height, 10);
  // With onDraw cleared, the pixel the first draw whitened must come back opaque black in the
  // second frame, showing that the screen is cleared before each draw and not only once.
  game.onDraw = nullptr;
  (*frame)->SetOutsideSize(10, 8);
  Bitmap second = (*frame)->DrawFrame();
  EXPECT_EQ(second.width, 5);
  EXPECT_EQ(second.height, 4);
  EXPECT_EQ((second.At(0, 0)), (Color{0, 0, 0, 255}));
}

TEST(Headless, OnlyOneFrameAtATime) {
  TestGame game;
  auto first = Headless::New(game, 4, 4);
  ASSERT_TRUE(first);
  auto second = Headless::New(game, 4, 4);
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().Message(), "platform: another frame is running");
  // Destroying the first frame frees the single slot, so the next New succeeds.
  first->reset();
  EXPECT_TRUE(Headless::New(game, 4, 4));
}

TEST(RunHeadless, RunsOneUpdateThenOneDrawPerFrame) {
  TestGame game;
  game.onDraw = [](Image& screen) { screen.Fill({1, 2, 3, 255}); };
  // Two frames give two update/draw pairs; the returned shot is the last frame drawn, filled by
  // onDraw.
  auto shot = RunHeadless(game, 8, 6, 2);
  ASSERT_TRUE(shot) << shot.error().Message();
  EXPECT_EQ(game.calls, (std::vector<std::string>{"layout 8x6", "update", "layout 8x6", "draw",
                                                  "layout 8x6", "update", "layout 8x6", "draw"}));
  EXPECT_EQ(shot->At(7, 5), (Color{1, 2, 3, 255}));
}

TEST(RunHeadless, TerminationEndsWithoutErrorAndOtherErrorsAreReturned) {
  struct Case {
    const char* name;
    base::Error error;
    bool wantOk;
  };
  const base::Error boom = base::Error::New("boom");
  const Case cases[] = {
      {"termination", Termination(), true},
      {"wrapped termination", base::Errorf("quit: {}", Termination()), true},
      {"failure", boom, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame game;
    int updates = 0;
    game.onUpdate = [&]() -> base::Status {
      // The second update returns the case's error, so only one draw happens even though five
      // frames were requested. The shot, when returned, is that one frame.
      if (++updates == 2) return base::Fail(c.error);
      return base::Ok();
    };
    game.onDraw = [](Image& screen) { screen.Fill({9, 9, 9, 255}); };
    auto shot = RunHeadless(game, 2, 2, 5);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(std::count(game.calls.begin(), game.calls.end(), "draw"), 1);
    if (c.wantOk) {
      ASSERT_TRUE(shot);
      EXPECT_EQ(shot->At(1, 1), (Color{9, 9, 9, 255}));  // the frame drawn before the end
    } else {
      ASSERT_FALSE(shot);
      EXPECT_TRUE(shot.error().Is(boom));
    }
  }
}

// Ticker(4) caps catch-up at four ticks per call. At 40 per second: 10 ms gives 0, then +16 ms
// makes 26 ms for one tick with 1 ms left, and 1+24 = 25 ms gives one more. 75 ms gives 3. 1 s
// would be 40 ticks but yields 4, and the remainder is discarded, so 20 ms then gives 0 and +5 ms
// makes 25 ms for one. The last tick leaves nothing over, so the wait until the next one is a full
// 25 ms.
TEST(Ticker, RunsOneTickFirstThenFixedStepsWithBoundedCatchUp) {
  struct Step {
    double elapsed;
    int want;
  };
  // At 40 ticks per second one tick is 25 ms.
  const Step steps[] = {
      {0.0, 1},              // always one update before the first draw
      {0.010, 0},            // 10 ms: not yet
      {0.016, 1},            // 26 ms: one tick, 1 ms carried over
      {0.024, 1},            // 25 ms
      {0.075, 3},            // a slow frame catches up
      {0.0, 0},   {1.0, 4},  // a stall runs at most four ticks, the rest is dropped
      {0.020, 0},            // nothing carried over from the stall
      {0.005, 1},
  };
  Ticker ticker(4);
  for (size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(ticker.Advance(steps[i].elapsed, 40), steps[i].want) << "step " << i;
  }
  EXPECT_NEAR(ticker.UntilNextTick(40), 0.025, 1e-9);
}

TEST(Ticker, FollowsTheTickRate) {
  Ticker ticker;
  // The first call is the initial tick. After that, 100 ms is one tick at 10 per second and two
  // ticks at 20 per second.
  EXPECT_EQ(ticker.Advance(0.1, 10), 1);
  EXPECT_EQ(ticker.Advance(0.1, 10), 1);
  EXPECT_EQ(ticker.Advance(0.1, 20), 2);
  EXPECT_EQ(ticker.Advance(-5, 20), 0);  // a clock going backwards adds nothing
}

TEST(TPS, DefaultsToFortyAndStaysPositive) {
  EXPECT_EQ(TPS(), 40);
  SetTPS(60);
  EXPECT_EQ(TPS(), 60);
  // A rate of 0 is raised to 1. The test restores 40 because the rate is shared by every test in
  // the process.
  SetTPS(0);
  EXPECT_EQ(TPS(), 1);
  SetTPS(40);
}

TEST(Termination, IsAFixedValue) {
  EXPECT_EQ(Termination(), Termination());
  EXPECT_EQ(Termination().Message(), "regular termination");
}

}  // namespace
}  // namespace halvenrook::platform
