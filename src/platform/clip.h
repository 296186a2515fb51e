// Line clipping shared by the renderers, so that a stroke far outside an image costs
// nothing and never reaches integer pixel arithmetic.
#pragma once

namespace halvenrook::platform::detail {

// Clips the segment (x0, y0)-(x1, y1) in place to the rectangle [xmin, xmax] × [ymin, ymax]
// (Liang–Barsky); false when nothing of it is inside.
bool clipSegment(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin,
                 double xmax, double ymax) noexcept;

}  // namespace halvenrook::platform::detail
