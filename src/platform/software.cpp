#include "platform/software.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/clip.h"
#include "platform/debugfont.h"

namespace halvenrook::platform {

namespace {

// An image's pixels on this renderer: premultiplied RGBA, the form blending works in.
struct Pixels {
  std::vector<uint8_t> px;
};

// x × y / 255, rounded to nearest.
inline uint32_t mul255(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

inline uint8_t premultiply(uint8_t c, uint8_t a) { return static_cast<uint8_t>(mul255(c, a)); }

inline uint8_t unpremultiply(uint8_t c, uint8_t a) {
  if (a == 0) return 0;
  return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255u + a / 2) / a));
}

// Source-over of one premultiplied pixel onto another.
inline void blend(uint8_t* d, const uint8_t* s) {
  uint32_t inv = 255 - s[3];
  if (inv == 0) {
    d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
    return;
  }
  for (int c = 0; c < 4; ++c) {
    d[c] = static_cast<uint8_t>(std::min<uint32_t>(255, s[c] + mul255(d[c], inv)));
  }
}

// Destination coordinates beyond this are clipped first, so that nothing overflows.
constexpr double kCoordLimit = 1 << 24;

double clampCoord(double v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

// The first pixel whose centre is at or after `edge`.
int firstCovered(double edge) { return static_cast<int>(std::ceil(clampCoord(edge) - 0.5)); }

std::array<uint8_t, 4> premultiplied(Color c) {
  return {premultiply(c.r, c.a), premultiply(c.g, c.a), premultiply(c.b, c.a), c.a};
}

}  // namespace

SoftwareRenderer::~SoftwareRenderer() {
  std::vector<detail::ImageState*> images(attached_.begin(), attached_.end());
  for (detail::ImageState* image : images) Detach(*image);
}

namespace {

// The image's premultiplied pixels, made from its CPU copy on first use.
Pixels* pixelsOf(SoftwareRenderer* self, std::unordered_set<detail::ImageState*>& attached,
                 detail::ImageState& image) {
  if (image.owner == self) return static_cast<Pixels*>(image.texture);
  if (image.owner != nullptr) image.owner->Detach(image);
  auto* p = new Pixels;
  p->px.resize(image.rgba.size());
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    uint8_t a = image.rgba[i + 3];
    p->px[i] = premultiply(image.rgba[i], a);
    p->px[i + 1] = premultiply(image.rgba[i + 1], a);
    p->px[i + 2] = premultiply(image.rgba[i + 2], a);
    p->px[i + 3] = a;
  }
  image.owner = self;
  image.texture = p;
  image.target = true;
  image.gpuNewer = false;
  attached.insert(&image);
  return p;
}

}  // namespace

