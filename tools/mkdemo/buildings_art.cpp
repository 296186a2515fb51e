// Houses, the tower, walls, fences, doors and gates.
#include <algorithm>
#include <cmath>

#include "tools/mkdemo/art.h"
#include "tools/mkdemo/objects_art.h"
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

// House measures: front width, depth, wall height, roof rise, eave overhang.
constexpr float kHouseX = 256, kHouseD = 128, kHouseWall = 118, kHouseRise = 84, kEave = 10;
// Doorway height, shared by the house, the tower and MakeDoor.
constexpr float kDoorH = 96;
// Empty padding around the object on its canvas.
constexpr float kMargin = 12;

// Any roof that is not slate or thatch takes the clay tile branch.
Rgb RoofTile(Roof roof, float u, float t, float slope_len, uint64_t seed) {
  // u along the ridge, t up the slope (pixels from the eave).
  if (roof == Roof::kThatch) {
    const float straw = ValueNoise(u / 1.2f, t / 7.0f, seed);
    // Every 14 pixels up the slope a 2-pixel band is darkened as a course of straw.
    const float band = std::fmod(t, 14.0f);
    Rgb c = Mix(Hex(0x8a6a30), Hex(0xd2b060), straw);
    if (band < 2.0f) c = Scale(c, 0.72f);
    return Scale(c, 0.9f + 0.15f * Fbm(u, t, 12, 2, seed ^ 5));
  }
  const float row_h = roof == Roof::kSlate ? 9.0f : 11.0f;
  const float tile_w = roof == Roof::kSlate ? 16.0f : 14.0f;
  // Tile rows are staggered by half a tile, like Masonry.
  const int row = static_cast<int>(std::floor(t / row_h));
  const float shift = (row & 1) ? tile_w * 0.5f : 0.0f;
  const int col = static_cast<int>(std::floor((u + shift) / tile_w));
  const float iu = u + shift - col * tile_w;
  const float it = t - row * row_h;
  const float tone = Hash01(col, row, seed);
  Rgb base = roof == Roof::kSlate ? Mix(Hex(0x3e4654), Hex(0x5c6474), tone)
                                  : Mix(Hex(0x8e3a24), Hex(0xb65a34), tone);
  if (roof == Roof::kTiles) {
    // Rounded clay tiles: lit across their curve.
    const float across = std::sin(iu / tile_w * 3.14159f);
    base = Scale(base, 0.75f + 0.35f * across);
  }
  // t runs up from the eave, so the lowest pixels of each row sit under the row above.
  if (it < 2.0f) base = Scale(base, 0.55f);  // the shadow under the next row
  if (iu < 1.0f && roof == Roof::kSlate) base = Scale(base, 0.7f);
  const float moss = Fbm(u, t, 10, 2, seed ^ 0x33);
  // Moss only appears on the lower half of the slope.
  if (moss > 0.72f && t < slope_len * 0.5f) base = Mix(base, Hex(0x5a6a34), 0.5f);
  return base;
}

// Plaster is a pale blend with faint blotches darkened by 10%.
Rgb Plaster(float u, float v, uint64_t seed) {
  Rgb c = Mix(Hex(0xcdbd9a), Hex(0xe6dcc2), Fbm(u, v, 14, 3, seed));
  if (Fbm(u, v, 6, 2, seed ^ 9) > 0.7f) c = Scale(c, 0.9f);
  return c;
}

Rgb Timber(float u, float v, uint64_t seed) {
  // The noise is stretched along u, giving horizontal grain.
  return Scale(Hex(0x4a3222), 0.85f + 0.3f * ValueNoise(u / 9.0f, v / 1.2f, seed));
}

