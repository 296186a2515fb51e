// Furniture and small things: chests, barrels, crates, the well, signs, benches, and the
// animated torch, fountain, campfire and banner.
#include <algorithm>
#include <cmath>

#include "tools/mkdemo/art.h"
#include "tools/mkdemo/objects_art.h"
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

constexpr float kPi = 3.14159265f;

// Appends the canvas as the next animation frame; the first is also the still sprite.
void AddFrame(ObjectArt& art, const Canvas& c) {
  // The first frame added also becomes the still sprite, so single-frame art and animated art are
  // read the same way.
  Sprite sp = c.ToSprite();
  if (art.frames.empty()) art.sprite = sp;
  art.frames.push_back(std::move(sp));
}

// Noise that loops over an animation: the sample point travels round a circle in the noise
// plane as `phase` goes from 0 to 1.
float LoopNoise(float x, float y, float phase, float radius, uint64_t seed) {
  // Phase 0 and phase 1 land on the same point of the circle, so the last frame of an animation
  // flows back into the first.
  const float a = phase * 2 * kPi;
  return ValueNoise(x + radius * std::cos(a), y + radius * std::sin(a), seed);
}

// A flame whose base is at (bx, by), `height` tall and `width` wide, at animation phase.
void PaintFlame(Canvas& c, float bx, float by, float width, float height, float phase,
                uint64_t seed) {
  // The painted box reaches 1.3 heights above the base and 2 pixels below it. This leaves room for
  // sway and flicker to push the flame past its nominal tip.
  c.Paint(bx - width, by - height * 1.3f, bx + width, by + 2, [&](float x, float y) -> Rgba {
    const float t = (by - y) / height;  // 0 at the base, 1 at the nominal tip
    // A small tolerance below the base lets the flame's foot overlap whatever it sits on.
    if (t < -0.05f) return {};
    const float lick = LoopNoise(x / 3.5f, y / 5.0f + phase * 3, phase, 1.6f, seed);
    // Sway is multiplied by t, so the base stays fixed while the tip wanders up to 0.4 widths to
    // either side.
    const float sway = (LoopNoise(0.5f, t * 1.5f, phase, 1.2f, seed ^ 7) - 0.5f) * width * 0.8f * t;
    // The half width narrows with sqrt(1 - t) and is widened by up to 40% near the base. At t = 0
    // it is 0.7 * width; at t = 1 it is 0.
    const float half = width * 0.5f * std::sqrt(std::max(0.0f, 1 - t)) * (1.0f + 0.4f * (1 - t));
    // d is the horizontal distance from the swaying centreline in half widths. The floor of 0.5
    // stops a division by near zero at the tip.
    const float d = std::fabs(x - bx - sway) / std::max(0.5f, half);
    // At the centre of the base, with the noise at 0.5, heat is 1 and the pixel falls in the
    // hottest band. Heat fades with distance from the centre and with height.
    const float heat = 1.0f - d - 0.55f * t + 0.5f * (lick - 0.5f);
    if (heat < 0.05f) return {};
    Rgb col;
    // There are three colour bands: above 0.62, 0.3 to 0.62, and 0.05 to 0.3. Each Mix weight runs
    // 0 to 1 across its band; for example, (heat - 0.3) / 0.32 reaches 1 exactly at 0.62.
    if (heat > 0.62f)
      col = Mix(Hex(0xffd86a), Hex(0xfff8d8), std::min(1.0f, (heat - 0.62f) * 3));
    else if (heat > 0.3f)
      col = Mix(Hex(0xf07a1c), Hex(0xffd86a), (heat - 0.3f) / 0.32f);
    else
      col = Mix(Hex(0xa02810), Hex(0xf07a1c), (heat - 0.05f) / 0.25f);
    return Opaque(col);
  });
}

Rgb Iron(float l) { return Scale(Hex(0x4a4a50), l); }

}  // namespace

