#include "game/view/sort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace halvenrook::game::detail {
namespace {

sortRecord keyed(std::array<int64_t, 7> r) {
  sortRecord rec;
  rec.r = r;
  return rec;
}

sortRecord boxed(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  sortRecord rec;
  rec.bboxX1 = x1;
  rec.bboxY1 = y1;
  rec.bboxX2 = x2;
  rec.bboxY2 = y2;
  return rec;
}

TEST(CompareSortRecords, RulesInOrder) {
  struct Case {
    const char* name;
    std::array<int64_t, 7> a, b;
    int want;
  };
  const Case cases[] = {
      // Rule 1 wins whatever the heights say.
      {"depth starts where other ends", {0, 0, 100, 120, 0, 0, 0}, {0, 0, 80, 100, 500, 9, 0}, 1},
      {"depth starts further down", {0, 0, 101, 120, 0, 0, 0}, {0, 0, 80, 100, 0, 0, 0}, 1},
      {"other starts where a ends", {0, 0, 80, 100, 500, 9, 0}, {0, 0, 100, 120, 0, 0, 0}, -1},
      // Rule 3: b's base above a's top; a's diagonal start against b's diagonal end.
      {"b above, a.start >= b.end", {50, 60, 90, 110, 0, 10, 0}, {30, 50, 95, 105, 11, 0, 0}, 1},
      {"b above, a.start < b.end", {49, 60, 90, 110, 0, 10, 0}, {30, 50, 95, 105, 11, 0, 0}, -1},
      {"b base on a's top is not above",
       {0, 60, 90, 110, 0, 10, 0},
       {30, 50, 95, 105, 10, 0, 0},
       -1},
      // Rule 4: a's base above b's top; the two diagonal ends.
      {"a above, a.end < b.end", {0, 49, 90, 110, 11, 0, 0}, {30, 50, 95, 105, 0, 10, 0}, 1},
      {"a above, a.end = b.end", {0, 50, 90, 110, 11, 0, 0}, {30, 50, 95, 105, 0, 10, 0}, -1},
      // Rule 5: diagonal starts; a tie puts a in front.
      {"same level, a starts later", {31, 0, 90, 110, 0, 5, 0}, {30, 0, 95, 105, 0, 5, 0}, 1},
      {"same level, tie", {30, 0, 90, 110, 0, 5, 0}, {30, 0, 95, 105, 0, 5, 0}, 1},
      {"same level, a starts earlier", {29, 0, 90, 110, 0, 5, 0}, {30, 0, 95, 105, 0, 5, 0}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compareSortRecords(keyed(c.a), keyed(c.b)), c.want) << c.name;
  }
  // Identical keys: each lies in front of the other.
  const auto same = keyed({10, 20, 5, 30, 0, 8, 1});
  EXPECT_EQ(compareSortRecords(same, same), 1);
}

TEST(AabbOverlap, EdgesAndCornersTouch) {
  const sortRecord a = boxed(0, 0, 10, 10);
  struct Case {
    sortRecord b;
    bool want;
  };
  const Case cases[] = {
      {boxed(10, 0, 20, 10), true},    // shares the right edge
      {boxed(11, 0, 20, 10), false},   // one pixel apart
      {boxed(-10, 10, 0, 20), true},   // shares only the bottom-left corner
      {boxed(0, -10, 10, -1), false},  // one pixel above
      {boxed(2, 2, 3, 3), true},       // inside
      {boxed(-5, -5, 50, 50), true},   // around
  };
  for (const Case& c : cases) {
    EXPECT_EQ(aabbOverlap(a, c.b), c.want);
    EXPECT_EQ(aabbOverlap(c.b, a), c.want);
  }
}

TEST(SortRecords, ObjectKey) {
  const sortFootprint fp{.AnchorX = 3, .AnchorY = -4, .XExtent = -20, .ZHeight = 7, .Width = -5};
  const sortRecord rec = objectSortRecord(9, 100, 200, 2, fp, 90, 150, 130, 210);
  // A negative extent is kept as stored; Width/2 truncates toward zero (-5/2 = -2).
  EXPECT_EQ(rec.r, (std::array<int64_t, 7>{299, 279, 198, 196, 2, 7, 9}));
  EXPECT_EQ(rec.inst, 9);
  EXPECT_EQ(rec.bboxX1, 90);
  EXPECT_EQ(rec.bboxY1, 150);
  EXPECT_EQ(rec.bboxX2, 130);
  EXPECT_EQ(rec.bboxY2, 210);
  EXPECT_FALSE(rec.visited);
  EXPECT_TRUE(rec.deps.empty());

  // Without a collider record: a zero footprint at (X + Y, Y).
  const sortRecord bare = objectSortRecord(0, 5, 7, 1, {}, 0, 0, 1, 1);
  EXPECT_EQ(bare.r, (std::array<int64_t, 7>{12, 12, 7, 7, 1, 0, 0}));
}

TEST(SortRecords, HeroKey) {
  const sortRecord rec = heroSortRecord(-3.7, 100.9, 0, -40, 20, 30, 20);
  EXPECT_EQ(rec.r, (std::array<int64_t, 7>{97, 109, 94, 100, 0, 32, -1}));
  EXPECT_EQ(rec.inst, -1);
  EXPECT_EQ(heroSortRecord(0, 0, 80, 0, 0, 0, 0).r[5], 80);
  EXPECT_EQ(heroSortRecord(0, 0, -1, 0, 0, 0, 0).r[5], 32);
}

// A hero far beyond the integers (a position from the command line) gets a key held at the
// range's ends, never one wrapped round to the other side; NaN counts as the low end.
TEST(SortRecords, HeroKeySaturates) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    double x, y;
    std::array<int64_t, 4> want;  // r[0] to r[3]
  } cases[] = {
      {1e19, 1e19, {kMax, kMax, kMax - 6, kMax}},
      {0, 1e19, {kMax, kMax, kMax - 6, kMax}},
      {kInf, 100, {kMax, kMax, 94, 100}},
      {-kInf, 100, {kMin + 100, kMin + 112, 94, 100}},
      {-1e19, -1e19, {kMin, kMin + 12, kMin, kMin}},
      {std::nan(""), 100, {kMin + 100, kMin + 112, 94, 100}},
      {9223372036854775808.0, -9223372036854775808.0, {-1, 11, kMin, kMin}},
      {kMax - 5.0, 0, {kMax, kMax, -6, 0}},
  };
  for (const auto& c : cases) {
    const sortRecord rec = heroSortRecord(c.x, c.y, kMax, 0, 0, 0, 0);
    EXPECT_EQ((std::array<int64_t, 4>{rec.r[0], rec.r[1], rec.r[2], rec.r[3]}), c.want)
        << c.x << ", " << c.y;
    EXPECT_EQ(rec.r[5], kMax);
  }
}

