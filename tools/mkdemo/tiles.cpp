/*
 * Builds 64×64 floor tile images from four corner terrains and liquid overlays from four corner
 * bits, caching each by its key in FloorTiles and returning its index in images_. Texturer
 * computes each terrain's colour per pixel from periodic noise, cellular noise and scattered dots,
 * with variants that only differ away from the tile's edges. Floor paints the lowest terrain in
 * the corner set, then covers it with each higher one where a noisy bilinear mask of the corners
 * exceeds 0.5; Overlay uses the same kind of mask for liquids and leaves pixels outside it at 0.
 * Add hands out indices in order and skips kNoFloorTile.
 */
#include "tools/mkdemo/tiles.h"

#include <algorithm>
#include <cmath>

#include "tools/mkdemo/noise.h"
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

// Tile size in pixels; the noise period and all the tile-wide loops use it.
constexpr int kTile = 64;
constexpr float kPi = 3.14159265f;

// Periodic fractal noise over one tile.
float P(float x, float y, float scale, int octaves, uint64_t seed) {
  // The period passed is the tile width, so x = 0 and x = 64 give the same value and a tile joins
  // its neighbours.
  return Fbm(x, y, scale, octaves, seed, kTile);
}

float Jitter(int x, int y, uint64_t seed, float amount) {
  // The hash is centred on 1, so `amount` sets the spread of a per-pixel brightness factor around
  // 1.
  return 1.0f + amount * (Hash01(x, y, seed) - 0.5f);
}

// Weight of the interior of a tile: 0 at the edges, 1 from `margin` pixels inwards, so that
// per-variant detail never reaches a seam.
float Interior(float x, float y, float margin) {
  // d is the distance to the nearest edge; with margin 18 a pixel at the edge gets weight 0 and
  // any pixel 18 or more pixels in gets 1.
  const float d = std::min(std::min(x, kTile - x), std::min(y, kTile - y));
  return SmoothStep(0, margin, d);
}

// Small round details (flowers, pebbles, leaves) scattered over the tile's interior.
struct Dot {
  float x, y, r;
  float pick;
};
// Dot centres stay at least `margin` pixels from each edge; with the radii passed here every dot
// lies wholly inside the tile. `pick` is a second random number used to choose whether and how a
// dot is drawn.
std::vector<Dot> Scatter(uint64_t seed, int count, float rmin, float rmax, float margin) {
  Rng rng(seed);
  std::vector<Dot> dots;
  for (int i = 0; i < count; ++i) {
    Dot d;
    d.x = static_cast<float>(rng.Range(margin, kTile - margin));
    d.y = static_cast<float>(rng.Range(margin, kTile - margin));
    d.r = static_cast<float>(rng.Range(rmin, rmax));
    d.pick = static_cast<float>(rng.Uniform());
    dots.push_back(d);
  }
  return dots;
}

class Texturer {
 public:
  Texturer(uint64_t seed, int variant) : seed_(seed), variant_(variant) {
    // Variant 0 gets no flowers; each later variant adds two flowers, three leaves and two
    // pebbles, each set from its own seed.
    flowers_ =
        Scatter(SeedOf(seed, 11, variant), variant == 0 ? 0 : 3 + variant * 2, 0.9f, 1.6f, 6);
    leaves_ = Scatter(SeedOf(seed, 12, variant), 10 + variant * 3, 1.0f, 2.2f, 5);
    pebbles_ = Scatter(SeedOf(seed, 13, variant), 5 + variant * 2, 1.0f, 2.4f, 5);
  }

  Rgb At(Terrain t, int ix, int iy) const {
    Rgb c = Base(t, ix, iy);
    // Variant 0 is the base texture as is; paving, cobble and farm never vary because their
    // patterns are laid out over the whole tile.
    if (variant_ == 0 || t == Terrain::kPaving || t == Terrain::kCobble || t == Terrain::kFarm) {
      return c;
    }
    const float x = ix + 0.5f, y = iy + 0.5f;
    // A low-frequency brightness drift of up to ±11% is weighted by Interior, so it fades out 18
    // pixels from the edges and a variant tile meets any neighbour without a seam.
    const float drift = Fbm(x, y, 20, 2, SeedOf(seed_, 99, variant_)) - 0.5f;
    return Scale(c, 1.0f + 0.22f * drift * Interior(x, y, 18));
  }

