/*
 * Implements the shared painting helpers: a fixed diffuse light model, shaded foliage balls,
 * stones and trunks, and the plank and masonry textures used on box faces. Each Paint function
 * hands Canvas a per-pixel lambda that returns either an opaque colour or an empty Rgba for pixels
 * outside the shape. Planks and Masonry only map face coordinates to a colour; the face shaders of
 * PaintBox callers apply the face light on top. All variation comes from noise and hashes of the
 * given seeds, so the same arguments always give the same picture.
 */
#include "tools/mkdemo/art.h"

#include <algorithm>

#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

// The light vector is very close to unit length, so d lies in about [-1, 1] and the result in
// about [0.38, 1.16]. For a normal straight at the viewer (0, 0, 1), d is 0.56 and the result is
// about 0.82.
float Lambert(float nx, float ny, float nz) noexcept {
  // Towards the light: left, up, out of the picture.
  constexpr float lx = -0.55f, ly = -0.62f, lz = 0.56f;
  const float d = nx * lx + ny * ly + nz * lz;
  return 0.38f + 0.78f * std::max(0.0f, d);
}

void PaintFoliage(Canvas& c, float cx, float cy, float r, const LeafStyle& s, float shade) {
  // The callback coordinates are scaled by 1.08 so that rim reaches 1 at radius r itself.
  c.Ellipse(cx, cy, r * 1.08f, r * 1.08f, [&](float x, float y, float nx, float ny) -> Rgba {
    nx *= 1.08f;
    ny *= 1.08f;
    const float rr = nx * nx + ny * ny;
    // Leaf clusters: cellular bumps that perturb the sphere's normal.
    const Cellular leaf = CellularNoise(x, y, s.leaf_size, s.seed);
    // bump is 1 at a leaf cell's centre and falls to 0 at leaf_size pixels from it.
    const float bump = 1.0f - std::min(1.0f, leaf.d1 / s.leaf_size);
    const float rim = std::sqrt(rr);
    // Near the edge, weak bumps are cut away to make the rim ragged. With rim_cut 0.35 and bump
    // 0.3, the threshold is 0.937, so a pixel at rim 0.95 is dropped because bump is below 0.45.
    if (rim > 1.0f - s.rim_cut * bump * 0.6f && rim > 0.86f) {
      if (bump < 0.45f || rim > 1.0f) return {};
    }
    if (rim > 1.0f) return {};
    // The sphere normal is tilted towards the pixel's offset from its leaf cell centre; the 0.05
    // floor keeps lnz real and positive when the tilt is large.
    const float px = (x - leaf.px) / s.leaf_size, py = (y - leaf.py) / s.leaf_size;
    const float lnx = nx * 0.7f + px * 0.5f, lny = ny * 0.7f + py * 0.5f;
    const float lnz = std::sqrt(std::max(0.05f, 1 - lnx * lnx - lny * lny));
    float l = Lambert(lnx, lny, lnz) * shade;
    l *= 0.82f + 0.3f * bump;
    // A two-part ramp: dark to mid over l from 0.3 to 0.75, then mid to light from 0.75 to 1.2.
    Rgb col = l < 0.75f ? Mix(s.dark, s.mid, std::max(0.0f, (l - 0.3f) / 0.45f))
                        : Mix(s.mid, s.light, std::min(1.0f, (l - 0.75f) / 0.45f));
    // Each leaf cell gets a fixed brightness variation of up to 16% from its id.
    const float tint = static_cast<float>(leaf.id % 101) / 101.0f;
    col = Scale(col, 0.92f + 0.16f * tint);
    return Opaque(col);
  });
}

// Only the top of the ellipse down to 0.3 ry below the centre is visited, and pixels below 0.25 ry
// are rejected, which leaves the base flat.
void PaintStone(Canvas& c, float cx, float cy, float rx, float ry, const StoneStyle& s) {
  const float margin = 1.15f;
  c.Paint(
      cx - rx * margin, cy - ry * margin, cx + rx * margin, cy + ry * 0.3f,
      [&](float x, float y) -> Rgba {
        const float nx = (x - cx) / rx, ny = (y - cy) / ry;
        const float angle = std::atan2(ny, nx);
        // Fbm is sampled around a circle of radius 3 indexed by angle, so the outline varies by up
        // to 12% yet closes without a seam.
        const float wobble =
            1.0f +
            0.12f *
                (Fbm(std::cos(angle) * 3 + 10, std::sin(angle) * 3 + 10, 1.5f, 2, s.seed) - 0.5f) *
                2;
        // Dividing by wobble squared moves the edge to radius wobble instead of 1.
        const float rr = (nx * nx + ny * ny) / (wobble * wobble);
        if (rr > 1.0f || ny > 0.25f) return {};
        // The stone sits on the ground: its lower part is cut flat.
        const float nz = std::sqrt(std::max(0.0f, 1 - rr));
        const float facet = Fbm(x, y, 7, 2, s.seed ^ 0x77);
        float l = Lambert(nx * 0.9f + (facet - 0.5f) * 0.6f, ny * 0.9f, nz);
        const Cellular cr = CellularNoise(x, y, 11, s.seed ^ 0x99);
        Rgb col = Mix(s.dark, s.light, std::clamp((l - 0.35f) / 0.8f, 0.0f, 1.0f));
        // Pixels where the two nearest cells are almost equally far lie on a cell border and are
        // darkened as cracks.
        if (cr.d2 - cr.d1 < 0.8f) col = Scale(col, 0.7f);
        const float moss = Fbm(x, y, 6, 2, s.seed ^ 0x55);
        // Moss grows only on the upper part and more readily the higher the pixel. With
        // moss_amount 0.4 and ny -0.5, it needs a moss value above 0.8.
        if (s.moss_amount > 0 && ny < -0.2f && moss > 1.0f - s.moss_amount * (-ny)) {
          col = Scale(s.moss, 0.6f + 0.5f * l);
        }
        // A hash per 2x2 pixel block adds a speckle of ±6%.
        col = Scale(
            col, 0.94f + 0.12f * Hash01(static_cast<int>(x * 2), static_cast<int>(y * 2), s.seed));
        return Opaque(col);
      });
}