std::vector<int64_t> walk(std::vector<sortRecord>& recs) {
  std::vector<int64_t> order;
  walkSortRecords(recs, order);
  return order;
}

// A damaged world can stack thousands of identical sprites on one spot, where every pair
// depends on each other: a frame records at most 2^23 dependencies (64 MB) and still draws
// every sprite exactly once. Rectangles with an edge before their start are judged in a pass
// of their own after the grid's; both passes share the one budget.
TEST(BuildSortDeps, DenseScenesStopAtTheFrameBudget) {
  constexpr size_t kBudget = size_t{1} << 23;
  const struct {
    size_t n;
    size_t odd;  // of the n, how many have their edges swapped
    void (*build)(std::span<sortRecord>);
  } cases[] = {
      {5000, 0, buildSortDeps},
      {3000, 0, buildSortDepsPairwise},
      // The grid's pairs alone stay under the budget (2800 x 2799), the rest pass over it.
      {3000, 200, buildSortDeps},
  };
  for (const auto& c : cases) {
    std::vector<sortRecord> recs(c.n, objectSortRecord(0, 10, 10, 0, {}, 0, 0, 10, 10));
    for (size_t i = 0; i < c.odd; ++i) recs[i] = objectSortRecord(0, 10, 10, 0, {}, 10, 10, 0, 0);
    c.build(recs);
    size_t deps = 0;
    for (const sortRecord& r : recs) deps += r.deps.size();
    EXPECT_GE(deps, kBudget) << c.n << " " << c.odd;
    EXPECT_LE(deps, kBudget + 1) << c.n << " " << c.odd;
    std::vector<int64_t> order = walk(recs);
    ASSERT_EQ(order.size(), c.n);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(std::adjacent_find(order.begin(), order.end()), order.end());
  }
}

TEST(WalkSortRecords, Orders) {
  {  // Identical overlapping sprites depend on each other; the first visited ends on top.
    std::vector<sortRecord> recs(2, objectSortRecord(0, 10, 10, 0, {}, 0, 0, 10, 10));
    buildSortDeps(recs);
    EXPECT_EQ(recs[0].deps, (std::vector<int64_t>{1}));
    EXPECT_EQ(recs[1].deps, (std::vector<int64_t>{0}));
    EXPECT_EQ(walk(recs), (std::vector<int64_t>{1, 0}));
  }
  {  // No dependencies: record order. Dependencies are drawn first, whatever their index.
    std::vector<sortRecord> recs(5);
    recs[1].deps = {4};
    recs[4].deps = {3};
    EXPECT_EQ(walk(recs), (std::vector<int64_t>{0, 3, 4, 1, 2}));
  }
  {  // A cycle through three records: the walk skips the record still being visited.
    std::vector<sortRecord> recs(3);
    recs[0].deps = {1};
    recs[1].deps = {2};
    recs[2].deps = {0};
    EXPECT_EQ(walk(recs), (std::vector<int64_t>{2, 1, 0}));
    for (const auto& r : recs) EXPECT_TRUE(r.visited);
  }
  {  // A long chain does not exhaust the stack.
    std::vector<sortRecord> recs(100000);
    for (size_t i = 0; i + 1 < recs.size(); ++i) recs[i].deps = {static_cast<int64_t>(i + 1)};
    const auto order = walk(recs);
    ASSERT_EQ(order.size(), recs.size());
    EXPECT_EQ(order.front(), 99999);
    EXPECT_EQ(order.back(), 0);
  }
}

