/*
 * Renders each hero class's sprite sets from a figure built of shaded spheres. StyleOf turns a
 * class code into proportions and colours. BuildHero rebuilds the whole figure for one pose and
 * facing through ModelBuilder, and tags each ball with a layer letter. BallRenderer projects one
 * layer's balls through a tilted orthographic camera into a supersampled depth buffer, then
 * reduces them to an outlined sprite. MakeHeroClass loops over layers, animations, facing rows and
 * frames, crops each frame and records each group's frame range within its layer.
 */
#include "tools/mkdemo/hero_art.h"
#include "game/gamedata/files.h"

#include <algorithm>
#include <cmath>

#include "tools/mkdemo/art.h"
#include "tools/mkdemo/noise.h"
#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTilt = 0.42f;  // the camera looks down by about 24 degrees
// With kSS 2, each output pixel averages a 2 by 2 block of samples, so the depth and colour
// buffers hold four times the sprite's pixel count.
constexpr int kSS = 2;          // samples per pixel along each axis

struct V3 {
  float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }

enum class Mat { kCloth, kLeather, kMetal, kSkin, kHair, kDark, kGold };

struct Ball {
  V3 c;
  float r;
  Rgb col;
  Mat mat;
  // MakeHeroClass draws only the balls whose letter matches the layer it is rendering; BuildHero
  // uses 'A', 'B' and 'D'.
  char layer;
};

enum class Kind { kScout, kWarrior, kWizard };

struct Style {
  Kind kind;
  bool female;
  float scale;
  float width;
  Rgb skin, hair, top, trim, legs, boots, belt, hat;
  bool beard;
};

Style StyleOf(std::string_view code) {
  // The fourth character picks the sex, so "warf" is female and any shorter code is male. The
  // prefix picks the kind, and any code that starts with neither "sur" nor "war" becomes a wizard.
  const bool female = code.size() >= 4 && code[3] == 'f';
  Style s{};
  s.female = female;
  s.skin = female ? Hex(0xe8b898) : Hex(0xd8a07c);
  s.boots = Hex(0x4a3222);
  s.belt = Hex(0x6a4428);
  if (code.starts_with("sur")) {
    s.kind = Kind::kScout;
    s.scale = female ? 0.95f : 1.0f;
    s.width = female ? 0.86f : 1.0f;
    s.hair = female ? Hex(0x9a4a22) : Hex(0x5a3a22);
    s.top = female ? Hex(0x4a7a4a) : Hex(0x3f6a3a);
    s.trim = Hex(0x8a6a3a);
    s.legs = Hex(0x6a5238);
  } else if (code.starts_with("war")) {
    s.kind = Kind::kWarrior;
    s.scale = female ? 0.98f : 1.06f;
    s.width = female ? 0.9f : 1.1f;
    s.hair = female ? Hex(0xd8b860) : Hex(0x3a2a1a);
    s.top = Hex(0x8a8c92);                            // mail
    s.trim = female ? Hex(0x2a4a9a) : Hex(0x9a2424);  // tabard
    s.legs = Hex(0x5a5048);
  } else {
    s.kind = Kind::kWizard;
    s.scale = female ? 0.96f : 1.0f;
    s.width = female ? 0.88f : 1.0f;
    s.hair = female ? Hex(0x2a1e1a) : Hex(0xd8d8d8);
    s.top = female ? Hex(0x5a2a7a) : Hex(0x26408a);
    s.trim = Hex(0xd8b040);
    s.legs = Hex(0x3a3040);
    // Only wizards set the hat and beard; the other kinds keep the value-initialised fields from
    // `Style s{}`.
    s.hat = s.top;
    s.beard = !female;
  }
  return s;
}

struct Pose {
  bool walking = false;
  float phase = 0;    // walk cycle, radians
  float breathe = 0;  // standing, 0..1
};

class ModelBuilder {
 public:
  // The facing's cosine and sine are cached once, because every Add rotates by them. The builder
  // holds the style by reference, so the style must outlive it.
  ModelBuilder(const Style& s, float facing)
      : s_(s), cos_(std::cos(facing)), sin_(std::sin(facing)) {}

