/*
 * Tests how the window's renderer is chosen. The variable is parsed into a mode. GL renderer names
 * are sorted into software rasterisers and hardware. On SDL's dummy video driver,
 * CreateWindowRenderer is run with a forced mode and with a bad value to check what it logs.
 */
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "base/log.h"
#include "tests/fixtures/env.h"

namespace halvenrook::platform::sdl {
namespace {

TEST(RendererChoice, ModesOfTheVariable) {
  struct tc {
    const char* value;
    std::optional<RendererMode> want;
  };
  const tc cases[] = {
      {"", RendererMode::Auto},
      {"auto", RendererMode::Auto},
      {"software", RendererMode::Software},
      {"Software", RendererMode::Software},
      {"gpu", RendererMode::Gpu},
      {"GPU", RendererMode::Gpu},
      {"opengl", std::nullopt},
      {"soft", std::nullopt},
      {" gpu", std::nullopt},
  };
  // Words match in any case, but nothing is trimmed: " gpu" is refused, while the empty string
  // means Auto.
  for (const tc& c : cases) EXPECT_EQ(ParseRendererMode(c.value), c.want) << c.value;
}

TEST(RendererChoice, SoftwareRasterisers) {
  struct tc {
    const char* glRenderer;
    bool software;
  };
  const tc cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"Gallium 0.4 on softpipe", true},
      {"Software Rasterizer (swrast)", true},
      {"LLVMPIPE", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"", false},
  };
  // Matching is case-insensitive ("LLVMPIPE"), and "LLVM" inside a hardware driver's name does not
  // count as software.
  for (const tc& c : cases)
    EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

// The variable forces the software renderer, and the choice is logged once; a value that
// names no mode is reported and the choice made automatically.
TEST(RendererChoice, ForcedAndBadValuesAreLogged) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // No OpenGL: SDL offers its software renderer alone, also when asked for a GPU one.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // The test is skipped rather than failed where SDL cannot start even the dummy display.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
  std::vector<std::string> lines;
  // The sink captures a reference to the local `lines`, so it is replaced with an empty one before
  // the test returns.
  base::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  struct tc {
    const char* value;
    std::vector<std::string> want;  // endings of the lines logged, in order
  };
  const tc cases[] = {
      {"software", {"renderer: software (forced by HALVENROOK_RENDERER=software)"}},
      {"fast",
       {"renderer: HALVENROOK_RENDERER=\"fast\" is not software, gpu or auto; choosing "
        "automatically",
        "renderer: software (no GPU renderer)"}},
  };
  for (const tc& c : cases) {
    lines.clear();
    // The variable is set before each window's renderer is made, so every case logs its own
    // choice.
    halvenrook::testing::SetEnv(kRendererVariable, c.value);
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 32, 32, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* r = CreateWindowRenderer(window);
    EXPECT_NE(r, nullptr) << SDL_GetError();
    ASSERT_EQ(lines.size(), c.want.size()) << c.value;
    // Each line starts with a 20-character time stamp, and only the text after it is compared, for
    // the expected length.
    for (size_t i = 0; i < lines.size(); ++i) {
      // Past the date and time.
      EXPECT_EQ(lines[i].substr(20, c.want[i].size()), c.want[i]) << lines[i];
    }
    if (r != nullptr) SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
  }
  halvenrook::testing::UnsetEnv(kRendererVariable);
  base::SetLogSink({});
  // A null value clears the hint, so later tests get SDL's default render driver.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace halvenrook::platform::sdl
