#include "game/view/sort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
inline bool judgePair(std::span<sortRecord> recs, size_t i, size_t k, uint64_t& deps) {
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

// An image rectangle, edges included.
struct rect {
  int64_t x1, y1, x2, y2;
};

rect rectOf(const sortRecord& r) noexcept { return {r.bboxX1, r.bboxY1, r.bboxX2, r.bboxY2}; }

// Whether the rectangles overlap; touching edges and corners count. One combined test: in
// the grid's pass the outcome is close to random, so branches would mostly mispredict.
bool overlap(const rect& a, const rect& b) noexcept {
  return (b.x1 <= a.x2) & (b.x2 >= a.x1) & (b.y1 <= a.y2) & (b.y2 >= a.y1);
}

// Rectangles with an edge before their start (a hero with odd anchors) do not fit the
// grid's notion of coverage; they are few and get tested against everything.
bool oddRect(const sortRecord& r) noexcept { return r.bboxX2 < r.bboxX1 || r.bboxY2 < r.bboxY1; }

// What one frame has spent of its limits, shared by the grid's pass and the odd rectangles'
// pass after it.
struct budget {
  uint64_t deps = 0;
  uint64_t tests = 0;
  bool spent() const noexcept { return tests > kMaxTests || deps >= kMaxDeps; }
};

// The odd rectangles, and the extent and summed sizes of all the others.
struct survey {
  std::vector<uint32_t> odd;
  int64_t minX = std::numeric_limits<int64_t>::max();
  int64_t minY = std::numeric_limits<int64_t>::max();
  int64_t maxX = std::numeric_limits<int64_t>::min();
  int64_t maxY = std::numeric_limits<int64_t>::min();
  double sumW = 0, sumH = 0;
  size_t normal = 0;
};

survey surveyRecords(std::span<const sortRecord> records) {
  survey s;
  for (size_t i = 0; i < records.size(); ++i) {
    const sortRecord& r = records[i];
    if (oddRect(r)) {
      s.odd.push_back(static_cast<uint32_t>(i));
      continue;
    }
    s.minX = std::min(s.minX, r.bboxX1);
    s.maxX = std::max(s.maxX, r.bboxX2);
    s.minY = std::min(s.minY, r.bboxY1);
    s.maxY = std::max(s.maxY, r.bboxY2);
    s.sumW += static_cast<double>(r.bboxX2) - static_cast<double>(r.bboxX1) + 1;
    s.sumH += static_cast<double>(r.bboxY2) - static_cast<double>(r.bboxY1) + 1;
    ++s.normal;
  }
  return s;
}

// A uniform grid over the normal rectangles, gx x gy cells of cw x ch pixels from
// (minX, minY).
struct cellGrid {
  int64_t minX, minY;
  uint64_t cw, ch, gx, gy;

  uint64_t colOf(int64_t x) const noexcept {
    return std::min<uint64_t>((static_cast<uint64_t>(x) - static_cast<uint64_t>(minX)) / cw,
                              gx - 1);
  }
  uint64_t rowOf(int64_t y) const noexcept {
    return std::min<uint64_t>((static_cast<uint64_t>(y) - static_cast<uint64_t>(minY)) / ch,
                              gy - 1);
  }
};

// Cells about as large as the average rectangle, so that one cell holds a handful of
// rectangles that mostly do overlap, and no more cells than about twice the records.
cellGrid gridOver(const survey& s) {
  const double spanX = static_cast<double>(s.maxX) - static_cast<double>(s.minX) + 1;
  const double spanY = static_cast<double>(s.maxY) - static_cast<double>(s.minY) + 1;
  double cellW = std::max(1.0, s.sumW / static_cast<double>(s.normal));
  double cellH = std::max(1.0, s.sumH / static_cast<double>(s.normal));
  const double maxCells = 2.0 * static_cast<double>(s.normal) + 16;
  while ((spanX / cellW + 1) * (spanY / cellH + 1) > maxCells) {
    cellW *= 1.5;
    cellH *= 1.5;
  }
  const uint64_t cw = static_cast<uint64_t>(std::ceil(cellW));
  const uint64_t ch = static_cast<uint64_t>(std::ceil(cellH));
  const uint64_t gx = static_cast<uint64_t>(std::ceil(spanX / static_cast<double>(cw))) + 1;
  const uint64_t gy = static_cast<uint64_t>(std::ceil(spanY / static_cast<double>(ch))) + 1;
  return {s.minX, s.minY, cw, ch, gx, gy};
}

// A record's rectangle and the range of cells it covers, packed for the pair loop.
struct box {
  rect area;
  uint32_t c1, r1, c2, r2;
};

// The records listed under every cell their rectangles cover: cell c's records, in record
// order, are members[start[c]] up to members[start[c + 1]].
struct cellLists {
  std::vector<box> boxes;  // by record; zero for the odd ones
  std::vector<uint32_t> start;
  std::vector<uint32_t> members;
};

// Calls fn(i, cell) for every normal record i and every cell its rectangle covers.
template <typename Fn>
void forEachCovered(std::span<const sortRecord> records, const cellGrid& grid,
                    const std::vector<box>& boxes, Fn&& fn) {
  for (size_t i = 0; i < records.size(); ++i) {
    if (oddRect(records[i])) continue;
    const box& b = boxes[i];
    for (uint64_t row = b.r1; row <= b.r2; ++row) {
      for (uint64_t c = b.c1; c <= b.c2; ++c) fn(i, row * grid.gx + c);
    }
  }
}

// The cell lists, or nothing when they would be too long: only a scene of nothing but
// huge, nested rectangles gets there, and nearly every pair overlaps anyway.
std::optional<cellLists> listByCell(std::span<const sortRecord> records, const cellGrid& grid) {
  cellLists l;
  l.boxes.resize(records.size());
  uint64_t entries = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const sortRecord& r = records[i];
    if (oddRect(r)) continue;
    box& b = l.boxes[i];
    b = {rectOf(r), static_cast<uint32_t>(grid.colOf(r.bboxX1)),
         static_cast<uint32_t>(grid.rowOf(r.bboxY1)), static_cast<uint32_t>(grid.colOf(r.bboxX2)),
         static_cast<uint32_t>(grid.rowOf(r.bboxY2))};
    entries += uint64_t{b.c2 - b.c1 + 1} * (b.r2 - b.r1 + 1);
  }
  if (entries > (uint64_t{1} << 26)) return std::nullopt;

  // A counting sort, so each cell's list is in record order.
  l.start.assign(grid.gx * grid.gy + 1, 0);
  forEachCovered(records, grid, l.boxes, [&](size_t, uint64_t cell) { ++l.start[cell + 1]; });
  for (size_t c = 1; c < l.start.size(); ++c) l.start[c] += l.start[c - 1];
  l.members.resize(l.start.back());
  std::vector<uint32_t> fill(l.start.begin(), l.start.end() - 1);
  forEachCovered(records, grid, l.boxes, [&](size_t i, uint64_t cell) {
    l.members[fill[cell]++] = static_cast<uint32_t>(i);
  });
  return l;
}