ObjectArt MakeChest(uint64_t seed) {
  // X is the width along the front, D the depth, H the body height and lid the arch height of the
  // lid. The canvas adds D to the width and D + lid to the height, because depth shifts the
  // drawing right and up.
  const float X = 48, D = 30, H = 24, lid = 12;
  const int w = static_cast<int>(X + D + 8), h = static_cast<int>(D + H + lid + 10);
  Canvas c(w, h);
  // The ground origin is the bottom-left of the front face, 4 pixels in from the canvas edges.
  const Vec2 o{4, static_cast<float>(h) - 4};
  const uint64_t s = SeedOf(seed, "chest");
  const Rgb wood = Hex(0x8a5a30);
  auto band = [&](float u, Rgb col, float light) {
    // Iron bands cover the first and last 4 units of u and a 4-unit strip at the middle. With X =
    // 48 that strip is 22 < u < 26; everything else is wood scaled by the light.
    if (u < 4 || (u > X / 2 - 2 && u < X / 2 + 2) || u > X - 4) return Iron(light * 1.1f);
    return Scale(col, light);
  };
  PaintBox(
      c, {o, X, D, H},
      [&](float u, float v) {
        Rgb col = band(u, Planks(u, v, 6, false, wood, s), kFrontLight);
        // The lock sits over the middle band: |u - 24| < 4, and v from H - 10 to H - 1, that is 14
        // to 23.
        if (std::fabs(u - X / 2) < 4 && v > H - 10 && v < H - 1) col = Hex(0xd8b040);  // lock
        return col;
      },
      [&](float e, float v) {
        // The side face has no u. The first and last 3 units of depth pass 0, which falls inside
        // an iron band. All other depths pass 10, which lies in plain wood for X = 48.
        return band(e < 3 || e > D - 3 ? 0.0f : 10.0f, Planks(e, v, 6, false, wood, s ^ 1),
                    kSideLight);
      },
      [&](float, float) { return Scale(wood, kTopLight); });
  // The rounded lid along x.
  const Vec2 lo = Oblique(o, 0, 0, H);
  // For each pixel of the lid's bounding box, the code searches for a depth e on the half-cylinder
  // whose projected height matches this row.
  c.Paint(lo.x - 1, lo.y - D - lid - 2, lo.x + X + D + 2, lo.y + 1, [&](float x, float y) -> Rgba {
    // The lid is a half cylinder: depth e from 0..D across, its profile z = lid * sin.
    // Solve: x = lo.x + u + e, y = lo.y - e - z(e). Search e by scanning (small).
    float best = -1;
    // The scan runs from the back edge (e = D) toward the front in half-unit steps. It keeps the
    // first e whose curve passes within half a pixel of y.
    for (float e = D; e >= 0; e -= 0.5f) {
      const float z = lid * std::sin(e / D * kPi);
      const float u = x - lo.x - e;
      if (u < 0 || u > X) continue;
      if (std::fabs(lo.y - e - z - y) < 0.5f) {
        best = e;
        break;
      }
    }
    // Pixels right of the lid body (u > X) use their offset as the depth of the end cap. The cap
    // is filled in iron between its arch and its base line.
    const float e_side = x - lo.x - X;  // the lid's right end cap
    if (best < 0) {
      if (e_side >= 0 && e_side <= D) {
        const float z = lid * std::sin(e_side / D * kPi);
        const float top = lo.y - e_side - z;
        if (y >= top && y <= lo.y - e_side) return Opaque(Iron(kSideLight));
      }
      return {};
    }
    const float u = x - lo.x - best;
    // ny is -1 at the front edge, 0 at the crest and +1 at the back edge. Lambert turns it into
    // shading across the curve.
    const float ny = -std::cos(best / D * kPi);
    Rgb col = band(u, Planks(u, best, 6, false, wood, s ^ 2), Lambert(0, ny * 0.8f - 0.2f, 0.7f));
    return Opaque(col);
  });
  // The footprint's height includes the lid, H + lid = 36.
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                    static_cast<int>(D), static_cast<int>(H + lid)});
}

