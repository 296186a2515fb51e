// The gamepad in the world: the right stick's cursor (or the camera when it does not follow
// the hero), A's click at that cursor, the shoulder buttons' zoom, Y's camera follow, and
// Start held for a second to end the world. The left stick steers in update.cpp.
#include <algorithm>

#include "game/game.h"
#include "game/padnav.h"
#include "platform/input.h"

namespace halvenrook::game {

namespace {

using platform::PadButton;

// Start ends the world once held this many ticks (a second), never on a single press.
constexpr int kStartHoldTicks = 40;
// The right stick fully pushed moves the cursor this many screen pixels per tick, or pans
// the free camera this many screen pixels.
constexpr double kCursorSpeed = 12;
constexpr double kPanSpeed = 16;
// The drawn cursor's colours.
constexpr platform::Color kCursorFill{255, 255, 255, 255};
constexpr platform::Color kCursorEdge{0, 0, 0, 255};

// The held count of a button after this tick.
int heldTicks(const platform::InputState& in, PadButton b, int ticks) {
  return in.PadHeld(b) ? (in.PadPressed(b) ? 1 : ticks + 1) : 0;
}

}  // namespace

bool Game::padButtons(const platform::InputState& in) {
  startTicks_ = heldTicks(in, PadButton::Start, startTicks_);
  if (startTicks_ >= kStartHoldTicks) return false;
  if (in.PadPressed(PadButton::Y)) toggleCameraFollow();
  zoomOutTicks_ = heldTicks(in, PadButton::LeftShoulder, zoomOutTicks_);
  zoomInTicks_ = heldTicks(in, PadButton::RightShoulder, zoomInTicks_);
  if (zoomOutTicks_ > 0 && RepeatStep(zoomOutTicks_)) zoomBy(-1);
  if (zoomInTicks_ > 0 && RepeatStep(zoomInTicks_)) zoomBy(1);
  return true;
}

void Game::padCursor(const platform::InputState& in) {
  // It starts in the middle of the screen, and jumps to the mouse whenever the mouse moves.
  if (!padPlaced_) {
    padX_ = static_cast<double>(winW) / 2;
    padY_ = static_cast<double>(winH) / 2;
    padPlaced_ = true;
    mouseX_ = in.cursorX;
    mouseY_ = in.cursorY;
  }
  if (in.cursorX != mouseX_ || in.cursorY != mouseY_) {
    mouseX_ = in.cursorX;
    mouseY_ = in.cursorY;
    padX_ = mouseX_;
    padY_ = mouseY_;
    padShown_ = false;
  }
  const stickPush right = StickPush(in.padRightX, in.padRightY);
  if (right.amount == 0) return;
  if (!cameraFollow) {
    panBy(right.x * right.amount * kPanSpeed, right.y * right.amount * kPanSpeed);
    return;
  }
  padX_ = std::clamp(padX_ + right.x * right.amount * kCursorSpeed, 0.0,
                     static_cast<double>(std::max<int64_t>(winW - 1, 0)));
  padY_ = std::clamp(padY_ + right.y * right.amount * kCursorSpeed, 0.0,
                     static_cast<double>(std::max<int64_t>(winH - 1, 0)));
  padShown_ = true;
}

// An arrow with its tip at the cursor, white edged in black, once the stick has moved it
// (the mouse's pointer is the window system's own).
void Game::drawPadCursor(platform::Image& screen) {
  if (!padShown_) return;
  const auto x = static_cast<float>(static_cast<int>(padX_));
  const auto y = static_cast<float>(static_cast<int>(padY_));
  for (int row = 0; row < 12; ++row) {
    const auto r = static_cast<float>(row);
    screen.FillRect(x - 1, y + r - 1, r * 0.6f + 3, 3, kCursorEdge);
  }
  for (int row = 0; row < 11; ++row) {
    const auto r = static_cast<float>(row);
    screen.FillRect(x, y + r, r * 0.6f + 1, 1, kCursorFill);
  }
}

}  // namespace halvenrook::game