  void Add(char layer, V3 local, float r, Rgb col, Mat mat) {
    const float k = s_.scale;
    // Positions and radii are given in unscaled units and scaled here, so a male warrior with
    // scale 1.06 is 6% larger in every dimension.
    local = local * k;
    // Local x is the figure's left, z its front; rotate about the vertical axis.
    const V3 w{local.x * cos_ + local.z * sin_, local.y, -local.x * sin_ + local.z * cos_};
    balls_.push_back({w, r * k, col, mat, layer});
  }
  // A limb as a row of balls from a to b, the radius running from ra to rb.
  void Limb(char layer, V3 a, V3 b, float ra, float rb, Rgb col, Mat mat) {
    const float len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                                (b.z - a.z) * (b.z - a.z));
    // Balls are spaced about 0.4 of the thinner radius apart so they merge into a tube. For
    // example, a thigh of length 21 with radii 6.6 and 5.2 gets int(21 / 2.08) + 1 = 11 balls, 2.1
    // apart. There are at least 2 balls, so both ends are always drawn.
    const int n = std::max(2, static_cast<int>(len / (std::min(ra, rb) * 0.4f)) + 1);
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / (n - 1);
      // t runs from 0 to 1 inclusive, so the first ball sits on a and the last on b, and the
      // radius blends linearly in step.
      Add(layer, a + (b + a * -1) * t, ra + (rb - ra) * t, col, mat);
    }
  }
  // A ring of balls around the vertical axis at height y.
  void Ring(char layer, V3 centre, float radius, float r, int count, Rgb col, Mat mat,
            float z_squash = 1.0f) {
    for (int i = 0; i < count; ++i) {
      // Balls are spaced evenly by angle; z_squash shortens the ring front to back, turning it
      // into an ellipse (0.9 gives 10% shorter).
      const float a = 2 * kPi * i / count;
      Add(layer, centre + V3{radius * std::cos(a), 0, radius * std::sin(a) * z_squash}, r, col,
          mat);
    }
  }
  std::vector<Ball>& Balls() { return balls_; }

 private:
  const Style& s_;
  float cos_, sin_;
  std::vector<Ball> balls_;
};