ObjectArt MakeBarrel(uint64_t seed) {
  const int w = 44, h = 58;
  Canvas c(w, h);
  const uint64_t s = SeedOf(seed, "barrel");
  const float cx = 22, by = 54, r = 17, H = 42;
  // Each column is tested against a cross-section that bulges with height, rather than against a
  // fixed radius.
  c.Paint(cx - r - 3, by - H, cx + r + 3, by, [&](float x, float y) -> Rgba {
    const float t = (by - y) / H;
    // The bulge peaks at mid-height, t = 0.5: r = 17 becomes about 19.04, and it returns to 17 at
    // both ends.
    const float bulge = r * (1.0f + 0.12f * std::sin(t * kPi));
    const float n = (x - cx) / bulge;
    if (std::fabs(n) > 1) return {};
    // This is the normal of a vertical cylinder at horizontal position n, with no vertical tilt.
    const float l = Lambert(n, 0, std::sqrt(1 - n * n));
    // asin(n) * 6 counts staves by angle around the barrel. The +20 keeps fmod's argument
    // positive, since asin reaches -pi/2. Fractions under 0.08 become dark seams.
    const float stave = std::fmod(std::asin(n) * 6 + 20, 1.0f);
    Rgb col = Scale(Hex(0x8a5c34),
                    l * (stave < 0.08f ? 0.6f : 1.0f) * (0.9f + 0.2f * ValueNoise(x, y / 6, s)));
    // Iron hoops are drawn at 18% and 82% of the height, each 0.08 of the height thick.
    if (std::fabs(t - 0.18f) < 0.04f || std::fabs(t - 0.82f) < 0.04f) col = Iron(l * 1.1f);
    return Opaque(col);
  });
  c.Ellipse(cx, by - H, r, 6, [&](float, float, float nx, float ny) {
    const float rr = std::sqrt(nx * nx + ny * ny);
    // The outer 14% of the top ellipse's radius is the iron rim; the rest is the lid planks.
    if (rr > 0.86f) return Opaque(Iron(1.0f));
    return Opaque(Planks(nx * 20 + 20, ny * 6, 5, true, Hex(0x9a6a3c), s));
  });
  // Footprint: x = 5, y = 56 (2 below the base), extent 2r - 8 = 26, depth 16, height 58.
  return Finish(
      c, {static_cast<int>(cx - r), static_cast<int>(by) + 2, static_cast<int>(2 * r) - 8, 16, h});
}

ObjectArt MakeCrate(uint64_t seed) {
  const float X = 40, D = 30, H = 36;
  const int w = static_cast<int>(X + D + 8), h = static_cast<int>(D + H + 8);
  Canvas c(w, h);
  const Vec2 o{4, static_cast<float>(h) - 4};
  const uint64_t s = SeedOf(seed, "crate");
  const Rgb wood = Hex(0xa07a48);
  // Each face gets planks, a 4-unit frame round its edge and a diagonal brace along v = u * H /
  // size_u. On the 40 by 36 front, the brace passes (20, 18). The frame is 10% brighter than the
  // brace.
  auto face = [&](float u, float v, float size_u, float light, uint64_t k) {
    Rgb col = Planks(u, v, 9, false, wood, k);
    const bool frame = u < 4 || u > size_u - 4 || v < 4 || v > H - 4;
    const bool brace = std::fabs(v - u * (H / size_u)) < 3;
    if (frame || brace) col = Scale(Hex(0x7a5830), 1.0f + 0.1f * (frame ? 1 : 0));
    return Scale(col, light);
  };
  PaintBox(
      c, {o, X, D, H}, [&](float u, float v) { return face(u, v, X, kFrontLight, s); },
      [&](float e, float v) { return face(e, v, D, kSideLight, s ^ 1); },
      [&](float u, float e) { return Scale(Planks(u, e, 8, false, wood, s ^ 2), kTopLight); });
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                    static_cast<int>(D), static_cast<int>(H)});
}

