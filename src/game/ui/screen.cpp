#include "game/ui/screen.h"

#include "game/audio/music.h"

#include <chrono>

namespace halvenrook::game {

namespace {
constexpr std::chrono::nanoseconds kMusicTick = std::chrono::milliseconds(25);
}  // namespace

base::Status shell::Update() {
  auto next = current_->Update();
  if (!next) return base::Fail(next.error());
  if (*next != nullptr) {
    if (dynamic_cast<quitSentinel*>(next->get()) != nullptr) {
      return base::Fail(platform::Termination());
    }
    // The replaced screen (the menu with its backdrop) is released here.
    current_ = std::move(*next);
  }
  // One tick's worth at 40 ticks per second, whatever the real frame timing.
  if (music_ != nullptr) music_->Update(kMusicTick);
  return base::Ok();
}

}  // namespace halvenrook::game
