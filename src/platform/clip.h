// Line clipping shared by the renderers, so that a stroke far outside an image costs
// nothing and never reaches integer pixel arithmetic, and the pixels of a one-pixel line.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace halvenrook::platform::detail {

// Clips the segment (x0, y0)-(x1, y1) in place to the rectangle [xmin, xmax] × [ymin, ymax]
// (Liang–Barsky); false when nothing of it is inside.
inline bool clipSegment(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin,
                        double xmax, double ymax) noexcept {
  double t0 = 0, t1 = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  // Most segments lie wholly inside: for them every ratio below would leave t0 at 0 and t1
  // at 1, so they skip the divisions and take the same arithmetic at the end.
  const bool inside = x0 >= xmin && x0 <= xmax && x1 >= xmin && x1 <= xmax && y0 >= ymin &&
                      y0 <= ymax && y1 >= ymin && y1 <= ymax;
  if (!inside) {
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - xmin, xmax - x0, y0 - ymin, ymax - y0};
    for (int i = 0; i < 4; ++i) {
      if (p[i] == 0) {
        if (q[i] < 0) return false;
        continue;
      }
      const double t = q[i] / p[i];
      if (p[i] < 0) {
        if (t > t1) return false;
        t0 = std::max(t0, t);
      } else {
        if (t < t0) return false;
        t1 = std::min(t1, t);
      }
    }
  }
  const double ox = x0, oy = y0;
  x0 = ox + t0 * dx, y0 = oy + t0 * dy;
  x1 = ox + t1 * dx, y1 = oy + t1 * dy;
  return true;
}

// Calls visit(x, y) for each pixel of the one-pixel line from pixel (cx, cy) to pixel (ex, ey),
// both included, each once (Bresenham, any direction).
template <class Visit>
inline void forEachLinePixel(int cx, int cy, int ex, int ey, Visit&& visit) {
  const int dx = std::abs(ex - cx), dy = -std::abs(ey - cy);
  const int sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
  int err = dx + dy;
  while (true) {
    visit(cx, cy);
    if (cx == ex && cy == ey) break;
    // Which way to step follows no pattern along a slanted line: masks instead of branches,
    // which would be mispredicted at about every other pixel.
    const int e2 = 2 * err;
    const int mx = -static_cast<int>(e2 >= dy), my = -static_cast<int>(e2 <= dx);
    err += (dy & mx) + (dx & my);
    cx += sx & mx;
    cy += sy & my;
  }
}

// floor() of a value within int range, without the library call: truncation, one less for
// a negative fraction.
inline int FloorInt(double v) {
  const int t = static_cast<int>(v);
  return t - static_cast<int>(v < t);
}

// The same for the line between the pixels that hold (ax, ay) and (bx, by). The ends must
// be clipped to within int range.
template <class Visit>
inline void forEachLinePixel(double ax, double ay, double bx, double by, Visit&& visit) {
  forEachLinePixel(FloorInt(ax), FloorInt(ay), FloorInt(bx), FloorInt(by),
                   std::forward<Visit>(visit));
}

}  // namespace halvenrook::platform::detail