 private:
  Rgb Base(Terrain t, int ix, int iy) const {
    const float x = ix + 0.5f, y = iy + 0.5f;
    switch (t) {
      case Terrain::kGrass:
        return Grass(x, y, ix, iy, Hex(0x3d6a27), Hex(0x6e9a3a), 0.5f);
      case Terrain::kMeadow:
        return Grass(x, y, ix, iy, Hex(0x5a7f2e), Hex(0x93b04a), 1.0f);
      case Terrain::kForest:
        return Forest(x, y, ix, iy);
      case Terrain::kEarth:
        return Earth(x, y, ix, iy);
      case Terrain::kFarm:
        return Farm(x, y, ix, iy);
      case Terrain::kSand:
        return Sand(x, y, ix, iy);
      case Terrain::kRock:
        return Rock(x, y, ix, iy);
      case Terrain::kSnow:
        return Snow(x, y, ix, iy);
      case Terrain::kCobble:
        return Cobble(x, y, ix, iy);
      case Terrain::kPaving:
        return Paving(x, y, ix, iy);
      case Terrain::kCount:
        break;
    }
    return {};
  }

  uint64_t S(uint64_t k) const { return SeedOf(seed_, k); }

  // Colour of the nearest dot covering (x, y), if any.
  static const Dot* Hit(const std::vector<Dot>& dots, float x, float y) {
    // Returns the first dot in scatter order whose disc contains the point, or nullptr if none
    // does.
    for (const Dot& d : dots) {
      const float dx = x - d.x, dy = y - d.y;
      if (dx * dx + dy * dy <= d.r * d.r) return &d;
    }
    return nullptr;
  }

  Rgb Grass(float x, float y, int ix, int iy, Rgb dark, Rgb light, float flower_rate) const {
    const float n1 = P(x, y, 32, 3, S(1));
    const float n2 = P(x, y, 8, 2, S(2));
    // The broad noise n1 mostly picks between the dark and light greens, with a smaller share of
    // finer noise n2, clamped to 0..1.
    Rgb c = Mix(dark, light, Clamp01(0.15f + 0.9f * n1 * 0.8f + 0.25f * (n2 - 0.5f)));
    // Blades: short vertical streaks.
    const float b = ValueNoise(x / 1.0f, y / 4.0f, S(3), 64, 16);
    c = Scale(c, 0.82f + 0.34f * b);
    const float dry = P(x, y, 16, 2, S(4));
    // Where the dry noise passes 0.62 the grass blends towards straw, more strongly the further it
    // passes.
    if (dry > 0.62f) c = Mix(c, Hex(0x9a9a48), (dry - 0.62f) * 1.5f);
    c = Scale(c, Jitter(ix, iy, S(5), 0.08f));
    // Only dots whose pick is below flower_rate flower, so meadow (rate 1.0) shows every flower
    // dot and grass (0.5) about half of them.
    if (const Dot* d = Hit(flowers_, x, y); d != nullptr && d->pick < flower_rate) {
      const Rgb petals[4] = {Hex(0xf2efe0), Hex(0xf2d54a), Hex(0xb9a6e8), Hex(0xe88a8a)};
      // Rescaling pick by the rate spreads the drawn flowers over the four petal colours; with
      // rate 0.5 a pick of 0.3 gives index 2. Within 40% of the radius the centre is drawn
      // instead.
      Rgb p = petals[static_cast<int>(d->pick / flower_rate * 3.99f)];
      const float r = std::hypot(x - d->x, y - d->y) / d->r;
      c = r < 0.4f ? Hex(0xe0b030) : p;
    }
    return c;
  }

  Rgb Forest(float x, float y, int ix, int iy) const {
    const float n1 = P(x, y, 32, 3, S(21));
    const float n2 = P(x, y, 8, 2, S(22));
    Rgb c = Mix(Hex(0x2b4320), Hex(0x56602c), Clamp01(n1 * 1.1f - 0.1f + 0.3f * (n2 - 0.5f)));
    const float moss = P(x, y, 16, 2, S(23));
    if (moss > 0.58f) c = Mix(c, Hex(0x4f7a2c), (moss - 0.58f) * 2.0f);
    const Cellular cell = CellularNoise(x, y, 8, S(24), kTile);
    // Pixels near a cell's feature point become brown twigs in cells whose id hash is below 0.45,
    // so only some cells get one.
    if (cell.d1 < 1.7f) {
      const float h = static_cast<float>(cell.id % 1000) / 1000.0f;
      if (h < 0.45f) c = Mix(Hex(0x7a4a22), Hex(0xa8682a), h * 2.0f);
    }
    if (const Dot* d = Hit(leaves_, x, y)) {
      c = Mix(Hex(0x8c5a24), Hex(0xb8842e), d->pick);
    }
    return Scale(c, Jitter(ix, iy, S(25), 0.1f));
  }