// Builds the figure for one pose and facing (radians; 0 faces the viewer).
std::vector<Ball> BuildHero(const Style& s, const Pose& p, float facing) {
  ModelBuilder m(s, facing);
  const float w = s.width;
  const bool wizard = s.kind == Kind::kWizard;
  const bool warrior = s.kind == Kind::kWarrior;
  // This is the hip height before the lift below, in model units above the ground.
  float hip_y = 46;
  // Legs, keeping the lower foot on the ground.
  V3 hips[2], knees[2], ankles[2];
  float lowest = 1e9f;
  for (int k = 0; k < 2; ++k) {
    // Leg 0 is the figure's left (+x).
    const float side = k == 0 ? 1.0f : -1.0f;
    // The second leg runs half a cycle behind, so one leg swings forward while the other swings
    // back.
    const float ph = p.phase + (k == 0 ? 0.0f : kPi);
    const float swing = p.walking ? 0.44f * std::sin(ph) : 0.0f;
    // The knee bends only while cos(ph) is positive; a standing leg keeps a slight 0.04 bend.
    const float bend = p.walking ? 0.7f * std::max(0.0f, std::cos(ph)) : 0.04f;
    hips[k] = {side * 5.5f * w, hip_y, 0};
    // Each leg segment is 21 units long. The swing tilts the thigh forward (+z) about the hip, and
    // sa = swing - bend tilts the shin back by the bend.
    knees[k] = hips[k] + V3{0, -21 * std::cos(swing), 21 * std::sin(swing)};
    const float sa = swing - bend;
    ankles[k] = knees[k] + V3{0, -21 * std::cos(sa), 21 * std::sin(sa)};
    lowest = std::min(lowest, ankles[k].y);
  }
  // The whole figure is shifted so that the lower ankle sits at height 3.8. Standing, the ankles
  // end near 46 - 21 - 21 * cos(0.04) ≈ 4.02, so the lift is about -0.22.
  const float lift = 3.8f - lowest - (p.walking ? 0.0f : p.breathe * 0.0f);
  auto up = [&](V3 v) { return v + V3{0, lift, 0}; };
  hip_y += lift;
  // Breathing raises the chest by up to 0.9 units in the standing animation; walking keeps it
  // still.
  const float breath = p.walking ? 0.0f : p.breathe * 0.9f;
  for (int k = 0; k < 2; ++k) {
    const V3 hip = up(hips[k]), knee = up(knees[k]), ankle = up(ankles[k]);
    m.Limb('A', hip, knee, 6.6f * w, 5.2f, s.legs, Mat::kCloth);
    // Warriors' shins take the mail colour and the metal finish.
    m.Limb('A', knee, ankle + V3{0, 4, 0}, 5.2f, 4.4f, warrior ? s.top : s.legs,
           warrior ? Mat::kMetal : Mat::kCloth);
    // Each foot is two short limbs: an ankle piece coming down from 5 above, then the foot itself
    // running 7.5 forward.
    m.Limb('A', ankle + V3{0, 5, -0.5f}, ankle, 4.8f, 4.6f, s.boots, Mat::kLeather);
    m.Limb('A', ankle, ankle + V3{0, -0.8f, 7.5f}, 4.4f, 3.6f, s.boots, Mat::kLeather);
  }
  // Two wide balls round out the hips over the tops of the legs.
  m.Add('A', {4.2f * w, hip_y + 3, 0}, 8.6f * w, s.legs, Mat::kCloth);
  m.Add('A', {-4.2f * w, hip_y + 3, 0}, 8.6f * w, s.legs, Mat::kCloth);

  // Torso.
  const float chest_y = hip_y + 28 + breath;
  const Rgb body = wizard ? s.top : (warrior ? s.top : s.top);
  for (int k = -1; k <= 1; k += 2) {
    m.Limb('B', {k * 4.5f * w, hip_y + 5, 0}, {k * 5.5f * w, chest_y - 4, 0.5f}, 9.2f * w,
           10.8f * w, body, warrior ? Mat::kMetal : Mat::kCloth);
  }
  // A single ball fills the chest between the two side limbs.
  m.Add('B', {0, chest_y - 2, 1.5f}, 10.5f * w, body, warrior ? Mat::kMetal : Mat::kCloth);
  if (warrior) {  // tabard over the mail, front and back
    m.Limb('B', {0, hip_y - 4, 7.5f}, {0, chest_y - 3, 9.0f}, 6.5f * w, 7.5f * w, s.trim,
           Mat::kCloth);
    m.Limb('B', {0, hip_y - 2, -7.5f}, {0, chest_y - 3, -8.5f}, 6.5f * w, 7.5f * w, s.trim,
           Mat::kCloth);
  }
  if (s.kind == Kind::kScout) {  // a short cape over the shoulders
    m.Limb('B', {0, chest_y, -6}, {0, hip_y + 10, -9}, 10.0f * w, 11.5f * w, s.trim, Mat::kCloth);
  }
  if (wizard) {  // the robe's skirt, widening to the ankles
    for (int k = -1; k <= 1; k += 2) {
      m.Limb('B', {k * 4.0f * w, hip_y + 4, 0}, {k * 6.0f * w, 9, 0}, 10.0f * w, 15.0f * w, s.top,
             Mat::kCloth);
    }
    // A gold ring hems the skirt at height 7; the limb after it runs a gold strip from the chest
    // down the robe's front.
    m.Ring('B', {0, 7, 0}, 15.5f * w, 3.2f, 18, s.trim, Mat::kGold, 0.9f);
    m.Limb('B', {0, chest_y - 2, 9.5f}, {0, 12, 15.0f * w}, 2.2f, 2.6f, s.trim, Mat::kGold);
  }
  m.Ring('B', {0, hip_y + 6, 0}, 9.0f * w, 2.6f, 14, wizard ? s.trim : s.belt,
         wizard ? Mat::kGold : Mat::kLeather, 0.95f);
  // The buckle sits at the front of the belt ring, at the ring's own radius.
  m.Add('B', {0, hip_y + 6, 9.8f * w}, 2.6f, Hex(0xd8b040), Mat::kGold);  // buckle

  // Arms.
  for (int k = 0; k < 2; ++k) {
    const float side = k == 0 ? 1.0f : -1.0f;
    // Each arm takes the opposite phase to the leg on its side, so the left arm moves with the
    // right leg.
    const float ph = p.phase + (k == 0 ? kPi : 0.0f);  // opposite to the leg
    // Standing, the arms sway by at most 0.04 radians, peaking when breathe is 0.5.
    const float swing = p.walking ? 0.5f * std::sin(ph) : 0.04f * std::sin(p.breathe * kPi);
    const V3 shoulder{side * 13.0f * w, chest_y - 1, 0};
    const V3 elbow = shoulder + V3{side * 2.0f, -16 * std::cos(swing), 16 * std::sin(swing)};
    // The forearm is bent 0.25 radians further forward than the upper arm, and more on the forward
    // swing while walking.
    const float fa = swing + 0.25f + (p.walking ? 0.3f * std::max(0.0f, std::sin(ph)) : 0.0f);
    const V3 hand = elbow + V3{side * 1.0f, -15 * std::cos(fa), 15 * std::sin(fa)};
    const Rgb sleeve = wizard ? s.top : s.top;
    m.Limb('B', shoulder, elbow, 5.4f, 4.6f, sleeve, warrior ? Mat::kMetal : Mat::kCloth);
    m.Limb('B', elbow, hand, wizard ? 5.4f : 4.4f, wizard ? 5.8f : 3.8f, sleeve,
           warrior ? Mat::kMetal : Mat::kCloth);
    // Warriors get leather gloves; the other kinds show bare hands.
    m.Add('B', hand, 3.8f, warrior ? Hex(0x5a4a3a) : s.skin, warrior ? Mat::kLeather : Mat::kSkin);
    if (warrior) m.Add('B', shoulder + V3{side * 1.0f, 2, 0}, 7.5f, Hex(0xa8aab0), Mat::kMetal);
  }
  m.Add('B', {0, chest_y + 6, 0}, 4.6f, s.skin, Mat::kSkin);  // neck

  // Head.
  const V3 head{0, chest_y + 17, 0.8f};
  // The head ball comes first, then the eyes and nose pushed out near its front surface (radius
  // 10.2) and the ears at its sides.
  m.Add('D', head, 10.2f, s.skin, Mat::kSkin);
  m.Add('D', head + V3{3.6f, 0.8f, 9.0f}, 1.5f, Hex(0x1a1410), Mat::kDark);
  m.Add('D', head + V3{-3.6f, 0.8f, 9.0f}, 1.5f, Hex(0x1a1410), Mat::kDark);
  m.Add('D', head + V3{0, -1.8f, 10.0f}, 2.0f, s.skin, Mat::kSkin);
  m.Add('D', head + V3{9.8f, 0, 0}, 2.4f, s.skin, Mat::kSkin);  // ears
  m.Add('D', head + V3{-9.8f, 0, 0}, 2.4f, s.skin, Mat::kSkin);
  if (s.beard)
    m.Limb('D', head + V3{0, -5, 7.5f}, head + V3{0, -19, 6.5f}, 6.5f, 2.0f, s.hair, Mat::kHair);
  if (warrior) {
    // The helmet is a slightly larger metal ball, shifted up and back over the head's top, with a
    // rim ring and a nose guard down the front.
    m.Add('D', head + V3{0, 2.5f, -0.6f}, 10.9f, Hex(0xa0a2a8), Mat::kMetal);
    m.Ring('D', head + V3{0, 2.0f, -0.3f}, 10.6f, 1.8f, 20, Hex(0x8a8a90), Mat::kMetal);
    m.Limb('D', head + V3{0, 4, 10.2f}, head + V3{0, -3.5f, 10.6f}, 1.6f, 1.4f, Hex(0xa0a2a8),
           Mat::kMetal);
    // Hair that hangs down the back belongs to the torso's layer, so the body hides it.
    if (s.female) {
      m.Limb('B', head + V3{0, -2, -8}, head + V3{0, -24, -9}, 3.6f, 2.4f, s.hair, Mat::kHair);
    }
  } else {
    // The hair cap is slightly larger than the head and shifted up and back, so the face stays
    // uncovered.
    m.Add('D', head + V3{0, 2.8f, -1.6f}, 10.4f, s.hair, Mat::kHair);
    if (s.female) {
      m.Limb('B', head + V3{0, -4, -6.5f}, head + V3{0, -24, -8.5f}, 6.4f, 3.8f, s.hair,
             Mat::kHair);
      m.Add('D', head + V3{0, 0, -6.0f}, 7.0f, s.hair, Mat::kHair);
      m.Add('D', head + V3{6.5f, -3, -3}, 5.2f, s.hair, Mat::kHair);
      m.Add('D', head + V3{-6.5f, -3, -3}, 5.2f, s.hair, Mat::kHair);
    }
  }
  if (s.kind == Kind::kScout) {  // a hood lying on the shoulders
    // The hood is a horizontal limb across the upper back, 11 below and 7 behind the head centre.
    m.Limb('B', head + V3{-6, -11, -7}, head + V3{6, -11, -7}, 5.2f, 5.2f, s.trim, Mat::kCloth);
  }
  if (wizard) {
    // The hat is built as a brim ring, then a gold band, then a two-part cone that bends backwards
    // to a tip 42 above the head centre.
    m.Ring('D', head + V3{0, 6.5f, 0}, 12.5f, 3.6f, 22, s.hat, Mat::kCloth);
    m.Ring('D', head + V3{0, 8.5f, -0.4f}, 9.6f, 2.2f, 18, s.trim, Mat::kGold);
    m.Limb('D', head + V3{0, 8, -0.5f}, head + V3{0, 30, -3.5f}, 10.5f, 4.5f, s.hat, Mat::kCloth);
    m.Limb('D', head + V3{0, 30, -3.5f}, head + V3{0, 42, -9.5f}, 4.5f, 1.4f, s.hat, Mat::kCloth);
  }
  // The builder is local, so its vector is moved out rather than copied.
  return std::move(m.Balls());
}

