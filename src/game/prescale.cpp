#include "game/prescale.h"

#include <algorithm>
#include <cmath>

namespace halvenrook::game::detail {

namespace {

constexpr double kCoordLimit = 1 << 20;
// Beyond this much memory in copies, start over rather than grow.
constexpr size_t kMaxBytes = size_t{192} << 20;
constexpr double kMinScale = 0.5;

// The first pixel whose centre lies at or after x.
int firstCovered(double x) {
  return static_cast<int>(std::ceil(std::clamp(x, -kCoordLimit, kCoordLimit) - 0.5));
}

}  // namespace

void prescaler::Reset() {
  copies_.clear();
  bytes_ = 0;
}

void prescaler::Draw(platform::Image& screen, const platform::Image& src, bool srcOpaque,
                     const platform::DrawImageOptions& op) {
  const double s = op.scale;
  // Far out, pictures are a few pixels each: scaling them costs little, and their
  // positions within a pixel vary too much for copies to be reused.
  const bool plain = s == 1 || !(s >= kMinScale) || !std::isfinite(s) || !std::isfinite(op.tx) ||
                     !std::isfinite(op.ty) || std::abs(op.tx) >= kCoordLimit / 2 ||
                     std::abs(op.ty) >= kCoordLimit / 2;
  // An opaque picture drawn translucent is blended, not copied: the renderer scales those
  // two cases differently, and the copy was made by copying.
  if (plain || (srcOpaque && op.colorScale.a < 1)) {
    screen.DrawImage(src, op);
    return;
  }
  const int x0 = firstCovered(op.tx), x1 = firstCovered(op.tx + src.Width() * s);
  const int y0 = firstCovered(op.ty), y1 = firstCovered(op.ty + src.Height() * s);
  if (x1 <= x0 || y1 <= y0 || x0 < 0 || y0 < 0 || x1 > screen.Width() || y1 > screen.Height()) {
    screen.DrawImage(src, op);
    return;
  }
  if (s != scale_) {
    Reset();
    scale_ = s;
  }
  const key k{&src, x1 - x0, y1 - y0, op.tx - x0, op.ty - y0};
  auto it = copies_.find(k);
  if (it == copies_.end()) {
    // The same scale and the same position within a pixel, moved to the copy's origin.
    platform::DrawImageOptions at;
    at.scale = s;
    at.tx = k.fx;
    at.ty = k.fy;
    if (firstCovered(at.tx) != 0 || firstCovered(at.ty) != 0 ||
        firstCovered(at.tx + src.Width() * s) != k.w ||
        firstCovered(at.ty + src.Height() * s) != k.h) {
      screen.DrawImage(src, op);  // a rounding edge case: not worth a copy
      return;
    }
    const size_t need = static_cast<size_t>(k.w) * static_cast<size_t>(k.h) * 4;
    if (bytes_ + need > kMaxBytes) Reset();
    platform::Image copy(k.w, k.h);
    copy.DrawImage(src, at);
    bytes_ += need;
    it = copies_.emplace(k, std::move(copy)).first;
  }
  platform::DrawImageOptions at;
  at.tx = x0;
  at.ty = y0;
  at.colorScale = op.colorScale;
  screen.DrawImage(it->second, at);
}

}  // namespace halvenrook::game::detail
