#include "game/run.h"

#include <memory>

#include "base/file.h"
#include "base/log.h"
#include "game/game.h"
#include "game/menu.h"
#include "game/screen.h"
#include "platform/frame.h"
#include "platform/png.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {
namespace {

// Screenshot mode: the world alone, one tick and one frame, drawn headless at the
// configured size. The frame's draw saves the picture and ends the process.
base::Status runScreenshot(const Config& cfg) {
  auto g = New(cfg);
  if (!g) return base::Fail(g.error());
  auto frame =
      platform::RunHeadless(**g, static_cast<int>(cfg.WindowW), static_cast<int>(cfg.WindowH), 1);
  if (!frame) return base::Fail(frame.error());
  return base::Ok();
}

}  // namespace

base::Status Run(Config cfg) {
  platform::SetTPS(40);

  if (!cfg.Screenshot.empty()) return runScreenshot(cfg);

  platform::RunOptions opts;
  opts.width = static_cast<int>(cfg.WindowW);
  opts.height = static_cast<int>(cfg.WindowH);
  opts.title = "Halvenrook";
  opts.resizable = true;

  if (!cfg.SkipMenu) {
    shell s(newMenuScreen(cfg));
    return platform::RunGame(s, opts);
  }

  auto g = New(cfg);
  if (!g) return base::Fail(g.error());
  shell s(std::make_unique<gameScreen>(std::move(*g)));
  return platform::RunGame(s, opts);
}

}  // namespace halvenrook::game