// A depth-tested painter for one layer's balls.
class BallRenderer {
 public:
  BallRenderer(int w, int h, int feet_x, int feet_y)
      : w_(w),
        h_(h),
        fx_(feet_x),
        fy_(feet_y),
        depth_(w * h * kSS * kSS),
        col_(w * h * kSS * kSS) {}

  void Clear() {
    // Depth starts far behind any ball, so the first ball that covers a sample always wins it.
    std::fill(depth_.begin(), depth_.end(), -1e9f);
    std::fill(col_.begin(), col_.end(), Rgba{});
  }

  void Draw(const Ball& b) {
    const float ct = std::cos(kTilt), st = std::sin(kTilt);
    // The view is orthographic and tilted by kTilt. World x maps straight to screen x from the
    // feet anchor, height moves up the screen by cos(tilt), and the front (+z) moves down by
    // sin(tilt).
    const float px = fx_ + b.c.x;
    const float py = fy_ - b.c.y * ct + b.c.z * st;
    // Larger depth is nearer the viewer: points further forward or higher come nearer the tilted
    // camera.
    const float pd = b.c.z * ct + b.c.y * st;
    const int sw = w_ * kSS, sh = h_ * kSS;
    // This is the bounding square of the ball's disc in sample coordinates, clamped to the buffer.
    const int x0 = std::max(0, static_cast<int>((px - b.r) * kSS));
    const int x1 = std::min(sw - 1, static_cast<int>((px + b.r) * kSS) + 1);
    const int y0 = std::max(0, static_cast<int>((py - b.r) * kSS));
    const int y1 = std::min(sh - 1, static_cast<int>((py + b.r) * kSS) + 1);
    for (int sy = y0; sy <= y1; ++sy) {
      for (int sx = x0; sx <= x1; ++sx) {
        // The sample centre's offset from the ball's centre is measured in radii; rr > 1 lies
        // outside the disc.
        const float dx = ((sx + 0.5f) / kSS - px) / b.r;
        const float dy = ((sy + 0.5f) / kSS - py) / b.r;
        const float rr = dx * dx + dy * dy;
        if (rr > 1) continue;
        const float nz = std::sqrt(1 - rr);
        // nz is the sphere normal's component towards the camera, so the surface depth peaks at pd
        // + r at the disc centre.
        const float d = pd + b.r * nz;
        float& zb = depth_[static_cast<size_t>(sy) * sw + sx];
        // The sample is kept only if this surface is strictly nearer; on a tie the earlier ball
        // stays.
        if (d <= zb) continue;
        zb = d;
        col_[static_cast<size_t>(sy) * sw + sx] = Opaque(Shade(b, dx, dy, nz, sx, sy));
      }
    }
  }