ObjectArt MakeWell(uint64_t seed) {
  const float X = 64, D = 56, H = 34;
  const int w = static_cast<int>(X + D + 16), h = 170;
  Canvas c(w, h);
  const Vec2 o{8, static_cast<float>(h) - 6};
  const uint64_t s = SeedOf(seed, "well");
  const Rgb stone = Hex(0x9a9284);
  // Back post first, then the stone ring, then the front post and the roof.
  auto post = [&](float u, float e) {
    PaintBox(
        c, {Oblique(o, u, e, H), 7, 7, 74},
        [&](float a, float b) {
          return Scale(Planks(a, b, 7, true, Hex(0x6a4a2c), s), kFrontLight);
        },
        [&](float a, float b) {
          return Scale(Planks(a, b, 7, true, Hex(0x6a4a2c), s), kSideLight);
        },
        [&](float, float) { return Scale(Hex(0x6a4a2c), kTopLight); });
  };
  post(X / 2 - 3, D - 10);
  PaintBox(
      c, {o, X, D, H},
      [&](float u, float v) { return Scale(Masonry(u, v, 9, 14, stone, s), kFrontLight); },
      [&](float e, float v) { return Scale(Masonry(e, v, 9, 14, stone, s ^ 1), kSideLight); },
      [&](float u, float e) {
        // An 8-unit stone rim surrounds the shaft. The shaft's gradient runs across the depth from
        // e = 8 (weight 0) to e = D - 8 (weight 1).
        if (u > 8 && u < X - 8 && e > 8 && e < D - 8) {
          return Mix(Hex(0x0c1418), Hex(0x1e3440), Clamp01((e - 8) / (D - 16)));  // the shaft
        }
        return Scale(stone, kTopLight);
      });
  post(X / 2 - 3, 4);
  // A crossbar with the rope and bucket.
  const Vec2 a = Oblique(o, X / 2, 8, H + 64), b = Oblique(o, X / 2, D - 7, H + 64);
  c.Line(a, b, 4, [&](float, float, float, float sv) {
    return Opaque(Scale(Hex(0x5a3e24), 1.0f - 0.3f * sv));
  });
  // The rope hangs 30 pixels from just below the crossbar. The bucket under it is 12 tall and
  // tapers from a half width of 7 to 5.5.
  const Vec2 mid = Oblique(o, X / 2, D / 2, H + 62);
  c.Line(mid, {mid.x, mid.y + 30}, 1.2f,
         [&](float, float, float, float) { return Opaque(Hex(0xc8b48a)); });
  c.Paint(mid.x - 7, mid.y + 30, mid.x + 7, mid.y + 42, [&](float x, float y) -> Rgba {
    const float t = (y - mid.y - 30) / 12;
    const float half = 7 - 1.5f * t;
    if (std::fabs(x - mid.x) > half) return {};
    return Opaque(Planks(x - mid.x + 7, y, 3.5f, true, Hex(0x8a6a40), s ^ 3));
  });
  // A little pitched roof along the depth.
  const float rz = H + 74;
  // The two roof slopes meet at a ridge over X / 2, at rz + 22. Their eaves sit at rz - 6 and
  // overhang 6 units past each side and 8 past the front and back.
  const Vec2 roof[4] = {Oblique(o, -6, -8, rz - 6), Oblique(o, X / 2, -8, rz + 22),
                        Oblique(o, X / 2, D + 8, rz + 22), Oblique(o, -6, D + 8, rz - 6)};
  const Vec2 roof2[4] = {Oblique(o, X / 2, -8, rz + 22), Oblique(o, X + 6, -8, rz - 6),
                         Oblique(o, X + 6, D + 8, rz - 6), Oblique(o, X / 2, D + 8, rz + 22)};
  // The right slope is drawn first, so the left slope, drawn after it, lies over it along the
  // ridge.
  c.Polygon(roof2, [&](float x, float y) {
    return Opaque(Scale(Planks(x, y - x, 6, true, Hex(0x7a4a2a), s ^ 4), kSideLight));
  });
  c.Polygon(roof, [&](float x, float y) {
    return Opaque(Scale(Planks(x + y, y, 6, false, Hex(0x8a5a34), s ^ 5), kTopLight * 0.95f));
  });
  // The footprint's height of 140 covers the ring, the posts and the roof.
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                    static_cast<int>(D), 140});
}

