// The arithmetic of the hero's animation: facing from a displacement, the frame counter and
// the choice of a frame inside an animation group of direction rows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace halvenrook::game::character {

// Animation slots the hero moves between on its own.
inline constexpr int kSlotStand = 0;
inline constexpr int kSlotWalk = 1;
inline constexpr int kSlotStandArmed = 6;
inline constexpr int kSlotCount = 19;

// One animation frame lasts this many ticks.
inline constexpr int kTicksPerFrame = 6;

namespace detail {

// The facing 0 to 7 (0 right, clockwise in 45-degree steps on screen) of a displacement, or
// -1 when it has no direction (zero or not a finite number).
int facingFrom(double vx, double vy);

// Counts one tick; every kTicksPerFrame ticks the frame counter moves on (and stays at the
// largest count once it gets there).
void advanceCounters(int& animTick, int64_t& animIdx);

// The number of direction rows of the slot's groups: the class's count, or 20 when the class
// gives none.
int directionRows(const std::array<uint8_t, kSlotCount>& dirCounts, int64_t slot);

// The frame to show of the group [start, end) arranged in `rows` direction rows, for a
// facing, slot and frame counter. Standing slots swing back and forth through their row,
// every other slot loops.
int64_t frameInGroup(int64_t start, int64_t end, int rows, int dir, int64_t slot, int64_t animIdx);

// The layer position 0 to 4 of a layer letter (A to E in either case), or -1.
int variantSlot(std::string_view variant);

}  // namespace detail
}  // namespace halvenrook::game::character