void PaintTrunk(Canvas& c, float bx, float by, float tx, float ty, float rb, float rt, Rgb bark,
                uint64_t seed) {
  // by must lie below ty (h > 0): the painted rows run from ty to by and t divides by h.
  const float h = by - ty;
  c.Paint(std::min(bx, tx) - rb * 1.6f, ty, std::max(bx, tx) + rb * 1.6f, by,
          [&](float x, float y) -> Rgba {
            // t grows to 1 at the top, and the radius tapers linearly from rb to rt along it.
            const float t = (by - y) / h;  // 0 at the base
            const float cx = bx + (tx - bx) * t;
            // Root flare at the base.
            float r = rb + (rt - rb) * t;
            // Over the lowest 12% the radius widens to 1.5 rb at t = 0, which the 1.6 rb margin of
            // the painted box still covers.
            if (t < 0.12f) r *= 1.0f + 0.5f * (0.12f - t) / 0.12f;
            const float n = (x - cx) / r;
            if (std::fabs(n) > 1.0f) return {};
            const float nz = std::sqrt(1 - n * n);
            // The noise is stretched six times more vertically than horizontally, giving upright
            // streaks.
            const float streak = ValueNoise(x / 1.5f, y / 9.0f, seed);
            // The trunk is lit as a vertical cylinder: its normal has no vertical part.
            float l = Lambert(n, 0, nz) * (0.8f + 0.35f * streak);
            return Opaque(Scale(bark, l));
          });
}

// floor keeps plank indices correct for negative coordinates. With plank 10 and a = 23, idx is 2
// and in is 3.
Rgb Planks(float u, float v, float plank, bool vertical, Rgb base, uint64_t seed) {
  const float a = vertical ? u : v;  // across the planks
  const float b = vertical ? v : u;  // along them
  const int idx = static_cast<int>(std::floor(a / plank));
  const float in = a - idx * plank;
  const float tone = Hash01(idx, 3, seed);
  Rgb c = Scale(base, 0.85f + 0.25f * tone);
  // The grain noise is stretched along the planks and fine across them, and each plank gets its
  // own seed.
  const float grain =
      ValueNoise(vertical ? u / 0.8f : u / 12.0f, vertical ? v / 12.0f : v / 0.8f, seed + idx);
  c = Scale(c, 0.88f + 0.22f * grain);
  // The first pixel of each plank is a dark seam and the second a highlight.
  if (in < 1.0f)
    c = Scale(c, 0.45f);
  else if (in < 2.0f)
    c = Scale(c, 1.12f);
  // A knot now and then.
  const float kb = std::fmod(b + tone * 40.0f, 37.0f);
  // Along each plank a knot can appear once every 37 pixels, shifted by the plank's tone, and only
  // within 1.3 pixels of its middle.
  if (std::fabs(kb - 18) < 1.3f && std::fabs(in - plank * 0.5f) < 1.3f) c = Scale(c, 0.6f);
  return c;
}

// Rows alternate a half-block offset, and each row gets a further random shift of up to 0.3 block.
Rgb Masonry(float u, float v, float course, float block, Rgb base, uint64_t seed) {
  const int row = static_cast<int>(std::floor(v / course));
  const float shift = (row & 1) ? block * 0.5f : 0.0f;
  const float bu = u + shift + Hash01(row, 1, seed) * block * 0.3f;
  const int col = static_cast<int>(std::floor(bu / block));
  const float iu = bu - col * block;
  const float iv = v - row * course;
  const float tone = Hash01(col, row, seed);
  Rgb c = Scale(base, 0.82f + 0.3f * tone);
  c = Scale(c, 0.9f + 0.2f * Fbm(u, v, 5, 2, seed ^ 0x31));
  // gap is the distance to the nearest block edge; a pixel within 1 of an edge is mortar in a
  // fixed dark shade of base.
  const float gap = std::min(std::min(iu, block - iu), std::min(iv, course - iv));
  if (gap < 1.0f) return Scale(base, 0.42f);
  if (iv > course - 2.2f || iu < 2.0f) c = Scale(c, 1.1f);  // lit upper and left edges
  // v runs upwards, so iv < 2 is the lower edge of a block.
  if (iv < 2.0f) c = Scale(c, 0.85f);
  return c;
}

}  // namespace halvenrook::tools::mkdemo