  Rgb Earth(float x, float y, int ix, int iy) const {
    const float n1 = P(x, y, 32, 3, S(31));
    const float n2 = P(x, y, 4, 2, S(32));
    Rgb c = Mix(Hex(0x5e4129), Hex(0x8d6a45), Clamp01(n1 * 1.2f - 0.1f));
    c = Scale(c, 0.9f + 0.2f * n2);
    const Cellular cell = CellularNoise(x, y, 8, S(33), kTile);
    // Stones sit in one cell in four, picked by the id's low two bits.
    if (cell.d1 < 1.5f && (cell.id & 3) == 0) {
      // The brightness grows where the pixel lies up and to the left of the feature point, so
      // stones look lit from the upper left.
      const float lit = Clamp01(0.5f + 0.4f * ((cell.px - x) + (cell.py - y)));
      c = Mix(Hex(0x6f6559), Hex(0xa59b8c), lit);
    }
    if (const Dot* d = Hit(pebbles_, x, y)) {
      const float lit = Clamp01(0.5f + 0.35f * ((d->x - x) + (d->y - y)) / d->r);
      c = Mix(Hex(0x6a6258), Hex(0xb4aa9a), lit);
    }
    return Scale(c, Jitter(ix, iy, S(34), 0.08f));
  }

  Rgb Farm(float x, float y, int ix, int iy) const {
    // Furrows repeat every 8 pixels down the tile, bent sideways by up to a pixel of noise.
    const float warp = 2.0f * (P(x, y, 16, 2, S(41)) - 0.5f);
    const float furrow = 0.5f + 0.5f * std::cos(2 * kPi * (y + warp) / 8.0f);
    Rgb c = Mix(Hex(0x4a301c), Hex(0x7d5634), furrow);
    c = Scale(c, 0.9f + 0.2f * P(x, y, 4, 2, S(42)));
    // Young plants along the ridges.
    const float row = std::fmod(y + warp + 64.0f, 8.0f);
    // Adding 64, a whole number of 8-pixel rows, keeps fmod's argument positive when the warp is
    // negative without shifting the rows; sprouts grow within about a pixel of each ridge.
    if (row > 6.0f || row < 1.0f) {
      const float sprout = ValueNoise(x / 2.0f, y / 8.0f, S(43), 32, 8);
      if (sprout > 0.55f) c = Mix(Hex(0x4f7d2a), Hex(0x86b048), (sprout - 0.55f) * 2.5f);
    }
    return Scale(c, Jitter(ix, iy, S(44), 0.06f));
  }

  Rgb Sand(float x, float y, int ix, int iy) const {
    const float n1 = P(x, y, 32, 3, S(51));
    const float warp = 3.0f * (P(x, y, 16, 2, S(52)) - 0.5f);
    // Ripples run diagonally along x + 2y with a 32-pixel period, which divides the tile and so
    // keeps them continuous across edges.
    const float ripple = 0.5f + 0.5f * std::sin(2 * kPi * (x + 2 * y + warp * 4) / 32.0f);
    Rgb c = Mix(Hex(0xbfa46c), Hex(0xe3cf98), Clamp01(n1 * 1.1f));
    c = Scale(c, 0.93f + 0.1f * ripple);
    // About 3% of pixels darken and 1.5% turn into bright grains.
    const float speck = Hash01(ix, iy, S(53));
    if (speck > 0.97f) c = Scale(c, 0.8f);
    if (speck < 0.015f) c = Hex(0xf4ecd6);
    if (const Dot* d = Hit(pebbles_, x, y); d != nullptr && d->pick < 0.35f) {
      c = Mix(Hex(0xe8dcc8), Hex(0xf7efe4), d->pick * 2);  // shells
    }
    return c;
  }

