// The window frame on a real X display (a virtual one, see CMakeLists.txt), as a player's run
// opens it: SDL's X11 video driver with everything it brings up on the way (the session bus,
// input methods). In the sanitizer build the whole process is checked for leaks when it ends,
// so a run that leaks fails here even when every assertion held.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/frame.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

TEST(X11Window, OpensDrawsAndEndsWithoutLeaks) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  testing::TestGame game;
  int updates = 0;
  game.onUpdate = [&]() -> base::Status {
    if (++updates == 5) return base::Fail(Termination());
    return base::Ok();
  };
  game.onDraw = [](Image& screen) { screen.Fill({40, 80, 120, 255}); };
  const RunOptions options{.width = 64, .height = 48, .title = "test", .resizable = true};
  ASSERT_TRUE(RunGame(game, options));
  EXPECT_EQ(updates, 5);
}

}  // namespace
}  // namespace halvenrook::platform
