#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"
#include "platform/clip.h"
#include "platform/debugfont.h"

namespace halvenrook::platform::sdl {

namespace {

// Pixels converted per texture update when uploading a picture (a band of rows, 4 MB).
constexpr size_t kUploadBandPixels = size_t{1} << 20;

// Destination coordinates beyond this are clipped before SDL sees them, so that its integer
// arithmetic never overflows.
constexpr double kCoordLimit = 1 << 20;

uint8_t toByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

// The pixels whose centres lie in [lo, hi): [ceil(lo - 0.5), ceil(hi - 0.5)).
int firstCovered(double lo) { return static_cast<int>(std::ceil(lo - 0.5)); }

double clampCoord(double v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_BlendMode pm = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_Texture* probe =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (probe != nullptr) {
    if (SDL_SetTextureBlendMode(probe, pm) == 0 && SDL_SetRenderDrawBlendMode(renderer_, pm) == 0) {
      premultiplied_ = true;
      over_ = pm;
    }
    SDL_DestroyTexture(probe);
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr) {
    // SDL's software renderer scales through a temporary surface per draw.
    scaledCostly_ = std::string_view(info.name) == "software";
  }
}

void Renderer::setDrawColor(Color c) {
  const Color d = premultiplied_ ? detail::Premultiplied(c) : c;
  SDL_SetRenderDrawColor(renderer_, d.r, d.g, d.b, d.a);
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : over_);
}

Renderer::~Renderer() {
  // Images outlive the frame: keep what was drawn into them on the CPU side so that the
  // next frame can upload it again.
  std::vector<detail::ImageState*> images(attached_.begin(), attached_.end());
  for (detail::ImageState* image : images) Detach(*image);
  if (glyphs_ != nullptr) SDL_DestroyTexture(glyphs_);
}

SDL_Texture* Renderer::texture(detail::ImageState& image, bool asTarget) {
  if (image.owner != this && image.owner != nullptr) image.owner->Detach(image);
  if (image.width <= 0 || image.height <= 0) return nullptr;
  auto* tex = static_cast<SDL_Texture*>(image.texture);
  if (tex != nullptr && (!asTarget || image.target)) return tex;
  if (tex != nullptr) {
    // A texture made for drawing from is now drawn into. Such a texture has never been
    // a target, so the CPU copy is current and the new texture starts from it.
    Release(image);
  }
  tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                          asTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                          image.width, image.height);
  if (tex == nullptr) {
    base::Logf("platform: texture {}x{}: {}", image.width, image.height, SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
  // A picture kept in its row source goes straight into a texture it is drawn from; one
  // that is drawn into needs its pixels on the CPU side too.
  if (asTarget) detail::TakeSourcePixels(image);
  if (!image.rows && image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
  }
  uploadPixels(tex, image);
  image.owner = this;
  image.texture = tex;
  image.target = asTarget;
  image.gpuNewer = false;
  attached_.insert(&image);
  if (asTarget) {
    // From now on the texture holds the pixels and drawing changes only the texture: the
    // CPU copy is made again when the pixels are read back.
    image.rgba = std::vector<uint8_t>();
    image.gpuNewer = true;
  }
  return tex;
}

void Renderer::uploadPixels(SDL_Texture* tex, detail::ImageState& image) {
  // In bands of rows, so that a large picture does not need a converted copy of its own
  // beside its pixels and its texture. A picture without a CPU copy is read from its row
  // source a band at a time.
  const size_t width = static_cast<size_t>(image.width);
  const int band = std::max(1, static_cast<int>(kUploadBandPixels / std::max<size_t>(width, 1)));
  const bool fromSource = image.rows && image.rgba.empty();
  std::vector<uint8_t> sourceBand;
  for (int y0 = 0; y0 < image.height; y0 += band) {
    const int rows = std::min(band, image.height - y0);
    scratch_.resize(width * static_cast<size_t>(rows));
    const uint8_t* src = nullptr;
    if (fromSource) {
      sourceBand.resize(scratch_.size() * 4);
      detail::ReadSourceRows(image, y0, rows, sourceBand);
      src = sourceBand.data();
    } else {
      src = &image.rgba[static_cast<size_t>(y0) * width * 4];
    }
    for (size_t i = 0; i < scratch_.size(); ++i) {
      const uint8_t* p = src + i * 4;
      uint8_t a = p[3];
      uint8_t r = p[0], g = p[1], b = p[2];
      if (premultiplied_)
        r = detail::Premultiply(r, a), g = detail::Premultiply(g, a), b = detail::Premultiply(b, a);
      scratch_[i] = (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    }
    const SDL_Rect rect{0, y0, image.width, rows};
    SDL_UpdateTexture(tex, &rect, scratch_.data(), image.width * 4);
  }
  // A screen-sized picture leaves a large buffer behind; keep only small ones for reuse.
  if (scratch_.capacity() > (size_t{1} << 20)) scratch_ = std::vector<uint32_t>();
}

void Renderer::Upload(detail::ImageState& image) {
  auto* tex = static_cast<SDL_Texture*>(image.texture);
  if (image.owner != this || tex == nullptr || image.target ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    Release(image);
    return;
  }
  uploadPixels(tex, image);
  image.gpuNewer = false;
}

bool Renderer::bindTarget(detail::ImageState& dst) {
  SDL_Texture* tex = texture(dst, true);
  if (tex == nullptr) return false;
  if (currentTarget_ != &dst) {
    if (SDL_SetRenderTarget(renderer_, tex) != 0) return false;
    currentTarget_ = &dst;
  }
  dst.gpuNewer = true;
  return true;
}

void Renderer::DrawImage(detail::ImageState& dst, detail::ImageState& src,
                         const DrawImageOptions& options) {
  if (&dst == &src || src.width <= 0 || src.height <= 0) return;
  const ColorScale& cs = options.colorScale;
  if (!(cs.a > 0)) return;
  const double scale = options.scale;
  if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(options.tx) ||
      !std::isfinite(options.ty)) {
    return;
  }
  const int sw = options.srcW > 0 ? std::min(options.srcW, src.width) : src.width;
  const int sh = options.srcH > 0 ? std::min(options.srcH, src.height) : src.height;
  double left = options.tx, top = options.ty;
  double right = left + sw * scale, bottom = top + sh * scale;
  int x0 = firstCovered(clampCoord(left)), x1 = firstCovered(clampCoord(right));
  int y0 = firstCovered(clampCoord(top)), y1 = firstCovered(clampCoord(bottom));
  if (x1 <= x0 || y1 <= y0 || x1 <= 0 || y1 <= 0 || x0 >= dst.width || y0 >= dst.height) return;
  SDL_Rect from{0, 0, sw, sh};
  SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
  if (std::abs(left) >= kCoordLimit || std::abs(right) >= kCoordLimit ||
      std::abs(top) >= kCoordLimit || std::abs(bottom) >= kCoordLimit) {
    // Huge on screen: draw only the source pixels that reach the target.
    auto clipAxis = [&](double origin, int lo, int hi, int size, int& s0, int& s1, int& d0,
                        int& d1) {
      s0 = std::clamp(static_cast<int>(std::floor((lo + 0.5 - origin) / scale)), 0, size);
      s1 = std::clamp(static_cast<int>(std::floor((hi - 0.5 - origin) / scale)) + 1, s0, size);
      d0 = firstCovered(clampCoord(origin + s0 * scale));
      d1 = firstCovered(clampCoord(origin + s1 * scale));
    };
    int sx0, sx1, sy0, sy1, dx0, dx1, dy0, dy1;
    clipAxis(left, std::max(x0, 0), std::min(x1, dst.width), sw, sx0, sx1, dx0, dx1);
    clipAxis(top, std::max(y0, 0), std::min(y1, dst.height), sh, sy0, sy1, dy0, dy1);
    if (sx1 <= sx0 || sy1 <= sy0 || dx1 <= dx0 || dy1 <= dy0) return;
    from = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    to = {dx0, dy0, dx1 - dx0, dy1 - dy0};
  }
  SDL_Texture* tex = texture(src, false);
  if (tex == nullptr || !bindTarget(dst)) return;
  // The colour scale applies to premultiplied colour. Straight colour reaches the same
  // result as colour × (scale / alpha scale) at opacity × alpha scale.
  float a = std::min(cs.a, 1.0f);
  if (premultiplied_) {
    SDL_SetTextureColorMod(tex, toByte(cs.r), toByte(cs.g), toByte(cs.b));
  } else {
    SDL_SetTextureColorMod(tex, toByte(cs.r / a), toByte(cs.g / a), toByte(cs.b / a));
  }
  SDL_SetTextureAlphaMod(tex, toByte(a));
  SDL_SetTextureBlendMode(tex, src.opaque && a >= 1 ? SDL_BLENDMODE_NONE : over_);
  SDL_RenderCopy(renderer_, tex, &from, &to);
}

void Renderer::Fill(detail::ImageState& dst, Color color) {
  if (!bindTarget(dst)) return;
  const Color d = premultiplied_ ? detail::Premultiplied(color) : color;
  SDL_SetRenderDrawColor(renderer_, d.r, d.g, d.b, d.a);
  SDL_RenderClear(renderer_);
  dst.opaque = color.a == 255;
}

void Renderer::FillRect(detail::ImageState& dst, float x, float y, float w, float h, Color color) {
  if (color.a == 0 || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) ||
      !std::isfinite(h)) {
    return;
  }
  double l = std::min<double>(x, double{x} + w), r = std::max<double>(x, double{x} + w);
  double t = std::min<double>(y, double{y} + h), b = std::max<double>(y, double{y} + h);
  int x0 = std::max(firstCovered(clampCoord(l)), 0);
  int x1 = std::min(firstCovered(clampCoord(r)), dst.width);
  int y0 = std::max(firstCovered(clampCoord(t)), 0);
  int y1 = std::min(firstCovered(clampCoord(b)), dst.height);
  if (x1 <= x0 || y1 <= y0 || !bindTarget(dst)) return;
  setDrawColor(color);
  SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderFillRect(renderer_, &rect);
}

void Renderer::StrokeLine(detail::ImageState& dst, float x0, float y0, float x1, float y1,
                          float width, Color color) {
  if (color.a == 0 || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) ||
      !std::isfinite(y1) || !std::isfinite(width)) {
    return;
  }
  double ax = x0, ay = y0, bx = x1, by = y1;
  double margin = std::max<double>(width, 1) + 2;
  if (!detail::clipSegment(ax, ay, bx, by, -margin, -margin, dst.width + margin,
                           dst.height + margin)) {
    return;
  }
  if (!bindTarget(dst)) return;
  setDrawColor(color);
  if (width <= 1) {
    SDL_RenderDrawLine(renderer_, static_cast<int>(std::floor(ax)),
                       static_cast<int>(std::floor(ay)), static_cast<int>(std::floor(bx)),
                       static_cast<int>(std::floor(by)));
    return;
  }
  double dx = bx - ax, dy = by - ay;
  double len = std::hypot(dx, dy);
  if (len == 0) {
    FillRect(dst, static_cast<float>(ax - width / 2), static_cast<float>(ay - width / 2), width,
             width, color);
    return;
  }
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  const Color d = premultiplied_ ? detail::Premultiplied(color) : color;
  const SDL_Color c{d.r, d.g, d.b, d.a};
  auto vertex = [&](double px, double py) {
    return SDL_Vertex{{static_cast<float>(px), static_cast<float>(py)}, c, {0, 0}};
  };
  const SDL_Vertex v[4] = {vertex(ax + nx, ay + ny), vertex(bx + nx, by + ny),
                           vertex(bx - nx, by - ny), vertex(ax - nx, ay - ny)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Renderer::StrokeLines(detail::ImageState& dst, std::span<const LineSegment> segments,
                           float width, Color color) {
  if (segments.empty() || color.a == 0 || !std::isfinite(width) || !bindTarget(dst)) return;
  // The segment cut to where it can show; false when nothing can. One-pixel lines are cut
  // as the exact renderer cuts them, since where a cut end lands decides their pixels; wide
  // ones as StrokeLine cuts them.
  const double margin = width <= 1 ? 2.5 : std::max<double>(width, 1) + 2;
  auto clip = [&](const LineSegment& s, double& ax, double& ay, double& bx, double& by) {
    if (!std::isfinite(s.x0) || !std::isfinite(s.y0) || !std::isfinite(s.x1) ||
        !std::isfinite(s.y1)) {
      return false;
    }
    ax = s.x0, ay = s.y0, bx = s.x1, by = s.y1;
    return detail::clipSegment(ax, ay, bx, by, -margin, -margin, dst.width + margin,
                               dst.height + margin);
  };
  setDrawColor(color);
  if (width <= 1) {
    // One-pixel lines become their pixels, found as the exact renderer finds them, and go to
    // SDL in one call: each pixel of each line once, ends included.
    linePoints_.clear();
    for (const LineSegment& s : segments) {
      double ax, ay, bx, by;
      if (!clip(s, ax, ay, bx, by)) continue;
      detail::forEachLinePixel(ax, ay, bx, by, [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < dst.width && y < dst.height) {
          linePoints_.push_back({static_cast<float>(x), static_cast<float>(y)});
        }
      });
    }
    if (!linePoints_.empty()) {
      SDL_RenderDrawPointsF(renderer_, linePoints_.data(), static_cast<int>(linePoints_.size()));
    }
    return;
  }
  // Wide lines: the quads StrokeLine would draw, in one geometry call. A zero-length line is
  // StrokeLine's square, drawn in its place in the order.
  const Color d = premultiplied_ ? detail::Premultiplied(color) : color;
  const SDL_Color c{d.r, d.g, d.b, d.a};
  lineVertices_.clear();
  lineIndices_.clear();
  auto flush = [&] {
    if (lineIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, lineVertices_.data(),
                       static_cast<int>(lineVertices_.size()), lineIndices_.data(),
                       static_cast<int>(lineIndices_.size()));
    lineVertices_.clear();
    lineIndices_.clear();
  };
  for (const LineSegment& s : segments) {
    double ax, ay, bx, by;
    if (!clip(s, ax, ay, bx, by)) continue;
    const double dx = bx - ax, dy = by - ay;
    const double len = std::hypot(dx, dy);
    if (len == 0) {
      flush();
      FillRect(dst, static_cast<float>(ax - width / 2), static_cast<float>(ay - width / 2), width,
               width, color);
      continue;
    }
    const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    const int first = static_cast<int>(lineVertices_.size());
    for (const auto& [px, py] : {std::pair{ax + nx, ay + ny}, std::pair{bx + nx, by + ny},
                                 std::pair{bx - nx, by - ny}, std::pair{ax - nx, ay - ny}}) {
      lineVertices_.push_back({{static_cast<float>(px), static_cast<float>(py)}, c, {0, 0}});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) lineIndices_.push_back(first + k);
  }
  flush();
}

SDL_Texture* Renderer::glyphTexture() {
  if (glyphs_ != nullptr || glyphsFailed_) return glyphs_;
  Bitmap atlas = GlyphAtlas(DebugFont());
  std::vector<uint32_t> argb(static_cast<size_t>(atlas.width) * atlas.height);
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = atlas.rgba[i * 4 + 3] != 0 ? 0xFFFFFFFF : 0;
  glyphs_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                              atlas.width, atlas.height);
  if (glyphs_ == nullptr) {
    glyphsFailed_ = true;
    base::Logf("platform: debug font texture: {}", SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(glyphs_, nullptr, argb.data(), atlas.width * 4);
  SDL_SetTextureScaleMode(glyphs_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(glyphs_, SDL_BLENDMODE_BLEND);
  return glyphs_;
}

void Renderer::DebugPrint(detail::ImageState& dst, std::string_view text, int x, int y) {
  const PSFFont& font = DebugFont();
  std::vector<GlyphPlacement> cells = LayoutDebugText(font, text, x, y);
  if (cells.empty()) return;
  SDL_Texture* glyphs = glyphTexture();
  if (glyphs == nullptr || !bindTarget(dst)) return;
  for (const GlyphPlacement& cell : cells) {
    if (cell.x >= dst.width || cell.y >= dst.height || cell.x + font.width <= 0 ||
        cell.y + font.height <= 0) {
      continue;
    }
    SDL_Rect from{(cell.glyph % 16) * font.width, (cell.glyph / 16) * font.height, font.width,
                  font.height};
    SDL_Rect to{cell.x, cell.y, font.width, font.height};
    SDL_RenderCopy(renderer_, glyphs, &from, &to);
  }
}

void Renderer::Sync(detail::ImageState& image) {
  if (!image.gpuNewer || image.owner != this || image.texture == nullptr) return;
  auto* tex = static_cast<SDL_Texture*>(image.texture);
  if (currentTarget_ != &image) {
    SDL_SetRenderTarget(renderer_, tex);
    currentTarget_ = &image;
  }
  image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                           image.width * 4) != 0) {
    base::Logf("platform: read pixels: {}", SDL_GetError());
  }
  if (premultiplied_) {
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
      uint8_t a = image.rgba[i + 3];
      for (int c = 0; c < 3; ++c) {
        uint8_t& v = image.rgba[i + c];
        v = detail::Unpremultiply(v, a);
      }
    }
  }
  image.gpuNewer = false;
}

void Renderer::Detach(detail::ImageState& image) {
  Sync(image);
  Release(image);
}

void Renderer::Release(detail::ImageState& image) {
  if (image.owner != this) return;
  if (currentTarget_ == &image) {
    SDL_SetRenderTarget(renderer_, nullptr);
    currentTarget_ = nullptr;
  }
  if (image.texture != nullptr) SDL_DestroyTexture(static_cast<SDL_Texture*>(image.texture));
  attached_.erase(&image);
  image.owner = nullptr;
  image.texture = nullptr;
  image.target = false;
  image.gpuNewer = false;
}

void Renderer::TexturesLost() {
  std::vector<detail::ImageState*> images(attached_.begin(), attached_.end());
  for (detail::ImageState* image : images) Release(*image);
  if (glyphs_ != nullptr) SDL_DestroyTexture(glyphs_);
  glyphs_ = nullptr;
  glyphsFailed_ = false;
}

void Renderer::Present(detail::ImageState& screen, const SDL_Rect& where) {
  SDL_Texture* tex = texture(screen, true);
  SDL_SetRenderTarget(renderer_, nullptr);
  currentTarget_ = nullptr;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (tex != nullptr) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, tex, nullptr, &where);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace halvenrook::platform::sdl
