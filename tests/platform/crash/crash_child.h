// The crash test's child program: what it shares with the test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace halvenrook::testing {

// Fails the C library's assert (compiled with assertions on even in a release build) when
// `value` is not 0.
void FailAnAssert(int value);

// The bytes the child publishes as replay.rec: `n` bytes of a pattern.
inline std::vector<uint8_t> CrashChildReplay(size_t n) {
  std::vector<uint8_t> b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xff);
  return b;
}

// The "growing" child's input.rec: byte i of what is appended, then the length appended so far
// (8 bytes, little-endian) as the ending.
inline uint8_t CrashChildGrowingByte(size_t i) {
  return static_cast<uint8_t>((i * 13 + i / 4099) & 0xff);
}

// How many lines the child logs before crashing ("line 0" to "line 599").
inline constexpr int kCrashChildLines = 600;

// The size of each version of replay.rec that the "racing" child publishes.
inline constexpr size_t kCrashChildRacingBytes = 1 << 20;

}  // namespace halvenrook::testing