// A window in the front wall: frame, panes with a sky reflection, shutters.
bool Window(float u, float v, float wx, float wz, float ww, float wh, Rgb* out, uint64_t seed) {
  // wx and wz are the glass's lower-left corner in face pixels and ww by wh its size. The function
  // returns false outside the window, shutters and sill, and sets *out only when it returns true.
  const float shutter = 12;
  // The tested box adds 12 pixels of shutter on each side, 4 below for the sill and 2 above.
  if (v < wz - 4 || v > wz + wh + 2 || u < wx - shutter || u > wx + ww + shutter) return false;
  // The sill is 4 pixels wider than the glass on each side, with its lowest pixels darker.
  if (v < wz - 1) {  // sill
    if (u < wx - 4 || u > wx + ww + 4) return false;
    *out = Scale(Hex(0x8a8276), v < wz - 3 ? 0.7f : 1.1f);
    return true;
  }
  if (u < wx || u > wx + ww) {  // shutters
    const float su = u < wx ? u - (wx - shutter) : u - (wx + ww);
    *out = Planks(su, v, 4, true, Hex(0x3f6a4a), seed);
    // A dark bar across each shutter at half the window's height.
    if (std::fabs(v - (wz + wh * 0.5f)) < 1.2f) *out = Scale(*out, 0.6f);
    return true;
  }
  const float fu = u - wx, fv = v - wz;
  // The frame is a 3-pixel border plus a mullion at the centre and a transom at 55% of the height.
  if (fu < 3 || fu > ww - 3 || fv < 3 || fv > wh - 3 || std::fabs(fu - ww * 0.5f) < 1.5f ||
      std::fabs(fv - wh * 0.55f) < 1.5f) {
    *out = Scale(Hex(0x4a3424), 1.0f);
    return true;
  }
  // Glass: dark with a diagonal reflection of the sky.
  const float refl = std::fmod(fu + fv * 0.8f, 26.0f);
  *out = Mix(Hex(0x1c2a3a), Hex(0x44607a), fv / wh);
  // Reflection stripes run diagonally, repeating every 26 pixels.
  if (refl > 6 && refl < 11) *out = Mix(*out, Hex(0xa8c4d8), 0.45f);
  return true;
}

}  // namespace