  // The layer's picture, with a dark rim on its silhouette.
  Sprite Take() const {
    // Each pixel's kSS by kSS samples are averaged weighted by alpha, so uncovered samples do not
    // darken the edges.
    const int sw = w_ * kSS;
    Sprite out{w_, h_, std::vector<uint16_t>(static_cast<size_t>(w_) * h_, 0)};
    std::vector<Rgb> colour(static_cast<size_t>(w_) * h_);
    std::vector<uint8_t> on(static_cast<size_t>(w_) * h_, 0);
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        Rgba sum;
        for (int j = 0; j < kSS; ++j) {
          for (int i = 0; i < kSS; ++i) {
            const Rgba& s = col_[static_cast<size_t>(y * kSS + j) * sw + x * kSS + i];
            sum.r += s.r * s.a;
            sum.g += s.g * s.a;
            sum.b += s.b * s.a;
            sum.a += s.a;
          }
        }
        // A pixel is kept only when the summed alpha reaches half the sample count, 2.0 with kSS
        // 2; pixels that fall short stay 0 in out.px.
        if (sum.a < kSS * kSS * 0.5f) continue;
        on[static_cast<size_t>(y) * w_ + x] = 1;
        colour[static_cast<size_t>(y) * w_ + x] = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a};
      }
    }
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        const size_t i = static_cast<size_t>(y) * w_ + x;
        if (!on[i]) continue;
        auto empty = [&](int xx, int yy) {
          return xx < 0 || yy < 0 || xx >= w_ || yy >= h_ || !on[static_cast<size_t>(yy) * w_ + xx];
        };
        Rgb c = colour[i];
        // A kept pixel with any 4-neighbour that is off or outside the box is halved in
        // brightness, giving a rim one pixel thick inside the silhouette.
        if (empty(x - 1, y) || empty(x + 1, y) || empty(x, y - 1) || empty(x, y + 1))
          c = Scale(c, 0.5f);
        out.px[i] = ToRgb565(c, x, y);
      }
    }
    return out;
  }

 private:
  Rgb Shade(const Ball& b, float nx, float ny, float nz, int sx, int sy) const {
    float l = Lambert(nx, ny, nz);
    Rgb c = b.col;
    switch (b.mat) {
      case Mat::kCloth:
        // Hashing sx/2 and sy/2 gives grain in blocks of 2 by 2 samples (leather uses 3 by 3),
        // fixed to the screen, varying brightness by up to 14%.
        c = Scale(c, 0.92f + 0.14f * Hash01(sx / 2, sy / 2, 17));
        break;
      case Mat::kLeather:
        c = Scale(c, 0.95f + 0.1f * Hash01(sx / 3, sy / 3, 23));
        break;
      case Mat::kHair:
        // The noise is sampled five times more densely along x (0.6) than along y (0.12), so it
        // stretches into vertical streaks.
        c = Scale(c, 0.85f + 0.3f * ValueNoise(sx * 0.6f, sy * 0.12f, 29));
        break;
      case Mat::kSkin:
        // Skin light is remapped to a softer ramp: l = 0.38 gives 0.37, and l = 1 gives about
        // 1.05.
        l = 0.25f + 0.85f * (l - 0.38f) / 0.78f + 0.12f;
        break;
      case Mat::kMetal:
      case Mat::kGold: {
        // A glint where the surface mirrors the light towards the viewer.
        const float hx = -0.3f, hy = -0.35f, hz = 0.89f;
        // The glint is the normal's alignment with a fixed half vector, raised to the 18th power
        // so that only a small spot lights up.
        const float spec = std::pow(std::max(0.0f, nx * hx + ny * hy + nz * hz), 18.0f);
        c = Add(Scale(c, l * 0.9f), Scale(Hex(0xffffff), spec * 0.8f));
        if (b.mat == Mat::kMetal) c = Scale(c, 0.95f + 0.1f * Hash01(sx, sy, 31));
        // This returns early because the lighting is already applied to c; the shared Scale at the
        // end would apply it twice.
        return c;
      }
      case Mat::kDark:
        // Eyes keep their flat colour, unlit.
        return c;
    }
    return Scale(c, l);
  }

  int w_, h_, fx_, fy_;
  std::vector<float> depth_;
  std::vector<Rgba> col_;
};

