#include "game/view/prescale.h"

#include <algorithm>
#include <cmath>

namespace halvenrook::game::detail {

namespace {

constexpr double kCoordLimit = 1 << 20;
// Beyond this much memory in copies, start over rather than grow.
constexpr size_t kMaxBytes = size_t{64} << 20;
// Far out, pictures are a few pixels each and scaling them costs little.
constexpr double kMinScale = 0.5;
// A copy is made with the picture's origin here within its first pixel.
constexpr double kCopyOrigin = 0.5;

// The first pixel whose centre lies at or after x.
int firstCovered(double x) {
  return static_cast<int>(std::ceil(std::clamp(x, -kCoordLimit, kCoordLimit) - 0.5));
}

}  // namespace

void prescaler::Reset() {
  copies_.clear();
  bytes_ = 0;
}

void prescaler::BeginFrame() noexcept {
  if (usedThisFrame_ && framesAtScale_ < kSettleFrames) ++framesAtScale_;
  usedThisFrame_ = false;
  madeThisFrame_ = 0;
}

void prescaler::Draw(platform::Image& screen, const platform::Image& src, bool /*srcOpaque*/,
                     const platform::DrawImageOptions& op) {
  const double s = op.scale;
  const bool plain = s == 1 || !(s >= kMinScale) || !std::isfinite(s) || !std::isfinite(op.tx) ||
                     !std::isfinite(op.ty) || std::abs(op.tx) >= kCoordLimit / 2 ||
                     std::abs(op.ty) >= kCoordLimit / 2 || src.Width() <= 0 || src.Height() <= 0 ||
                     (policy_ == policy::whereCostly && !platform::ScaledDrawsCostly());
  if (plain) {
    screen.DrawImage(src, op);
    return;
  }
  if (s != scale_) {
    // The copies of another zoom are of no more use.
    Reset();
    scale_ = s;
    framesAtScale_ = 0;
  }
  usedThisFrame_ = true;
  auto it = copies_.find(&src);
  if (it == copies_.end()) {
    if (framesAtScale_ < kSettleFrames || madeThisFrame_ >= kCopiesPerFrame) {
      screen.DrawImage(src, op);  // until the copy exists
      return;
    }
    platform::DrawImageOptions at;
    at.scale = s;
    at.tx = kCopyOrigin;
    at.ty = kCopyOrigin;
    const int w = firstCovered(kCopyOrigin + src.Width() * s);
    const int h = firstCovered(kCopyOrigin + src.Height() * s);
    const size_t need = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    if (bytes_ + need > kMaxBytes) Reset();
    platform::Image copy(w, h);
    copy.DrawImage(src, at);
    bytes_ += need;
    ++madeThisFrame_;
    it = copies_.emplace(&src, std::move(copy)).first;
  }
  // As many columns and rows as the scaled draw covers here.
  const int x0 = firstCovered(op.tx), x1 = firstCovered(op.tx + src.Width() * s);
  const int y0 = firstCovered(op.ty), y1 = firstCovered(op.ty + src.Height() * s);
  if (x1 <= x0 || y1 <= y0) return;
  platform::DrawImageOptions at;
  at.tx = x0;
  at.ty = y0;
  at.colorScale = op.colorScale;
  at.srcW = std::min(x1 - x0, it->second.Width());
  at.srcH = std::min(y1 - y0, it->second.Height());
  screen.DrawImage(it->second, at);
}

}  // namespace halvenrook::game::detail
