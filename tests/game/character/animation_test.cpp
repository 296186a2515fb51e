#include "game/character/animation.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace halvenrook::game::character::detail {
namespace {

TEST(FacingFrom, RoundsTheAngleToEighths) {
  struct Case {
    double vx, vy;
    int want;
  };
  const std::vector<Case> cases = {
      {4, 0, 0},
      {3, 3, 1},
      {0, 4, 2},
      {-3, 3, 3},
      {-4, 0, 4},
      {-4, -4, 5},
      {0, -4, 6},
      {3, -3, 7},
      {-2, -4, 5},  // -116.57 degrees rounds to -3 eighths
      {2, -4, 7},
      {2, -5, 6},
      {4, 1.6, 0},
      {4, 1.7, 1},
      {-4, -0.0, 4},
      // Exactly between two facings: halves go away from zero.
      {std::cos(std::numbers::pi / 8), std::sin(std::numbers::pi / 8) + 1e-12, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(facingFrom(c.vx, c.vy), c.want) << c.vx << ", " << c.vy;
  }
}

TEST(FacingFrom, NoDirectionWithoutAFiniteDisplacement) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(facingFrom(0, 0), -1);
  EXPECT_EQ(facingFrom(nan, 1), -1);
  EXPECT_EQ(facingFrom(1, nan), -1);
}

TEST(AdvanceCounters, OneFrameEverySixTicks) {
  int tick = 0;
  int64_t idx = 0;
  for (int i = 0; i < 5; ++i) advanceCounters(tick, idx);
  EXPECT_EQ(tick, 5);
  EXPECT_EQ(idx, 0);
  advanceCounters(tick, idx);
  EXPECT_EQ(tick, 0);
  EXPECT_EQ(idx, 1);
  for (int i = 0; i < 12; ++i) advanceCounters(tick, idx);
  EXPECT_EQ(tick, 0);
  EXPECT_EQ(idx, 3);
  // A counter forced to the top of the range stays there.
  idx = INT64_MAX;
  for (int i = 0; i < 6; ++i) advanceCounters(tick, idx);
  EXPECT_EQ(idx, INT64_MAX);
}

TEST(DirectionRows, ClassCountOrTwenty) {
  std::array<uint8_t, kSlotCount> counts{};
  counts[1] = 8;
  counts[18] = 16;
  EXPECT_EQ(directionRows(counts, 0), 20);
  EXPECT_EQ(directionRows(counts, 1), 8);
  EXPECT_EQ(directionRows(counts, 18), 16);
  EXPECT_EQ(directionRows(counts, 19), 20);
  EXPECT_EQ(directionRows(counts, -1), 20);
}

TEST(FrameInGroup, RowsFollowTheFacing) {
  const std::vector<int> rows8 = {6, 5, 4, 3, 2, 1, 0, 7};
  const std::vector<int> rows20 = {15, 13, 10, 8, 5, 3, 0, 18};
  for (int dir = 0; dir < 8; ++dir) {
    // One frame per row: the frame is the row.
    EXPECT_EQ(frameInGroup(100, 108, 8, dir, kSlotWalk, 0), 100 + rows8[dir]) << dir;
    EXPECT_EQ(frameInGroup(100, 120, 20, dir, kSlotWalk, 7), 100 + rows20[dir]) << dir;
    // Facings outside 0..7 wrap.
    EXPECT_EQ(frameInGroup(0, 8, 8, dir + 8, kSlotWalk, 0), rows8[dir]) << dir;
    EXPECT_EQ(frameInGroup(0, 8, 8, dir - 8, kSlotWalk, 0), rows8[dir]) << dir;
  }
  // Sixteen rows run in the mover's order: up, then counter-clockwise.
  EXPECT_EQ(frameInGroup(0, 16, 16, 6, kSlotWalk, 0), 0);
  EXPECT_EQ(frameInGroup(0, 16, 16, 4, kSlotWalk, 0), 4);
  EXPECT_EQ(frameInGroup(0, 16, 16, 2, kSlotWalk, 0), 8);
  EXPECT_EQ(frameInGroup(0, 16, 16, 0, kSlotWalk, 0), 12);
}

TEST(FrameInGroup, StandingSwingsAndWalkingLoops) {
  // 80 frames in 8 rows: 10 per row; facing 2 is row 4, frames 40 to 49.
  std::vector<int64_t> stand, walk;
  for (int idx = 0; idx < 20; ++idx) {
    stand.push_back(frameInGroup(0, 80, 8, 2, kSlotStand, idx) - 40);
    walk.push_back(frameInGroup(0, 80, 8, 2, kSlotWalk, idx) - 40);
  }
  const std::vector<int64_t> swing = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1};
  const std::vector<int64_t> loop = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(stand, swing);
  EXPECT_EQ(walk, loop);
  for (int idx = 0; idx < 40; ++idx) {
    EXPECT_EQ(frameInGroup(0, 80, 8, 2, kSlotStandArmed, idx),
              frameInGroup(0, 80, 8, 2, kSlotStand, idx));
  }
  // A counter set below zero still picks a frame of the row.
  EXPECT_EQ(frameInGroup(0, 80, 8, 2, kSlotWalk, -1), 49);
  EXPECT_EQ(frameInGroup(0, 80, 8, 2, kSlotStand, -1), 41);
  // Two frames per row swing 0, 1, 0, 1.
  EXPECT_EQ(frameInGroup(0, 16, 8, 6, kSlotStand, 0), 0);
  EXPECT_EQ(frameInGroup(0, 16, 8, 6, kSlotStand, 1), 1);
  EXPECT_EQ(frameInGroup(0, 16, 8, 6, kSlotStand, 2), 0);
}