ObjectArt MakeSignpost(uint64_t seed) {
  const int w = 88, h = 110;
  Canvas c(w, h);
  const uint64_t s = SeedOf(seed, "sign");
  PaintTrunk(c, 44, 106, 44, 12, 4, 3.5f, Hex(0x6a4a2c), s);
  auto board = [&](float y, bool right) {
    const Vec2 p[5] = {{right ? 44.0f : 10.0f, y},
                       {right ? 74.0f : 44.0f, y},
                       {right ? 84.0f : 44.0f, y + 7},
                       {right ? 74.0f : 44.0f, y + 14},
                       {right ? 44.0f : 10.0f, y + 14}};
    Vec2 q[5];
    for (int i = 0; i < 5; ++i) q[i] = p[i];
    // A left-pointing board spans x = 44 back to 14 with its tip at x = 4, mirroring the right
    // board, which runs from 44 to 74 with its tip at 84.
    if (!right) {
      q[0] = {44, y};
      q[1] = {14, y};
      q[2] = {4, y + 7};
      q[3] = {14, y + 14};
      q[4] = {44, y + 14};
    }
    c.Polygon(q, [&](float x, float yy) {
      Rgb col = Planks(x, yy, 7, false, Hex(0xa07a4a), s ^ (right ? 1 : 2));
      // The lettering is a dashed line along the board's middle row: within 1.2 pixels of y + 7,
      // and 3 pixels of every 5 along x.
      if (std::fabs(yy - (y + 7)) < 1.2f && std::fmod(x, 5.0f) < 3)
        col = Hex(0x3a2a1a);  // lettering
      return Opaque(Scale(col, kFrontLight));
    });
  };
  // The right board is 20 pixels down and the left board 40, both hanging from the same post at x
  // = 44.
  board(20, true);
  board(40, false);
  return Finish(c, {38, 106, 12, 10, h});
}

ObjectArt MakeBench(uint64_t seed) {
  const float X = 80, D = 20;
  const int w = static_cast<int>(X + D + 8), h = 64;
  Canvas c(w, h);
  const Vec2 o{4, static_cast<float>(h) - 4};
  const uint64_t s = SeedOf(seed, "bench");
  const Rgb wood = Hex(0x8a623a);
  auto leg = [&](float u) {
    // Each leg is 6 wide, D - 4 deep and 18 tall, set 2 units into the depth. The seat box starts
    // at height 18, so it sits on the legs.
    PaintBox(
        c, {Oblique(o, u, 2, 0), 6, D - 4, 18},
        [&](float, float) { return Scale(wood, kFrontLight * 0.8f); },
        [&](float, float) { return Scale(wood, kSideLight * 0.8f); },
        [&](float, float) { return wood; });
  };
  leg(6);
  leg(X - 12);
  PaintBox(
      c, {Oblique(o, 0, 0, 18), X, D, 5},
      [&](float u, float v) { return Scale(Planks(u, v, 5, false, wood, s), kFrontLight); },
      [&](float u, float v) { return Scale(Planks(u, v, 5, false, wood, s), kSideLight); },
      [&](float u, float e) { return Scale(Planks(u, e, 6.5f, false, wood, s ^ 1), kTopLight); });
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                    static_cast<int>(D), 24});
}

