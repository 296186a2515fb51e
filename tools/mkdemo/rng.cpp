/*
 * Hashing and a small random generator for the demo tools. Mix64 scrambles one word. HashText,
 * SeedOf and Hash01 build on it to turn names, extra values and grid coordinates into seeds or
 * floats, without keeping any state. Rng holds four state words filled from a seed and advances
 * them on each call to Next. Uniform and Int, and the header's Range and Chance, all draw from
 * Next.
 */
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

uint64_t Mix64(uint64_t v) noexcept {
  v += 0x9E3779B97F4A7C15ull;
  v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
  v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
  return v ^ (v >> 31);
}

uint64_t HashText(std::string_view text) noexcept {
  uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a, then mixed
  for (unsigned char c : text) {
    // Bytes are taken as unsigned char, so the hash of a text does not depend on whether plain
    // char is signed.
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return Mix64(h);
}

uint64_t SeedOf(uint64_t seed, uint64_t a, uint64_t b, uint64_t c) noexcept {
  // Each value is folded in and mixed before the next one, so the order matters: SeedOf(s, a, b)
  // differs from SeedOf(s, b, a). Constants are added to b and c, so their zero defaults still
  // change the result.
  uint64_t h = Mix64(seed ^ 0x6A09E667F3BCC909ull);
  h = Mix64(h ^ a);
  h = Mix64(h ^ (b + 0x3C6EF372FE94F82Bull));
  return Mix64(h ^ (c + 0xA54FF53A5F1D36F1ull));
}

float Hash01(int64_t x, int64_t y, uint64_t seed) noexcept {
  uint64_t h = Mix64(seed ^ Mix64(static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                                  Mix64(static_cast<uint64_t>(y))));
  // The top 24 bits are scaled by 2^-24, so the result lies in [0, 1) and its largest value is
  // (2^24 - 1) / 2^24.
  return static_cast<float>(h >> 40) * (1.0f / 16777216.0f);
}

namespace {
// Only called here with shifts of 7 and 45, where both shift counts stay below 64.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Rng::Rng(uint64_t seed) noexcept {
  uint64_t z = seed;
  // The four state words are taken from successive SplitMix64 steps starting at the seed.
  for (auto& s : s_) {
    z += 0x9E3779B97F4A7C15ull;
    s = Mix64(z);
  }
}

uint64_t Rng::Next() noexcept {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The top 53 bits are scaled by 2^-53, filling a double's mantissa exactly and never reaching 1.
double Rng::Uniform() noexcept { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

int Rng::Int(int lo, int hi) noexcept {
  // Equal or reversed bounds return lo rather than drawing.
  if (hi <= lo) return lo;
  const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
  // Int(2, 5) has span 4, so Next() % 4 adds 0 to 3 and the result is 2 to 5.
  return lo + static_cast<int>(Next() % span);
}

}  // namespace halvenrook::tools::mkdemo
