// The one place that builds the world for a screen and hands it over: the worker thread of
// New Game and the start straight into the world.
#include "game/play/launch_world.h"

#include <chrono>
#include <future>
#include <utility>

#include "game/play/play.h"
#include "game/ui/menu.h"

namespace halvenrook::game {
namespace {

// The running world as a screen.
class gameScreen final : public Screen {
 public:
  explicit gameScreen(std::unique_ptr<Play> g) : g_(std::move(g)) {}
  base::Result<std::unique_ptr<Screen>> Update() override {
    if (auto st = g_->Update(); !st) return base::Fail(st.error());
    return nullptr;
  }
  void Draw(platform::Image& screen) override { g_->Draw(screen); }
  platform::Size Layout(int w, int h) override { return g_->Layout(w, h); }
  const Play* Playing() const override { return g_.get(); }

 private:
  std::unique_ptr<Play> g_;
};

// Starts the world's music (which fades out whatever plays, the menu's) and shows it.
std::unique_ptr<Screen> play(std::unique_ptr<Play> g, audio::MusicManager* music) {
  g->StartRegionMusic(music);
  return std::make_unique<gameScreen>(std::move(g));
}

class worldLauncher final : public PlayLauncher {
 public:
  explicit worldLauncher(audio::MusicManager* music) : music_(music) {}
  ~worldLauncher() override {
    // A world still being built is waited for: its thread reads the game's files until done.
    if (building_.valid()) building_.wait();
  }

  void Begin(const Config& cfg) override {
    replayable_ = !cfg.Record.empty() || !cfg.Replay.empty();
    building_ = std::async(std::launch::async, [cfg] { return Play::New(cfg); });
  }

  std::optional<base::Result<std::unique_ptr<Screen>>> Poll() override {
    if (!building_.valid()) return std::nullopt;
    // A session being recorded or replayed must see the world arrive at the same tick on
    // every machine, so there the tick waits for it.
    if (replayable_) {
      building_.wait();
    } else if (building_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      return std::nullopt;
    }
    auto g = building_.get();
    if (!g) return base::Result<std::unique_ptr<Screen>>(base::Fail(g.error()));
    return base::Result<std::unique_ptr<Screen>>(play(std::move(*g), music_));
  }

 private:
  audio::MusicManager* music_;
  std::future<base::Result<std::unique_ptr<Play>>> building_;
  bool replayable_ = false;
};

}  // namespace

std::unique_ptr<PlayLauncher> NewWorldLauncher(audio::MusicManager* music) {
  return std::make_unique<worldLauncher>(music);
}

base::Result<std::unique_ptr<Screen>> NewPlayScreen(const Config& cfg, audio::MusicManager* music) {
  auto g = Play::New(cfg);
  if (!g) return base::Fail(g.error());
  return play(std::move(*g), music);
}

std::unique_ptr<Screen> newMenuScreen(const Config& cfg, audio::MusicManager* music) {
  return newMenuScreen(cfg, music, NewWorldLauncher(music));
}

base::Result<std::unique_ptr<Screen>> firstScreen(const Config& cfg, audio::MusicManager* music) {
  if (!cfg.SkipMenu) return newMenuScreen(cfg, music);
  return NewPlayScreen(cfg, music);
}

worldOf PlayingStamp(const shell& s) {
  return [&s]() -> std::optional<WorldStamp> {
    const Play* p = s.Current().Playing();
    if (p == nullptr) return std::nullopt;
    return WorldStamp{p->StateChecksum(), p->WorldState().Partition()};
  };
}

}  // namespace halvenrook::game
