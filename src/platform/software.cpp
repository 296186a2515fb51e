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

// Batches from this many lines on are drawn in bands of this many rows.
constexpr size_t kBandedFrom = 256;
constexpr int kBandRows = 32;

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

// The one-pixel line of a clipped segment: its end pixels, and whether any of its pixels
// may lie outside the w x h image (a line whose ends are both in the image has all its
// pixels there).
[[gnu::always_inline]] inline SoftwareRenderer::PixelLine pixelLine(double ax, double ay, double bx,
                                                                    double by, int w, int h) {
  SoftwareRenderer::PixelLine l{.x0 = detail::FloorInt(ax),
                                .y0 = detail::FloorInt(ay),
                                .x1 = detail::FloorInt(bx),
                                .y1 = detail::FloorInt(by)};
  const auto uw = static_cast<unsigned>(w), uh = static_cast<unsigned>(h);
  l.checked = (static_cast<unsigned>(l.x0) >= uw) | (static_cast<unsigned>(l.x1) >= uw) |
              (static_cast<unsigned>(l.y0) >= uh) | (static_cast<unsigned>(l.y1) >= uh);
  return l;
}

// Puts each pixel of the one-pixel line that lies in the w x h premultiplied pixels through
// `over` once.
template <class Over>
void strokePixelLine(uint8_t* px, int w, int h, const SoftwareRenderer::PixelLine& l,
                     const Over& over) {
  if (l.checked) {
    detail::forEachLinePixel(l.x0, l.y0, l.x1, l.y1, [&](int x, int y) {
      if (x >= 0 && y >= 0 && x < w && y < h) over(px + (static_cast<size_t>(y) * w + x) * 4);
    });
    return;
  }
  // The same steps as forEachLinePixel, taken by a pointer: a step right or left moves it
  // by a pixel, a step up or down by a row.
  const auto row = static_cast<ptrdiff_t>(w) * 4;
  uint8_t* at = px + (static_cast<ptrdiff_t>(l.y0) * w + l.x0) * 4;
  uint8_t* const end = px + (static_cast<ptrdiff_t>(l.y1) * w + l.x1) * 4;
  const int dx = std::abs(l.x1 - l.x0), dy = -std::abs(l.y1 - l.y0);
  const ptrdiff_t sx = l.x0 < l.x1 ? 4 : -4, sy = l.y0 < l.y1 ? row : -row;
  int err = dx + dy;
  while (true) {
    over(at);
    if (at == end) break;
    const int e2 = 2 * err;
    const int mx = -static_cast<int>(e2 >= dy), my = -static_cast<int>(e2 <= dx);
    err += (dy & mx) + (dx & my);
    at += (sx & static_cast<ptrdiff_t>(mx)) + (sy & static_cast<ptrdiff_t>(my));
  }
}

// Strokes the clipped segment into the w x h premultiplied pixels, putting each covered
// pixel through `over` once.
template <class Over>
void strokeClipped(uint8_t* px, int w, int h, double ax, double ay, double bx, double by,
                   float width, const Over& over) {
  if (width <= 1) {
    strokePixelLine(px, w, h, pixelLine(ax, ay, bx, by, w, h), over);
    return;
  }
  auto at = [&](int x, int y) { return px + (static_cast<size_t>(y) * w + x) * 4; };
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
      if (along >= 0 && along <= len && std::abs(across) <= half) over(at(x, y));
    }
  }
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
  strokeClipped(to->px.data(), dst.width, dst.height, ax, ay, bx, by, width, blendOver{p});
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
  auto begin = [&] {
    if (to != nullptr) return;
    to = pixelsOf(this, attached_, dst);
    dst.gpuNewer = true;
    over.emplace(color);
  };
  auto clip = [&](const LineSegment& s, double& ax, double& ay, double& bx, double& by) {
    return clipStroke(s.x0, s.y0, s.x1, s.y1, width, w, h, ax, ay, bx, by);
  };
  if (width > 1 || segments.size() < kBandedFrom) {
    for (const LineSegment& s : segments) {
      double ax, ay, bx, by;
      if (!clip(s, ax, ay, bx, by)) continue;
      begin();
      strokeClipped(to->px.data(), w, h, ax, ay, bx, by, width, *over);
    }
    return;
  }
  // Every pixel takes the same blend as often as the lines cover it, whatever their order.
  // So a long batch of one-pixel lines is drawn band by band of rows (by the top of each
  // line): the pixels of a band stay in the cache while its lines are drawn, where lines in
  // the caller's order would fetch much of the image from memory again for every few of
  // them. The lines are reduced to their end pixels first and copied into band order, so
  // that they are read in sequence too, and the next band's rows are fetched while a band
  // is drawn.
  const int bands = (h + kBandRows - 1) / kBandRows;
  pixelLines_.clear();
  bandOf_.clear();
  bandStart_.assign(static_cast<size_t>(bands) + 1, 0);
  bandBox_.assign(static_cast<size_t>(bands), {w, h, -1, -1});
  for (const LineSegment& s : segments) {
    double ax, ay, bx, by;
    if (!clip(s, ax, ay, bx, by)) continue;
    const PixelLine l = pixelLine(ax, ay, bx, by, w, h);
    const int top = std::clamp(std::min(l.y0, l.y1), 0, h - 1);
    const int band = top / kBandRows;
    pixelLines_.push_back(l);
    bandOf_.push_back(band);
    ++bandStart_[static_cast<size_t>(band) + 1];
    rowBox& box = bandBox_[static_cast<size_t>(band)];
    box.left = std::min({box.left, l.x0, l.x1});
    box.right = std::max({box.right, l.x0, l.x1});
    box.top = std::min(box.top, top);
    box.bottom = std::max({box.bottom, l.y0, l.y1});
  }
  if (pixelLines_.empty()) return;
  begin();
  for (int b = 0; b < bands; ++b) bandStart_[b + 1] += bandStart_[b];
  bandedLines_.resize(pixelLines_.size());
  {
    std::vector<size_t>& next = bandNext_;
    next.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (size_t i = 0; i < pixelLines_.size(); ++i)
      bandedLines_[next[bandOf_[i]]++] = pixelLines_[i];
  }
  uint8_t* px = to->px.data();
  auto prefetch = [&](const rowBox& box) {
    const int left = std::max(box.left, 0), right = std::min(box.right, w - 1);
    const int top = std::max(box.top, 0), bottom = std::min(box.bottom, h - 1);
    for (int y = top; y <= bottom; ++y) {
      const uint8_t* row = px + static_cast<size_t>(y) * w * 4;
      for (int x = left; x <= right + 15; x += 16) {
        __builtin_prefetch(row + static_cast<size_t>(std::min(x, right)) * 4, 1);
      }
    }
  };
  prefetch(bandBox_[0]);
  for (int b = 0; b < bands; ++b) {
    if (b + 1 < bands) prefetch(bandBox_[static_cast<size_t>(b) + 1]);
    for (size_t i = bandStart_[b]; i < bandStart_[b + 1]; ++i) {
      strokePixelLine(px, w, h, bandedLines_[i], *over);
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
