/*
 * Reduces the canvas's supersampled colours to pixels. ToRgb565 dithers a colour to RGB565 by a
 * 4x4 ordered threshold, and InPolygon gives the even-odd test the polygon fill uses. Canvas folds
 * each pixel's block of samples into a sprite or an opaque picture, and CropSprite trims a sprite
 * to the box of its nonzero pixels.
 */
#include "tools/mkdemo/canvas.h"

#include <algorithm>
#include <cmath>

namespace halvenrook::tools::mkdemo {

namespace {

// 4x4 Bayer matrix, as thresholds in [0, 1).
constexpr float kBayer[4][4] = {{0 / 16.f, 8 / 16.f, 2 / 16.f, 10 / 16.f},
                                {12 / 16.f, 4 / 16.f, 14 / 16.f, 6 / 16.f},
                                {3 / 16.f, 11 / 16.f, 1 / 16.f, 9 / 16.f},
                                {15 / 16.f, 7 / 16.f, 13 / 16.f, 5 / 16.f}};

// Scales the clamped value to 0..max and shifts it by the dither minus a half before rounding, so
// the threshold picks which neighbour a fraction lands on: v=0.5 with max=31 gives 15 at d=0 and
// lround(15.75)=16 at d=0.75.
int Quantise(float v, int max, float dither) {
  const float c = std::clamp(v, 0.0f, 1.0f) * max + dither - 0.5f;
  const int q = static_cast<int>(std::lround(c));
  return std::clamp(q, 0, max);
}

}  // namespace

uint16_t ToRgb565(Rgb c, int x, int y) noexcept {
  // The low two bits of x and y pick the threshold, so the pattern repeats every four pixels and
  // all three channels share it.
  const float d = kBayer[y & 3][x & 3];
  const int r = Quantise(c.r, 31, d);
  const int g = Quantise(c.g, 63, d);
  const int b = Quantise(c.b, 31, d);
  const uint16_t v = static_cast<uint16_t>((r << 11) | (g << 5) | b);
  // A colour that quantises to all zeros gets a fixed nonzero value so it does not read as
  // transparent.
  return v == 0 ? static_cast<uint16_t>(0x0821) : v;
}

bool InPolygon(std::span<const Vec2> poly, float x, float y) noexcept {
  bool inside = false;
  const size_t n = poly.size();
  // j trails i, starting at the last vertex, so the closing edge is tested too; an empty polygon
  // runs no iterations and gives false.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2& a = poly[i];
    const Vec2& b = poly[j];
    // An edge counts only when exactly one endpoint lies above y, which also keeps horizontal
    // edges out of the division; a crossing right of x flips the parity.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

Canvas::Canvas(int w, int h, int samples_per_axis)
    : w_(w),
      h_(h),
      ss_(samples_per_axis),
      sw_(w * samples_per_axis),
      sh_(h * samples_per_axis),
      s_(static_cast<size_t>(sw_) * sh_) {}

// Pixel (x, y) owns the ss_ by ss_ samples starting at (x*ss_, y*ss_); because samples are
// premultiplied, the colour sums are already coverage-weighted.
Rgba Canvas::SampleSum(int x, int y) const {
  Rgba sum;
  for (int j = 0; j < ss_; ++j) {
    for (int i = 0; i < ss_; ++i) {
      const Rgba& s = s_[static_cast<size_t>(y * ss_ + j) * sw_ + x * ss_ + i];
      sum.r += s.r;
      sum.g += s.g;
      sum.b += s.b;
      sum.a += s.a;
    }
  }
  return sum;
}

float Canvas::Coverage(int x, int y) const {
  return SampleSum(x, y).a / static_cast<float>(ss_ * ss_);
}

Sprite Canvas::ToSprite(float threshold) const {
  Sprite out;
  out.w = w_;
  out.h = h_;
  out.px.assign(static_cast<size_t>(w_) * h_, 0);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const Rgba sum = SampleSum(x, y);
      const float cover = sum.a / static_cast<float>(ss_ * ss_);
      // With 2x2 samples, three opaque samples give coverage 0.75 and pass the default 0.5; the
      // sum.a test guards the division when threshold is zero or less.
      if (cover < threshold || sum.a <= 0) continue;
      const Rgb c{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a};
      out.px[static_cast<size_t>(y) * w_ + x] = ToRgb565(c, x, y);
    }
  }
  return out;
}

Picture Canvas::ToPicture(Rgb background) const {
  Picture out;
  out.w = w_;
  out.h = h_;
  out.rgb.resize(static_cast<size_t>(w_) * h_ * 3);
  const float n = static_cast<float>(ss_ * ss_);
  for (int y = 0; y < h_; ++y) {
    for (int x = 0; x < w_; ++x) {
      const Rgba sum = SampleSum(x, y);
      const float a = sum.a / n;
      // The premultiplied average is composited over the background, so a pixel with no coverage
      // is exactly the background.
      const float c[3] = {sum.r / n + background.r * (1 - a), sum.g / n + background.g * (1 - a),
                          sum.b / n + background.b * (1 - a)};
      for (int k = 0; k < 3; ++k) {
        out.rgb[(static_cast<size_t>(y) * w_ + x) * 3 + k] =
            static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
      }
    }
  }
  return out;
}

Sprite CropSprite(const Sprite& s, int* off_x, int* off_y) {
  int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
  for (int y = 0; y < s.h; ++y) {
    for (int x = 0; x < s.w; ++x) {
      if (s.px[static_cast<size_t>(y) * s.w + x] == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  Sprite out;
  // A sprite with no nonzero pixel crops to one transparent pixel at offset 0,0.
  if (x1 < 0) {
    *off_x = 0;
    *off_y = 0;
    out.w = 1;
    out.h = 1;
    out.px.assign(1, 0);
    return out;
  }
  *off_x = x0;
  *off_y = y0;
  out.w = x1 - x0 + 1;
  out.h = y1 - y0 + 1;
  out.px.resize(static_cast<size_t>(out.w) * out.h);
  for (int y = 0; y < out.h; ++y) {
    for (int x = 0; x < out.w; ++x) {
      out.px[static_cast<size_t>(y) * out.w + x] = s.px[static_cast<size_t>(y + y0) * s.w + x + x0];
    }
  }
  return out;
}

}  // namespace halvenrook::tools::mkdemo
