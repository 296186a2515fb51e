/*
 * Implements the header's noise on an integer lattice whose corner values come from Hash01.
 * ValueNoise blends the four corners around a point with a quintic fade, Fbm sums octaves of it
 * with per-octave seeds from Mix64, and CellularNoise searches the 3x3 surrounding cells for
 * jittered feature points. Periodicity comes from wrapping lattice coordinates with Wrap before
 * hashing, so a period given in pixels is first converted to lattice units at each scale. No state
 * is kept between calls.
 */
#include "tools/mkdemo/noise.h"

#include <cmath>

#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

// Maps v into [0, period) for negative v too, since % keeps the sign of v: Wrap(-1, 8) is 7. A
// period of 0 or less leaves v unwrapped, which is how non-periodic noise passes through.
int Wrap(int v, int period) {
  if (period <= 0) return v;
  v %= period;
  return v < 0 ? v + period : v;
}

// 6t⁵ − 15t⁴ + 10t³ has zero first and second derivatives at 0 and 1, so blends meet at cell
// borders without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float Clamp01(float x) noexcept { return x < 0 ? 0 : (x > 1 ? 1 : x); }

float SmoothStep(float e0, float e1, float x) noexcept {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

float ValueNoise(float x, float y, uint64_t seed, int period, int period_y) noexcept {
  if (period_y < 0) period_y = period;
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  const float tx = Fade(x - fx);
  const float ty = Fade(y - fy);
  const int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
  const int y0 = Wrap(iy, period_y), y1 = Wrap(iy + 1, period_y);
  const float a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
  const float c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
  const float top = a + (b - a) * tx;
  const float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Fbm(float x, float y, float scale, int octaves, uint64_t seed, int period,
          float gain) noexcept {
  float sum = 0, norm = 0, amp = 1;
  float freq = 1.0f / scale;
  // Converts the pixel period to lattice units and doubles it with each octave's frequency. For
  // example, period 256 and scale 32 give 8, 16, 32…, so every layer repeats after the same 256
  // pixels.
  int lattice_period = period > 0 ? static_cast<int>(std::lround(period / scale)) : 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * ValueNoise(x * freq, y * freq, Mix64(seed + o), lattice_period);
    norm += amp;
    amp *= gain;
    freq *= 2;
    lattice_period *= 2;
  }
  // Dividing by the summed amplitudes keeps the result in [0, 1].
  return sum / norm;
}

Cellular CellularNoise(float x, float y, float cell, uint64_t seed, int period,
                       float jitter) noexcept {
  const int lattice_period = period > 0 ? static_cast<int>(std::lround(period / cell)) : 0;
  const float gx = x / cell;
  const float gy = y / cell;
  const int cx = static_cast<int>(std::floor(gx));
  const int cy = static_cast<int>(std::floor(gy));
  Cellular out;
  out.d1 = out.d2 = 1e9f;
  // With jitter below 1 the nearest two points always lie in the 3x3 neighbourhood.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int lx = cx + dx, ly = cy + dy;
      const int wx = Wrap(lx, lattice_period), wy = Wrap(ly, lattice_period);
      // Each cell's point sits at its centre plus up to ±jitter/2, hashed from the wrapped cell,
      // so periodic copies of a cell place their point identically.
      const float jx = 0.5f + jitter * (Hash01(wx, wy, seed) - 0.5f);
      const float jy = 0.5f + jitter * (Hash01(wx, wy, seed ^ 0x5151ull) - 0.5f);
      const float px = (lx + jx) * cell;
      const float py = (ly + jy) * cell;
      const float d = std::hypot(px - x, py - y);
      if (d < out.d1) {
        out.d2 = out.d1;
        out.d1 = d;
        // The id is hashed from the wrapped cell coordinates, so every tiled copy of a cell
        // reports the same id.
        out.id = Mix64(static_cast<uint64_t>(wx) * 73856093ull ^
                       static_cast<uint64_t>(wy) * 19349663ull ^ seed);
        out.px = px;
        out.py = py;
      } else if (d < out.d2) {
        out.d2 = d;
      }
    }
  }
  return out;
}

}  // namespace halvenrook::tools::mkdemo
