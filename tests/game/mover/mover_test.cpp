#include "game/mover/mover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace halvenrook::game::mover {

// Reads the step state that has no public accessor.
class MoverTestPeer {
 public:
  static int Dir(const Mover& m) { return m.dir; }
  static int64_t Remain(const Mover& m) { return m.remain; }
  static double OccX(const Mover& m) { return m.occX; }
  static double OccY(const Mover& m) { return m.occY; }
};

namespace {

using collision::Cube;
using collision::Grid;
using collision::kMoverMask;
using collision::NewGrid;
using Peer = MoverTestPeer;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A one-cell cube on cell (u, v).
Cube CellCube(int64_t u, int64_t v, uint16_t mask) {
  return Cube{static_cast<int>(32 * (u - v)), static_cast<int>(32 * v), 0, 0, 0, 0, mask};
}

class MoverTest : public testing::Test {
 protected:
  Grid grid = NewGrid();
  Mover At(double x, double y, double speed = 4) { return New(x, y, speed, &grid, kMoverMask); }
};

TEST(OctDistanceTest, ApproximatesFromAbove) {
  EXPECT_DOUBLE_EQ(OctDistance(0, 0), 0);
  EXPECT_DOUBLE_EQ(OctDistance(-10, 0), 10.390625);
  EXPECT_DOUBLE_EQ(OctDistance(3, -4), 1.0390625 * 4 + 0.3984375 * 3);
  EXPECT_DOUBLE_EQ(OctDistance(4, 3), OctDistance(-3, 4));
  for (double a = 0; a < 2 * std::numbers::pi; a += 0.01) {
    EXPECT_GE(OctDistance(100 * std::cos(a), 100 * std::sin(a)), 100.0) << a;
  }
}

TEST(AngDiffTest, FoldsIntoZeroToPi) {
  const double pi = std::numbers::pi;
  EXPECT_DOUBLE_EQ(detail::angDiff(pi, -pi), 0);
  EXPECT_DOUBLE_EQ(detail::angDiff(0.25, -0.25), 0.5);
  EXPECT_NEAR(detail::angDiff(3, -3), 2 * pi - 6, 1e-15);
  EXPECT_NEAR(detail::angDiff(0.5, 0.5 + 4 * pi + 0.25), 0.25, 1e-12);  // beyond a full turn
  EXPECT_DOUBLE_EQ(detail::angDiff(-pi / 2, pi / 2), pi);
}

TEST(AngleTable, DirectionsRunCounterClockwiseFromUp) {
  const auto& a = detail::angles();
  const double pi = std::numbers::pi;
  EXPECT_DOUBLE_EQ(a[0], -pi / 2);
  EXPECT_DOUBLE_EQ(a[4], pi);
  EXPECT_DOUBLE_EQ(a[8], pi / 2);
  EXPECT_DOUBLE_EQ(a[12], 0);
  EXPECT_DOUBLE_EQ(a[1], std::atan2(-1, -0.5));
  // Unit velocity x tick factor x 32 is the step's world offset.
  for (int d = 0; d < 16; ++d) {
    EXPECT_EQ(kMotions[d].UnitVX * kMotions[d].TickFactor * 32, collision::kDirections[d].DX);
    EXPECT_EQ(kMotions[d].UnitVY * kMotions[d].TickFactor * 32, collision::kDirections[d].DY);
  }
}

TEST(SortByDeviation, TiesKeepTheirOrder) {
  std::array<int, 16> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  detail::sortByDeviation(order, 0);  // straight right
  EXPECT_EQ(order[0], 12);
  EXPECT_EQ(order[1], 11);
  EXPECT_EQ(order[2], 13);
  EXPECT_EQ(order[3], 10);
  EXPECT_EQ(order[4], 14);
  // From a reversed start the tie goes the other way: the sort is stable, not by number.
  std::array<int, 16> reversed{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  detail::sortByDeviation(reversed, 0);
  EXPECT_EQ(reversed[0], 12);
  EXPECT_EQ(reversed[1], 13);
  EXPECT_EQ(reversed[2], 11);
  // A heading of NaN compares equal to nothing: the order stays as it was.
  std::array<int, 16> same = reversed;
  detail::sortByDeviation(same, kNaN);
  EXPECT_EQ(same, reversed);
}

TEST_F(MoverTest, NoTargetOrTargetReachedStaysAtRest) {
  Mover m = At(1000, 1000);
  for (auto [tx, ty, has] : {std::tuple{5000.0, 5000.0, false}, {1000.0, 1000.0, true}}) {
    const Velocity v = m.Update(tx, ty, has);
    EXPECT_EQ(v.VX, 0);
    EXPECT_EQ(v.VY, 0);
    EXPECT_FALSE(m.Moving());
    EXPECT_EQ(m.X, 1000);
    EXPECT_EQ(m.Y, 1000);
    EXPECT_EQ(Peer::OccX(m), 1000);
    EXPECT_EQ(Peer::OccY(m), 1000);
  }
  // Dropping the target mid-step comes to rest where the body is.
  m.Update(1000, 2000, true);
  m.Update(1000, 2000, false);
  EXPECT_FALSE(m.Moving());
  EXPECT_EQ(m.Y, 1004);
  EXPECT_EQ(Peer::OccY(m), 1004);
}

TEST_F(MoverTest, Walks320PixelsDownAndStops16Short) {
  Mover m = At(1000, 1000);
  int ticks = 0;
  for (; ticks < 200; ++ticks) {
    const Velocity v = m.Update(1000, 1320, true);
    if (v.VX == 0 && v.VY == 0) break;
    EXPECT_EQ(Peer::Dir(m), 8);
    EXPECT_EQ(v.VX, 0);
    EXPECT_EQ(v.VY, 4);
  }
  EXPECT_EQ(ticks, 76);
  EXPECT_EQ(m.X, 1000);
  EXPECT_EQ(m.Y, 1304);
  EXPECT_FALSE(m.Moving());
  EXPECT_EQ(Peer::OccY(m), 1304);
}

TEST_F(MoverTest, Target40PixelsRightStopsMidStep) {
  Mover m = At(1000, 1000);
  Velocity v = m.Update(1040, 1000, true);
  EXPECT_EQ(Peer::Dir(m), 12);
  EXPECT_EQ(Peer::OccX(m), 1032);
  EXPECT_EQ(Peer::Remain(m), 7);  // 8 ticks, one taken
  EXPECT_EQ(v.VX, 4);
  for (int k = 0; k < 5; ++k) v = m.Update(1040, 1000, true);
  EXPECT_EQ(m.X, 1024);
  EXPECT_TRUE(m.Moving());
  v = m.Update(1040, 1000, true);  // 16 away: a full step would end 16 beyond
  EXPECT_EQ(v.VX, 0);
  EXPECT_EQ(v.VY, 0);
  EXPECT_FALSE(m.Moving());
  EXPECT_EQ(m.X, 1024);
  EXPECT_EQ(Peer::OccX(m), 1024);
  EXPECT_EQ(m.CellIndex(), collision::CellIndex(1024, 1000));
}

TEST_F(MoverTest, StepContinuesAndSnapsToItsLandingPoint) {
  // Speed 3: 11 ticks of 3 pixels overshoot 32; the step still ends on the lattice.
  Mover m = At(1000, 1000, 3);
  for (int step = 1; step <= 4; ++step) {
    for (int k = 10; k >= 0; --k) {
      m.Update(1000, 60000, true);
      EXPECT_EQ(Peer::Remain(m), k);
      EXPECT_EQ(Peer::OccY(m), 1000 + 32 * step);
    }
    EXPECT_EQ(m.Y, 1000 + 32 * step);
    EXPECT_EQ(m.X, 1000);
  }
}

TEST_F(MoverTest, SpeedChangeWaitsForTheNextStep) {
  Mover m = At(1000, 1000);
  for (int k = 0; k < 3; ++k) m.Update(1000, 60000, true);
  m.Speed = 16;
  for (int k = 0; k < 5; ++k) EXPECT_EQ(m.Update(1000, 60000, true).VY, 4);
  EXPECT_EQ(m.Y, 1032);
  EXPECT_EQ(m.Update(1000, 60000, true).VY, 16);
  EXPECT_EQ(Peer::Remain(m), 1);  // 32 / 16 = 2 ticks
  m.Update(1000, 60000, true);
  EXPECT_EQ(m.Y, 1064);
}

TEST_F(MoverTest, RedirectMidStepStartsFromWhereTheBodyIs) {
  Mover m = At(1000, 1000);
  for (int k = 0; k < 3; ++k) m.Update(60000, 1000, true);
  EXPECT_EQ(m.X, 1012);
  const Velocity v = m.Update(1012, 60000, true);
  EXPECT_EQ(Peer::Dir(m), 8);
  EXPECT_EQ(v.VX, 0);
  EXPECT_EQ(v.VY, 4);
  EXPECT_EQ(Peer::OccX(m), 1012);
  EXPECT_EQ(Peer::OccY(m), 1032);
  EXPECT_EQ(Peer::Remain(m), 7);
  for (int k = 0; k < 7; ++k) m.Update(1012, 60000, true);
  EXPECT_EQ(m.X, 1012);
  EXPECT_EQ(m.Y, 1032);
}

TEST_F(MoverTest, BlockedStraightStepFallsBackToTheNextAllowedDirection) {
  // (1000, 1000) is cell (62, 31); right of it is (63, 31). Direction 11 needs that cell
  // too, so 13 is the first allowed direction that gets closer.
  grid.Stamp(CellCube(63, 31, collision::kFlagSolid));
  Mover m = At(1000, 1000);
  m.Update(2000, 1000, true);
  EXPECT_EQ(Peer::Dir(m), 13);
  EXPECT_EQ(Peer::OccX(m), 1064);
  EXPECT_EQ(Peer::OccY(m), 968);
}

TEST_F(MoverTest, BlockedEverywhereStaysAtRest) {
  Mover m = At(1000, 1000);
  for (int64_t du = -3; du <= 3; ++du) {
    for (int64_t dv = -2; dv <= 2; ++dv) {
      if (du != 0 || dv != 0) grid.Stamp(CellCube(62 + du, 31 + dv, collision::kFlagClosedDoor));
    }
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(m.Update(3000, 2000, true).VX, 0);
    EXPECT_FALSE(m.Moving());
  }
  EXPECT_EQ(m.X, 1000);
  // Opening the way (unstamping the door on the right) lets it go.
  grid.Unstamp(CellCube(63, 31, collision::kFlagClosedDoor));
  EXPECT_EQ(m.Update(3000, 1000, true).VX, 4);
}

TEST_F(MoverTest, CellIndexOfTheLandingPoint) {
  Mover m = At(40, 40);
  EXPECT_EQ(m.CellIndex(), std::make_pair(int64_t{1026}, true));
  Mover n = At(-1, 40);  // x + y = 39 -> u 1, v 1: truncation toward zero, then the shift
  EXPECT_EQ(n.CellIndex(), std::make_pair(int64_t{1025}, true));
  Mover o = At(-40.5, 0);
  EXPECT_EQ(o.CellIndex().second, false);
}

TEST_F(MoverTest, NonFinitePositionsAndTargetsNeverMove) {
  const double bad[] = {kNaN, kInf, -kInf, 1e300, -1e300, 1e19, -1e19};
  for (double b : bad) {
    SCOPED_TRACE(b);
    for (auto [x, y, tx, ty] : {std::tuple{b, 1000.0, 2000.0, 2000.0},
                                {1000.0, b, 2000.0, 2000.0},
                                {b, b, 2000.0, 2000.0},
                                {1000.0, 1000.0, b, 2000.0},
                                {1000.0, 1000.0, b, b}}) {
      Mover m = At(x, y);
      for (int k = 0; k < 3; ++k) m.Update(tx, ty, true);
      if (std::isfinite(tx) && std::isfinite(ty) && std::abs(tx) < 1e6) {
        EXPECT_FALSE(m.Moving());  // a body far off the grid has no allowed step
      }
      const auto [index, inside] = m.CellIndex();
      if (inside) {
        EXPECT_GE(index, 0);
        EXPECT_LT(index, collision::kCells);
      }
    }
  }
  // Points like these must not wrap onto the grid.
  EXPECT_FALSE(At(kNaN, kNaN).CellIndex().second);
  EXPECT_FALSE(At(-1e19, -1e19).CellIndex().second);
  EXPECT_FALSE(At(1e19, 1e19).CellIndex().second);
}

TEST_F(MoverTest, SpeedOutsideTheWorkingRangeDoesNotStartSteps) {
  for (double speed : {0.0, -4.0, 64.5, 100.0, kNaN, kInf, 1e-12}) {
    Mover m = At(1000, 1000, speed);
    const Velocity v = m.Update(1000, 5000, true);
    EXPECT_EQ(v.VY, 0) << speed;
    EXPECT_FALSE(m.Moving()) << speed;
    EXPECT_EQ(m.Y, 1000) << speed;
  }
  Mover fast = At(1000, 1000, 64);  // 32 / 64 rounds half away from zero: 1 tick
  EXPECT_EQ(fast.Update(1000, 5000, true).VY, 64);
  EXPECT_FALSE(fast.Moving());
  EXPECT_EQ(fast.Y, 1032);  // ends on the landing point
  Mover none = New(1000, 1000, 4, nullptr, kMoverMask);
  EXPECT_EQ(none.Update(1000, 5000, true).VY, 0);
}

// Whether the step test refuses to enter cell i. Climb stays 0 on these grids, as it does
// in the world, so the rule does not depend on where the step starts.
bool Refused(const Grid& g, int64_t i) {
  if (!collision::detail::cellInBounds(i)) return true;
  const uint16_t f = g.FlagsAt(i);
  if (f & kMoverMask) return true;
  if (!(f & collision::kFlagClimbGated)) return false;
  return g.HeightsUV(i, 0).Base > collision::kMaxClimb;
}

// On random grids the body ends every step in a cell the step test allows, and the
// landing point of every step under way is such a cell too.
TEST(MoverProperty, StepsOnlyEndInEnterableCells) {
  std::mt19937 rng(2024);
  Grid g = NewGrid();
  int64_t stepsEnded = 0, ticksMoving = 0;
  for (int trial = 0; trial < 40; ++trial) {
    // A 48 x 48 cell patch with random obstacles, heights and harmless marks.
    const int64_t u0 = 200, v0 = 200;
    std::uniform_int_distribution<int> kind(0, 19);
    std::vector<Cube> stamped;
    for (int64_t v = v0; v < v0 + 48; ++v) {
      for (int64_t u = u0 + (v - v0) / 2; u < u0 + 48 + (v - v0) / 2; ++u) {
        const int k = kind(rng);
        uint16_t mask = 0;
        if (k == 0) mask = collision::kFlagSolid;
        if (k == 1) mask = collision::kFlagSolid2;
        if (k == 2) mask = collision::kFlagClosedDoor;
        if (k == 3) mask = collision::kFlagMover;
        if (k == 4) mask = collision::kFlagObjectMark | collision::kFlagMapBlocked;
        if (k == 5 || k == 6) {
          mask = collision::kFlagClimbGated;
          g.SetHeightsUV(u, v, 0, static_cast<uint8_t>(70 + rng() % 21));  // 70..90
        }
        if (mask != 0) {
          stamped.push_back(CellCube(u, v, mask));
          g.Stamp(stamped.back());
        }
      }
    }
    // Start on an allowed cell, anywhere inside it.
    double x = 0, y = 0;
    for (;;) {
      const int64_t v = v0 + 10 + rng() % 28, u = u0 + (v - v0) / 2 + 10 + rng() % 28;
      if (Refused(g, u + 1024 * v)) continue;
      x = 32.0 * static_cast<double>(u - v) + (rng() % 3200) / 100.0;
      y = 32.0 * static_cast<double>(v) + (rng() % 3200) / 100.0;
      if (collision::CellUV(static_cast<int64_t>(x), static_cast<int64_t>(y)) ==
          std::make_pair(u, v)) {
        break;
      }
    }
    Mover m = New(x, y, 4, &g, kMoverMask);
    double tx = x, ty = y;
    for (int tick = 0; tick < 600; ++tick) {
      if (tick % 60 == 0) {  // a new destination now and then, often mid-step
        tx = x + static_cast<double>(static_cast<int>(rng() % 1200) - 600);
        ty = y + static_cast<double>(static_cast<int>(rng() % 1200) - 600);
      }
      if (tick % 97 == 0) m.Speed = (rng() % 2) ? 4 : 16;
      const Velocity vel = m.Update(tx, ty, true);
      const bool moved = vel.VX != 0 || vel.VY != 0;
      if (m.Moving()) {
        ++ticksMoving;
        const auto [landing, inside] = m.CellIndex();
        ASSERT_TRUE(inside);
        ASSERT_FALSE(Refused(g, landing)) << "trial " << trial << " tick " << tick;
      } else if (moved) {
        ++stepsEnded;
        const auto [here, inside] =
            collision::CellIndex(static_cast<int64_t>(m.X), static_cast<int64_t>(m.Y));
        ASSERT_TRUE(inside);
        ASSERT_FALSE(Refused(g, here)) << "trial " << trial << " tick " << tick;
        EXPECT_EQ(m.CellIndex().first, here);
      }
    }
    for (const Cube& c : stamped) g.Unstamp(c);
    for (int64_t v = v0; v < v0 + 48; ++v) {
      for (int64_t u = u0; u < u0 + 100; ++u) g.SetHeightsUV(u, v, 0, 0);
    }
  }
  // The walks did happen.
  EXPECT_GT(stepsEnded, 1000);
  EXPECT_GT(ticksMoving, 5000);
}

}  // namespace
}  // namespace halvenrook::game::mover
