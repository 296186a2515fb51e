// The world tick.
#include "game/game.h"
#include "platform/input.h"

namespace halvenrook::game {

base::Status Game::Update() {
  if (platform::CurrentInput().KeyHeld(platform::Key::Escape)) {
    return base::Fail(platform::Termination());
  }
  advanceObjectAnimations();
  if (cameraFollow) {
    const auto [x, y] = player.CameraTarget();
    camX = x;
    camY = y;
  }
  return base::Ok();
}

}  // namespace halvenrook::game
