// Deterministic randomness for the demo generator: a seedable generator for sequences and
// stateless hashes for textures, so that every picture, layout and tune depends only on the
// seed and on what it is (never on the order in which things were generated).
#pragma once

#include <cstdint>
#include <string_view>

namespace halvenrook::tools::mkdemo {

// Mixes a 64-bit value into a well-spread 64-bit value (SplitMix64 finaliser).
uint64_t Mix64(uint64_t v) noexcept;
// A stable hash of a text, for deriving per-thing seeds from names.
uint64_t HashText(std::string_view text) noexcept;
// Combines a seed with further values into a new seed.
uint64_t SeedOf(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0) noexcept;
inline uint64_t SeedOf(uint64_t seed, std::string_view name, uint64_t a = 0) noexcept {
  return SeedOf(seed, HashText(name), a);
}

// A uniform value in [0, 1) from integer coordinates and a seed.
float Hash01(int64_t x, int64_t y, uint64_t seed) noexcept;

// xoshiro256** seeded through SplitMix64.
class Rng {
 public:
  explicit Rng(uint64_t seed) noexcept;
  uint64_t Next() noexcept;
  // Uniform in [0, 1).
  double Uniform() noexcept;
  // Uniform in [lo, hi).
  double Range(double lo, double hi) noexcept { return lo + (hi - lo) * Uniform(); }
  // Uniform integer in [lo, hi] (inclusive).
  int Int(int lo, int hi) noexcept;
  bool Chance(double p) noexcept { return Uniform() < p; }

 private:
  uint64_t s_[4];
};

}  // namespace halvenrook::tools::mkdemo
