// Containment through edge bands must answer exactly as the plain test over every edge.
#include "assets/region/edges.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace halvenrook::assets::region {
namespace {

// A star of `n` vertices around (cx, cy), alternating between two radii, turned `turns`
// times around the centre (several turns overlap themselves, for the winding rule).
Record star(size_t n, double cx, double cy, double r0, double r1, int turns = 1) {
  Record r;
  for (size_t i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * turns * static_cast<double>(i) / n;
    const double rad = i % 2 == 0 ? r0 : r1;
    r.Vertices.push_back({cx + rad * std::cos(a), cy + rad * std::sin(a)});
  }
  return r;
}

// A comb: tall, thin teeth whose edges each span almost the whole height.
Record comb(size_t teeth) {
  Record r;
  for (size_t i = 0; i < teeth; ++i) {
    const double x = 10.0 * static_cast<double>(i);
    r.Vertices.push_back({x, 0});
    r.Vertices.push_back({x + 5, 1000});
  }
  r.Vertices.push_back({10.0 * teeth, -50});
  r.Vertices.push_back({0, -50});
  return r;
}

// A snapped grid outline: vertices on whole pixels, many horizontal and vertical edges and
// points on them.
Record stairs(size_t steps) {
  Record r;
  for (size_t i = 0; i < steps; ++i) {
    r.Vertices.push_back({static_cast<double>(i), static_cast<double>(i)});
    r.Vertices.push_back({static_cast<double>(i + 1), static_cast<double>(i)});
  }
  r.Vertices.push_back({static_cast<double>(steps), 0});
  return r;
}

TEST(EdgeBands, AnswersAsThePlainTest) {
  struct Case {
    const char* name;
    Record record;
    bool banded;  // the polygon is large enough for bands
  };
  const Case cases[] = {
      {"octagon", star(8, 100, 100, 50, 50), false},
      {"star of 200,000 vertices", star(200000, 20000, 40000, 3000, 2990), true},
      {"star turned three times", star(3001, 0, 0, 500, 120, 3), true},
      {"comb of tall edges", comb(400), true},
      {"stairs on whole pixels", stairs(500), true},
      {"a flat line",
       [] {
         Record r;
         for (int i = 0; i < 100; ++i) r.Vertices.push_back({static_cast<double>(i), 7});
         return r;
       }(),
       false},
  };
  std::mt19937_64 rng(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EdgeBands bands(c.record);
    EXPECT_EQ(bands.Bands() > 1, c.banded) << bands.Bands();
    const Box box = c.record.Bounds();
    std::uniform_real_distribution<double> ux(box.X0 - 10, box.X1 + 10),
        uy(box.Y0 - 10, box.Y1 + 10);
    std::vector<std::pair<double, double>> points;
    // Fewer points for the large polygons, whose plain test is slow.
    const int count = c.record.Vertices.size() > 10000 ? 1000 : 20000;
    for (int i = 0; i < count; ++i) points.push_back({ux(rng), uy(rng)});
    // Points on whole pixels, the vertices themselves and edge midpoints: the boundary.
    for (int i = 0; i < count / 4; ++i) {
      points.push_back({std::round(ux(rng)), std::round(uy(rng))});
    }
    const auto& vs = c.record.Vertices;
    for (size_t i = 0; i < vs.size(); i += 1 + vs.size() / 500) {
      const Vertex& a = vs[i];
      const Vertex& b = vs[(i + 1) % vs.size()];
      points.push_back({a.X, a.Y});
      points.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    }
    const double inf = std::numeric_limits<double>::infinity();
    points.push_back({std::nan(""), box.Y0});
    points.push_back({box.X0, inf});
    int inside = 0;
    for (const auto& [x, y] : points) {
      const bool want = c.record.Contains(x, y);
      ASSERT_EQ(bands.Contains(x, y), want) << x << ", " << y;
      inside += want ? 1 : 0;
    }
    if (c.banded) {
      EXPECT_GT(inside, 0);
    }
  }
}

}  // namespace
}  // namespace halvenrook::assets::region