// The facing angle of a direction row: row k of 8 faces k * 45 degrees counter-clockwise
// from up the screen. Angle 0 faces the viewer (down the screen).
float RowFacing(int row) {
  // Screen direction of the row: up rotated counter-clockwise by k * 45 degrees.
  const float a = row * kPi / 4;
  // Row 0 gives sx 0, sy -1 and a facing of pi, away from the viewer; row 4 gives 0; row 2 (left
  // on screen) gives -pi/2, which ModelBuilder turns so the front points to -x.
  const float sx = -std::sin(a), sy = -std::cos(a);  // screen x right, y down
  // Down the screen is towards the viewer (+z in the model's world).
  return std::atan2(sx, sy);
}

}  // namespace

const std::vector<std::string>& HeroClassCodes() {
  // The vector is copied once from the game's class table on the first call; later calls return
  // the same vector.
  static const std::vector<std::string> codes(std::begin(game::gamedata::kHeroClasses),
                                              std::end(game::gamedata::kHeroClasses));
  return codes;
}

int HeroAnchorY(std::string_view code) {
  // Wizards' feet sit lowest in the box, leaving room above for the tall hat; any other code gets
  // 160.
  if (code == "surm") return 158;
  if (code == "surf") return 146;
  if (code == "warm") return 154;
  if (code == "warf") return 150;
  if (code == "wizm") return 192;
  if (code == "wizf") return 184;
  return 160;
}