// Parts are drawn back to front: side wall, front wall, roof verge, front slope, chimney. The
// canvas is wide enough for the front plus the depth's rightward shift, and tall enough for the
// depth shift to the ridge, walls and roof, with 40 extra pixels above for the chimney.
ObjectArt MakeHouse(uint64_t seed, Roof roof) {
  const float X = kHouseX, D = kHouseD, H = kHouseWall, R = kHouseRise;
  const int w = static_cast<int>(X + D + 2 * kMargin + kEave);
  const int h = static_cast<int>(D / 2 + H + R + 2 * kMargin + 40);
  Canvas c(w, h);
  const Vec2 o{kMargin, h - kMargin};
  // The roof type is mixed into the seed, so the three roofs also differ in their stone and
  // plaster.
  const uint64_t s = SeedOf(seed, "house", static_cast<uint64_t>(roof));
  // The doorway is centred on the front wall.
  const float door_u = X / 2 - kDoorWidth / 2;

  // Right side wall with its gable.
  const Vec2 side[5] = {Oblique(o, X, 0, 0), Oblique(o, X, D, 0), Oblique(o, X, D, H),
                        Oblique(o, X, D / 2, H + R), Oblique(o, X, 0, H)};
  c.Polygon(side, [&](float x, float y) {
    // A side point e back and v up is drawn at x = o.x + X + e, y = o.y - e - v; this inverts
    // that.
    const float e = x - (o.x + X), v = o.y - e - y;
    // Below 14 pixels is a masonry plinth. Above it, timber runs along both ends, the eave line
    // and the gable's centre.
    Rgb col = v < 14 ? Masonry(e, v, 7, 16, Hex(0x7a7468), s) : Plaster(e, v, s);
    if (v >= 14 && (e < 5 || e > D - 5 || std::fabs(v - H) < 4 || std::fabs(e - D / 2) < 3))
      col = Timber(e, v, s);
    // A small round window in the gable.
    if (std::hypot(e - D / 2, v - (H + R * 0.35f)) < 9) col = Hex(0x22303e);
    return Opaque(Scale(col, kSideLight));
  });

  // Front wall.
  const Vec2 front[4] = {Oblique(o, 0, 0, 0), Oblique(o, X, 0, 0), Oblique(o, X, 0, H),
                         Oblique(o, 0, 0, H)};
  // Tests are ordered by precedence: doorway, stone surround, windows, then plinth or timbered
  // plaster.
  c.Polygon(front, [&](float x, float y) {
    const float u = x - o.x, v = o.y - y;
    Rgb col;
    // The doorway: a dark recess with lit inner walls.
    if (u >= door_u && u <= door_u + kDoorWidth && v < kDoorH) {
      const float du = u - door_u;
      col = Mix(Hex(0x120c08), Hex(0x2c2014), v / kDoorH);
      // An 8-pixel jamb is drawn in masonry.
      if (du < 8) col = Scale(Masonry(du, v, 8, 12, Hex(0x8a8276), s), 0.75f);  // lit jamb
      if (v < 6) col = Scale(Hex(0x6a5a48), 0.8f);                              // threshold
      return Opaque(Scale(col, 1.0f));
    }
    // The surround extends 8 pixels beside the door and 10 above it.
    if (u >= door_u - 8 && u <= door_u + kDoorWidth + 8 && v < kDoorH + 10) {
      col = Masonry(u, v, 10, 14, Hex(0x9a9286), s);  // stone door surround
      return Opaque(Scale(col, kFrontLight));
    }
    // Two 40x40 windows, 30 pixels in from each end, with their glass starting 52 pixels up.
    if (Window(u, v, 30, 52, 40, 40, &col, s) || Window(u, v, X - 70, 52, 40, 40, &col, s)) {
      return Opaque(Scale(col, kFrontLight));
    }
    if (v < 14) {
      col = Masonry(u, v, 7, 18, Hex(0x7a7468), s);
    } else {
      col = Plaster(u, v, s);
      // Posts at both ends and the quarter points; beams at the wall top, at 16 and at 100.
      const bool post =
          u < 6 || u > X - 6 || std::fabs(u - X * 0.25f) < 3 || std::fabs(u - X * 0.75f) < 3;
      const bool beam = std::fabs(v - H) < 5 || std::fabs(v - 16) < 3 || std::fabs(v - 100) < 3;
      const float bu = std::fmod(u, X * 0.25f);
      // Braces rise 1 pixel for every 2 along each quarter bay, from v = 16 to 46, so they cover
      // the first 60 of its 64 pixels.
      const bool brace = v > 16 && v < 46 && std::fabs((v - 16) - bu * 0.5f) < 2.5f;
      if (post || beam || brace) col = Timber(u, v, s);
    }
    return Opaque(Scale(col, kFrontLight));
  });

  // The roof's far verge (its thickness beyond the gable), then the front slope.
  const float drop = kEave * R / (D / 2);
  // A 6-pixel-thick strip along the roof's right end, from the ridge to the back eave.
  const Vec2 verge[4] = {
      Oblique(o, X + kEave, D / 2, H + R), Oblique(o, X + kEave, D + kEave, H - drop),
      Oblique(o, X + kEave, D + kEave, H - drop - 6), Oblique(o, X + kEave, D / 2, H + R - 6)};
  c.Polygon(verge, [&](float, float) { return Opaque(Hex(0x3a2a20)); });
  // The slope measured from eave to ridge: hypot(74, 97.1), about 122 pixels.
  const float slope_len = std::hypot(D / 2 + kEave, R + drop);
  const Vec2 roof_poly[4] = {Oblique(o, -kEave, -kEave, H - drop),
                             Oblique(o, X + kEave, -kEave, H - drop),
                             Oblique(o, X + kEave, D / 2, H + R), Oblique(o, -kEave, D / 2, H + R)};
  // The front slope faces up and towards the viewer; Lambert gives about 0.995 here, so the roof
  // light is about 1.05.
  const float roof_light = Lambert(0, -0.55f, 0.8f) * 1.05f;
  c.Polygon(roof_poly, [&](float x, float y) {
    // Solve for the point on the slope: e back and u along.
    const float total_e = D / 2 + kEave;
    const float total_z = R + drop;
    // y = o.y - e - z, with z = H - drop + (e + kEave) / total_e * total_z.
    const float k = total_z / total_e;
    // Rearranging y = o.y - e - (H - drop) - (e + kEave) k for e. At the eave, e = -kEave and z =
    // H - drop, matching the roof polygon's lower corners.
    const float e = (o.y - y - (H - drop) - kEave * k) / (1 + k);
    // On the slope a point u along and e back is drawn at x = o.x + u + e.
    const float u = x - o.x - e;
    const float t = (e + kEave) / total_e * slope_len;
    // The kEave shift makes the tile pattern start at the left verge.
    Rgb col = RoofTile(roof, u + kEave, t, slope_len, s);
    float l = roof_light;
    if (t < 3) l *= 0.6f;                                // the eave's edge
    if (u < -kEave + 3 || u > X + kEave - 3) l *= 0.7f;  // verges
    // The top 5 pixels below the ridge are a plain ridge cap.
    if (t > slope_len - 5) col = Scale(roof == Roof::kThatch ? Hex(0x6a5028) : Hex(0x5a3a2a), 1.0f);
    return Opaque(Scale(col, l));
  });

  // Chimney on the slope.
  const float cu = X * 0.72f, ce = D / 4;
  // cz is the slope's height at the chimney's depth, halfway from eave to ridge. The box starts 20
  // pixels lower so that its base is hidden in the roof.
  const float cz = H - drop + (ce + kEave) / (D / 2 + kEave) * (R + drop);
  // Its height puts the top at H + R + 24, 24 pixels above the ridge.
  const BoxFaces chimney{Oblique(o, cu, ce, cz - 20), 22, 18, R - (cz - H) + 44};
  PaintBox(
      c, chimney,
      [&](float u, float v) {
        return Scale(Masonry(u, v, 6, 11, Hex(0x8a6a5a), s ^ 1), kFrontLight);
      },
      [&](float u, float v) {
        return Scale(Masonry(u, v, 6, 11, Hex(0x8a6a5a), s ^ 2), kSideLight);
      },
      [&](float u, float v) {
        // A dark flue opening inside the 22 by 18 top face.
        return (u > 4 && u < 18 && v > 4 && v < 14) ? Hex(0x1a1410)
                                                    : Scale(Hex(0x8a7a6a), kTopLight);
      });

  // The solid part stands behind the door's recess.
  ObjectArt art =
      Finish(c, {static_cast<int>(o.x) + kDoorRecess, static_cast<int>(o.y) - kDoorRecess,
                 static_cast<int>(X), static_cast<int>(D) - kDoorRecess, static_cast<int>(H + R)});
  // The doorway's top-left corner on the canvas, where the door sprite goes.
  art.door_x = static_cast<int>(o.x + door_u);
  art.door_y = static_cast<int>(o.y - kDoorH);
  return art;
}

