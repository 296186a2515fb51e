// Trees, rocks and plants.
#include <algorithm>
#include <cmath>

#include "tools/mkdemo/art.h"
#include "tools/mkdemo/objects_art.h"
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

constexpr float kPi = 3.14159265f;

// One foliage ball: centre, radius and the brightness factor handed to PaintFoliage.
struct Blob {
  float x, y, r, shade;
};

// A rounded canopy of foliage balls around (cx, cy), drawn back to front.
void Canopy(Canvas& c, Rng& rng, float cx, float cy, float rx, float ry, int count, float rmin,
            float rmax, const LeafStyle& style) {
  std::vector<Blob> blobs;
  for (int i = 0; i < count; ++i) {
    const float a = static_cast<float>(rng.Range(0, 2 * kPi));
    // Using the square root of a uniform draw as the radius fraction spreads the balls evenly over
    // the ellipse's area instead of crowding the centre. The 0.75 keeps their centres within three
    // quarters of rx and ry.
    const float d = static_cast<float>(std::sqrt(rng.Uniform()));
    Blob b;
    b.x = cx + std::cos(a) * rx * d * 0.75f;
    b.y = cy + std::sin(a) * ry * d * 0.75f;
    b.r = static_cast<float>(rng.Range(rmin, rmax));
    // The underside and the back of a crown lie in its own shade.
    b.shade = 0.78f + 0.3f * (cy - b.y) / ry * 0.5f + 0.12f * static_cast<float>(rng.Uniform());
    // With d at most 1, (cy − b.y)/ry lies in [−0.75, 0.75], so the shade runs from about
    // 0.67–0.79 at the bottom of the crown to about 0.89–1.01 at its top.
    blobs.push_back(b);
  }
  // A few larger balls fill the middle so light gaps stay small.
  blobs.push_back({cx, cy + ry * 0.1f, (rmin + rmax) * 0.62f, 0.75f});
  // Balls higher on the picture are painted first and those lower down overlap them. The central
  // filler ball is sorted in with the rest.
  std::sort(blobs.begin(), blobs.end(), [](const Blob& a, const Blob& b) { return a.y < b.y; });
  for (const Blob& b : blobs) PaintFoliage(c, b.x, b.y, b.r, style, std::min(b.shade, 1.1f));
}

// Uses the callback's last value s as a normal's x component with z = √(1 − s²), so the stroke
// shades like a lit cylinder. The max keeps the root defined if s strays past ±1.
void Branch(Canvas& c, Vec2 a, Vec2 b, float width, Rgb bark) {
  c.Line(a, b, width, [&](float, float, float, float s) {
    return Opaque(Scale(bark, Lambert(s, 0, std::sqrt(std::max(0.0f, 1 - s * s)))));
  });
}

}  // namespace

// Variant picks the leaf style cyclically (2, 5, … are autumn) and also moves the canopy 4 px
// lower per step. The seed string and variant keep each variant's random draws distinct.
ObjectArt MakeOak(uint64_t seed, int variant) {
  const int w = 176, h = 224;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "oak", variant));
  const float bx = 88, by = 212;
  const Rgb bark = Hex(0x5a4330);
  PaintTrunk(c, bx, by, bx - 2, by - 96, 11, 7, bark, SeedOf(seed, 1));
  // Both branches leave the trunk partway up and end under the canopy, which is painted after them
  // and hides their tips.
  Branch(c, {bx - 2, by - 80}, {bx - 34, by - 122}, 7, bark);
  Branch(c, {bx - 1, by - 86}, {bx + 36, by - 126}, 6, bark);
  const LeafStyle leaves[3] = {
      {Hex(0x1f3d1a), Hex(0x3f7a2a), Hex(0x8cc04e), 3.2f, 0.4f, SeedOf(seed, 2)},
      {Hex(0x24401a), Hex(0x4d7f26), Hex(0xa4c456), 3.0f, 0.4f, SeedOf(seed, 3)},
      {Hex(0x3a3a16), Hex(0x7a7a26), Hex(0xd0b850), 3.2f, 0.4f, SeedOf(seed, 4)},  // autumn
  };
  const LeafStyle& style = leaves[variant % 3];
  // 16 balls of radius 22–32 spread within 62 by 50 px of the crown's centre.
  Canopy(c, rng, bx, 86 + variant * 4, 62, 50, 16, 22, 32, style);
  // The ground box starts 12 px left of the trunk and 2 px below its base, so its 24 px width is
  // centred on the trunk.
  return Finish(c, {static_cast<int>(bx) - 12, static_cast<int>(by) + 2, 24, 18, h});
}

