// Steers one body over the walkability grid toward a target, one whole step at a time in
// one of sixteen directions, choosing each tick the allowed direction that gets closer and
// deviates least from the straight line to the target.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "game/collision/collision.h"

namespace halvenrook::game::mover {

// A displacement per tick, in world pixels.
struct Velocity {
  double VX = 0;
  double VY = 0;
};

// Per direction (numbered as the grid's step directions): the displacement per tick at
// speed 1 and how many times longer than an even step the step takes.
struct DirectionMotion {
  double UnitVX = 0;
  double UnitVY = 0;
  int TickFactor = 1;
};

inline constexpr std::array<DirectionMotion, 16> kMotions = {{
    {0, -1, 1},
    {-0.5, -1, 2},
    {-1, -1, 1},
    {-1, -0.5, 2},
    {-1, 0, 1},
    {-1, 0.5, 2},
    {-1, 1, 1},
    {-0.5, 1, 2},
    {0, 1, 1},
    {0.5, 1, 2},
    {1, 1, 1},
    {1, 0.5, 2},
    {1, 0, 1},
    {1, -0.5, 2},
    {1, -1, 1},
    {0.5, -1, 2},
}};

class MoverTestPeer;

class Mover {
 public:
  // World position of the body, in pixels.
  double X = 0;
  double Y = 0;
  // Pixels per tick along each axis a full-speed component moves on; a new value takes
  // effect at the next committed step. Steps only start while it is in (0, 64].
  double Speed = 0;

  Mover() noexcept = default;

  // One tick toward the target: the displacement applied, (0, 0) when the body did not
  // move (no target, arrived, or every closer step refused).
  Velocity Update(double tx, double ty, bool hasTarget) noexcept;
  // True while a step is under way.
  bool Moving() const noexcept { return remain > 0; }
  // The grid cell index of the landing point, and whether it is inside the grid.
  std::pair<int64_t, bool> CellIndex() const noexcept;

  // The step under way, for checksums of the world's state.
  struct StepState {
    int Dir;
    int64_t Remain;
    double VX, VY, OccX, OccY;
  };
  StepState Step() const noexcept { return {dir, remain, vx, vy, occX, occY}; }
  // Puts back a step taken from Step(), as when a saved world is loaded.
  void SetStep(const StepState& s) noexcept {
    dir = s.Dir;
    remain = s.Remain;
    vx = s.VX;
    vy = s.VY;
    occX = s.OccX;
    occY = s.OccY;
  }

 private:
  friend Mover New(double x, double y, double speed, const collision::Grid* grid,
                   uint16_t mask) noexcept;
  friend class MoverTestPeer;

  // The direction to step in, or -1 when none both gets closer and is allowed.
  int bestDir(double tx, double ty) const noexcept;
  // Starts a step in direction d from the current position; false (and nothing changed)
  // when the speed cannot make a step.
  bool commit(int d) noexcept;
  void stop() noexcept;

  const collision::Grid* grid = nullptr;  // not owned
  uint16_t mask = 0;
  int dir = 0;
  int64_t remain = 0;
  double vx = 0;
  double vy = 0;
  double occX = 0;
  double occY = 0;
};

// A mover at rest at (x, y) steering over `grid` (not owned; none refuses every step).
Mover New(double x, double y, double speed, const collision::Grid* grid, uint16_t mask) noexcept;

// An octagonal distance, never below the straight-line distance; for comparisons only.
double OctDistance(double dx, double dy) noexcept;

namespace detail {
// angle[d] = atan2(unit vy, unit vx) of direction d.
const std::array<double, 16>& angles() noexcept;
// The angle between a and b, in [0, pi].
double angDiff(double a, double b) noexcept;
// Stable insertion sort of direction numbers by their deviation from the heading t.
void sortByDeviation(std::array<int, 16>& order, double t) noexcept;
}  // namespace detail

}  // namespace halvenrook::game::mover
