#include "game/screen.h"

namespace halvenrook::game {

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
  return base::Ok();
}

}  // namespace halvenrook::game
