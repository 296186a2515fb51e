#include "game/ui/padnav.h"

#include <cmath>

namespace halvenrook::game {

namespace {

// A stick counts as a direction when pushed this far along one axis.
constexpr double kStickDirection = 0.5;

int direction(bool negative, bool positive, double stick) noexcept {
  if (negative != positive) return negative ? -1 : 1;
  if (stick <= -kStickDirection) return -1;
  if (stick >= kStickDirection) return 1;
  return 0;
}

}  // namespace

stickPush StickPush(double x, double y) noexcept {
  const double m = std::hypot(x, y);
  if (!(m > kStickDeadZone)) return {};
  return {std::min((m - kStickDeadZone) / (1 - kStickDeadZone), 1.0), x / m, y / m};
}

bool RepeatStep(int ticks) noexcept {
  return ticks == 1 || (ticks > kRepeatDelay && (ticks - kRepeatDelay) % kRepeatEvery == 0);
}

int padNavigator::step(axisState& a, int dir) noexcept {
  a.ticks = dir == 0 ? 0 : dir == a.dir ? a.ticks + 1 : 1;
  a.dir = dir;
  return dir != 0 && RepeatStep(a.ticks) ? dir : 0;
}

navSteps padNavigator::Update(const platform::InputState& in) noexcept {
  using platform::PadButton;
  const int v =
      direction(in.PadHeld(PadButton::DpadUp), in.PadHeld(PadButton::DpadDown), in.padLeftY);
  const int h =
      direction(in.PadHeld(PadButton::DpadLeft), in.PadHeld(PadButton::DpadRight), in.padLeftX);
  navSteps s{step(vertical_, v), step(horizontal_, h)};
  // A tap and a release within one tick, followed at once by another tap, is a new step.
  if (in.PadPressed(PadButton::DpadUp) || in.PadPressed(PadButton::DpadDown)) {
    if (s.vertical == 0 && v != 0) s.vertical = v;
  }
  if (in.PadPressed(PadButton::DpadLeft) || in.PadPressed(PadButton::DpadRight)) {
    if (s.horizontal == 0 && h != 0) s.horizontal = h;
  }
  return s;
}

}  // namespace halvenrook::game
