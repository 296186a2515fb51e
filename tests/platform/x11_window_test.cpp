// The window frame on a real X display (a virtual one, see CMakeLists.txt), as a player's run
// opens it: SDL's X11 video driver with everything it brings up on the way (the session bus,
// input methods). In the sanitizer build the whole process is checked for leaks when it ends,
// so a run that leaks fails here even when every assertion held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/frame.h"
#include "platform/sdl/frame.h"
#include "test_game.h"

namespace halvenrook::platform {
namespace {

// Opens the window with HALVENROOK_RENDERER set to `renderer`, draws four frames and ends; the
// renderer's name and whether an OpenGL context was current while drawing.
struct WindowRun {
  std::string name;
  bool glContext = false;
};

WindowRun runWindow(const char* renderer) {
  setenv("HALVENROOK_RENDERER", renderer, 1);
  testing::TestGame game;
  int updates = 0;
  WindowRun run;
  game.onUpdate = [&]() -> base::Status {
    if (++updates == 5) return base::Fail(Termination());
    return base::Ok();
  };
  game.onDraw = [&](Image& screen) {
    screen.Fill({40, 80, 120, 255});
    run.glContext = run.glContext || SDL_GL_GetCurrentContext() != nullptr;
  };
  const RunOptions options{.width = 64, .height = 48, .title = "test", .resizable = true};
  EXPECT_TRUE(RunGame(game, options)) << renderer;
  EXPECT_EQ(updates, 5) << renderer;
  run.name = RendererName();
  unsetenv("HALVENROOK_RENDERER");
  return run;
}

// Every renderer the player can choose, one after the other in one process as the sanitizer
// build checks it: the forced software renderer first, since it must draw without OpenGL.
TEST(X11Window, OpensDrawsAndEndsWithoutLeaks) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
  const WindowRun software = runWindow("software");
  EXPECT_EQ(software.name, "software");
  EXPECT_FALSE(software.glContext) << "the software renderer made an OpenGL context";
  for (const char* renderer : {"auto", "gpu"}) {
    const WindowRun run = runWindow(renderer);
    EXPECT_FALSE(run.name.empty()) << renderer;
  }
}

}  // namespace
}  // namespace halvenrook::platform
