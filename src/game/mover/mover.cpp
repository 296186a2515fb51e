#include "game/mover/mover.h"

#include <cmath>
#include <numbers>

#include "base/numeric.h"

namespace halvenrook::game::mover {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The pixel length of an even step along each axis it moves on.
constexpr double kStepPixels = 32;
// More ticks than this for one step means the speed is too small to be meant.
constexpr double kMaxStepTicks = 1 << 30;

}  // namespace

namespace detail {

const std::array<double, 16>& angles() noexcept {
  static const std::array<double, 16> table = [] {
    std::array<double, 16> a{};
    for (size_t d = 0; d < a.size(); ++d) a[d] = std::atan2(kMotions[d].UnitVY, kMotions[d].UnitVX);
    return a;
  }();
  return table;
}

double angDiff(double a, double b) noexcept {
  const double x = std::fabs(a - b);
  // fmod leaves values below 2 pi unchanged; skipping it there keeps the tick cheap.
  const double m = x < kTwoPi ? x : std::fmod(x, kTwoPi);
  return m > std::numbers::pi ? kTwoPi - m : m;
}

void sortByDeviation(std::array<int, 16>& order, double t) noexcept {
  const auto& angle = angles();
  std::array<double, 16> dev{};
  for (size_t d = 0; d < dev.size(); ++d) dev[d] = angDiff(angle[d], t);
  for (size_t k = 1; k < order.size(); ++k) {
    // Only a strictly smaller deviation moves left, so equal ones keep their order.
    for (size_t j = k; j > 0 && dev[order[j] & 15] < dev[order[j - 1] & 15]; --j) {
      std::swap(order[j], order[j - 1]);
    }
  }
}

}  // namespace detail

double OctDistance(double dx, double dy) noexcept {
  const double ax = std::fabs(dx), ay = std::fabs(dy);
  return 1.0390625 * std::fmax(ax, ay) + 0.3984375 * std::fmin(ax, ay);
}

Mover New(double x, double y, double speed, const collision::Grid* grid, uint16_t mask) noexcept {
  Mover m;
  m.X = x;
  m.Y = y;
  m.Speed = speed;
  m.grid = grid;
  m.mask = mask;
  m.occX = x;
  m.occY = y;
  return m;
}

int Mover::bestDir(double tx, double ty) const noexcept {
  const double dx = tx - X, dy = ty - Y;
  const double d0 = OctDistance(dx, dy);
  std::array<int, 16> order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  detail::sortByDeviation(order, std::atan2(dy, dx));
  const auto [u, v] = collision::CellUV(base::TruncInt64(X), base::TruncInt64(Y));
  for (int d : order) {
    const collision::Direction& step = collision::kDirections[d];
    const double d1 = OctDistance(tx - (X + step.DX), ty - (Y + step.DY));
    if (!(d1 < d0)) continue;
    if (grid != nullptr && grid->WalkableUV(u, v, d, mask)) return d;
  }
  return -1;
}

bool Mover::commit(int d) noexcept {
  // Ticks per even step: 32 / Speed to the nearest integer, halves away from zero.
  const double n = std::round(kStepPixels / Speed);
  if (!(n >= 1 && n <= kMaxStepTicks)) return false;
  const collision::Direction& step = collision::kDirections[d];
  dir = d;
  remain = static_cast<int64_t>(n) * kMotions[d].TickFactor;
  vx = kMotions[d].UnitVX * Speed;
  vy = kMotions[d].UnitVY * Speed;
  occX = X + step.DX;
  occY = Y + step.DY;
  return true;
}

void Mover::stop() noexcept {
  remain = 0;
  vx = 0;
  vy = 0;
  occX = X;
  occY = Y;
}

Velocity Mover::Update(double tx, double ty, bool hasTarget) noexcept {
  if (!hasTarget) {
    stop();
    return {};
  }
  const int d = bestDir(tx, ty);
  if (d < 0) {
    stop();
    return {};
  }
  if ((remain == 0 || d != dir) && !commit(d)) {
    stop();
    return {};
  }
  X += vx;
  Y += vy;
  if (--remain == 0) {
    // The step ends exactly on its landing point, whatever rounding the speed left.
    X = occX;
    Y = occY;
  }
  return {vx, vy};
}

std::pair<int64_t, bool> Mover::CellIndex() const noexcept {
  return collision::CellIndex(base::TruncInt64(occX), base::TruncInt64(occY));
}

}  // namespace halvenrook::game::mover