ObjectArt MakeDoor(uint64_t seed, bool iron) {
  // The canvas is the door's exact size plus one row; it is not passed through Finish.
  const int w = kDoorWidth, h = static_cast<int>(kDoorH) + 1;
  Canvas c(w, h);
  const uint64_t s = SeedOf(seed, "door", iron ? 1 : 0);
  c.Paint(0, 0, static_cast<float>(w), static_cast<float>(h), [&](float x, float y) -> Rgba {
    // v is 0 at the canvas's bottom row, so everything below it is transparent.
    const float u = x, v = kDoorH - y;
    if (v < 0) return {};
    // An arched top.
    const float arch = kDoorH - 10 +
                       10 * std::sqrt(std::max(0.0f, 1 - ((u - w / 2.0f) / (w / 2.0f)) *
                                                             ((u - w / 2.0f) / (w / 2.0f))));
    // The top 10 pixels form a half-ellipse arch, reaching kDoorH at the centre and kDoorH - 10 at
    // the edges.
    if (v > arch) return {};
    Rgb col = Planks(u, v, 10.5f, true, iron ? Hex(0x5a3c28) : Hex(0x7a5032), s);
    const bool band = std::fabs(v - 22) < 3 || std::fabs(v - 72) < 3;
    // Metal bands at 22 and 72 pixels up, plus one at 47 for iron doors.
    if (band || (iron && std::fabs(v - 47) < 3)) {
      // The band brightness is 0.9 or 1.2, depending on the fractional part of v.
      col = Scale(Hex(0x3a3a3e), 0.9f + 0.3f * ((v - std::floor(v)) > 0.5f));
      // A rivet every 10 pixels along each band.
      if (static_cast<int>(u) % 10 == 5) col = Hex(0x8a8a90);  // rivets
    }
    if (u < 2 || u > w - 2) col = Scale(col, 0.6f);
    // Ring pull or lock plate.
    const float rx = w * 0.78f, ry = 46;
    const float dr = std::hypot(u - rx, v - ry);
    // Iron doors get a 10x14 lock plate with a keyhole; wooden ones get a brass ring of radius 5
    // at the same spot.
    if (iron && std::fabs(u - rx) < 5 && std::fabs(v - ry) < 7)
      col = (dr < 1.6f) ? Hex(0x101010) : Hex(0x6a6a70);
    if (!iron && std::fabs(dr - 5) < 1.3f) col = Hex(0xb89a4a);
    return Opaque(Scale(col, kFrontLight));
  });
  ObjectArt art;
  art.sprite = c.ToSprite();
  // The footprint is kDoorRecess deep, the same depth the house's footprint leaves out at its
  // front.
  art.foot = {0, static_cast<int>(kDoorH), kDoorWidth, kDoorRecess, static_cast<int>(kDoorH)};
  return art;
}

