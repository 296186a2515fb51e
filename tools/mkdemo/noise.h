// Coherent noise for procedural pictures: value noise, its fractal sums, and cellular
// (Voronoi) noise, each optionally periodic so that textures tile without seams.
#pragma once

#include <cstdint>

namespace halvenrook::tools::mkdemo {

// Smooth value noise in [0, 1] at (x, y), lattice spacing 1. With period > 0 the noise
// repeats every `period` lattice units along x and every `period_y` units along y
// (`period_y` < 0: the same as `period`).
float ValueNoise(float x, float y, uint64_t seed, int period = 0, int period_y = -1) noexcept;

// Fractal sum of `octaves` value-noise layers, each of twice the frequency and `gain` times
// the amplitude of the one before; normalised to [0, 1]. `scale` is the size in pixels of
// the first layer's lattice; with period > 0 (in pixels, a multiple of scale) it tiles.
float Fbm(float x, float y, float scale, int octaves, uint64_t seed, int period = 0,
          float gain = 0.5f) noexcept;

// Cellular noise: feature points jittered in a lattice of `cell` pixels (periodic when
// period > 0, a multiple of cell). Gives the distances to the nearest and second nearest
// points and an id of the nearest one's lattice cell.
struct Cellular {
  float d1 = 0;
  float d2 = 0;
  uint64_t id = 0;
  float px = 0;  // the nearest feature point
  float py = 0;
};
Cellular CellularNoise(float x, float y, float cell, uint64_t seed, int period = 0,
                       float jitter = 0.8f) noexcept;

float SmoothStep(float e0, float e1, float x) noexcept;
float Clamp01(float x) noexcept;

}  // namespace halvenrook::tools::mkdemo
