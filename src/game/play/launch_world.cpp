// The one place that builds the world for a screen and hands it over: the worker thread of
// New Game and the start straight into the world.
#include "game/play/launch_world.h"

#include <chrono>
#include <future>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"

#include "game/play/play.h"
#include "game/play/reload.h"
#include "game/ui/menu.h"

namespace halvenrook::game {
namespace {

std::unique_ptr<Screen> play(std::unique_ptr<Play> g, const Config& cfg,
                             audio::MusicManager* music);

// The running world as a screen. Escape leaves it for the title screen with the world
// paused; F6 replaces it with the quicksave's world.
class gameScreen final : public Screen {
 public:
  gameScreen(std::unique_ptr<Play> g, const Config& cfg, audio::MusicManager* music)
      : g_(std::move(g)), cfg_(cfg), music_(music) {}
  base::Result<std::unique_ptr<Screen>> Update() override;
  void Draw(platform::Image& screen) override { g_->Draw(screen); }
  platform::Size Layout(int w, int h) override { return g_->Layout(w, h); }
  const Play* Playing() const override { return g_.get(); }
  Play* Playing() override { return g_.get(); }

 private:
  void reloadIfChanged();
  std::unique_ptr<Play> g_;
  std::string lastReloadError_;
  Config cfg_;  // the title screen's, for going back to it
  audio::MusicManager* music_;
};

class pausedPlay final : public PausedWorld {
 public:
  pausedPlay(std::unique_ptr<Play> g, const Config& cfg, audio::MusicManager* music)
      : g_(std::move(g)), cfg_(cfg), music_(music) {}
  bool CanSave() const override { return g_ && g_->CanSave(); }
  base::Status Save(savefile::SlotId id) override {
    if (!g_) return base::Failf("no world");
    return g_->SaveNow(id);
  }
  std::unique_ptr<Screen> Resume(const Config& cfg) override {
    g_->ResumeRegionMusic();
    return std::make_unique<gameScreen>(std::move(g_), cfg, music_);
  }

 private:
  std::unique_ptr<Play> g_;
  Config cfg_;
  audio::MusicManager* music_;
};

// The world built anew from files changed since (-watch); the old one stays when they do not
// load, which is said once per reason.
void gameScreen::reloadIfChanged() {
  settledChanges* watch = GameFileWatch();
  if (watch == nullptr) return;
  const std::vector<std::string> changed = watch->Take(std::chrono::steady_clock::now());
  if (changed.empty() || !WorldReadsAny(changed, g_->WorldState().Partition())) return;
  std::string names;
  for (const std::string& c : changed) names += (names.empty() ? "" : ", ") + (c.empty() ? "*" : c);
  const auto start = std::chrono::steady_clock::now();
  auto next = Reloaded(cfg_, *g_);
  if (!next) {
    const std::string why = next.error().Message();
    if (why != lastReloadError_) {
      base::Logf("watch: {} changed, not reloaded: {} (the world stays as it was)", names, why);
      lastReloadError_ = why;
    }
    return;
  }
  lastReloadError_.clear();
  g_ = std::move(*next);
  g_->StartRegionMusic(music_);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  base::Logf("watch: {} changed, reloaded in {:.1f} ms", names, took.count());
}

base::Result<std::unique_ptr<Screen>> gameScreen::Update() {
  reloadIfChanged();
  if (g_->TakeMenuRequest()) {
    return newMenuScreen(cfg_, music_, NewWorldLauncher(music_),
                         std::make_unique<pausedPlay>(std::move(g_), cfg_, music_));
  }
  if (g_->TakeQuickLoadRequest()) {
    const savefile::SlotId quick{savefile::SlotKind::Quick, 1};
    auto loaded = Play::LoadSlot(cfg_, quick);
    if (loaded) {
      base::Logf("load: {}", savefile::Title(quick));
      (*loaded)->ShowMessage("Loaded");
      return play(std::move(*loaded), cfg_, music_);
    }
    base::Logf("load: {}: {}", savefile::Title(quick), loaded.error().Message());
    g_->ShowMessage(loaded.error().Is(savefile::ErrEmpty())
                        ? std::string("Not loaded: no quicksave yet")
                        : fmt::format("Not loaded: {}", loaded.error().Message()));
  }
  if (auto st = g_->Update(); !st) return base::Fail(st.error());
  return nullptr;
}

// Starts the world's music (which fades out whatever plays, the menu's) and shows it.
std::unique_ptr<Screen> play(std::unique_ptr<Play> g, const Config& cfg,
                             audio::MusicManager* music) {
  g->StartRegionMusic(music);
  return std::make_unique<gameScreen>(std::move(g), cfg, music);
}

class worldLauncher final : public PlayLauncher {
 public:
  explicit worldLauncher(audio::MusicManager* music) : music_(music) {}
  ~worldLauncher() override {
    // A world still being built is waited for: its thread reads the game's files until done.
    if (building_.valid()) building_.wait();
  }

  void Begin(const Config& cfg) override {
    build(cfg, [cfg] { return Play::New(cfg); });
  }
  void BeginLoad(const Config& cfg, savefile::SlotId id) override {
    build(cfg, [cfg, id] { return Play::LoadSlot(cfg, id); });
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
    return base::Result<std::unique_ptr<Screen>>(play(std::move(*g), cfg_, music_));
  }

 private:
  template <typename Make>
  void build(const Config& cfg, Make make) {
    cfg_ = cfg;
    replayable_ = !cfg.Record.empty() || !cfg.Replay.empty();
    building_ = std::async(std::launch::async, std::move(make));
  }

  audio::MusicManager* music_;
  Config cfg_;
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
  return play(std::move(*g), cfg, music);
}

base::Result<std::unique_ptr<Screen>> SavedPlayScreen(const Config& cfg,
                                                      std::span<const uint8_t> save,
                                                      audio::MusicManager* music) {
  savefile::File f = HV_TRY(savefile::Decode(save));
  HV_TRY(savefile::CheckGameData(f.Head, cfg.GamedataDir));
  auto g = HV_TRY(Play::Load(cfg, f.Body));
  return play(std::move(g), cfg, music);
}

std::unique_ptr<Screen> newMenuScreen(const Config& cfg, audio::MusicManager* music) {
  return newMenuScreen(cfg, music, NewWorldLauncher(music));
}

base::Result<std::unique_ptr<Screen>> firstScreen(const Config& cfg, audio::MusicManager* music) {
  if (!cfg.SkipMenu) return newMenuScreen(cfg, music);
  return NewPlayScreen(cfg, music);
}

std::function<Play*()> PlayingWorld(shell& s) {
  return [&s] { return s.Current().Playing(); };
}

worldOf PlayingStamp(const shell& s) {
  return [&s]() -> std::optional<WorldStamp> {
    const Play* p = s.Current().Playing();
    if (p == nullptr) return std::nullopt;
    return WorldStamp{p->StateChecksum(), p->WorldState().Partition()};
  };
}

}  // namespace halvenrook::game