namespace {
constexpr float kTowerX = 128, kTowerD = 112, kTowerH = 232;
}

ObjectArt MakeTower(uint64_t seed) {
  const float X = kTowerX, D = kTowerD, H = kTowerH;
  const int w = static_cast<int>(X + D + 2 * kMargin + 8);
  const int h = static_cast<int>(D + H + 2 * kMargin + 24);
  Canvas c(w, h);
  // The origin sits 4 pixels further right than the margin alone.
  const Vec2 o{kMargin + 4, h - kMargin};
  const uint64_t s = SeedOf(seed, "tower");
  const Rgb stone = Hex(0x8e887c);
  // Arrow slits 6 pixels wide in two height bands: 120 to 150 and 175 to 200.
  auto slit = [&](float u, float v, float cu) {
    return std::fabs(u - cu) < 3 && ((v > 120 && v < 150) || (v > 175 && v < 200));
  };
  PaintBox(
      c, {o, X, D, H},
      [&](float u, float v) {
        Rgb col = Masonry(u, v, 12, 22, stone, s);
        if (slit(u, v, X * 0.5f)) col = Hex(0x141210);
        // Stone surround of the door.
        if (u > X / 2 - kDoorWidth / 2 - 8 && u < X / 2 + kDoorWidth / 2 + 8 && v < kDoorH + 8)
          col = Scale(Masonry(u, v, 9, 13, Hex(0xa29a8a), s ^ 7), 1.05f);
        return Scale(col, kFrontLight);
      },
      [&](float e, float v) {
        Rgb col = Masonry(e + 7, v, 12, 22, stone, s ^ 3);
        if (slit(e, v, D * 0.5f)) col = Hex(0x141210);
        return Scale(col, kSideLight);
      },
      [&](float u, float e) {
        return Scale(Masonry(u, e, 16, 16, Hex(0x6e685e), s ^ 4), kTopLight);
      });
  // Crenellations along the front and the right side.
  for (int i = 0; i < 5; ++i) {
    // Five merlons, each 18 wide and 14 deep, spaced evenly from u = 4 to X - 22: 25.5 pixels
    // apart.
    const float u = 4 + i * (X - 8 - 18) / 4.0f;
    PaintBox(
        c, {Oblique(o, u, 0, H), 18, 14, 16},
        [&](float a, float b) {
          // Adding u keeps each merlon's masonry aligned with the tower's front coordinates.
          return Scale(Masonry(a + u, b, 8, 18, stone, s ^ 5), kFrontLight);
        },
        [&](float a, float b) { return Scale(Masonry(a, b, 8, 18, stone, s ^ 6), kSideLight); },
        [&](float, float) { return Scale(stone, kTopLight); });
  }
  // Side merlons start at i = 1, near the front row's last merlon, and are spaced (D - 14) / 3
  // apart.
  for (int i = 1; i < 4; ++i) {
    const float e = i * (D - 14) / 3.0f;
    PaintBox(
        c, {Oblique(o, X - 14, e, H), 14, 14, 16},
        [&](float a, float b) { return Scale(Masonry(a, b, 8, 18, stone, s ^ 8), kFrontLight); },
        [&](float a, float b) { return Scale(Masonry(a + e, b, 8, 18, stone, s ^ 9), kSideLight); },
        [&](float, float) { return Scale(stone, kTopLight); });
  }
  ObjectArt art = Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                             static_cast<int>(D), static_cast<int>(H)});
  art.door_x = static_cast<int>(o.x + X / 2 - kDoorWidth / 2);
  art.door_y = static_cast<int>(o.y - kDoorH);
  return art;
}

