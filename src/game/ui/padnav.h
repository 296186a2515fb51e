// Gamepad helpers shared by the world and the screens with a highlight: the sticks' dead
// zone, and D-pad or stick directions turned into steps that repeat while held.
#pragma once

#include "platform/input.h"

namespace halvenrook::game {

// A stick pushed less than this far (of 1) counts as resting.
inline constexpr double kStickDeadZone = 0.25;
// Ticks a direction or button is held before it repeats, and the ticks between repeats.
inline constexpr int kRepeatDelay = 12;
inline constexpr int kRepeatEvery = 4;

// The stick's push beyond the dead zone, 0 to 1, and its direction as a unit vector (0, 0
// when resting).
struct stickPush {
  double amount = 0;
  double x = 0, y = 0;
};
stickPush StickPush(double x, double y) noexcept;

// Whether a button or direction held for `ticks` ticks (1 on the tick it went down) steps
// on this tick: on the first, then after the delay at the repeat rate.
bool RepeatStep(int ticks) noexcept;

// The steps of one tick: -1 (up or left), 1 (down or right) or 0.
struct navSteps {
  int vertical = 0;
  int horizontal = 0;
};

// Turns the D-pad and the left stick into steps: one when a direction goes down, more while
// it is held.
class padNavigator {
 public:
  navSteps Update(const platform::InputState& in) noexcept;

 private:
  struct axisState {
    int dir = 0;
    int ticks = 0;
  };
  static int step(axisState& a, int dir) noexcept;
  axisState vertical_, horizontal_;
};

}  // namespace halvenrook::game