  Rgb Rock(float x, float y, int ix, int iy) const {
    const float n1 = P(x, y, 32, 3, S(61));
    const Cellular cell = CellularNoise(x, y, 16, S(62), kTile);
    // Each cell is one rock plate with a tone from its id.
    const float plate = static_cast<float>(cell.id % 997) / 997.0f;
    Rgb c = Mix(Hex(0x625e5a), Hex(0x948e86), Clamp01(0.3f * plate + 0.8f * n1));
    c = Scale(c, 0.9f + 0.2f * P(x, y, 4, 2, S(63)));
    // d2 - d1 is small near the boundary between two cells: the narrowest band is darkened as a
    // crack and the next band brightened.
    const float crack = cell.d2 - cell.d1;
    if (crack < 1.2f)
      c = Scale(c, 0.55f + 0.3f * crack);
    else if (crack < 2.4f)
      c = Scale(c, 1.08f);  // lit rim beside the crack
    const float lichen = P(x, y, 8, 2, S(64));
    if (lichen > 0.7f) c = Mix(c, Hex(0x8a9a4a), (lichen - 0.7f) * 2.0f);
    return Scale(c, Jitter(ix, iy, S(65), 0.08f));
  }

  Rgb Snow(float x, float y, int ix, int iy) const {
    const float n1 = P(x, y, 32, 3, S(71));
    const float n2 = P(x, y, 8, 2, S(72));
    Rgb c = Mix(Hex(0xc9d6e6), Hex(0xf6f9fc), Clamp01(n1 * 1.2f - 0.05f + 0.2f * (n2 - 0.5f)));
    const float drift = 0.5f + 0.5f * std::sin(2 * kPi * (x - y + 8 * n2) / 32.0f);
    c = Scale(c, 0.96f + 0.05f * drift);
    if (Hash01(ix, iy, S(73)) > 0.985f) c = Hex(0xffffff);
    if (const Dot* d = Hit(pebbles_, x, y); d != nullptr && d->pick < 0.3f) {
      c = Mix(c, Hex(0x7a7f88), 0.6f);  // a stone peeking through
    }
    return c;
  }

  Rgb Cobble(float x, float y, int ix, int iy) const {
    // Cells are about 10.7 pixels apart (six per tile); the 0.7 passed alongside is forwarded to
    // the noise and shapes the stone layout.
    const Cellular cell = CellularNoise(x, y, kTile / 6.0f, S(81), kTile, 0.7f);
    const float edge = cell.d2 - cell.d1;
    const float tone = static_cast<float>(cell.id % 1009) / 1009.0f;
    Rgb stone = Mix(Hex(0x6d6761), Hex(0x9d968b), tone);
    // One stone in five, chosen from higher bits of the id, is tinted brown.
    if ((cell.id >> 12) % 5 == 0) stone = Mix(stone, Hex(0x8a7358), 0.5f);
    // Domed stones: lit from the upper left.
    const float dx = (x - cell.px) / 6.0f, dy = (y - cell.py) / 6.0f;
    // Shading falls off from the stone's centre and from its upper-left side, giving each stone a
    // dome lit from the upper left.
    const float lit = Clamp01(0.62f - 0.45f * (dx + dy) * 0.7f - 0.2f * (dx * dx + dy * dy));
    Rgb c = Scale(stone, 0.7f + 0.55f * lit);
    c = Scale(c, 0.92f + 0.14f * P(x, y, 4, 2, S(82)));
    // Within 1.6 pixels of a cell boundary the stone blends into mortar, reaching pure mortar at
    // 0.6 pixels.
    if (edge < 1.6f) {
      const Rgb mortar = Mix(Hex(0x3a3026), Hex(0x4d4a2a), P(x, y, 8, 2, S(83)));
      c = Mix(mortar, c, SmoothStep(0.6f, 1.6f, edge));
    }
    return Scale(c, Jitter(ix, iy, S(84), 0.06f));
  }

