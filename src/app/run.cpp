#include "app/run.h"

#include <memory>

#include "base/file.h"
#include "base/log.h"
#include "game/audio/music.h"
#include "game/game.h"
#include "game/icon.h"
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

// The music manager of the game directory with its audio output open, or none (logged).
std::unique_ptr<audio::MusicManager> startMusic(const std::string& gameDir) {
  auto m = audio::NewMusicManager(gameDir);
  if (!m) {
    base::Logf("audio init: {} (continuing silently)", m.error().Message());
    return nullptr;
  }
  if (auto ctx = (*m)->Context(); !ctx) {
    base::Logf("audio init: {} (continuing silently)", ctx.error().Message());
    return nullptr;
  }
  return std::move(*m);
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
  opts.fullscreen = cfg.Fullscreen;
  opts.renderer = cfg.Renderer;
  if (auto icon = WindowIcon()) {
    opts.icon = std::move(*icon);
  } else {
    base::Logf("window icon: {}", icon.error().Message());
  }

  // The one music manager, on the shared output opened now; without one (no music table,
  // no sound archive, no audio device) the program runs silently. It is closed on every
  // way out of the run.
  std::unique_ptr<audio::MusicManager> music = startMusic(cfg.GamedataDir);
  struct closer {
    std::unique_ptr<audio::MusicManager>& m;
    ~closer() {
      if (m) (void)m->Close();
    }
  } closeMusic{music};
  if (music) music->SetMasterVolume(static_cast<double>(cfg.MusicVolume) / 100);

  if (!cfg.SkipMenu) {
    shell s(newMenuScreen(cfg, music.get()), music.get());
    return platform::RunGame(s, opts);
  }

  auto g = New(cfg);
  if (!g) return base::Fail(g.error());
  (*g)->startRegionMusic(music.get());
  shell s(std::make_unique<gameScreen>(std::move(*g)), music.get());
  return platform::RunGame(s, opts);
}

}  // namespace halvenrook::game
