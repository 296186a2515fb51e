#include "platform/clip.h"

#include <algorithm>

namespace halvenrook::platform::detail {

bool clipSegment(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin,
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

}  // namespace halvenrook::platform::detail