  Rgb Paving(float x, float y, int ix, int iy) const {
    const int row = static_cast<int>(std::floor(y / 16.0f));
    // Slabs are 32×16 in a running bond, odd rows shifted by half a slab.
    const float shift = (row & 1) ? 16.0f : 0.0f;
    const float sx = std::fmod(x + shift, 32.0f);
    const float sy = std::fmod(y, 16.0f);
    const int col = static_cast<int>(std::floor((x + shift) / 32.0f)) & 1;
    // Four rows of 16 and two slabs of 32 span exactly one tile, so the eight slab tones repeat
    // with the tile and it wraps.
    const uint64_t id = static_cast<uint64_t>((row & 3) * 2 + col);
    const float tone = Hash01(static_cast<int64_t>(id), 7, S(91));
    Rgb c = Mix(Hex(0x7c776e), Hex(0xaaa296), tone);
    c = Scale(c, 0.9f + 0.18f * P(x, y, 8, 3, S(92)));
    // Within 1.2 pixels of a slab edge is the dark joint; the next pixel band forms a bevel,
    // lighter on each slab's top and left edges and darker on the bottom and right.
    const float gap = std::min(std::min(sx, 32.0f - sx), std::min(sy, 16.0f - sy));
    if (gap < 1.2f)
      c = Hex(0x3d362d);
    else if (gap < 2.2f)
      c = Scale(c, (sx < 2.2f || sy < 2.2f) ? 1.12f : 0.8f);
    const float crack = ValueNoise(x / 3.0f, y / 3.0f, S(93) + id, 0);
    // Thin cracks follow the 0.5 contour of the noise and are kept off the outer 6 pixels.
    if (std::fabs(crack - 0.5f) < 0.02f && Interior(x, y, 6) > 0.5f) c = Scale(c, 0.7f);
    return Scale(c, Jitter(ix, iy, S(94), 0.06f));
  }

  uint64_t seed_;
  int variant_;
  std::vector<Dot> flowers_;
  std::vector<Dot> leaves_;
  std::vector<Dot> pebbles_;
};

float Bilerp(const float c[4], float x, float y) {
  // c[0] and c[1] are the top-left and top-right corners, c[2] and c[3] the bottom-left and
  // bottom-right.
  const float tx = x / kTile, ty = y / kTile;
  const float top = c[0] + (c[1] - c[0]) * tx;
  const float bottom = c[2] + (c[3] - c[2]) * tx;
  return top + (bottom - top) * ty;
}

// Coverage of a blend layer at a tile-local point; > 0.5 means the layer is there.
float LayerMask(const float c[4], float x, float y, uint64_t seed, float amp) {
  // Noise spread amp/2 either side of the bilinear value lets the 0.5 boundary wander; because the
  // noise is periodic and the value along an edge depends only on the two corners there, two
  // neighbouring tiles draw the same boundary across their shared edge.
  return Bilerp(c, x, y) + amp * (P(x, y, 16, 3, seed) - 0.5f);
}

}  // namespace

float LiquidMask(uint8_t bits, float x, float y, uint64_t seed) noexcept {
  // Bits 1, 2, 4 and 8 mark the top-left, top-right, bottom-left and bottom-right corners as
  // liquid; 15 is a tile covered at every corner.
  const float c[4] = {(bits & 1) ? 1.0f : 0.0f, (bits & 2) ? 1.0f : 0.0f, (bits & 4) ? 1.0f : 0.0f,
                      (bits & 8) ? 1.0f : 0.0f};
  return LayerMask(c, x, y, SeedOf(seed, "shore"), 0.42f);
}

FloorTiles::FloorTiles(uint64_t seed) : seed_(seed) {}

int16_t FloorTiles::Add(FloorImage image) {
  // When the next index would be kNoFloorTile, a blank filler takes it, so no real image is ever
  // given that number.
  if (static_cast<int>(images_.size()) == kNoFloorTile) {
    // That number reads as "no floor" in the world; keep it out of use.
    FloorImage blank;
    blank.raw = true;
    blank.sprite = {kTile, kTile, std::vector<uint16_t>(kTile * kTile, 0x0821)};
    images_.push_back(std::move(blank));
  }
  images_.push_back(std::move(image));
  return static_cast<int16_t>(images_.size() - 1);
}

