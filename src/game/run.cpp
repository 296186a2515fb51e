#include "game/run.h"

#include <memory>

#include "base/file.h"
#include "base/log.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/png.h"
#include "platform/sdl/frame.h"
#include "game/screen.h"

namespace halvenrook::game {
namespace {

// Stands in for the world and the menu: a black screen that Escape ends.
class blankScreen final : public Screen {
 public:
  base::Result<std::unique_ptr<Screen>> Update() override {
    if (platform::CurrentInput().KeyHeld(platform::Key::Escape)) {
      return base::Fail(platform::Termination());
    }
    return nullptr;
  }
  void Draw(platform::Image&) override {}
  platform::Size Layout(int w, int h) override { return {w, h}; }
};

// Screenshot mode: one update, one frame, drawn headless at the configured size.
base::Status runScreenshot(const Config& cfg) {
  shell s(std::make_unique<blankScreen>());
  auto frame = platform::RunHeadless(s, static_cast<int>(cfg.WindowW),
                                     static_cast<int>(cfg.WindowH), 1);
  if (!frame) return base::Fail(frame.error());
  auto png = platform::EncodePNG(frame->width, frame->height, frame->rgba);
  if (!png) return base::Fail(png.error());
  return base::WriteFile(cfg.Screenshot, *png);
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

  // Both start modes show the same first screen until the world and the menu exist.
  shell s(std::make_unique<blankScreen>());
  return platform::RunGame(s, opts);
}

}  // namespace halvenrook::game