ObjectArt MakePine(uint64_t seed, int variant, bool snowy) {
  const int w = 128, h = 240;
  Canvas c(w, h);
  // Adding 10 for snowy trees gives a snowy and a plain pine of the same variant different shapes.
  Rng rng(SeedOf(seed, "pine", variant + (snowy ? 10 : 0)));
  const float bx = 64, by = 230;
  PaintTrunk(c, bx, by, bx, by - 70, 8, 6, Hex(0x4e3626), SeedOf(seed, 5));
  // Tiers are spaced evenly from y = 14 to 196 and grow from half-width 14 to 62 (±3) and height
  // 34 to 44. They are drawn top first, so each wider tier below covers the skirt of the one
  // above.
  const int tiers = 6 + variant;
  const float top = 14;
  const float bottom = by - 34;
  const uint64_t needles = SeedOf(seed, 6, variant);
  for (int i = 0; i < tiers; ++i) {
    const float t = static_cast<float>(i) / (tiers - 1);  // 0 top, 1 bottom
    const float ty = top + (bottom - top) * t;
    const float tw = 14 + 48 * t + static_cast<float>(rng.Range(-3, 3));
    const float tier_h = 34 + 10 * t;
    const float apex = ty - tier_h;
    // The paint box reaches 2 px past the half-width and 6 px below the skirt, leaving room for
    // the edge noise and the sag.
    c.Paint(bx - tw - 2, apex, bx + tw + 2, ty + 6, [&](float x, float y) -> Rgba {
      const float dy = (y - apex) / tier_h;  // 0 at apex, 1 at skirt
      if (dy < 0) return {};
      // The skirt's lower edge droops from 0 at the trunk to 5 px at the tier's half-width.
      const float sag = 5.0f * std::sin(std::fabs(x - bx) / tw * kPi * 0.5f);
      // The half-width grows linearly from apex to skirt, giving each tier a triangular outline.
      const float half = tw * std::min(1.0f, dy) * 1.0f;
      const float edge = ValueNoise(x / 2.5f, y / 2.5f, needles) * 4.0f;
      if (std::fabs(x - bx) > half + edge - 2) return {};
      if (y > ty + sag - 4 + edge) return {};
      const float nx = (x - bx) / (tw + 1);
      // ny runs from −0.75 at the apex to 0.15 at the skirt, tilting the top of each tier toward
      // the light. The max keeps z at least about 0.32 where nx and ny leave the unit disc.
      const float ny = -0.3f + 0.9f * (dy - 0.5f);
      float l = Lambert(nx, ny, std::sqrt(std::max(0.1f, 1 - nx * nx - ny * ny)));
      const float streak = ValueNoise((x - bx) / 1.6f + dy * 3, y / 4.0f, needles ^ 3);
      l *= 0.75f + 0.4f * streak;
      if (y > ty + sag - 9 + edge) l *= 0.75f;  // the shadowed underside of the skirt
      // There are two ramps. For l from 0.25 to 0.7 the colour goes dark to mid, so l = 0.475 is
      // halfway. Above 0.7 it goes mid to light, reaching light at l = 1.2.
      Rgb col = l < 0.7f ? Mix(Hex(0x0f2a1c), Hex(0x24503a), (l - 0.25f) / 0.45f)
                         : Mix(Hex(0x24503a), Hex(0x5f8c58), std::min(1.0f, (l - 0.7f) / 0.5f));
      // Snow lies only on the upper three quarters of a tier, away from its right edge. The streak
      // threshold rises from 0.22 at the apex to 0.37 at dy = 0.75, so snow thins toward the
      // skirt.
      if (snowy && dy < 0.75f && streak > 0.42f - 0.2f * (1 - dy) && nx < 0.6f) {
        col = Mix(Hex(0xc8d6e6), Hex(0xffffff), std::min(1.0f, l - 0.3f));
      }
      return Opaque(col);
    });
  }
  return Finish(c, {static_cast<int>(bx) - 10, static_cast<int>(by) + 2, 20, 16, h});
}