HeroClassArt MakeHeroClass(std::string_view code, uint64_t seed) {
  (void)seed;  // the figures are fixed by their class; only their cloth noise varies
  const Style style = StyleOf(code);
  HeroClassArt art;
  art.code = std::string(code);
  art.max_width = kHeroBoxWidth;
  // The box extends 12 pixels below the feet.
  art.max_height = HeroAnchorY(code) + 12;
  art.center_x = art.max_width / 2;
  art.center_y = HeroAnchorY(code);
  const char letters[5] = {'A', 'B', 'C', 'D', 'E'};
  // All five layer slots exist in letter order so they can be indexed by position; C and E are
  // never given frames.
  for (char l : letters) art.layers.push_back({l, {}});

  BallRenderer renderer(art.max_width, art.max_height, art.max_width / 2, HeroAnchorY(code));
  struct Anim {
    const char* prefix;
    int frames;
    bool walking;
  };
  const Anim anims[2] = {{"MB", kStandFrames, false}, {"MA", kWalkFrames, true}};
  // Only A, B and D are rendered, into slots 0, 1 and 3 of art.layers.
  for (const char layer : {'A', 'B', 'D'}) {
    HeroLayerArt& out = art.layers[layer == 'A' ? 0 : (layer == 'B' ? 1 : 3)];
    for (const Anim& anim : anims) {
      HeroGroupArt group;
      // Names such as "MBA0" (standing legs) and "MAA0" (walking legs) result. Each layer gets its
      // standing group and then its walking group, six groups in all.
      group.name = std::string(anim.prefix) + layer + "0";
      // start and end index the layer's own frames. Inside a group, frames run by facing row and
      // then by frame, so frame f of row r is at start + r * frames + f.
      group.start = static_cast<int>(out.frames.size());
      for (int row = 0; row < kHeroFacings; ++row) {
        for (int f = 0; f < anim.frames; ++f) {
          Pose pose;
          pose.walking = anim.walking;
          // Walk frames sample one full stride, so frame 2 of 8 has phase pi/2. Standing frames
          // set breathe to 0, 1/3, 2/3 and 1.
          pose.phase = anim.walking ? 2 * kPi * f / anim.frames : 0;
          pose.breathe = anim.walking ? 0 : static_cast<float>(f) / (anim.frames - 1);
          // The whole figure is rebuilt for every layer and frame, and only this layer's balls are
          // drawn, so each layer is depth-tested against itself alone.
          const std::vector<Ball> balls = BuildHero(style, pose, RowFacing(row));
          // Clearing is required because the renderer is reused; without it, the previous frame's
          // depths would hide this frame.
          renderer.Clear();
          for (const Ball& b : balls) {
            if (b.layer == layer) renderer.Draw(b);
          }
          HeroFrame frame;
          // CropSprite also reports the crop's offset within the box through x_min and y_min.
          frame.sprite = CropSprite(renderer.Take(), &frame.x_min, &frame.y_min);
          out.frames.push_back(std::move(frame));
        }
      }
      group.end = static_cast<int>(out.frames.size());
      art.groups.push_back(group);
    }
  }
  return art;
}

}  // namespace halvenrook::tools::mkdemo