int16_t FloorTiles::Floor(const Corners& corners, int variant) {
  const bool uniform =
      std::all_of(corners.begin(), corners.end(), [&](Terrain t) { return t == corners[0]; });
  // Only uniform tiles keep their variant; every transition tile is drawn as variant 0, so tiles
  // with the same corners share one image.
  if (!uniform) variant = 0;
  const auto key = std::make_tuple(corners, variant);
  if (auto it = floors_.find(key); it != floors_.end()) return it->second;

  const Texturer tex(SeedOf(seed_, "ground"), variant);
  std::vector<Terrain> layers(corners.begin(), corners.end());
  // Sorting by terrain order and removing duplicates gives each terrain one layer, the lowest
  // being painted everywhere first.
  std::sort(layers.begin(), layers.end());
  layers.erase(std::unique(layers.begin(), layers.end()), layers.end());

  FloorImage img;
  img.raw = true;
  img.sprite.w = img.sprite.h = kTile;
  img.sprite.px.resize(kTile * kTile);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      Rgb c = tex.At(layers[0], x, y);
      for (size_t l = 1; l < layers.size(); ++l) {
        float w[4];
        // A corner counts for this layer when its terrain is this one or any higher one, so each
        // layer's region contains those above it and they nest rather than cut holes.
        for (int k = 0; k < 4; ++k) w[k] = corners[k] >= layers[l] ? 1.0f : 0.0f;
        // The edge seed depends only on the layer's terrain, so the same terrain draws the same
        // boundary on every tile.
        const float m = LayerMask(
            w, fx, fy, SeedOf(SeedOf(seed_, "edge"), static_cast<uint64_t>(layers[l])), 0.44f);
        if (m > 0.5f) {
          c = tex.At(layers[l], x, y);
          if (m < 0.56f) c = Scale(c, 0.9f);  // a soft rim where the layer begins
        } else if (m > 0.42f && layers[l] >= Terrain::kCobble) {
          c = Scale(c, 0.8f);  // laid stones throw a little shadow on what they border
        }
      }
      img.sprite.px[y * kTile + x] = ToRgb565(c, x, y);
    }
  }
  const int16_t id = Add(std::move(img));
  floors_[key] = id;
  return id;
}

int16_t FloorTiles::Overlay(Liquid liquid, uint8_t bits, int variant) {
  // Returns -1 for no liquid or no liquid corners, so the caller gets no overlay image.
  if (liquid == Liquid::kNone || bits == 0) return -1;
  // As with floors, only fully covered tiles keep their variant.
  if (bits != 15) variant = 0;
  const auto key = std::make_tuple(liquid, bits, variant);
  if (auto it = overlays_.find(key); it != overlays_.end()) return it->second;

  const uint64_t s = SeedOf(SeedOf(seed_, "liquid"), static_cast<uint64_t>(liquid));
  // Glints come from the liquid's own seed and grow by two per variant.
  const std::vector<Dot> glints = Scatter(SeedOf(s, variant), 3 + 2 * variant, 0.8f, 1.5f, 6);
  FloorImage img;
  img.raw = false;
  img.sprite.w = img.sprite.h = kTile;
  img.sprite.px.assign(kTile * kTile, 0);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      const float m = LiquidMask(bits, fx, fy, seed_);
      // Pixels outside the mask are left at 0; the image is not marked raw.
      if (m <= 0.5f) continue;
      // depth runs from 0 at the shoreline (m = 0.5) to 1 where m reaches 0.95.
      const float depth = SmoothStep(0.5f, 0.95f, m);
      Rgb c;
      if (liquid == Liquid::kWater) {
        c = Mix(Hex(0x5f9c94), Hex(0x1d4a6e), depth);
        const float wave = ValueNoise(fx / 8.0f, fy / 2.0f, SeedOf(s, 1), 8, 32);
        const float wave2 = P(fx, fy, 16, 2, SeedOf(s, 2));
        if (wave > 0.7f) c = Mix(c, Hex(0x9fd0d8), (wave - 0.7f) * 2.2f * (0.4f + depth));
        c = Scale(c, 0.9f + 0.2f * wave2);
        if (m < 0.55f) c = Mix(Hex(0xdcefe8), c, (m - 0.5f) / 0.05f);  // foam
        for (const Dot& d : glints) {
          // Glints only show in deep water, where depth exceeds 0.6.
          if (std::hypot(fx - d.x, fy - d.y) < d.r && depth > 0.6f) c = Hex(0xe8f6fa);
        }
      } else {
        // Any liquid other than water is drawn as pale slabs with bright lines along cell
        // boundaries, lighter streaks and a bright rim at the shore.
        const Cellular cell = CellularNoise(fx, fy, 16, SeedOf(s, 3), kTile);
        c = Mix(Hex(0xb8d4e6), Hex(0x8fb4d0), depth * 0.6f + 0.4f * P(fx, fy, 32, 2, s));
        if (cell.d2 - cell.d1 < 0.9f) c = Hex(0xe6f2fa);
        const float streak = P(fx, fy, 8, 2, SeedOf(s, 4));
        if (streak > 0.68f) c = Mix(c, Hex(0xeef6fc), 0.5f);
        if (m < 0.55f) c = Hex(0xf2f6fa);  // snow rim
      }
      img.sprite.px[y * kTile + x] = ToRgb565(c, x, y);
    }
  }
  const int16_t id = Add(std::move(img));
  overlays_[key] = id;
  return id;
}

}  // namespace halvenrook::tools::mkdemo