ObjectArt MakeBirch(uint64_t seed) {
  const int w = 128, h = 220;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "birch"));
  const float bx = 64, by = 210;
  const uint64_t s = SeedOf(seed, 7);
  // t is 0 at the base and 1 at y = 60. The trunk sways up to 3 px sideways and narrows from
  // radius 7 to 4. Rows above y = 60 stay empty for the canopy.
  c.Paint(bx - 10, 40, bx + 10, by, [&](float x, float y) -> Rgba {
    const float t = (by - y) / (by - 60);
    const float cx = bx + 3 * std::sin(t * 2.0f);
    const float r = 7 - 3 * t;
    const float n = (x - cx) / r;
    if (std::fabs(n) > 1 || y < 60) return {};
    float l = Lambert(n, 0, std::sqrt(1 - n * n));
    Rgb col = Scale(Hex(0xe8e4da), l);
    // The noise lattice is twice as fine along y as along x, so the dark marks come out as short
    // horizontal bands.
    const float mark = ValueNoise(x / 3.0f, y / 1.5f, s);
    if (mark > 0.74f) col = Scale(Hex(0x2a2622), l);
    return Opaque(col);
  });
  // The branches use a lighter bark colour than the trunk.
  Branch(c, {bx, by - 110}, {bx - 26, by - 150}, 3, Hex(0xd8d4ca));
  Branch(c, {bx + 2, by - 120}, {bx + 28, by - 160}, 3, Hex(0xd8d4ca));
  const LeafStyle style{Hex(0x3c5a1c), Hex(0x7ea23a), Hex(0xd6e07a), 2.4f, 0.5f, SeedOf(seed, 8)};
  // The crown is taller than wide: 40 by 52 px.
  Canopy(c, rng, bx, 80, 40, 52, 14, 15, 22, style);
  return Finish(c, {static_cast<int>(bx) - 8, static_cast<int>(by) + 2, 16, 14, h});
}

// Branching uses an explicit stack. It starts at the trunk's top pointing up (−π/2, as y grows
// downward). Each segment ends in two children turned 0.3–0.7 rad each way, 55–80% as long and 65%
// as wide (at least 1.2). Depths 0 to 4 give 31 segments. The random draws follow this depth-first
// order, so changing the traversal changes the tree for a given seed.
ObjectArt MakeDeadTree(uint64_t seed) {
  const int w = 144, h = 200;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "dead"));
  const float bx = 72, by = 190;
  const Rgb bark = Hex(0x6a5a4a);
  PaintTrunk(c, bx, by, bx + 4, by - 110, 9, 5, bark, SeedOf(seed, 9));
  struct Seg {
    Vec2 a;
    float angle, len, width;
    int depth;
  };
  std::vector<Seg> todo = {{{bx + 4, by - 105}, -kPi / 2, 40, 5, 0}};
  while (!todo.empty()) {
    Seg s = todo.back();
    todo.pop_back();
    const Vec2 b{s.a.x + std::cos(s.angle) * s.len, s.a.y + std::sin(s.angle) * s.len};
    Branch(c, s.a, b, s.width, bark);
    if (s.depth < 4) {
      for (int k = 0; k < 2; ++k) {
        const float da = static_cast<float>(rng.Range(0.3, 0.7)) * (k == 0 ? -1 : 1);
        todo.push_back({b, s.angle + da, s.len * static_cast<float>(rng.Range(0.55, 0.8)),
                        std::max(1.2f, s.width * 0.65f), s.depth + 1});
      }
    }
  }
  // A low side branch on the trunk's left, drawn after the crown.
  Branch(c, {bx, by - 60}, {bx - 34, by - 92}, 4, bark);
  return Finish(c, {static_cast<int>(bx) - 10, static_cast<int>(by) + 2, 20, 14, h});
}

