// The world's side of region music: attaching it when the world is first shown and
// following the hero at the end of every tick.
#include "base/log.h"
#include "game/game.h"

namespace halvenrook::game {

namespace {
// The named region table that holds the music zones.
constexpr int64_t kMusicRegionTable = 1;
}  // namespace

void Game::startRegionMusic(audio::MusicManager* manager) {
  if (manager == nullptr) return;
  manager->FadeOut();  // the menu music begins its fade
  if (auto st = loadNamedRegion(kMusicRegionTable); !st) {
    base::Logf("world music: {} (continuing silently)", st.error().Message());
    return;
  }
  auto rm = audio::NewRegionMusic(manager, &*namedRegions[kMusicRegionTable]);
  if (!rm) {
    base::Logf("world music: {} (continuing silently)", rm.error().Message());
    return;
  }
  music = std::move(*rm);
  updateRegionMusic();
}

void Game::updateRegionMusic() {
  if (!music) return;
  if (auto st = music->Update(static_cast<uint32_t>(region), player.X, player.Y); !st) {
    base::Logf("world music: {}", st.error().Message());
  }
}

}  // namespace halvenrook::game
