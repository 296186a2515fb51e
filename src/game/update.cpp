// The world tick: keys and mouse, partition switches, debug toggles, object use or a walk
// destination, the hero's step, the camera and the zoom.
#include <algorithm>
#include <array>
#include <tuple>

#include "base/log.h"
#include "game/game.h"
#include "game/padnav.h"
#include "platform/input.h"

namespace halvenrook::game {

namespace {

using platform::Key;

// Partition number -> its key.
constexpr std::array<Key, 5> kPartitionKeys = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3,
                                               Key::Digit4};
// The hero's pace in world pixels per tick: walking, and with Shift held.
constexpr double kWalkSpeed = 4.0;
constexpr double kRunSpeed = 16.0;
// Keyboard steering aims this far ahead, far beyond any single step.
constexpr double kSteerReach = 4096;
// The highest animation slot.
constexpr int kMaxSlot = 18;
// The free camera stays over the map.
constexpr double kMapW = 32768, kMapH = 65536;
// Each wheel notch scales the zoom by this much; the zoom stays within kMinZoom to kMaxZoom.
constexpr double kZoomStep = 0.1;
// The left stick pushed this far (beyond the dead zone, of 1) runs at the Shift pace.
constexpr double kStickRun = 0.9;

}  // namespace

base::Status Game::Update() {
  const platform::InputState& in = platform::CurrentInput();
  if (in.KeyHeld(Key::Escape)) return base::Fail(platform::Termination());
  if (!padButtons(in)) return base::Fail(platform::Termination());

  advanceObjectAnimations();
  partitionKeys(in);
  debugToggles(in);
  forcedSlotKeys(in);

  bool shift = in.KeyHeld(Key::ShiftLeft) || in.KeyHeld(Key::ShiftRight);

  if (in.leftPressed) useOrWalkAt(in.cursorX, in.cursorY);
  if (in.PadPressed(platform::PadButton::A)) {
    useOrWalkAt(static_cast<int>(padX_), static_cast<int>(padY_));
  }

  double dy = in.KeyHeld(Key::W) || in.KeyHeld(Key::ArrowUp) ? -1 : 0;
  if (in.KeyHeld(Key::S) || in.KeyHeld(Key::ArrowDown)) dy += 1;
  double dx = in.KeyHeld(Key::A) || in.KeyHeld(Key::ArrowLeft) ? -1 : 0;
  if (in.KeyHeld(Key::D) || in.KeyHeld(Key::ArrowRight)) dx += 1;
  // The left stick steers as the keys do, in its own direction, unless a key steers.
  if (const stickPush left = StickPush(in.padLeftX, in.padLeftY);
      dx == 0 && dy == 0 && left.amount > 0) {
    dx = left.x;
    dy = left.y;
    shift = shift || left.amount >= kStickRun;
  }
  const double speed = shift ? kRunSpeed : kWalkSpeed;
  const bool steering = dx != 0 || dy != 0;
  if (steering) hasDest = false;

  if (cameraFollow) {
    if (mover) {
      mover->Speed = speed;
      double tx = 0, ty = 0;
      bool hasTarget = false;
      if (steering) {
        tx = mover->X + dx * kSteerReach;
        ty = mover->Y + dy * kSteerReach;
        hasTarget = true;
      } else if (hasDest) {
        tx = destX;
        ty = destY;
        hasTarget = true;
      }
      const mover::Velocity v = mover->Update(tx, ty, hasTarget);
      player.X = mover->X;
      player.Y = mover->Y;
      player.Step(v.VX, v.VY);
      // Reached, or nothing gets closer: the destination is done with.
      if (hasDest && !steering && v.VX == 0 && v.VY == 0 && !mover->Moving()) hasDest = false;
    }
    const auto [x, y] = player.CameraTarget();
    camX = x;
    camY = y;
  } else {
    panBy(dx * speed, dy * speed);
  }

  padCursor(in);
  if (in.wheelY != 0) zoomBy(in.wheelY);
  updateRegionMusic();
  return base::Ok();
}

// A click at a screen point: the object there is used when it can be, else the hero walks
// to the point.
void Game::useOrWalkAt(int x, int y) {
  const double wx = (x - static_cast<double>(winW) * 0.5) / zoom + camX;
  const double wy = (y - static_cast<double>(winH) * 0.5) / zoom + camY;
  if (!tryInteract(wx, wy)) {
    destX = wx;
    destY = wy;
    hasDest = true;
  }
}

void Game::panBy(double dx, double dy) {
  camX = std::clamp(camX + dx / zoom, 0.0, kMapW);
  camY = std::clamp(camY + dy / zoom, 0.0, kMapH);
}

void Game::zoomBy(double notches) {
  zoom = std::clamp(zoom * (1 + kZoomStep * notches), kMinZoom, kMaxZoom);
}

void Game::toggleCameraFollow() {
  cameraFollow = !cameraFollow;
  if (cameraFollow) {
    const auto [x, y] = player.CameraTarget();
    camX = x;
    camY = y;
  }
}

void Game::partitionKeys(const platform::InputState& in) {
  static_assert(kPartitionKeys.size() == std::tuple_size_v<decltype(partitionKeyFailed_)>);
  bool tried = false;
  for (size_t i = 0; i < kPartitionKeys.size(); ++i) {
    const auto p = static_cast<int64_t>(i);
    if (!in.KeyHeld(kPartitionKeys[i])) {
      partitionKeyFailed_[i] = false;  // the next press tries again
      continue;
    }
    // One attempt per tick: the first held key that is neither the current partition nor
    // one whose load failed during this press.
    if (tried || p == region || partitionKeyFailed_[i]) continue;
    tried = true;
    if (auto st = loadRegion(p); !st) {
      base::Logf("region {}: {}", p, st.error().Message());
      partitionKeyFailed_[i] = true;
    }
  }
}

void Game::debugToggles(const platform::InputState& in) {
  if (in.KeyPressed(Key::F7)) showFloors = !showFloors;
  if (in.KeyPressed(Key::F8)) showObjects = !showObjects;
  if (in.KeyPressed(Key::F10)) showColliders = !showColliders;
  if (in.KeyPressed(Key::F11)) {
    showRegions = !showRegions;
    if (showRegions && !namedRegionsLoaded) loadNamedRegions();
  }
  if (in.KeyPressed(Key::F12)) wantShot = true;
  if (in.KeyPressed(Key::F9)) toggleCameraFollow();
}

void Game::forcedSlotKeys(const platform::InputState& in) {
  const auto current = [this] {
    return player.ForceSlot >= 0 ? player.ForceSlot : player.AnimSlot;
  };
  // Compared before stepping, so that a slot forced from the command line at the end of
  // the integer range wraps like any other.
  if (in.KeyPressed(Key::BracketLeft)) {
    const int64_t s = current();
    player.ForceSlot = s <= 0 ? kMaxSlot : s - 1;
  }
  if (in.KeyPressed(Key::BracketRight)) {
    const int64_t s = current();
    player.ForceSlot = s >= kMaxSlot ? 0 : s + 1;
  }
  if (in.KeyPressed(Key::Backslash)) player.ForceSlot = -1;
}

}  // namespace halvenrook::game