ObjectArt MakeWall(uint64_t seed, bool along_x, bool snowy) {
  // A 128-pixel-long, 24-pixel-thick wall that runs along x or along the depth.
  const float len = 128, thick = 24, H = 76;
  const float X = along_x ? len : thick, D = along_x ? thick : len;
  const int w = static_cast<int>(X + D + 8), h = static_cast<int>(D + H + 16);
  Canvas c(w, h);
  const Vec2 o{4, static_cast<float>(h) - 4};
  const uint64_t s = SeedOf(seed, "wall", along_x ? 1 : 2);
  const Rgb stone = snowy ? Hex(0x8a8c90) : Hex(0x9a9080);
  PaintBox(
      c, {o, X, D, H},
      [&](float u, float v) { return Scale(Masonry(u, v, 11, 20, stone, s), kFrontLight); },
      [&](float e, float v) { return Scale(Masonry(e, v, 11, 20, stone, s ^ 1), kSideLight); },
      [&](float u, float e) {
        // A snowy top is a plain snow blend, with no kTopLight.
        if (snowy) return Mix(Hex(0xd6e2ee), Hex(0xffffff), Fbm(u, e, 6, 2, s));
        return Scale(Masonry(u, e, 12, 12, Hex(0x7c7468), s ^ 2), kTopLight);
      });
  if (snowy) {  // snow hanging over the front edge
    // The painted band reaches 6 pixels above and below the front top edge. Snow hangs down a wavy
    // depth of between -1 and 7 pixels and stops at the wall's right end.
    c.Paint(o.x, o.y - H - 6, o.x + X + 2, o.y - H + 6, [&](float x, float y) -> Rgba {
      const float drip = 3 + 2.5f * std::sin(x * 0.35f) + 1.5f * std::sin(x * 1.1f);
      if (y > o.y - H + drip || x > o.x + X) return {};
      return Opaque(Hex(0xf0f4fa));
    });
  }
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                    static_cast<int>(D), static_cast<int>(H)});
}

ObjectArt MakeWallPost(uint64_t seed) {
  const float X = 32, D = 32, H = 92;
  const int w = static_cast<int>(X + D + 12), h = static_cast<int>(D + H + 20);
  Canvas c(w, h);
  const Vec2 o{6, static_cast<float>(h) - 4};
  const uint64_t s = SeedOf(seed, "post");
  const Rgb stone = Hex(0xa09686);
  PaintBox(
      c, {o, X, D, H},
      [&](float u, float v) { return Scale(Masonry(u, v, 11, 16, stone, s), kFrontLight); },
      [&](float e, float v) { return Scale(Masonry(e, v, 11, 16, stone, s ^ 1), kSideLight); },
      [&](float, float) { return Scale(stone, kTopLight); });
  // A cap slab 3 pixels wider on every side and 8 tall sits on top of the post.
  PaintBox(
      c, {Oblique(o, -3, -3, H), X + 6, D + 6, 8},
      [&](float, float) { return Scale(Hex(0xb0a898), kFrontLight); },
      [&](float, float) { return Scale(Hex(0xb0a898), kSideLight); },
      [&](float, float) { return Scale(Hex(0xb8b0a0), kTopLight); });
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                    static_cast<int>(D), static_cast<int>(H)});
}