void SoftwareRenderer::DrawImage(detail::ImageState& dst, detail::ImageState& src,
                                 const DrawImageOptions& options) {
  if (&dst == &src || src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) {
    return;
  }
  const double s = options.scale;
  if (!(s > 0) || !std::isfinite(s) || !std::isfinite(options.tx) || !std::isfinite(options.ty)) {
    return;
  }
  const ColorScale& cs = options.colorScale;
  if (!(cs.a > 0)) return;
  // Which source column and row each destination pixel shows: the one under its centre.
  auto mapAxis = [s](double origin, int srcSize, int dstSize, std::vector<int>& map) -> int {
    int lo = std::max(firstCovered(origin), 0);
    int hi = std::min(firstCovered(origin + srcSize * s), dstSize);
    map.clear();
    for (int d = lo; d < hi; ++d) {
      int u = static_cast<int>(std::floor((d + 0.5 - origin) / s));
      map.push_back(std::clamp(u, 0, srcSize - 1));
    }
    return lo;
  };
  std::vector<int> cols, rows;
  const int sw = options.srcW > 0 ? std::min(options.srcW, src.width) : src.width;
  const int sh = options.srcH > 0 ? std::min(options.srcH, src.height) : src.height;
  int x0 = mapAxis(options.tx, sw, dst.width, cols);
  int y0 = mapAxis(options.ty, sh, dst.height, rows);
  if (cols.empty() || rows.empty()) return;

  const Pixels* from = pixelsOf(this, attached_, src);
  Pixels* to = pixelsOf(this, attached_, dst);
  dst.gpuNewer = true;
  const bool identity = cs.r == 1 && cs.g == 1 && cs.b == 1 && cs.a == 1;
  std::array<std::array<uint8_t, 256>, 4> lut{};
  if (!identity) {
    const float f[4] = {cs.r, cs.g, cs.b, cs.a};
    for (int c = 0; c < 4; ++c) {
      for (int v = 0; v < 256; ++v) {
        float scaled = std::isfinite(f[c]) ? std::max(f[c], 0.0f) * v : 0.0f;
        lut[c][v] = static_cast<uint8_t>(std::min(255L, std::lround(scaled)));
      }
    }
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    const uint8_t* srow = &from->px[static_cast<size_t>(rows[r]) * src.width * 4];
    uint8_t* drow = &to->px[(static_cast<size_t>(y0 + r) * dst.width + x0) * 4];
    for (size_t c = 0; c < cols.size(); ++c) {
      const uint8_t* sp = srow + static_cast<size_t>(cols[c]) * 4;
      uint8_t* dp = drow + c * 4;
      if (identity) {
        if (sp[3] == 255) {
          dp[0] = sp[0], dp[1] = sp[1], dp[2] = sp[2], dp[3] = 255;
        } else if (sp[3] != 0) {
          blend(dp, sp);
        }
        continue;
      }
      uint8_t scaled[4] = {lut[0][sp[0]], lut[1][sp[1]], lut[2][sp[2]], lut[3][sp[3]]};
      blend(dp, scaled);
    }
  }
}

void SoftwareRenderer::Fill(detail::ImageState& dst, Color color) {
  Pixels* to = pixelsOf(this, attached_, dst);
  auto p = premultiplied(color);
  for (size_t i = 0; i + 3 < to->px.size(); i += 4) {
    to->px[i] = p[0], to->px[i + 1] = p[1], to->px[i + 2] = p[2], to->px[i + 3] = p[3];
  }
  dst.gpuNewer = true;
  dst.opaque = color.a == 255;
}

void SoftwareRenderer::FillRect(detail::ImageState& dst, float x, float y, float w, float h,
                                Color color) {
  if (color.a == 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) ||
      !std::isfinite(h)) {
    return;
  }
  double l = std::min<double>(x, double{x} + w), r = std::max<double>(x, double{x} + w);
  double t = std::min<double>(y, double{y} + h), b = std::max<double>(y, double{y} + h);
  int x0 = std::max(firstCovered(l), 0), x1 = std::min(firstCovered(r), dst.width);
  int y0 = std::max(firstCovered(t), 0), y1 = std::min(firstCovered(b), dst.height);
  if (x1 <= x0 || y1 <= y0) return;
  Pixels* to = pixelsOf(this, attached_, dst);
  dst.gpuNewer = true;
  auto p = premultiplied(color);
  for (int yy = y0; yy < y1; ++yy) {
    uint8_t* row = &to->px[(static_cast<size_t>(yy) * dst.width) * 4];
    for (int xx = x0; xx < x1; ++xx) blend(row + static_cast<size_t>(xx) * 4, p.data());
  }
}

