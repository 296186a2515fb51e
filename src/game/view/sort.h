// Depth ordering of the sprites of one frame: one record per visible sprite, the rule that
// says which of two overlapping sprites lies in front, and the dependency walk that draws
// every sprite after all sprites it covers.
//
// The world's pictures are pre-projected isometric art, so ordering by a single key does
// not work: a sprite's footprint on the ground (in the diagonal x + y and depth y
// coordinates of the walkability grid) and its height decide against each neighbour in
// turn. Records are rebuilt from nothing on every frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace halvenrook::game::detail {

// One visible sprite of the frame being drawn.
struct sortRecord {
  // r[0] diagonal start, r[1] diagonal end, r[2] depth start, r[3] depth end,
  // r[4] base height, r[5] height extent, r[6] identity (carried, never compared).
  std::array<int64_t, 7> r{};
  // The image rectangle in world pixels, edges included.
  int64_t bboxX1 = 0;
  int64_t bboxY1 = 0;
  int64_t bboxX2 = 0;
  int64_t bboxY2 = 0;
  // >= 0: index into the world's instances; < 0: character entry -inst-1.
  int64_t inst = 0;
  bool visited = false;
  // Records that must be drawn before this one, in increasing index order.
  std::vector<int64_t> deps;
};

// The ground box of an object from its collider record; all zero when it has none.
struct sortFootprint {
  int64_t AnchorX = 0;
  int64_t AnchorY = 0;
  int64_t XExtent = 0;
  int64_t ZHeight = 0;
  int64_t Width = 0;
};

// +1 when a lies in front of b (a is drawn after b), -1 when it lies behind. Never 0, and
// not antisymmetric: both orders of one pair may give the same answer.
int compareSortRecords(const sortRecord& a, const sortRecord& b) noexcept;

// Whether the image rectangles overlap; touching edges and corners count.
bool aabbOverlap(const sortRecord& a, const sortRecord& b) noexcept;

// The record of object instance `index` at (x, y) on `layer`, whose picture covers
// [left, right] x [top, bottom].
sortRecord objectSortRecord(int64_t index, int64_t x, int64_t y, int64_t layer,
                            const sortFootprint& fp, int64_t left, int64_t top, int64_t right,
                            int64_t bottom) noexcept;

// The hero's record (character entry 0) at world position (x, y); the rectangle is its
// picture's, already truncated to whole pixels.
sortRecord heroSortRecord(double x, double y, int64_t compMaxHeight, int64_t left, int64_t top,
                          int64_t right, int64_t bottom) noexcept;

// Fills every record's deps: k is in deps of i when their rectangles overlap and i lies in
// front of k, listed by increasing k. Finds the overlapping pairs through a uniform grid
// over the rectangles, so its cost follows the number of overlapping pairs rather than
// n x (n - 1).
void buildSortDeps(std::span<sortRecord> records);

// The same result by testing every ordered pair; kept as the reference for the grid search.
void buildSortDepsPairwise(std::span<sortRecord> records);

// Visits the records depth-first in index order, each after its deps, and appends to
// `order` the record indices in drawing order. A record already being visited is skipped
// when a cycle leads back to it, so every record appears exactly once. Sets `visited`.
void walkSortRecords(std::span<sortRecord> records, std::vector<int64_t>& order);

}  // namespace halvenrook::game::detail
