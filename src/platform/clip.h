// Line clipping shared by the renderers, so that a stroke far outside an image costs
// nothing and never reaches integer pixel arithmetic, and the pixels of a one-pixel line.
#pragma once

#include <cstdlib>

namespace halvenrook::platform::detail {

// Clips the segment (x0, y0)-(x1, y1) in place to the rectangle [xmin, xmax] × [ymin, ymax]
// (Liang–Barsky); false when nothing of it is inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin,
                 double xmax, double ymax) noexcept;

// Calls visit(x, y) for each pixel of the one-pixel line between the pixels that hold
// (ax, ay) and (bx, by), both included, each once (Bresenham, any direction). The ends must
// be clipped to within int range.
template <class Visit>
inline void forEachLinePixel(double ax, double ay, double bx, double by, Visit&& visit) {
  // floor, without the library call: truncation, one less for a negative fraction.
  auto floorInt = [](double v) {
    const int t = static_cast<int>(v);
    return t - static_cast<int>(v < t);
  };
  int cx = floorInt(ax), cy = floorInt(ay);
  const int ex = floorInt(bx), ey = floorInt(by);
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

}  // namespace halvenrook::platform::detail