// Judges the overlapping pairs of normal rectangles; false once the budget is spent.
bool judgeGridPairs(std::span<sortRecord> records, const cellGrid& grid, const cellLists& l,
                    budget& b) {
  // Every overlapping pair shares the cell that holds the top-left corner of their
  // intersection; judging a pair only there judges it exactly once.
  for (uint32_t row = 0; row < grid.gy; ++row) {
    for (uint32_t col = 0; col < grid.gx; ++col) {
      const uint64_t cell = uint64_t{row} * grid.gx + col;
      const uint32_t e = l.start[cell + 1];
      const uint64_t m = e - l.start[cell];
      b.tests += m * m / 2;
      if (b.spent()) return false;
      for (uint32_t p = l.start[cell]; p < e; ++p) {
        const box& a = l.boxes[l.members[p]];
        for (uint32_t q = p + 1; q < e; ++q) {
          const box& o = l.boxes[l.members[q]];
          const bool hit = overlap(a.area, o.area) & (std::max(a.c1, o.c1) == col) &
                           (std::max(a.r1, o.r1) == row);
          if (hit && !judgePair(records, l.members[p], l.members[q], b.deps)) return false;
        }
      }
    }
  }
  return true;
}

// Judges the odd rectangles against every record, as far as the budget lasts.
void judgeOddPairs(std::span<sortRecord> records, std::span<const uint32_t> odd, budget& b) {
  const size_t n = records.size();
  for (const uint32_t o : odd) {
    b.tests += n;
    if (b.spent()) return;
    for (size_t k = 0; k < n; ++k) {
      if (k == o) continue;
      // Pairs of two odd records are judged once, from the earlier of the two.
      if (oddRect(records[k]) && k < o) continue;
      if (aabbOverlap(records[o], records[k]) && !judgePair(records, o, k, b.deps)) return;
    }
  }
}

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
  return overlap(rectOf(a), rectOf(b));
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
  if (records.size() < kPairwiseBelow) return buildSortDepsPairwise(records);
  const survey s = surveyRecords(records);
  budget used;
  bool lasted = true;
  if (s.normal > 0) {
    const cellGrid grid = gridOver(s);
    const std::optional<cellLists> lists = listByCell(records, grid);
    if (!lists) return buildSortDepsPairwise(records);
    lasted = judgeGridPairs(records, grid, *lists, used);
  }
  if (lasted) judgeOddPairs(records, s.odd, used);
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