void SoftwareRenderer::StrokeLine(detail::ImageState& dst, float x0, float y0, float x1, float y1,
                                  float width, Color color) {
  if (color.a == 0 || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) ||
      !std::isfinite(y1) || !std::isfinite(width) || dst.width <= 0 || dst.height <= 0) {
    return;
  }
  double ax = x0, ay = y0, bx = x1, by = y1;
  const double half = std::max<double>(width, 1) / 2;
  const double margin = half + 2;
  if (!detail::clipSegment(ax, ay, bx, by, -margin, -margin, dst.width + margin,
                           dst.height + margin)) {
    return;
  }
  Pixels* to = pixelsOf(this, attached_, dst);
  dst.gpuNewer = true;
  auto p = premultiplied(color);
  auto plot = [&](int px, int py) {
    if (px < 0 || py < 0 || px >= dst.width || py >= dst.height) return;
    blend(&to->px[(static_cast<size_t>(py) * dst.width + px) * 4], p.data());
  };
  if (width <= 1) {
    // Bresenham between the pixels that hold the two ends; every pixel once.
    int cx = static_cast<int>(std::floor(ax)), cy = static_cast<int>(std::floor(ay));
    const int ex = static_cast<int>(std::floor(bx)), ey = static_cast<int>(std::floor(by));
    const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
    const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
    int err = dx + dy;
    while (true) {
      plot(cx, cy);
      if (cx == ex && cy == ey) break;
      int e2 = 2 * err;
      if (e2 >= dy) err += dy, cx += sx;
      if (e2 <= dx) err += dx, cy += sy;
    }
    return;
  }
  // The pixels whose centres lie in the rectangle of the given width around the segment.
  const double dx = bx - ax, dy = by - ay;
  const double len = std::hypot(dx, dy);
  const double ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
  int left = std::max(static_cast<int>(std::floor(std::min(ax, bx) - half)), 0);
  int right = std::min(static_cast<int>(std::ceil(std::max(ax, bx) + half)), dst.width - 1);
  int top = std::max(static_cast<int>(std::floor(std::min(ay, by) - half)), 0);
  int bottom = std::min(static_cast<int>(std::ceil(std::max(ay, by) + half)), dst.height - 1);
  for (int py = top; py <= bottom; ++py) {
    for (int px = left; px <= right; ++px) {
      double rx = px + 0.5 - ax, ry = py + 0.5 - ay;
      double along = rx * ux + ry * uy;
      double across = -rx * uy + ry * ux;
      if (along >= 0 && along <= len && std::abs(across) <= half) plot(px, py);
    }
  }
}

void SoftwareRenderer::DebugPrint(detail::ImageState& dst, std::string_view text, int x, int y) {
  const PSFFont& font = DebugFont();
  std::vector<GlyphPlacement> cells = LayoutDebugText(font, text, x, y);
  if (cells.empty() || dst.width <= 0 || dst.height <= 0) return;
  Pixels* to = pixelsOf(this, attached_, dst);
  dst.gpuNewer = true;
  for (const GlyphPlacement& cell : cells) {
    for (int gy = 0; gy < font.height; ++gy) {
      int py = cell.y + gy;
      if (py < 0 || py >= dst.height) continue;
      for (int gx = 0; gx < font.width; ++gx) {
        int px = cell.x + gx;
        if (px < 0 || px >= dst.width || !font.Pixel(cell.glyph, gx, gy)) continue;
        uint8_t* d = &to->px[(static_cast<size_t>(py) * dst.width + px) * 4];
        d[0] = d[1] = d[2] = d[3] = 255;
      }
    }
  }
}

void SoftwareRenderer::Sync(detail::ImageState& image) {
  if (!image.gpuNewer || image.owner != this || image.texture == nullptr) return;
  const auto* p = static_cast<const Pixels*>(image.texture);
  for (size_t i = 0; i + 3 < p->px.size(); i += 4) {
    uint8_t a = p->px[i + 3];
    image.rgba[i] = unpremultiply(p->px[i], a);
    image.rgba[i + 1] = unpremultiply(p->px[i + 1], a);
    image.rgba[i + 2] = unpremultiply(p->px[i + 2], a);
    image.rgba[i + 3] = a;
  }
  image.gpuNewer = false;
}

void SoftwareRenderer::Detach(detail::ImageState& image) {
  Sync(image);
  Release(image);
}

void SoftwareRenderer::Release(detail::ImageState& image) {
  if (image.owner != this) return;
  delete static_cast<Pixels*>(image.texture);
  attached_.erase(&image);
  image.owner = nullptr;
  image.texture = nullptr;
  image.target = false;
  image.gpuNewer = false;
}

}  // namespace halvenrook::platform
