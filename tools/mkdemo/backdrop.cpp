#include "tools/mkdemo/backdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/mkdemo/noise.h"
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

constexpr float kHorizon = 0.6f;
constexpr float kShore = 0.79f;

float Fbm1(float x, uint64_t seed, int octaves) { return Fbm(x, 0.5f, 1.0f, octaves, seed); }

// Coverage of a silhouette whose top edge is at `edge` (same units as y), softened over
// one pixel of height `px`.
float Below(float y, float edge, float px) { return Clamp01((y - edge) / px + 0.5f); }

struct Columns {
  std::vector<float> far, mid, hill, fore, castle_top;
  std::vector<int> window;  // a lit window's row band in this column, or -1
};

// The keep: a few towers and a hall on the hill, as a top edge per column (1 = none).
float CastleTop(float x) {
  struct Tower {
    float cx, half, top, roof;
  };
  static constexpr Tower kTowers[] = {{0.31f, 0.022f, 0.395f, 0.0f},
                                      {0.40f, 0.028f, 0.33f, 0.05f},
                                      {0.47f, 0.019f, 0.375f, 0.0f},
                                      {0.535f, 0.024f, 0.36f, 0.04f}};
  float top = 1.0f;
  if (x > 0.30f && x < 0.55f) {
    // The hall between the towers, with battlements.
    const float merlon = std::fmod(x * 160.0f, 2.0f) < 1.0f ? 0.0f : 0.008f;
    top = std::min(top, 0.43f + merlon);
  }
  for (const Tower& t : kTowers) {
    const float d = std::fabs(x - t.cx);
    if (d < t.half) {
      const float merlon = std::fmod((x - t.cx + 1) * 220.0f, 2.0f) < 1.0f ? 0.0f : 0.007f;
      top = std::min(top, t.top + (t.roof > 0 ? 0.0f : merlon));
      if (t.roof > 0) top = std::min(top, t.top - t.roof * (1 - d / t.half));  // a spire
    }
  }
  return top;
}

Rgb Sky(float x, float y, float aspect, uint64_t seed) {
  const float t = Clamp01(y / kHorizon);
  Rgb c = t < 0.55f ? Mix(Hex(0x0e1230), Hex(0x3a3266), t / 0.55f)
                    : Mix(Hex(0x3a3266), Hex(0xe08a5c), std::pow((t - 0.55f) / 0.45f, 1.4f));
  // The sun sinking behind the far hills, left of centre.
  const float sx = -0.28f * aspect, sy = kHorizon - 0.07f;
  const float d = std::hypot((x - sx) * 0.9f, y - sy);
  c = Add(c, Scale(Hex(0xffb070), 0.55f * std::exp(-d * 7.0f)));
  c = Add(c, Scale(Hex(0xfff0c0), 0.9f * std::exp(-d * 40.0f)));
  // Long clouds, lit from below near the sun.
  const float cl = Fbm(x * 260, y * 1400, 90, 5, SeedOf(seed, "clouds"));
  const float band = SmoothStep(0.1f, 0.35f, y) * (1 - SmoothStep(0.45f, 0.56f, y));
  const float cover = SmoothStep(0.52f, 0.72f, cl) * band;
  if (cover > 0) {
    const Rgb shade = Mix(Hex(0x2a2448), Hex(0x6a4a6a), t);
    const Rgb lit = Mix(Hex(0xff9a6a), Hex(0xffd0a0), std::exp(-d * 3.0f));
    const float rim = Clamp01(1.0f - std::fabs(cl - 0.6f) * 8.0f) * std::exp(-d * 2.2f);
    c = Mix(c, Mix(shade, lit, rim * 0.8f + 0.15f * t), cover * 0.85f);
  }
  // Stars in the darkest part.
  const float star = Hash01(static_cast<int64_t>(x * 900), static_cast<int64_t>(y * 900), seed);
  if (y < 0.3f && star > 0.9975f) c = Mix(c, Hex(0xf0f0ff), (1 - y / 0.3f) * 0.8f);
  return c;
}

}  // namespace

