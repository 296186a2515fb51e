#include "platform/software.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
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
  const Color p = detail::Premultiplied(c);
  return {p.r, p.g, p.b, p.a};
}

// Sets `count` pixels from `at` to the colour: one pixel, then the filled part copied onto
// the rest, doubling each time.
void fillPixels(uint8_t* at, size_t count, const std::array<uint8_t, 4>& p) {
  const size_t n = count * 4;
  if (n == 0) return;
  std::memcpy(at, p.data(), 4);
  for (size_t done = 4; done < n; done *= 2) std::memcpy(at + done, at, std::min(done, n - done));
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
  if (image.rows && image.rgba.empty()) {
    // A picture kept in its row source is read straight into the renderer's copy.
    p->px.resize(static_cast<size_t>(image.width) * image.height * 4);
    detail::ReadSourceRows(image, 0, image.height, p->px);
    for (size_t i = 0; i + 3 < p->px.size(); i += 4) {
      uint8_t a = p->px[i + 3];
      for (size_t c = 0; c < 3; ++c) p->px[i + c] = detail::Premultiply(p->px[i + c], a);
    }
  } else {
    p->px.resize(image.rgba.size());
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
      uint8_t a = image.rgba[i + 3];
      p->px[i] = detail::Premultiply(image.rgba[i], a);
      p->px[i + 1] = detail::Premultiply(image.rgba[i + 1], a);
      p->px[i + 2] = detail::Premultiply(image.rgba[i + 2], a);
      p->px[i + 3] = a;
    }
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
  // An opaque picture drawn unscaled and untinted replaces whole runs of pixels.
  const bool copyRows =
      identity && src.opaque && static_cast<size_t>(cols.back() - cols.front()) + 1 == cols.size();
  for (size_t r = 0; r < rows.size(); ++r) {
    const uint8_t* srow = &from->px[static_cast<size_t>(rows[r]) * src.width * 4];
    uint8_t* drow = &to->px[(static_cast<size_t>(y0 + r) * dst.width + x0) * 4];
    if (copyRows) {
      std::memcpy(drow, srow + static_cast<size_t>(cols.front()) * 4, cols.size() * 4);
      continue;
    }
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
      if (sp[3] == 0) continue;  // premultiplied: nothing to add
      uint8_t scaled[4] = {lut[0][sp[0]], lut[1][sp[1]], lut[2][sp[2]], lut[3][sp[3]]};
      blend(dp, scaled);
    }
  }
}

void SoftwareRenderer::Fill(detail::ImageState& dst, Color color) {
  Pixels* to = pixelsOf(this, attached_, dst);
  fillPixels(to->px.data(), to->px.size() / 4, premultiplied(color));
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
    if (color.a == 255) {
      fillPixels(row + static_cast<size_t>(x0) * 4, static_cast<size_t>(x1 - x0), p);
      continue;
    }
    for (int xx = x0; xx < x1; ++xx) blend(row + static_cast<size_t>(xx) * 4, p.data());
  }
}

namespace {

// Source-over of one colour, as blend() of its premultiplied form gives, looked up per
// channel: cheaper than the arithmetic when many pixels take the same colour. Each table
// holds its channel's result already in place within a pixel's four bytes, and a pixel is
// read and written whole, so that no write can be taken to change the tables.
struct colorOver {
  std::array<std::array<uint32_t, 256>, 4> lut;

  explicit colorOver(Color color) {
    const auto p = premultiplied(color);
    const uint32_t inv = 255 - p[3];
    for (size_t c = 0; c < 4; ++c) {
      for (uint32_t v = 0; v < 256; ++v) {
        uint8_t bytes[4] = {};
        bytes[c] = static_cast<uint8_t>(std::min<uint32_t>(255, p[c] + mul255(v, inv)));
        std::memcpy(&lut[c][v], bytes, 4);
      }
    }
  }
  void operator()(uint8_t* d) const {
    uint8_t in[4];
    std::memcpy(in, d, 4);
    const uint32_t out = lut[0][in[0]] | lut[1][in[1]] | lut[2][in[2]] | lut[3][in[3]];
    std::memcpy(d, &out, 4);
  }
};

// Source-over of one premultiplied colour by blend(), in the form the stroke functions take.
struct blendOver {
  std::array<uint8_t, 4> p;
  void operator()(uint8_t* d) const { blend(d, p.data()); }
};

// The segment from (x0, y0) to (x1, y1) cut to where a stroke of the width can show in a
// w x h image; false when nothing of it can.
[[gnu::always_inline]] inline bool clipStroke(float x0, float y0, float x1, float y1, float width,
                                              int w, int h, double& ax, double& ay, double& bx,
                                              double& by) {
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
    return false;
  }
  ax = x0, ay = y0, bx = x1, by = y1;
  const double margin = std::max<double>(width, 1) / 2 + 2;
  return detail::clipSegment(ax, ay, bx, by, -margin, -margin, w + margin, h + margin);
}

// A one-pixel line by its end pixels; `checked` when some of its pixels may lie outside the
// image.
struct endPixels {
  int x0, y0, x1, y1;
  bool checked;
};

// The one-pixel line of a clipped segment: its end pixels, and whether any of its pixels
// may lie outside the w x h image (a line whose ends are both in the image has all its
// pixels there).
[[gnu::always_inline]] inline endPixels pixelLine(double ax, double ay, double bx, double by, int w,
                                                  int h) {
  endPixels l{.x0 = detail::FloorInt(ax),
              .y0 = detail::FloorInt(ay),
              .x1 = detail::FloorInt(bx),
              .y1 = detail::FloorInt(by)};
  const auto uw = static_cast<unsigned>(w), uh = static_cast<unsigned>(h);
  l.checked = (static_cast<unsigned>(l.x0) >= uw) | (static_cast<unsigned>(l.x1) >= uw) |
              (static_cast<unsigned>(l.y0) >= uh) | (static_cast<unsigned>(l.y1) >= uh);
  return l;
}

