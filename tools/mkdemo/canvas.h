// A small software painter for the demo's pictures: shapes are painted sample by sample
// (several samples per pixel, so edges and fine detail come out smooth) with a colour
// function, then reduced to RGB565 sprites with the game's convention that the pixel value
// 0 is transparent, or to 8-bit RGB pictures.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace halvenrook::tools::mkdemo {

struct Rgb {
  float r = 0, g = 0, b = 0;
};
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};
struct Vec2 {
  float x = 0, y = 0;
};

inline Rgb Mix(Rgb a, Rgb b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline Rgb Add(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgba Opaque(Rgb c) { return {c.r, c.g, c.b, 1}; }
// A colour from 8-bit components.
inline Rgb Hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f};
}

// An RGB565 picture; 0 marks a transparent pixel.
struct Sprite {
  int w = 0;
  int h = 0;
  std::vector<uint16_t> px;
};

// An 8-bit RGB picture, rows from the top.
struct Picture {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> rgb;
};

// RGB565 of a colour (components 0..1), with ordered dithering by pixel position. Opaque
// colours never give 0, which would read as transparent.
uint16_t ToRgb565(Rgb c, int x, int y) noexcept;

// True when p lies inside the polygon (even-odd rule).
bool InPolygon(std::span<const Vec2> poly, float x, float y) noexcept;

class Canvas {
 public:
  Canvas(int w, int h, int samples_per_axis = 2);

  int W() const { return w_; }
  int H() const { return h_; }

  // Calls f(x, y) for every sample centre inside the rectangle (pixel units, clipped to the
  // canvas) and blends the returned colour over the sample by its alpha (alpha 0: skip).
  template <typename F>
  void Paint(float x0, float y0, float x1, float y1, F&& f) {
    const int sx0 = Clip(static_cast<int>(x0 * ss_) - 1, sw_);
    const int sy0 = Clip(static_cast<int>(y0 * ss_) - 1, sh_);
    const int sx1 = Clip(static_cast<int>(x1 * ss_) + 2, sw_);
    const int sy1 = Clip(static_cast<int>(y1 * ss_) + 2, sh_);
    const float inv = 1.0f / ss_;
    for (int sy = sy0; sy < sy1; ++sy) {
      const float y = (sy + 0.5f) * inv;
      for (int sx = sx0; sx < sx1; ++sx) {
        const float x = (sx + 0.5f) * inv;
        const Rgba c = f(x, y);
        if (c.a > 0) Blend(sx, sy, c);
      }
    }
  }
  // Paints the whole canvas.
  template <typename F>
  void PaintAll(F&& f) {
    Paint(0, 0, static_cast<float>(w_), static_cast<float>(h_), f);
  }

  // A polygon filled with shade(x, y).
  template <typename F>
  void Polygon(std::span<const Vec2> poly, F&& shade) {
    if (poly.empty()) return;
    float x0 = poly[0].x, x1 = x0, y0 = poly[0].y, y1 = y0;
    for (const Vec2& p : poly) {
      x0 = p.x < x0 ? p.x : x0;
      x1 = p.x > x1 ? p.x : x1;
      y0 = p.y < y0 ? p.y : y0;
      y1 = p.y > y1 ? p.y : y1;
    }
    Paint(x0, y0, x1, y1, [&](float x, float y) -> Rgba {
      if (!InPolygon(poly, x, y)) return {};
      return shade(x, y);
    });
  }
  // An ellipse filled with shade(x, y, nx, ny), where (nx, ny) is the point's position in
  // the ellipse's unit disc.
  template <typename F>
  void Ellipse(float cx, float cy, float rx, float ry, F&& shade) {
    Paint(cx - rx, cy - ry, cx + rx, cy + ry, [&](float x, float y) -> Rgba {
      const float nx = (x - cx) / rx, ny = (y - cy) / ry;
      if (nx * nx + ny * ny > 1) return {};
      return shade(x, y, nx, ny);
    });
  }
  // A line of the given width with round ends, one colour function along it: shade(x, y, t, s)
  // with t the position along the segment (0..1) and s the signed distance across it divided
  // by half the width (-1..1).
  template <typename F>
  void Line(Vec2 a, Vec2 b, float width, F&& shade) {
    const float hw = width * 0.5f;
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    const float len = len2 > 0 ? std::sqrt(len2) : 1;
    Paint(std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw,
          std::max(a.y, b.y) + hw, [&](float x, float y) -> Rgba {
            float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
            t = t < 0 ? 0 : (t > 1 ? 1 : t);
            const float px = a.x + dx * t - x, py = a.y + dy * t - y;
            if (px * px + py * py > hw * hw) return {};
            const float s = ((x - a.x) * dy - (y - a.y) * dx) / len / hw;
            return shade(x, y, t, s);
          });
  }

  // Reduces the samples to pixels. A pixel whose coverage is at least `threshold` becomes
  // opaque with the coverage-weighted colour; others become transparent.
  Sprite ToSprite(float threshold = 0.5f) const;
  // The pixels over an opaque background colour.
  Picture ToPicture(Rgb background = {}) const;
  // Coverage (0..1) of pixel (x, y).
  float Coverage(int x, int y) const;

 private:
  static int Clip(int v, int n) { return v < 0 ? 0 : (v > n ? n : v); }
  // The sum of pixel (x, y)'s samples, row by row.
  Rgba SampleSum(int x, int y) const;
  void Blend(int sx, int sy, const Rgba& c) {
    Rgba& d = s_[static_cast<size_t>(sy) * sw_ + sx];
    const float a = c.a > 1 ? 1 : c.a;
    d.r = c.r * a + d.r * (1 - a);
    d.g = c.g * a + d.g * (1 - a);
    d.b = c.b * a + d.b * (1 - a);
    d.a = a + d.a * (1 - a);
  }

  int w_, h_, ss_, sw_, sh_;
  std::vector<Rgba> s_;  // premultiplied samples
};

// Crops a sprite to its opaque pixels; returns the offset of the crop in the original.
Sprite CropSprite(const Sprite& s, int* off_x, int* off_y);

}  // namespace halvenrook::tools::mkdemo
