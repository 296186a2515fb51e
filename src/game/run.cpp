#include "game/run.h"

#include <memory>

#include "base/file.h"
#include "base/log.h"
#include "game/game.h"
#include "game/icon.h"
#include "game/screen.h"
#include "platform/frame.h"
#include "platform/png.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {
namespace {

// The running world as a screen.
class gameScreen final : public Screen {
 public:
  explicit gameScreen(std::unique_ptr<Game> g) : g_(std::move(g)) {}
  base::Result<std::unique_ptr<Screen>> Update() override {
    if (auto st = g_->Update(); !st) return base::Fail(st.error());
    return nullptr;
  }
  void Draw(platform::Image& screen) override { g_->Draw(screen); }
  platform::Size Layout(int w, int h) override { return g_->Layout(w, h); }

 private:
  std::unique_ptr<Game> g_;
};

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
  if (auto icon = WindowIcon()) {
    opts.icon = std::move(*icon);
  } else {
    base::Logf("window icon: {}", icon.error().Message());
  }

  // Skip-menu mode. The title menu is not built yet, so the menu mode starts the world
  // the same way rather than showing an empty window.
  auto g = New(cfg);
  if (!g) return base::Fail(g.error());
  shell s(std::make_unique<gameScreen>(std::move(*g)));
  return platform::RunGame(s, opts);
}

}  // namespace halvenrook::game