ObjectArt MakeFence(uint64_t seed, bool along_x) {
  const float len = 128, H = 46;
  const float X = along_x ? len : 6, D = along_x ? 6 : len;
  const int w = static_cast<int>(X + D + 10), h = static_cast<int>(D + H + 12);
  Canvas c(w, h);
  const Vec2 o{4, static_cast<float>(h) - 4};
  const uint64_t s = SeedOf(seed, "fence", along_x ? 1 : 2);
  const Rgb wood = Hex(0x8a6a44);
  // Each post is a 6x6 box, placed along x or along the depth to match the fence.
  auto post = [&](float at) {
    const float u = along_x ? at : 0, e = along_x ? 0 : at;
    PaintBox(
        c, {Oblique(o, u, e, 0), 6, 6, H},
        [&](float a, float b) { return Scale(Planks(a, b, 6, true, wood, s), kFrontLight); },
        [&](float a, float b) { return Scale(Planks(a, b, 6, true, wood, s), kSideLight); },
        [&](float, float) { return Scale(wood, kTopLight); });
  };
  // Rails are 4 thick and 6 tall and run the fence's full length.
  auto rail = [&](float z) {
    const BoxFaces b{Oblique(o, 0, 0, z), along_x ? len : 4, along_x ? 4 : len, 6};
    PaintBox(
        c, b,
        [&](float a, float v) { return Scale(Planks(a, v, 6, false, wood, s ^ 3), kFrontLight); },
        [&](float a, float v) { return Scale(Planks(a, v, 6, false, wood, s ^ 4), kSideLight); },
        [&](float, float) { return Scale(wood, kTopLight); });
  };
  post(0);
  post(len / 2 - 3);
  rail(16);
  rail(32);
  // The end post is painted after the rails, over their far ends.
  post(len - 6);
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X),
                    static_cast<int>(D), static_cast<int>(H)});
}

ObjectArt MakeGate(uint64_t seed) {
  const float X = 96, D = 8, H = 70;
  const int w = static_cast<int>(X + D + 8), h = static_cast<int>(D + H + 14);
  Canvas c(w, h);
  const Vec2 o{4, static_cast<float>(h) - 4};
  const uint64_t s = SeedOf(seed, "gate");
  PaintBox(
      c, {o, X, D, H},
      [&](float u, float v) {
        Rgb col = Planks(u, v, 12, true, Hex(0x7a5634), s);
        // Horizontal battens 14 pixels from the bottom and from the top.
        if (std::fabs(v - 14) < 3 || std::fabs(v - H + 14) < 3) col = Scale(Hex(0x5a3e24), 1.0f);
        // A diagonal brace runs from the lower batten at u = 0 to the upper one at u = X.
        if (std::fabs(v - (14 + (H - 28) * u / X)) < 3 && v > 14 && v < H - 14) col = Hex(0x5a3e24);
        if (std::fabs(u - X / 2) < 1) col = Scale(col, 0.5f);
        return Scale(col, kFrontLight);
      },
      [&](float e, float v) { return Scale(Planks(e, v, 8, true, Hex(0x7a5634), s), kSideLight); },
      [&](float, float) { return Scale(Hex(0x8a6644), kTopLight); });
  return Finish(c, {static_cast<int>(o.x), static_cast<int>(o.y), static_cast<int>(X), 24,
                    static_cast<int>(H)});
}

}  // namespace halvenrook::tools::mkdemo
