/*
 * Checks clipSegment against the box (0,0)-(10,10) from a table of cases: it returns whether any
 * part of the segment lies in the box and rewrites the endpoints in place to the kept part.
 */
#include "platform/clip.h"

#include <gtest/gtest.h>

namespace halvenrook::platform::detail {
namespace {

TEST(ClipSegment, KeepsCutsOrDropsSegments) {
  const struct {
    const char* name;
    double x0, y0, x1, y1;
    bool inside;
    double wx0, wy0, wx1, wy1;
  } cases[] = {
      {"inside", 1, 2, 8, 9, true, 1, 2, 8, 9},
      {"crossing left to right", -10, 5, 20, 5, true, 0, 5, 10, 5},
      {"crossing right to left", 20, 5, -10, 5, true, 10, 5, 0, 5},
      {"diagonal through a corner", -5, -5, 15, 15, true, 0, 0, 10, 10},
      {"one end outside", 5, 5, 5, 40, true, 5, 5, 5, 10},
      {"all left", -9, 0, -1, 10, false, 0, 0, 0, 0},
      {"all below", 0, 11, 10, 30, false, 0, 0, 0, 0},
      {"past a corner", -1, 12, 12, 25, false, 0, 0, 0, 0},
      {"point inside", 3, 4, 3, 4, true, 3, 4, 3, 4},
      {"point outside", 3, 14, 3, 14, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Copies, because clipSegment changes its endpoint arguments.
    double x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
    ASSERT_EQ(clipSegment(x0, y0, x1, y1, 0, 0, 10, 10), c.inside) << c.name;
    // Endpoints are compared only for kept segments; the right-to-left case shows the order of the
    // ends is kept, (20,5)-(-10,5) becoming (10,5)-(0,5).
    if (!c.inside) continue;
    EXPECT_DOUBLE_EQ(x0, c.wx0) << c.name;
    EXPECT_DOUBLE_EQ(y0, c.wy0) << c.name;
    EXPECT_DOUBLE_EQ(x1, c.wx1) << c.name;
    EXPECT_DOUBLE_EQ(y1, c.wy1) << c.name;
  }
}

}  // namespace
}  // namespace halvenrook::platform::detail