ObjectArt MakeBush(uint64_t seed, int variant, bool berries) {
  const int w = 96, h = 72;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "bush", variant + (berries ? 5 : 0)));
  const LeafStyle style{Hex(0x1c3a18), Hex(0x3a6e28), Hex(0x88b84a),
                        2.6f,          0.45f,         SeedOf(seed, 10, variant)};
  Canopy(c, rng, 48, 42, 30, 18, 9, 13, 19, style);
  if (berries) {
    // Each of the 16 tries draws its position first and keeps the berry only where the foliage is
    // at least 90% opaque, so berries never hang in empty background.
    for (int i = 0; i < 16; ++i) {
      const float x = static_cast<float>(rng.Range(24, 72)),
                  y = static_cast<float>(rng.Range(26, 58));
      if (c.Coverage(static_cast<int>(x), static_cast<int>(y)) < 0.9f) continue;
      c.Ellipse(x, y, 2.2f, 2.2f, [&](float, float, float nx, float ny) {
        return Opaque(Scale(Hex(0xc0283a),
                            Lambert(nx, ny, std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny)))));
      });
    }
  }
  return Finish(c, {20, 62, 56, 20, h});
}

ObjectArt MakeBoulder(uint64_t seed, int variant, bool snowy) {
  const int w = 112, h = 88;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "boulder", variant));
  StoneStyle style{Hex(0x3c3a38), Hex(0xa8a298), Hex(0x55702c), snowy ? 0.0f : 0.35f,
                   SeedOf(seed, 11, variant)};
  // Variant 0 has the larger stone with its small companion to the right at x = 88. Other variants
  // use 36 px with the companion at x = 28.
  const float big = variant == 0 ? 44.0f : 36.0f;
  PaintStone(c, 56, 74, big, big * 0.95f, style);
  // A different seed gives the small stone its own texture.
  style.seed ^= 0xABCD;
  PaintStone(c, variant == 0 ? 88.0f : 28.0f, 80, 18, 16, style);
  if (snowy) {
    // Snow covers the part of the big stone inside 0.95 of its squared normalised radius and above
    // a wavy line near ny = −0.45. It whitens toward the upper left: nx = −0.2, ny = −0.8 gives a
    // blend of 0.88.
    c.Paint(0, 0, static_cast<float>(w), static_cast<float>(h), [&](float x, float y) -> Rgba {
      const float nx = (x - 56) / big, ny = (y - 74) / big;
      if (nx * nx + ny * ny > 0.95f || ny > -0.45f + 0.15f * std::sin(x * 0.3f)) return {};
      return Opaque(Mix(Hex(0xd4e0ee), Hex(0xffffff), Clamp01(-ny - nx * 0.4f)));
    });
  }
  return Finish(c, {16, 80, 80, 28, h});
}

ObjectArt MakeOutcrop(uint64_t seed, int variant) {
  const int w = 224, h = 176;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "outcrop", variant));
  StoneStyle style{Hex(0x34302c), Hex(0x9e958a), Hex(0x5a6e30), 0.25f, SeedOf(seed, 12, variant)};
  struct S {
    float x, y, rx, ry;
  };
  std::vector<S> stones;
  for (int i = 0; i < 7; ++i) {
    const float t = i / 6.0f;
    // The seven stones spread from x = 40 to 184 along an arch. The middle one (t = 0.5) sits
    // about 60 px higher than the ends.
    stones.push_back({40 + 144 * t + static_cast<float>(rng.Range(-10, 10)),
                      static_cast<float>(150 - 60 * std::sin(t * kPi) + rng.Range(-8, 8)),
                      static_cast<float>(rng.Range(34, 52)),
                      static_cast<float>(rng.Range(48, 80))});
  }
  // Higher stones, being farther back, are painted first and lower ones overlap them.
  std::sort(stones.begin(), stones.end(), [](const S& a, const S& b) { return a.y < b.y; });
  for (size_t i = 0; i < stones.size(); ++i) {
    // Each stone gets its own seed; i stays below 16, so different variants never share one.
    style.seed = SeedOf(seed, 13, variant * 16 + i);
    PaintStone(c, stones[i].x, stones[i].y + 12, stones[i].rx, stones[i].ry, style);
  }
  return Finish(c, {12, 166, 200, 72, h});
}