TEST(FrameInGroup, ShortGroups) {
  // Fewer frames than rows: the frame is start + row, whatever the counter.
  for (int idx = 0; idx < 5; ++idx) {
    EXPECT_EQ(frameInGroup(30, 35, 8, 0, kSlotWalk, idx), 36);
    EXPECT_EQ(frameInGroup(30, 35, 8, 3, kSlotStand, idx), 33);
  }
  // An empty or reversed group behaves the same.
  EXPECT_EQ(frameInGroup(30, 30, 20, 2, kSlotWalk, 3), 40);
  EXPECT_EQ(frameInGroup(30, 10, 20, 2, kSlotWalk, 3), 40);
  // 20 directions, one frame each: facing 2 shows start + 10.
  EXPECT_EQ(frameInGroup(500, 520, 20, 2, kSlotWalk, 9), 510);
  // Extreme bounds from a damaged key never overflow: a group spanning every number still
  // gives a frame inside it, and one past the largest number gives none.
  const int64_t big = std::numeric_limits<int64_t>::max();
  const int64_t small = std::numeric_limits<int64_t>::min();
  // 2^61 - 1 frames per row; row 6 starts at -2^63 + 6 * (2^61 - 1) = 2^62 - 6.
  EXPECT_EQ(frameInGroup(small, big, 8, 0, kSlotWalk, 3), (int64_t{1} << 62) - 3);
  EXPECT_EQ(frameInGroup(big, big, 8, 0, kSlotWalk, 0), -1);
}

TEST(VariantSlot, LayerLetters) {
  EXPECT_EQ(variantSlot("A"), 0);
  EXPECT_EQ(variantSlot("b"), 1);
  EXPECT_EQ(variantSlot("C"), 2);
  EXPECT_EQ(variantSlot("d"), 3);
  EXPECT_EQ(variantSlot("Ex"), 4);
  EXPECT_EQ(variantSlot("F"), -1);
  EXPECT_EQ(variantSlot(""), -1);
}

}  // namespace
}  // namespace halvenrook::game::character::detail