Picture MakeBackdrop(int width, int height, uint64_t seed) {
  Picture pic;
  pic.w = width;
  pic.h = height;
  pic.rgb.resize(static_cast<size_t>(width) * height * 3);
  const float aspect = static_cast<float>(width) / height;
  const float px = 1.0f / height;
  // Per column: the tops of the far and middle ranges, the keep's hill, the foreground.
  Columns col;
  col.far.resize(width);
  col.mid.resize(width);
  col.hill.resize(width);
  col.fore.resize(width);
  col.castle_top.resize(width);
  Rng rng(SeedOf(seed, "pines"));
  struct Pine {
    float x, top, half;
  };
  std::vector<Pine> pines;
  for (int i = 0; i < 70; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const float x =
        side * static_cast<float>(0.22 + std::pow(rng.Uniform(), 0.7) * 0.7) * aspect * 0.5f;
    const float h =
        static_cast<float>(rng.Range(0.12, 0.32)) * (std::fabs(x) / (aspect * 0.5f) + 0.3f);
    pines.push_back({x, 0.0f, static_cast<float>(rng.Range(0.018, 0.03))});
    pines.back().top = h;
  }
  for (int i = 0; i < width; ++i) {
    const float x = (static_cast<float>(i) + 0.5f) / height - aspect * 0.5f;
    col.far[i] = 0.50f - 0.11f * Fbm1(x * 2.2f + 3, SeedOf(seed, "far"), 5) +
                 0.02f * std::fabs(std::sin(x * 9.0f));
    col.mid[i] = 0.575f - 0.06f * Fbm1(x * 3.4f + 11, SeedOf(seed, "mid"), 5);
    const float hx = (x - 0.42f * aspect / 1.777f) / 0.3f;
    col.hill[i] = 0.57f - 0.12f * std::exp(-hx * hx) - 0.01f * Fbm1(x * 8, SeedOf(seed, "hill"), 3);
    col.castle_top[i] = CastleTop(x / (aspect / 1.777f));
    const float edge = std::fabs(x) / (aspect * 0.5f);
    col.fore[i] = 0.86f - 0.1f * edge * edge - 0.03f * Fbm1(x * 5 + 40, SeedOf(seed, "fore"), 4);
    for (const Pine& p : pines) {
      const float d = std::fabs(x - p.x);
      const float base =
          0.86f - 0.1f * (std::fabs(p.x) / (aspect * 0.5f)) * (std::fabs(p.x) / (aspect * 0.5f));
      const float top = base - p.top;
      // A jagged cone: the half width grows with the distance from the tip.
      const float slope = p.half / p.top * 3.2f;
      const float jag = 0.006f * std::sin((x - p.x) * 900.0f + p.top * 50);
      const float y_edge = top + d / slope + jag;
      col.fore[i] = std::min(col.fore[i], y_edge);
    }
  }
  const uint64_t ripple_seed = SeedOf(seed, "ripple");
  for (int j = 0; j < height; ++j) {
    const float y = (static_cast<float>(j) + 0.5f) / height;
    for (int i = 0; i < width; ++i) {
      const float x = (static_cast<float>(i) + 0.5f) / height - aspect * 0.5f;
      auto scene_above = [&](float yy, int ci) {
        Rgb c = Sky(x, yy, aspect, seed);
        const float haze = SmoothStep(0.4f, kHorizon, yy);
        // Far range, softened toward the sky's colour.
        const Rgb far_c = Mix(Hex(0x4a3e62), Hex(0xb0707a), 0.45f + 0.3f * haze);
        c = Mix(c, far_c, Below(yy, col.far[ci], px));
        const Rgb mid_c = Mix(Hex(0x2e2640), Hex(0x6a4a60), 0.3f * haze);
        c = Mix(c, mid_c, Below(yy, col.mid[ci], px));
        // The keep's hill and the keep, with lit windows.
        c = Mix(c, Hex(0x1e1a28), Below(yy, col.hill[ci], px));
        if (col.castle_top[ci] < 1.0f) {
          const float ct = col.castle_top[ci] + (col.hill[ci] - 0.45f) * 0.2f;
          // The keep stands on the hill; below the hill's brow it is hidden by the slope.
          float cover = Below(yy, ct, px) * (1 - Below(yy, col.hill[ci] + 0.035f, px));
          Rgb k = Hex(0x1a1520);
          const float wx = std::fmod((x / (aspect / 1.777f)) * 95.0f + 10, 3.0f);
          const float wy = std::fmod(yy * 70.0f, 3.0f);
          if (yy > ct + 0.012f && yy < col.hill[ci] - 0.01f && wx < 0.8f && wy < 1.2f &&
              Hash01(static_cast<int64_t>(x * 95), static_cast<int64_t>(yy * 70 / 3), seed) >
                  0.72f) {
            k = Hex(0xffb04a);
          }
          c = Mix(c, k, cover);
        }
        // Mist along the water.
        const float mist = std::exp(-std::pow((yy - kHorizon) / 0.03f, 2.0f)) *
                           (0.6f + 0.4f * Fbm(x * 300, yy * 900, 60, 3, SeedOf(seed, "mist")));
        c = Mix(c, Hex(0xc89a9a), mist * 0.35f);
        return c;
      };
      Rgb c;
      if (y < kHorizon) {
        c = scene_above(y, i);
      } else {
        // The lake mirrors what is above the horizon, broken by ripples.
        const float depth = (y - kHorizon) / (kShore - kHorizon);
        const float ripple =
            (Fbm(x * 600, y * 3000, 40, 3, ripple_seed) - 0.5f) * 0.012f * (0.3f + depth);
        const float my = std::clamp(2 * kHorizon - y + ripple, 0.0f, kHorizon - 0.001f);
        c = Mix(scene_above(my, i), Hex(0x101a30), 0.35f + 0.4f * depth);
        const float glint = Fbm(x * 900, y * 5000, 30, 2, SeedOf(seed, "glint"));
        if (glint > 0.7f && std::fabs(x + 0.28f * aspect) < 0.25f)
          c = Mix(c, Hex(0xffc090), (glint - 0.7f) * 1.5f);
        // The near shore.
        const float shore = kShore + 0.01f * Fbm1(x * 12, SeedOf(seed, "shore"), 3);
        c = Mix(c, Hex(0x1a1620), Below(y, shore, px));
      }
      // Foreground hills and pines frame the picture.
      c = Mix(c, Mix(Hex(0x0e0b12), Hex(0x1a1420), Fbm(x * 200, y * 200, 30, 3, seed)),
              Below(y, col.fore[i], px));
      // Vignette.
      const float vx = x / (aspect * 0.5f), vy = (y - 0.5f) * 2;
      c = Scale(c, 1.0f - 0.35f * std::pow(Clamp01((vx * vx + vy * vy) * 0.5f), 1.5f));
      uint8_t* out = &pic.rgb[(static_cast<size_t>(j) * width + i) * 3];
      const float dither = (Hash01(i, j, 3) - 0.5f) / 255.0f;
      out[0] = static_cast<uint8_t>(std::lround(Clamp01(c.r + dither) * 255));
      out[1] = static_cast<uint8_t>(std::lround(Clamp01(c.g + dither) * 255));
      out[2] = static_cast<uint8_t>(std::lround(Clamp01(c.b + dither) * 255));
    }
  }
  return pic;
}

}  // namespace halvenrook::tools::mkdemo