ObjectArt MakeStump(uint64_t seed) {
  const int w = 64, h = 56;
  Canvas c(w, h);
  // A short trunk whose top end at y = 22 is capped by the ring ellipse below.
  PaintTrunk(c, 32, 48, 32, 22, 16, 14, Hex(0x5e4632), SeedOf(seed, 14));
  c.Ellipse(32, 22, 14, 6, [&](float x, float y, float nx, float ny) {
    const float r = std::sqrt(nx * nx + ny * ny);
    // r runs 0 to 1 across the face, and sin(22r) gives about three and a half ring cycles. Beyond
    // 0.85 a dark bark rim replaces them.
    const float ring = 0.5f + 0.5f * std::sin(r * 22.0f);
    Rgb col = Mix(Hex(0xa8804e), Hex(0xc9a26a), ring);
    if (r > 0.85f) col = Hex(0x4a3626);
    (void)x;
    (void)y;
    return Opaque(col);
  });
  return Finish(c, {18, 50, 28, 12, h});
}

ObjectArt MakeLog(uint64_t seed) {
  const int w = 120, h = 48;
  Canvas c(w, h);
  const uint64_t s = SeedOf(seed, 15);
  // A fallen trunk lying along x, seen from slightly above.
  c.Paint(8, 10, 110, 44, [&](float x, float y) -> Rgba {
    // The log's axis rises 0.04 px per px toward the right, reaching y ≈ 26 at x = 106, where the
    // cut end is drawn.
    const float cy = 30 - (x - 10) * 0.04f;
    const float n = (y - cy) / 12.0f;
    if (std::fabs(n) > 1 || x < 12 || x > 106) return {};
    const float l = Lambert(0, n, std::sqrt(1 - n * n));
    // Noise stretched along x gives the bark a grain running the length of the log.
    const float streak = ValueNoise(x / 9.0f, y / 1.4f, s);
    return Opaque(Scale(Hex(0x5a4230), l * (0.8f + 0.35f * streak)));
  });
  c.Ellipse(107, 26, 5, 11, [&](float, float, float nx, float ny) {
    const float r = std::sqrt(nx * nx + ny * ny);
    return Opaque(Mix(Hex(0xb08850), Hex(0xcaa672), 0.5f + 0.5f * std::sin(r * 16.0f)));
  });
  return Finish(c, {10, 42, 100, 14, h});
}

namespace {

// A clump of thin blades from the ground, each a curved stroke.
void Blades(Canvas& c, Rng& rng, float cx, float by, float spread, int count, float hmin,
            float hmax, Rgb dark, Rgb light, float width) {
  // Each blade is six segments on a curve whose sideways offset grows as t², so it leaves the
  // ground upright and bends toward the tip. The width tapers to 30% at the tip (at least 0.9 px),
  // and the colour lightens upward.
  for (int i = 0; i < count; ++i) {
    const float x0 = cx + static_cast<float>(rng.Range(-spread, spread));
    const float height = static_cast<float>(rng.Range(hmin, hmax));
    const float lean = static_cast<float>(rng.Range(-0.5, 0.5)) * height * 0.5f;
    const float tone = static_cast<float>(rng.Uniform());
    const int steps = 6;
    for (int k = 0; k < steps; ++k) {
      const float t0 = static_cast<float>(k) / steps, t1 = static_cast<float>(k + 1) / steps;
      const Vec2 a{x0 + lean * t0 * t0, by - height * t0};
      const Vec2 b{x0 + lean * t1 * t1, by - height * t1};
      const float wdt = width * (1.0f - 0.7f * t1);
      c.Line(a, b, std::max(0.9f, wdt), [&](float, float, float, float) {
        return Opaque(Mix(dark, light, Clamp01(tone * 0.5f + t1 * 0.7f)));
      });
    }
  }
}

}  // namespace

ObjectArt MakeTallGrass(uint64_t seed) {
  const int w = 64, h = 52;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "tallgrass"));
  // 40 blades 16–40 px tall within 18 px of the centre.
  Blades(c, rng, 32, 48, 18, 40, 16, 40, Hex(0x2e5a1e), Hex(0xa6c456), 2.0f);
  return Finish(c, {14, 48, 36, 10, h});
}