ObjectArt MakeTorch(uint64_t seed, int frames) {
  const int w = 40, h = 124;
  const uint64_t s = SeedOf(seed, "torch");
  ObjectArt art;
  // The footprint is set once before the loop, since every frame uses the same 40 by 124 canvas.
  art.foot = {12, 122, 16, 12, h};
  for (int f = 0; f < frames; ++f) {
    Canvas c(w, h);
    PaintTrunk(c, 20, 120, 20, 52, 3.5f, 3, Hex(0x4a3424), s);
    // An iron basket on top.
    c.Paint(8, 40, 32, 56, [&](float x, float y) -> Rgba {
      const float t = (56 - y) / 16;
      const float half = 5 + 7 * t;
      if (std::fabs(x - 20) > half) return {};
      const bool bar = std::fmod(x - 20 + 40 + t * 3, 5.0f) < 1.6f || y < 42 || y > 54;
      if (!bar) return Opaque(Mix(Hex(0x6a2810), Hex(0xe08030), 0.5f + 0.5f * std::sin(x + f)));
      return Opaque(Iron(Lambert((x - 20) / half, 0, 0.8f)));
    });
    // The phase is f / frames, so frame f of n sits at f/n of the flame's noise loop.
    PaintFlame(c, 20, 44, 20, 36, static_cast<float>(f) / frames, s);
    // Sparks rising.
    Rng rng(SeedOf(s, 99));
    for (int k = 0; k < 5; ++k) {
      const float px = 20 + static_cast<float>(rng.Range(-8, 8));
      const float speed = static_cast<float>(rng.Range(0.7, 1.3));
      // k * 0.37 staggers the sparks along their rise. With 8 frames, f = 4, speed 1 and k = 1: t
      // = 0.5 + 0.37 = 0.87, so py = 34 - 26.1 = 7.9.
      const float t = std::fmod(static_cast<float>(f) / frames * speed + k * 0.37f, 1.0f);
      const float py = 34 - t * 30;
      c.Ellipse(px + std::sin(t * 9 + k) * 3, py, 1.0f, 1.0f,
                [&](float, float, float, float) { return Opaque(Hex(0xffd070)); });
    }
    AddFrame(art, c);
  }
  return art;
}