TEST(WalkSortRecords, HeroInFrontOfAndBehindObjects) {
  // Hero (record 0) at (100, 100) with a 40-pixel tall picture; a wall to its front and a
  // crate behind it, both overlapping its picture.
  std::vector<sortRecord> recs;
  recs.push_back(heroSortRecord(100, 100, 40, 80, 60, 120, 100));
  const sortFootprint wall{.AnchorX = 0, .AnchorY = 0, .XExtent = 64, .ZHeight = 40, .Width = 10};
  recs.push_back(objectSortRecord(0, 60, 90, 0, wall, 40, 20, 130, 95));    // behind: r3 = 90
  recs.push_back(objectSortRecord(1, 60, 130, 0, wall, 40, 70, 130, 135));  // front: r2 = 125
  buildSortDeps(recs);
  EXPECT_EQ(recs[0].deps, (std::vector<int64_t>{1}));
  EXPECT_EQ(recs[2].deps, (std::vector<int64_t>{0, 1}));
  EXPECT_EQ(walk(recs), (std::vector<int64_t>{1, 0, 2}));
}

// Random scenes on a coarse lattice, so that equal keys, shared edges, touching corners,
// mutual dependencies and cycles are common; a few reversed rectangles too.
std::vector<sortRecord> randomScene(std::mt19937& rng, size_t n, int64_t extent, int step) {
  std::uniform_int_distribution<int64_t> pos(0, extent / step);
  std::uniform_int_distribution<int64_t> size(0, 12);
  std::uniform_int_distribution<int64_t> small(-3, 3);
  std::uniform_int_distribution<int> pct(0, 99);
  std::vector<sortRecord> recs;
  for (size_t i = 0; i < n; ++i) {
    const int64_t x = pos(rng) * step, y = pos(rng) * step;
    const int64_t w = size(rng) * step, h = size(rng) * step;
    const sortFootprint fp{.AnchorX = small(rng) * step,
                           .AnchorY = small(rng) * step,
                           .XExtent = small(rng) * step * 2,
                           .ZHeight = small(rng) * 8,
                           .Width = small(rng) * step * 2 + small(rng)};
    if (i == 0 || pct(rng) < 2) {
      // The hero, sometimes with reversed anchors.
      const bool reversed = pct(rng) < 50;
      recs.push_back(heroSortRecord(static_cast<double>(x) + 0.5, static_cast<double>(y),
                                    small(rng) * 8, x, y, reversed ? x - w : x + w,
                                    reversed ? y - h : y + h));
    } else {
      recs.push_back(
          objectSortRecord(static_cast<int64_t>(i), x, y, small(rng), fp, x, y - h, x + w, y));
    }
  }
  return recs;
}

TEST(BuildSortDeps, GridMatchesPairwiseSearch) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> step(1, 8);
  int scenes = 0;
  for (size_t n : {0, 1, 2, 5, 23, 24, 25, 60, 200, 700, 2500}) {
    for (int64_t extent : {16, 128, 1024, 8192}) {
      const int reps = n > 500 ? 1 : 6;
      for (int rep = 0; rep < reps; ++rep) {
        auto fast = randomScene(rng, n, extent, step(rng));
        auto slow = fast;
        buildSortDeps(fast);
        buildSortDepsPairwise(slow);
        for (size_t i = 0; i < n; ++i) {
          ASSERT_EQ(fast[i].deps, slow[i].deps) << "n=" << n << " extent=" << extent << " i=" << i;
        }
        EXPECT_EQ(walk(fast), walk(slow));
        ++scenes;
      }
    }
  }
  EXPECT_GT(scenes, 200);
}

TEST(BuildSortDeps, MutualAndCyclicScenesOccur) {
  // The random scenes above must actually contain the cases they are meant to cover.
  std::mt19937 rng(7);
  auto recs = randomScene(rng, 300, 128, 4);
  buildSortDepsPairwise(recs);
  int mutual = 0;
  for (size_t i = 0; i < recs.size(); ++i) {
    for (int64_t k : recs[i].deps) {
      for (int64_t back : recs[k].deps) mutual += back == static_cast<int64_t>(i);
    }
  }
  EXPECT_GT(mutual, 0);
}

}  // namespace
}  // namespace halvenrook::game::detail
