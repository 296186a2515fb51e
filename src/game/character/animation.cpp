#include "game/character/animation.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace halvenrook::game::character::detail {
namespace {

// a mod m as a value 0 to m - 1, for m > 0.
int64_t floorMod(int64_t a, int64_t m) {
  const int64_t r = a % m;
  return r < 0 ? r + m : r;
}

}  // namespace

int facingFrom(double vx, double vy) {
  if (vx == 0 && vy == 0) return -1;
  const double r = std::round(std::atan2(vy, vx) / (std::numbers::pi / 4));
  if (!std::isfinite(r)) return -1;
  return static_cast<int>(floorMod(static_cast<int64_t>(r) + 8, 8));
}

void advanceCounters(int& animTick, int64_t& animIdx) {
  if (++animTick >= kTicksPerFrame) {
    animTick = 0;
    if (animIdx < INT64_MAX) ++animIdx;
  }
}

int directionRows(const std::array<uint8_t, kSlotCount>& dirCounts, int64_t slot) {
  if (slot >= 0 && slot < kSlotCount && dirCounts[slot] != 0) return dirCounts[slot];
  return 20;
}

int64_t frameInGroup(int64_t start, int64_t end, int rows, int dir, int64_t slot, int64_t animIdx) {
  // Group bounds come from a text file and may be anything: wide arithmetic keeps absurd
  // ones from overflowing, and a frame number beyond 64 bits is simply no frame.
  using Wide = __int128;
  const int64_t n = rows;
  const Wide per = (Wide{end} - start) / n;
  const Wide e = per > 0 ? per : 1;
  const int64_t d = floorMod(dir, 8);
  const int64_t row = floorMod((3 * n) / 4 + n - (d * n) / 8, n);
  Wide phase = 0;
  if (per > 1) {
    if (slot == kSlotStand || slot == kSlotStandArmed) {
      const Wide p = 2 * e - 2;
      Wide k = animIdx % p;
      if (k < 0) k += p;
      phase = k < e ? k : p - k;
    } else {
      phase = animIdx % e;
      if (phase < 0) phase += e;
    }
  }
  const Wide frame = start + row * e + phase;
  if (frame > INT64_MAX || frame < INT64_MIN) return -1;
  return static_cast<int64_t>(frame);
}

int variantSlot(std::string_view variant) {
  if (variant.empty()) return -1;
  switch (variant[0]) {
    case 'A':
    case 'a':
      return 0;
    case 'B':
    case 'b':
      return 1;
    case 'C':
    case 'c':
      return 2;
    case 'D':
    case 'd':
      return 3;
    case 'E':
    case 'e':
      return 4;
    default:
      return -1;
  }
}

}  // namespace halvenrook::game::character::detail