ObjectArt MakeFountain(uint64_t seed, int frames) {
  const int w = 212, h = 196;
  const uint64_t s = SeedOf(seed, "fountain");
  const float cx = 106, cy = 150, rx = 96, ry = 40;
  const Rgb stone = Hex(0xb0a89a);
  ObjectArt art;
  // The footprint comes from the basin ellipse: x = 10, y = 190, extent 2rx - 2ry = 112, depth 80.
  // Extent plus depth is 192, the basin's full width.
  art.foot = {static_cast<int>(cx - rx), static_cast<int>(cy + ry),
              static_cast<int>(2 * rx - 2 * ry), static_cast<int>(2 * ry), 150};
  for (int f = 0; f < frames; ++f) {
    const float phase = static_cast<float>(f) / frames;
    Canvas c(w, h);
    // Basin wall: an elliptic ring with height.
    const float wall = 26;
    // For each column, the wall's lower edge follows the front half of the ellipse, and the wall
    // fills the 26 pixels above it.
    c.Paint(cx - rx, cy - ry - wall, cx + rx, cy + ry, [&](float x, float y) -> Rgba {
      const float nx = (x - cx) / rx;
      if (std::fabs(nx) > 1) return {};
      const float lower = cy + ry * std::sqrt(1 - nx * nx);
      if (y > lower || y < lower - wall) return {};
      const float l = Lambert(nx * 0.8f, 0.1f, 0.6f);
      // Bricks are laid out by asin(nx) * 80, so their spacing follows the angle around the ring
      // rather than screen x.
      return Opaque(Scale(Masonry(std::asin(nx) * 80, lower - y, 9, 18, stone, s), l));
    });
    // Rim and water surface.
    c.Ellipse(cx, cy - wall, rx, ry, [&](float x, float y, float nx, float ny) {
      const float r = std::sqrt(nx * nx + ny * ny);
      // The outer 12% of the ellipse is the rim, lit from the upper left.
      if (r > 0.88f) return Opaque(Scale(stone, 0.9f + 0.25f * (-ny - nx * 0.5f)));
      // The ripples move outward by two full cycles over one loop of phase, so they match at the
      // frame wrap.
      const float ripple = std::sin(r * 40 - phase * 2 * kPi * 2) * 0.5f + 0.5f;
      const float n = LoopNoise(x / 10, y / 5, phase, 1.5f, s);
      Rgb col = Mix(Hex(0x2a5a78), Hex(0x4a8aa8), 0.3f + 0.4f * n);
      if (ripple > 0.8f && r < 0.8f) col = Mix(col, Hex(0xa8d8e8), 0.6f);
      if (r > 0.82f) col = Scale(col, 0.7f);
      return Opaque(col);
    });
    // Central pillar and upper bowl.
    PaintTrunk(c, cx, cy - wall, cx, cy - wall - 62, 9, 7, stone, s ^ 1);
    c.Ellipse(cx, cy - wall - 64, 28, 10, [&](float, float, float nx, float ny) {
      const float r = std::sqrt(nx * nx + ny * ny);
      if (r > 0.8f) return Opaque(Scale(stone, 1.0f + 0.2f * (-ny)));
      return Opaque(
          Mix(Hex(0x3a7a98), Hex(0x8ac8e0), 0.5f + 0.5f * std::sin(r * 12 - phase * 12.566f)));
    });
    c.Paint(cx - 28, cy - wall - 64, cx + 28, cy - wall - 50, [&](float x, float y) -> Rgba {
      const float nx = (x - cx) / 28;
      if (std::fabs(nx) > 1) return {};
      // The bowl's underside lies between the ellipse's front curve and that curve plus 4 * (1 -
      // nx^2). This gives a thicker lip at the centre and none at the sides.
      const float bottom = cy - wall - 64 + 10 * std::sqrt(1 - nx * nx) + 4 * (1 - nx * nx);
      if (y < cy - wall - 64 + 10 * std::sqrt(1 - nx * nx) || y > bottom) return {};
      return Opaque(Scale(stone, Lambert(nx, 0.3f, 0.7f)));
    });
    // The jet and falling streams, drawn as droplets moving along their arcs.
    Rng rng(SeedOf(s, 5));
    const float top_y = cy - wall - 64;
    for (int k = 0; k < 70; ++k) {
      // Even k fall to the left and odd k to the right. Droplets 0 to 23 form the jet, 24 to 47
      // the bowl streams, and 48 to 69 the spray.
      const float side = (k % 2 == 0) ? -1.0f : 1.0f;
      const float spread = static_cast<float>(rng.Range(0.6, 1.0));
      const float t = std::fmod(static_cast<float>(rng.Uniform()) + phase, 1.0f);
      float x, y;
      if (k < 24) {  // the rising jet
        x = cx + static_cast<float>(rng.Range(-1.5, 1.5));
        // The jet rises up to 34 pixels above the bowl, slowing toward the top along a quarter
        // sine.
        y = top_y - 4 - 34 * std::sin(t * kPi * 0.5f);
      } else if (k < 48) {  // from the upper bowl's lip down to the basin
        x = cx + side * (26 + 40 * spread * t);
        // The streams leave the bowl's lip 26 pixels out and fall along a parabola: 48 pixels down
        // and up to 40 more out by t = 1.
        y = top_y + 4 + 48 * t * t;
      } else {  // spray from the jet's top
        x = cx + side * 24 * spread * t;
        y = top_y - 38 + 40 * t * t;
      }
      c.Ellipse(x, y, 1.6f, 2.2f, [&](float, float, float nx, float ny) {
        return Opaque(Mix(Hex(0x9ad0e8), Hex(0xf0fbff), Clamp01(0.5f - nx * 0.3f - ny * 0.3f)));
      });
    }
    AddFrame(art, c);
  }
  return art;
}

