#include "game/sort.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numeric.h"

namespace halvenrook::game::detail {
namespace {

// What one frame may spend on its dependencies. A real scene stays far below both; a
// damaged world file can pile hundreds of thousands of sprites onto a few cells, where every
// pair overlaps. Past either limit the remaining pairs are not judged and those sprites are
// drawn in record order: a wrong order in such a scene rather than gigabytes and minutes.
constexpr uint64_t kMaxDeps = uint64_t{1} << 23;   // recorded dependencies (64 MB)
constexpr uint64_t kMaxTests = uint64_t{1} << 30;  // rectangle pairs looked at

// Judges one overlapping pair both ways and records the dependencies it gives; false once
// the frame's dependencies are used up.
bool judgePair(std::span<sortRecord> recs, size_t i, size_t k, uint64_t& deps) {
  if (compareSortRecords(recs[i], recs[k]) > 0) {
    recs[i].deps.push_back(static_cast<int64_t>(k));
    ++deps;
  }
  if (compareSortRecords(recs[k], recs[i]) > 0) {
    recs[k].deps.push_back(static_cast<int64_t>(i));
    ++deps;
  }
  return deps < kMaxDeps;
}

// Below this many records the grid costs more than it saves.
constexpr size_t kPairwiseBelow = 24;

}  // namespace

int compareSortRecords(const sortRecord& a, const sortRecord& b) noexcept {
  const auto& ar = a.r;
  const auto& br = b.r;
  if (ar[2] >= br[3]) return 1;
  if (br[2] >= ar[3]) return -1;
  if (br[4] > ar[4] + ar[5]) return ar[0] >= br[1] ? 1 : -1;
  if (ar[4] > br[4] + br[5]) return ar[1] < br[1] ? 1 : -1;
  return ar[0] >= br[0] ? 1 : -1;
}

bool aabbOverlap(const sortRecord& a, const sortRecord& b) noexcept {
  return !(b.bboxX1 > a.bboxX2 || b.bboxX2 < a.bboxX1 || b.bboxY1 > a.bboxY2 ||
           b.bboxY2 < a.bboxY1);
}

sortRecord objectSortRecord(int64_t index, int64_t x, int64_t y, int64_t layer,
                            const sortFootprint& fp, int64_t left, int64_t top, int64_t right,
                            int64_t bottom) noexcept {
  sortRecord rec;
  rec.r[0] = x + fp.AnchorX + y + fp.AnchorY;
  rec.r[1] = rec.r[0] + fp.XExtent;
  rec.r[2] = y + fp.AnchorY - fp.Width / 2;
  rec.r[3] = y + fp.AnchorY;
  rec.r[4] = layer;
  rec.r[5] = fp.ZHeight;
  rec.r[6] = index;
  rec.bboxX1 = left;
  rec.bboxY1 = top;
  rec.bboxX2 = right;
  rec.bboxY2 = bottom;
  rec.inst = index;
  return rec;
}

sortRecord heroSortRecord(double x, double y, int64_t compMaxHeight, int64_t left, int64_t top,
                          int64_t right, int64_t bottom) noexcept {
  sortRecord rec;
  // The hero may stand anywhere a double reaches (a position from the command line): the
  // key saturates at the integer range's ends rather than wrapping round to the far side.
  const int64_t tx = base::TruncInt64(x);
  const int64_t ty = base::TruncInt64(y);
  rec.r[0] = base::SatAdd(tx, ty);
  rec.r[1] = base::SatAdd(rec.r[0], 12);
  rec.r[2] = base::SatSub(ty, 6);
  rec.r[3] = ty;
  rec.r[4] = 0;
  rec.r[5] = compMaxHeight > 0 ? compMaxHeight : 32;
  rec.r[6] = -1;
  rec.bboxX1 = left;
  rec.bboxY1 = top;
  rec.bboxX2 = right;
  rec.bboxY2 = bottom;
  rec.inst = -1;
  return rec;
}

void buildSortDepsPairwise(std::span<sortRecord> records) {
  const size_t n = records.size();
  uint64_t deps = 0;
  for (size_t i = 0; i < n && uint64_t{i} * n < kMaxTests; ++i) {
    for (size_t k = 0; k < n; ++k) {
      if (k == i) continue;
      if (aabbOverlap(records[i], records[k]) && compareSortRecords(records[i], records[k]) > 0) {
        records[i].deps.push_back(static_cast<int64_t>(k));
        if (++deps >= kMaxDeps) return;
      }
    }
  }
}

void buildSortDeps(std::span<sortRecord> records) {
  const size_t n = records.size();
  if (n < kPairwiseBelow) {
    buildSortDepsPairwise(records);
    return;
  }

  // Rectangles with an edge before their start (a hero with odd anchors) do not fit the
  // grid's notion of coverage; they are few and get tested against everything.
  std::vector<uint32_t> odd;
  int64_t minX = std::numeric_limits<int64_t>::max(), minY = minX;
  int64_t maxX = std::numeric_limits<int64_t>::min(), maxY = maxX;
  double sumW = 0, sumH = 0;
  size_t normal = 0;
  for (size_t i = 0; i < n; ++i) {
    const sortRecord& r = records[i];
    if (r.bboxX2 < r.bboxX1 || r.bboxY2 < r.bboxY1) {
      odd.push_back(static_cast<uint32_t>(i));
      continue;
    }
    minX = std::min(minX, r.bboxX1);
    maxX = std::max(maxX, r.bboxX2);
    minY = std::min(minY, r.bboxY1);
    maxY = std::max(maxY, r.bboxY2);
    sumW += static_cast<double>(r.bboxX2) - static_cast<double>(r.bboxX1) + 1;
    sumH += static_cast<double>(r.bboxY2) - static_cast<double>(r.bboxY1) + 1;
    ++normal;
  }

  // One budget for the grid's pass and the odd rectangles' pass after it.
  uint64_t deps = 0, tests = 0;
  if (normal > 0) {
    // Cells about as large as the average rectangle, so that one cell holds a handful of
    // rectangles that mostly do overlap, and no more cells than about twice the records.
    const double spanX = static_cast<double>(maxX) - static_cast<double>(minX) + 1;
    const double spanY = static_cast<double>(maxY) - static_cast<double>(minY) + 1;
    double cellW = std::max(1.0, sumW / static_cast<double>(normal));
    double cellH = std::max(1.0, sumH / static_cast<double>(normal));
    const double maxCells = 2.0 * static_cast<double>(normal) + 16;
    while ((spanX / cellW + 1) * (spanY / cellH + 1) > maxCells) {
      cellW *= 1.5;
      cellH *= 1.5;
    }
    const uint64_t cw = static_cast<uint64_t>(std::ceil(cellW));
    const uint64_t ch = static_cast<uint64_t>(std::ceil(cellH));
    const uint64_t gx = static_cast<uint64_t>(std::ceil(spanX / static_cast<double>(cw))) + 1;
    const uint64_t gy = static_cast<uint64_t>(std::ceil(spanY / static_cast<double>(ch))) + 1;
    auto colOf = [&](int64_t x) {
      return std::min<uint64_t>((static_cast<uint64_t>(x) - static_cast<uint64_t>(minX)) / cw,
                                gx - 1);
    };
    auto rowOf = [&](int64_t y) {
      return std::min<uint64_t>((static_cast<uint64_t>(y) - static_cast<uint64_t>(minY)) / ch,
                                gy - 1);
    };

    // Each record's rectangle and cell range, packed for the pair loop.
    struct box {
      int64_t x1, y1, x2, y2;
      uint32_t c1, r1, c2, r2;
    };
    std::vector<box> boxes(n);
    uint64_t entries = 0;
    for (size_t i = 0; i < n; ++i) {
      const sortRecord& r = records[i];
      if (r.bboxX2 < r.bboxX1 || r.bboxY2 < r.bboxY1) continue;
      box& b = boxes[i];
      b = {r.bboxX1,
           r.bboxY1,
           r.bboxX2,
           r.bboxY2,
           static_cast<uint32_t>(colOf(r.bboxX1)),
           static_cast<uint32_t>(rowOf(r.bboxY1)),
           static_cast<uint32_t>(colOf(r.bboxX2)),
           static_cast<uint32_t>(rowOf(r.bboxY2))};
      entries += uint64_t{b.c2 - b.c1 + 1} * (b.r2 - b.r1 + 1);
    }
    if (entries > (uint64_t{1} << 26)) {
      // Only a scene of nothing but huge, nested rectangles gets here; nearly every pair
      // overlaps anyway, so the plain search loses nothing.
      buildSortDepsPairwise(records);
      return;
    }

    // Bucket the records by the cells their rectangles cover (counting sort, so each
    // cell's list is in record order).
    std::vector<uint32_t> start(gx * gy + 1, 0);
    for (size_t i = 0; i < n; ++i) {
      const sortRecord& r = records[i];
      if (r.bboxX2 < r.bboxX1 || r.bboxY2 < r.bboxY1) continue;
      const box& b = boxes[i];
      for (uint64_t row = b.r1; row <= b.r2; ++row) {
        for (uint64_t c = b.c1; c <= b.c2; ++c) ++start[row * gx + c + 1];
      }
    }
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    std::vector<uint32_t> members(start.back());
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (size_t i = 0; i < n; ++i) {
      const sortRecord& r = records[i];
      if (r.bboxX2 < r.bboxX1 || r.bboxY2 < r.bboxY1) continue;
      const box& b = boxes[i];
      for (uint64_t row = b.r1; row <= b.r2; ++row) {
        for (uint64_t c = b.c1; c <= b.c2; ++c) {
          members[fill[row * gx + c]++] = static_cast<uint32_t>(i);
        }
      }
    }

    // Every overlapping pair shares the cell that holds the top-left corner of their
    // intersection; judging a pair only there judges it exactly once.
    for (uint32_t row = 0; row < gy; ++row) {
      for (uint32_t col = 0; col < gx; ++col) {
        const uint64_t cell = uint64_t{row} * gx + col;
        const uint32_t e = start[cell + 1];
        const uint64_t m = e - start[cell];
        tests += m * m / 2;
        if (tests > kMaxTests || deps >= kMaxDeps) goto sortDeps;
        for (uint32_t p = start[cell]; p < e; ++p) {
          const box& a = boxes[members[p]];
          for (uint32_t q = p + 1; q < e; ++q) {
            const box& o = boxes[members[q]];
            // One combined test: the outcome is close to random, so branches would mostly
            // mispredict.
            const bool hit = (o.x1 <= a.x2) & (o.x2 >= a.x1) & (o.y1 <= a.y2) & (o.y2 >= a.y1) &
                             (std::max(a.c1, o.c1) == col) & (std::max(a.r1, o.r1) == row);
            if (hit && !judgePair(records, members[p], members[q], deps)) goto sortDeps;
          }
        }
      }
    }
  }

  for (const uint32_t o : odd) {
    tests += n;
    if (tests > kMaxTests || deps >= kMaxDeps) break;
    for (size_t k = 0; k < n; ++k) {
      if (k == o) continue;
      // Pairs of two odd records are judged once, from the earlier of the two.
      const bool kOdd =
          records[k].bboxX2 < records[k].bboxX1 || records[k].bboxY2 < records[k].bboxY1;
      if (kOdd && k < o) continue;
      if (aabbOverlap(records[o], records[k]) && !judgePair(records, o, k, deps)) goto sortDeps;
    }
  }

sortDeps:
  for (sortRecord& r : records) {
    if (r.deps.size() > 1) std::sort(r.deps.begin(), r.deps.end());
  }
}

void walkSortRecords(std::span<sortRecord> records, std::vector<int64_t>& order) {
  // Depth-first with an explicit stack, so long dependency chains cannot exhaust the
  // thread's stack; the order is that of the plain recursive visit.
  struct frame {
    size_t rec;
    size_t next;
  };
  std::vector<frame> stack;
  for (size_t i = 0; i < records.size(); ++i) {
    if (records[i].visited) continue;
    records[i].visited = true;
    stack.push_back({i, 0});
    while (!stack.empty()) {
      frame& top = stack.back();
      const std::vector<int64_t>& deps = records[top.rec].deps;
      if (top.next < deps.size()) {
        const int64_t d = deps[top.next++];
        if (d < 0 || static_cast<size_t>(d) >= records.size()) continue;
        if (records[d].visited) continue;
        records[d].visited = true;
        stack.push_back({static_cast<size_t>(d), 0});
        continue;
      }
      order.push_back(static_cast<int64_t>(top.rec));
      stack.pop_back();
    }
  }
}

}  // namespace halvenrook::game::detail
