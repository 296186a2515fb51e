// Shared painting helpers for the demo's object art. Objects are drawn in the world's
// oblique projection: a ground point x to the right and e back from an origin appears e
// pixels up and e pixels to the right of it, a height z appears z pixels up. The light comes
// from the upper left and a little from the front.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/mkdemo/canvas.h"
#include "tools/mkdemo/noise.h"

namespace halvenrook::tools::mkdemo {

// Diffuse light for a unit normal (x right, y down the picture, z towards the viewer),
// with some ambient light; about 0.35 in shadow and 1.15 facing the light.
float Lambert(float nx, float ny, float nz) noexcept;

// Brightness of the three visible faces of a box.
inline constexpr float kFrontLight = 0.86f;
inline constexpr float kSideLight = 0.62f;
inline constexpr float kTopLight = 1.06f;

// The picture position of a point x along, e back and z up from a ground origin.
inline Vec2 Oblique(Vec2 origin, float x, float e, float z) {
  return {origin.x + x + e, origin.y - e - z};
}

// Face-local coordinates handed to box face shaders: u across the face, v up it (front and
// side) or back along it (top), in pixels.
struct BoxFaces {
  Vec2 origin;  // the front-left ground corner
  float x = 0;  // extent along the front
  float e = 0;  // depth
  float z = 0;  // height
};

// Paints the front, right side and top of a box; each shader is called as f(u, v) and
// returns the lit colour.
template <typename Front, typename Side, typename Top>
void PaintBox(Canvas& c, const BoxFaces& b, Front&& front, Side&& side, Top&& top) {
  const Vec2 o = b.origin;
  const Vec2 f[4] = {Oblique(o, 0, 0, 0), Oblique(o, b.x, 0, 0), Oblique(o, b.x, 0, b.z),
                     Oblique(o, 0, 0, b.z)};
  c.Polygon(f, [&](float x, float y) { return Opaque(front(x - o.x, o.y - y)); });
  const Vec2 s[4] = {Oblique(o, b.x, 0, 0), Oblique(o, b.x, b.e, 0), Oblique(o, b.x, b.e, b.z),
                     Oblique(o, b.x, 0, b.z)};
  c.Polygon(s, [&](float x, float y) {
    const float e = x - (o.x + b.x);
    return Opaque(side(e, o.y - e - y));
  });
  const Vec2 t[4] = {Oblique(o, 0, 0, b.z), Oblique(o, b.x, 0, b.z), Oblique(o, b.x, b.e, b.z),
                     Oblique(o, 0, b.e, b.z)};
  c.Polygon(t, [&](float x, float y) {
    const float e = o.y - b.z - y;
    return Opaque(top(x - o.x - e, e));
  });
}

// A ball of foliage: lit as a sphere, with a leafy texture and a ragged rim.
struct LeafStyle {
  Rgb dark, mid, light;
  float leaf_size = 3.0f;  // pixels
  float rim_cut = 0.35f;   // how ragged the rim is
  uint64_t seed = 0;
};
void PaintFoliage(Canvas& c, float cx, float cy, float r, const LeafStyle& style,
                  float shade = 1.0f);

// A rounded stone: a noisy half-ellipsoid lit from the upper left.
struct StoneStyle {
  Rgb dark, light;
  Rgb moss{0.36f, 0.45f, 0.2f};
  float moss_amount = 0.0f;
  uint64_t seed = 0;
};
void PaintStone(Canvas& c, float cx, float cy, float rx, float ry, const StoneStyle& style);

// A vertical tapering trunk or post between heights, with bark streaks.
void PaintTrunk(Canvas& c, float base_x, float base_y, float top_x, float top_y, float r_base,
                float r_top, Rgb bark, uint64_t seed);

// Wood planks along u (or v when vertical), for doors, crates and fences.
Rgb Planks(float u, float v, float plank, bool vertical, Rgb base, uint64_t seed);
// Stone blocks in courses, for walls.
Rgb Masonry(float u, float v, float course, float block, Rgb base, uint64_t seed);

}  // namespace halvenrook::tools::mkdemo