// Calls visit(i) with the index (y * w + x) of each pixel of the one-pixel line that lies in
// a w x h image, once each.
template <class Visit>
void strokePixelLine(int w, int h, const endPixels& l, const Visit& visit) {
  if (l.checked) {
    detail::forEachLinePixel(l.x0, l.y0, l.x1, l.y1, [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < w && y < h) visit(static_cast<size_t>(y) * w + x);
    });
    return;
  }
  // The same steps as forEachLinePixel, taken by the index: a step right or left moves it
  // by one, a step up or down by a row.
  size_t at = static_cast<size_t>(l.y0) * w + l.x0;
  const size_t end = static_cast<size_t>(l.y1) * w + l.x1;
  const int dx = std::abs(l.x1 - l.x0), dy = -std::abs(l.y1 - l.y0);
  const size_t sx = l.x0 < l.x1 ? 1 : ~size_t{0};
  const size_t sy = l.y0 < l.y1 ? static_cast<size_t>(w) : 0 - static_cast<size_t>(w);
  int err = dx + dy;
  while (true) {
    visit(at);
    if (at == end) break;
    const int e2 = 2 * err;
    const int mx = -static_cast<int>(e2 >= dy), my = -static_cast<int>(e2 <= dx);
    err += (dy & mx) + (dx & my);
    at += (sx & static_cast<size_t>(static_cast<ptrdiff_t>(mx))) +
          (sy & static_cast<size_t>(static_cast<ptrdiff_t>(my)));
  }
}

// Calls visit(i) with the index of each pixel of a w x h image that a stroke of the width
// along the clipped segment covers, once each.
template <class Visit>
void strokeClipped(int w, int h, double ax, double ay, double bx, double by, float width,
                   const Visit& visit) {
  if (width <= 1) {
    strokePixelLine(w, h, pixelLine(ax, ay, bx, by, w, h), visit);
    return;
  }
  // The pixels whose centres lie in the rectangle of the given width around the segment.
  const double half = std::max<double>(width, 1) / 2;
  const double dx = bx - ax, dy = by - ay;
  const double len = std::hypot(dx, dy);
  const double ux = len > 0 ? dx / len : 1, uy = len > 0 ? dy / len : 0;
  int left = std::max(static_cast<int>(std::floor(std::min(ax, bx) - half)), 0);
  int right = std::min(static_cast<int>(std::ceil(std::max(ax, bx) + half)), w - 1);
  int top = std::max(static_cast<int>(std::floor(std::min(ay, by) - half)), 0);
  int bottom = std::min(static_cast<int>(std::ceil(std::max(ay, by) + half)), h - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      double rx = x + 0.5 - ax, ry = y + 0.5 - ay;
      double along = rx * ux + ry * uy;
      double across = -rx * uy + ry * ux;
      if (along >= 0 && along <= len && std::abs(across) <= half) {
        visit(static_cast<size_t>(y) * w + x);
      }
    }
  }
}

// Blends with `over` each pixel a stroke visits, in the w-wide premultiplied pixels px.
template <class Over>
auto blendAt(uint8_t* px, const Over& over) {
  return [px, &over](size_t i) { over(px + i * 4); };
}

}  // namespace

void SoftwareRenderer::StrokeLine(detail::ImageState& dst, float x0, float y0, float x1, float y1,
                                  float width, Color color) {
  double ax, ay, bx, by;
  if (color.a == 0 || !std::isfinite(width) || dst.width <= 0 || dst.height <= 0 ||
      !clipStroke(x0, y0, x1, y1, width, dst.width, dst.height, ax, ay, bx, by)) {
    return;
  }
  Pixels* to = pixelsOf(this, attached_, dst);
  dst.gpuNewer = true;
  const auto p = premultiplied(color);
  const blendOver over{p};
  strokeClipped(dst.width, dst.height, ax, ay, bx, by, width, blendAt(to->px.data(), over));
}

void SoftwareRenderer::StrokeLines(detail::ImageState& dst, std::span<const LineSegment> segments,
                                   float width, Color color) {
  if (segments.empty() || color.a == 0 || !std::isfinite(width) || dst.width <= 0 ||
      dst.height <= 0) {
    return;
  }
  const int w = dst.width, h = dst.height;
  Pixels* to = nullptr;
  std::optional<colorOver> over;
  for (const LineSegment& s : segments) {
    double ax, ay, bx, by;
    if (!clipStroke(s.x0, s.y0, s.x1, s.y1, width, w, h, ax, ay, bx, by)) continue;
    if (to == nullptr) {
      to = pixelsOf(this, attached_, dst);
      dst.gpuNewer = true;
      over.emplace(color);
    }
    strokeClipped(w, h, ax, ay, bx, by, width, blendAt(to->px.data(), *over));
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
  // A picture from a row source that was drawn into holds its own pixels from now on.
  image.rows.reset();
  image.rgba.resize(p->px.size());
  for (size_t i = 0; i + 3 < p->px.size(); i += 4) {
    uint8_t a = p->px[i + 3];
    image.rgba[i] = detail::Unpremultiply(p->px[i], a);
    image.rgba[i + 1] = detail::Unpremultiply(p->px[i + 1], a);
    image.rgba[i + 2] = detail::Unpremultiply(p->px[i + 2], a);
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