ObjectArt MakeFlowers(uint64_t seed, int variant) {
  const int w = 56, h = 44;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "flowers", variant));
  Blades(c, rng, 28, 40, 16, 18, 10, 26, Hex(0x2e5a1e), Hex(0x7aa444), 1.6f);
  const Rgb colours[3] = {Hex(0xe04a5a), Hex(0xf0d040), Hex(0x8a6ae0)};
  for (int i = 0; i < 9; ++i) {
    const float x = 28 + static_cast<float>(rng.Range(-16, 16));
    const float y = 40 - static_cast<float>(rng.Range(14, 28));
    // Petal colours cycle through the three by (variant + i), so variants start the cycle at
    // different colours.
    const Rgb petal = colours[(variant + i) % 3];
    c.Line({x, y + 12}, {x, y}, 1.2f,
           [&](float, float, float, float) { return Opaque(Hex(0x3a6a24)); });
    c.Ellipse(x, y, 3.6f, 3.0f, [&](float, float, float nx, float ny) {
      const float r = std::sqrt(nx * nx + ny * ny);
      if (r < 0.35f) return Opaque(Hex(0xf6e08a));
      // The petal brightness works out to 1 + 0.15(−ny − nx), lighting the upper left: nx = ny =
      // −0.5 gives 1.15.
      return Opaque(Scale(petal, 0.85f + 0.3f * (-ny - nx) * 0.5f + 0.15f));
    });
  }
  return Finish(c, {12, 40, 32, 10, h});
}

ObjectArt MakeReeds(uint64_t seed) {
  const int w = 64, h = 80;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "reeds"));
  Blades(c, rng, 32, 76, 18, 26, 34, 66, Hex(0x3a5222), Hex(0xb0b460), 2.2f);
  for (int i = 0; i < 4; ++i) {
    const float x = 32 + static_cast<float>(rng.Range(-14, 14));
    const float top = 76 - static_cast<float>(rng.Range(54, 72));
    c.Line({x, 76}, {x, top}, 1.4f,
           [&](float, float, float, float) { return Opaque(Hex(0x5a6a2a)); });
    // A cattail head 12 px long, starting 4 px below the stalk's top.
    c.Line({x, top + 4}, {x, top + 16}, 4.2f, [&](float, float, float, float s) {
      return Opaque(Scale(Hex(0x6a4024), 0.8f + 0.3f * -s));
    });
  }
  return Finish(c, {14, 76, 36, 12, h});
}

ObjectArt MakeMushrooms(uint64_t seed) {
  const int w = 48, h = 36;
  Canvas c(w, h);
  Rng rng(SeedOf(seed, "mushrooms"));
  for (int i = 0; i < 4; ++i) {
    const float x = 24 + static_cast<float>(rng.Range(-14, 14));
    const float base = 32 - static_cast<float>(rng.Range(0, 6));
    const float size = static_cast<float>(rng.Range(4, 8));
    c.Line({x, base}, {x, base - size * 1.5f}, size * 0.6f, [&](float, float, float, float s) {
      return Opaque(Scale(Hex(0xeae0c8), 0.8f + 0.25f * -s));
    });
    // The cap is the upper half of a disc of radius 1.3·size centred at base − 1.3·size. The stem
    // reaches 0.2·size past that centre, so it disappears under the cap.
    c.Paint(x - size * 1.3f, base - size * 2.6f, x + size * 1.3f, base - size * 1.2f,
            [&](float px, float py) -> Rgba {
              const float nx = (px - x) / (size * 1.3f),
                          ny = (py - (base - size * 1.3f)) / (size * 1.3f);
              if (nx * nx + ny * ny > 1 || ny > 0) return {};
              const float l = Lambert(nx, ny, std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny)));
              Rgb col = Scale(Hex(0xc83228), l);
              // Adding i to the seed gives each mushroom its own spots.
              if (ValueNoise(px / 1.6f, py / 1.6f, seed + i) > 0.72f) col = Scale(Hex(0xf4eee0), l);
              return Opaque(col);
            });
  }
  return Finish(c, {10, 32, 28, 8, h});
}

}  // namespace halvenrook::tools::mkdemo
