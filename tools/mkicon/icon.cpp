#include "tools/mkicon/icon.h"

#include <algorithm>
#include <cmath>

#include "tools/mkdemo/art.h"
#include "tools/mkdemo/canvas.h"
#include "tools/mkdemo/noise.h"

namespace halvenrook::tools::mkicon {

using mkdemo::BoxFaces;
using mkdemo::Canvas;
using mkdemo::Hex;
using mkdemo::Mix;
using mkdemo::Opaque;
using mkdemo::Rgb;
using mkdemo::Rgba;
using mkdemo::Scale;
using mkdemo::Vec2;

namespace {

// The icon is designed on a 256-unit square; k converts units to pixels.
constexpr float kDesign = 256;
constexpr float kInset = 10;     // badge edge from the icon's edge
constexpr float kCorner = 46;    // badge corner radius
constexpr float kHorizon = 186;  // where the hill meets the sky, at the badge's centre
constexpr uint64_t kSeed = 0x4856524b;

// Signed distance to the badge's rounded square (negative inside), in units.
float badgeDistance(float x, float y) {
  const float half = kDesign / 2 - kInset - kCorner;
  const float qx = std::fabs(x - kDesign / 2) - half;
  const float qy = std::fabs(y - kDesign / 2) - half;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - kCorner;
}

Rgb sky(float y) {
  const float t = std::clamp((y - kInset) / (kHorizon - kInset), 0.0f, 1.0f);
  if (t < 0.55f) return Mix(Hex(0x1b1f4a), Hex(0x5b3a6e), t / 0.55f);
  return Mix(Hex(0x5b3a6e), Hex(0xf09a4a), (t - 0.55f) / 0.45f);
}

// The hill's top edge at x: a gentle rise under the tower.
float hillTop(float x) {
  const float d = (x - 132) / 120;
  return kHorizon - 20 * std::exp(-d * d * 3) + 4 * std::sin(x / 23);
}

void paintBadge(Canvas& c, float k) {
  c.PaintAll([&](float px, float py) -> Rgba {
    const float x = px / k, y = py / k;
    const float d = badgeDistance(x, y);
    if (d > 0) return {};
    Rgb col;
    if (y > hillTop(x)) {
      const float n = mkdemo::Fbm(x, y, 18, 2, kSeed ^ 7);
      col = Mix(Hex(0x1d2a26), Hex(0x33463a), 0.3f + 0.4f * n);
      col = Scale(col, 1.0f - 0.35f * std::clamp((y - kHorizon) / 60, 0.0f, 1.0f));
    } else {
      col = sky(y);
      // A low moon with a soft glow.
      const float mx = x - 70, my = y - 84, r2 = mx * mx + my * my;
      if (r2 < 19 * 19) {
        col = Hex(0xfbe9c4);
      } else {
        col = Mix(col, Hex(0xf6c98a), 0.35f * std::exp(-(std::sqrt(r2) - 19) / 16));
      }
    }
    // A dark rim gives the badge an edge on light and dark backgrounds alike.
    if (d > -5) col = Scale(col, 0.55f);
    return Opaque(col);
  });
}

// Stone of the tower: coursed blocks where the icon is large enough to show them.
Rgb stone(float u, float v, float k, uint64_t seed) {
  const Rgb base = Hex(0x9a9288);
  if (k < 0.4f) return Scale(base, 0.95f + 0.1f * mkdemo::ValueNoise(u / 9, v / 9, seed));
  return mkdemo::Masonry(u * k, v * k, 13 * k, 26 * k, base, seed);
}

void paintTower(Canvas& c, float k) {
  // The tower's front-left ground corner, its front width, depth and height, in units.
  const float ox = 86, oy = 206, X = 62, E = 28, Z = 118;
  const Vec2 o{ox * k, oy * k};
  auto front = [&](float u, float v) {
    const float fu = u / k, fv = v / k;
    Rgb col = Scale(stone(fu, fv, k, kSeed), mkdemo::kFrontLight);
    // An arched, lit window high up and a dark door at the foot.
    const float wu = fu - X / 2, wv = fv - 72;
    if (std::fabs(wu) < 8 && wv > 0 && (wv < 18 || wu * wu + (wv - 18) * (wv - 18) < 64)) {
      col = Mix(Hex(0xffd27a), Hex(0xff9a30), std::clamp(wv / 26, 0.0f, 1.0f));
    }
    const float du = fu - X / 2;
    if (std::fabs(du) < 10 && fv < 30 && (fv < 20 || du * du + (fv - 20) * (fv - 20) < 100)) {
      col = Hex(0x1c1412);
    }
    return col;
  };
  auto side = [&](float e, float v) {
    return Scale(stone(e / k + 40, v / k, k, kSeed ^ 1), mkdemo::kSideLight);
  };
  auto top = [&](float, float) { return Scale(Hex(0x8a8278), mkdemo::kTopLight); };
  mkdemo::PaintBox(c, BoxFaces{o, X * k, E * k, Z * k}, front, side, top);

  // Merlons along the front and right edges of the roof.
  const float mh = 14, md = 9;
  auto merlon = [&](float x, float e, float w, float d) {
    mkdemo::PaintBox(
        c, BoxFaces{mkdemo::Oblique(o, x * k, e * k, Z * k), w * k, d * k, mh * k},
        [&](float u, float v) {
          return Scale(stone(u / k + x, v / k + Z, k, kSeed ^ 2), mkdemo::kFrontLight);
        },
        [&](float u, float v) {
          return Scale(stone(u / k + e, v / k + Z, k, kSeed ^ 3), mkdemo::kSideLight);
        },
        [&](float, float) { return Scale(Hex(0x8a8278), mkdemo::kTopLight); });
  };
  // Back ones first, so the front ones cover them.
  merlon(X - md, E - 9, md, 9);
  merlon(X - md, E / 2 - 4.5f, md, 9);
  merlon(0, E - md, 12, md);
  merlon(X / 2 - 6, E - md, 12, md);
  for (float x : {0.0f, X / 2 - 6, X - 12}) merlon(x, 0, 12, md);

  // A pole with a red pennant above the roof.
  const Vec2 foot = mkdemo::Oblique(o, X / 2 * k, E / 2 * k, Z * k);
  const Vec2 head{foot.x, foot.y - 52 * k};
  c.Line(foot, head, std::max(3.0f * k, 1.2f),
         [&](float, float, float, float) { return Opaque(Hex(0x3a2c22)); });
  const Vec2 flag[3] = {
      {head.x, head.y}, {head.x + 34 * k, head.y + 9 * k}, {head.x, head.y + 19 * k}};
  c.Polygon(flag, [&](float x, float y) {
    const float t = (x - head.x) / (34 * k);
    const float shade = 0.85f + 0.3f * std::sin(t * 5 + (y - head.y) / (8 * k));
    return Opaque(Scale(Hex(0xc8322a), shade));
  });
}

}  // namespace

std::vector<uint8_t> DrawIcon(int size) {
  const float k = static_cast<float>(size) / kDesign;
  Canvas c(size, size, 4);
  paintBadge(c, k);
  paintTower(c, k);
  // The canvas gives coverage-weighted colour over black; dividing by the coverage gives
  // straight colour for the alpha channel.
  const mkdemo::Picture over_black = c.ToPicture(Rgb{0, 0, 0});
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const size_t i = static_cast<size_t>(y) * size + x;
      const float a = std::clamp(c.Coverage(x, y), 0.0f, 1.0f);
      const uint8_t alpha = static_cast<uint8_t>(std::lround(a * 255));
      for (int ch = 0; ch < 3; ++ch) {
        const float v = alpha == 0 ? 0 : over_black.rgb[i * 3 + ch] / a;
        rgba[i * 4 + ch] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
      }
      rgba[i * 4 + 3] = alpha;
    }
  }
  return rgba;
}

}  // namespace halvenrook::tools::mkicon