ObjectArt MakeCampfire(uint64_t seed, int frames) {
  const int w = 72, h = 84;
  const uint64_t s = SeedOf(seed, "campfire");
  ObjectArt art;
  art.foot = {12, 76, 48, 24, 40};
  for (int f = 0; f < frames; ++f) {
    Canvas c(w, h);
    // The generator is reseeded with the same value each frame, so the sparks keep their paths and
    // speeds between frames.
    Rng rng(SeedOf(s, 1));
    // Ring of stones (back half first, then logs and fire, then the front half).
    auto stones = [&](bool front) {
      for (int k = 0; k < 10; ++k) {
        // The ten stones are spaced 36 degrees apart on an ellipse of 26 by 10 radii, centred at
        // (36, 66).
        const float a = k / 10.0f * 2 * kPi;
        // Stones with sin(a) > 0 lie lower on the canvas, at the front. They are drawn in the
        // second pass, after the logs and flame, so they overlap them.
        if ((std::sin(a) > 0) != front) continue;
        StoneStyle st{Hex(0x4a4642), Hex(0x9a948a), Hex(0x55702c), 0.0f, SeedOf(s, 10 + k)};
        PaintStone(c, 36 + 26 * std::cos(a), 66 + 10 * std::sin(a), 7, 6, st);
      }
    };
    stones(false);
    const Rgb log = Hex(0x5a3e28);
    // Two logs are crossed in an X under the flame, with shading across each log's width.
    c.Line({20, 70}, {52, 58}, 7,
           [&](float, float, float, float v) { return Opaque(Scale(log, 0.9f - 0.3f * v)); });
    c.Line({22, 58}, {52, 70}, 7,
           [&](float, float, float, float v) { return Opaque(Scale(log, 0.8f - 0.3f * v)); });
    PaintFlame(c, 36, 64, 26, 40, static_cast<float>(f) / frames, s);
    for (int k = 0; k < 6; ++k) {
      // Each spark rises 34 pixels over one t cycle, offset by k * 0.29, and drifts sideways by up
      // to 4 pixels on a sine.
      const float t = std::fmod(
          static_cast<float>(f) / frames * static_cast<float>(rng.Range(0.8, 1.2)) + k * 0.29f,
          1.0f);
      const float px = 36 + static_cast<float>(rng.Range(-10, 10)) + std::sin(t * 7 + k) * 4;
      c.Ellipse(px, 40 - t * 34, 1.0f, 1.0f,
                [&](float, float, float, float) { return Opaque(Hex(0xffc060)); });
    }
    stones(true);
    AddFrame(art, c);
  }
  return art;
}

ObjectArt MakeBanner(uint64_t seed, int frames) {
  const int w = 64, h = 150;
  const uint64_t s = SeedOf(seed, "banner");
  ObjectArt art;
  art.foot = {8, 146, 12, 10, h};
  for (int f = 0; f < frames; ++f) {
    const float phase = static_cast<float>(f) / frames;
    Canvas c(w, h);
    PaintTrunk(c, 12, 146, 12, 8, 3, 2.5f, Hex(0x5a4430), s);
    c.Ellipse(12, 8, 4, 4, [&](float, float, float nx, float ny) {
      return Opaque(Scale(Hex(0xd8b040), Lambert(nx, ny, 0.6f)));
    });
    // The cloth starts at the pole's right edge, x = 14, and is 44 pixels long. u runs 0 at the
    // pole to 1 at the free end.
    c.Paint(14, 12, 64, 90, [&](float x, float y) -> Rgba {
      const float u = (x - 14) / 44;  // along the cloth
      if (u < 0 || u > 1) return {};
      // The wave's amplitude grows with u, so the cloth stays pinned at the pole and flaps most at
      // its end.
      const float wave = std::sin(u * 5 - phase * 2 * kPi) * 4 * u;
      // The bottom edge rises 10 pixels along the length, so the cloth is 70 tall at the pole and
      // 60 at the end.
      const float top = 14 + wave, bottom = 14 + 70 - 10 * u + wave;
      if (y < top || y > bottom) return {};
      // A swallow-tailed end.
      if (u > 0.85f && std::fabs(y - (top + bottom) / 2) < (u - 0.85f) * 120) return {};
      // The wave's slope shades the cloth, giving a brightness of 0.85 ± 0.15.
      const float slope = std::cos(u * 5 - phase * 2 * kPi);
      Rgb col = Hex(0x9a2024);
      const float v = (y - top) / (bottom - top);
      if (std::fabs(v - 0.5f) < 0.18f && std::fabs(u - 0.42f) < 0.16f)
        col = Hex(0xd8b040);  // emblem
      if (v < 0.06f || v > 0.94f) col = Hex(0xd8b040);
      return Opaque(Scale(col, 0.85f + 0.3f * slope * 0.5f));
    });
    AddFrame(art, c);
  }
  return art;
}

}  // namespace halvenrook::tools::mkdemo
