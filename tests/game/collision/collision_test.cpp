#include "game/collision/collision.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

#include "assets/height/writer.h"
#include "base/bytes.h"

namespace halvenrook::game::collision {

// Reads the layers that have no public accessor.
class GridTestPeer {
 public:
  static uint8_t BlockRef(const Grid& g, int64_t i) {
    g.settle();
    return g.blockRef[i];
  }
  static uint8_t Climb(const Grid& g, int64_t i) {
    g.settle();
    return g.climb[i];
  }
  static void SetFlags(Grid& g, int64_t i, uint16_t f) {
    g.settle();
    g.flags[i] = f;
  }
  static void SetBlockRef(Grid& g, int64_t i, uint8_t n) {
    g.settle();
    g.blockRef[i] = n;
  }
  // Whole layers, for comparisons over every cell.
  struct Layers {
    const uint16_t* flags;
    const uint8_t *blockRef, *climb, *base;
  };
  static Layers Of(const Grid& g) {
    g.settle();
    return {g.flags, g.blockRef, g.climb, g.base};
  }
  static HeightCounts LoadPlain(Grid& g, const assets::height::Map& m) {
    return g.loadHeights(m, false);
  }
};

namespace {

using assets::height::Cell;
using Peer = GridTestPeer;

int64_t Idx(int64_t u, int64_t v) { return u + 1024 * v; }

assets::height::Map DecodeCells(const std::vector<Cell>& cells) {
  auto file = assets::height::Encode(cells);
  EXPECT_TRUE(file);
  base::MemoryStream s(*file);
  auto m = assets::height::Decode(s);
  EXPECT_TRUE(m) << m.error().Message();
  return std::move(*m);
}

TEST(CellCoordinates, ArithmeticShiftsAndIndex) {
  struct Case {
    int64_t x, y, u, v, index;
    bool inside;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, true},
      {31, 0, 0, 0, 0, true},
      {32, 0, 1, 0, 1, true},
      {0, 32, 1, 1, 1025, true},
      {40, 40, 2, 1, 1026, true},
      {-1, 0, -1, 0, -1, false},  // rounds toward minus infinity, not toward zero
      {-40, 8, -1, 0, -1, false},
      {0, -1, -1, -1, -1025, false},
      {32767, 65535, 3071, 2047, 3071 + 1024 * 2047, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(CellUV(c.x, c.y), std::make_pair(c.u, c.v));
    EXPECT_EQ(CellIndex(c.x, c.y), std::make_pair(c.index, c.inside));
  }
  EXPECT_TRUE(detail::cellInBounds(2'099'200));
  EXPECT_FALSE(detail::cellInBounds(2'099'201));
  EXPECT_FALSE(detail::cellInBounds(-1));
  // Points far off the map must not wrap around onto it.
  EXPECT_FALSE(CellIndex(INT64_MIN, INT64_MIN).second);
  EXPECT_FALSE(CellIndex(INT64_MAX, INT64_MAX).second);
  EXPECT_FALSE(CellIndex(INT64_MAX, 0).second);
  EXPECT_EQ(detail::cellIndex(INT64_MAX, INT64_MAX), INT64_MAX);
  EXPECT_EQ(detail::cellIndex(0, INT64_MIN / 2), INT64_MIN);
}

class GridTest : public testing::Test {
 protected:
  Grid g = NewGrid();
};

TEST_F(GridTest, BoundsOfTheGrid) {
  // Index 2,099,200 is the grid's extra cell: inside, free with any mask.
  EXPECT_FALSE(g.BlockedUV(2'099'200, 0, 0xFFFF));
  EXPECT_FALSE(g.BlockedUV(2'099'200 - 1024 * 2050, 2050, 0xFFFF));
  for (auto [u, v] : {std::pair<int64_t, int64_t>{2'099'201, 0},
                      {-1, 0},
                      {0, -1},
                      {1025, 2049},
                      {INT64_MAX, 0},
                      {INT64_MIN, INT64_MIN},
                      {INT64_MAX, INT64_MAX}}) {
    EXPECT_TRUE(g.BlockedUV(u, v, 0)) << u << "," << v;
    EXPECT_EQ(g.HeightsUV(u, v).Base, 0);
    g.SetHeightsUV(u, v, 7, 9);  // dropped
  }
  EXPECT_TRUE(g.Blocked(-1, 0, 0));
  EXPECT_TRUE(g.Blocked(INT64_MIN, INT64_MIN, 0));
  EXPECT_FALSE(g.Blocked(0, 0, 0xFFFF));
  EXPECT_EQ(g.FlagsAt(-1), 0);
  EXPECT_EQ(g.FlagsAt(2'099'201), 0);
  EXPECT_EQ(g.FlagsAt(INT64_MAX), 0);

  g.SetHeightsUV(2'099'200, 0, 3, 4);
  EXPECT_EQ(g.HeightsUV(2'099'200, 0).Climb, 3);
  EXPECT_EQ(g.HeightsUV(2'099'200, 0).Base, 4);
  // A column past the row's end runs on into the next row.
  g.SetHeightsUV(1, 1, 5, 6);
  EXPECT_EQ(g.HeightsUV(1025, 0).Base, 6);
}

// Pictures made from a grid are current while its change number stays: every change gives
// a new one, queries do not, and no two grids share one.
TEST(GridChangeID, ChangesWithTheGridOnly) {
  Grid a = NewGrid(), b = NewGrid();
  EXPECT_NE(a.ChangeID(), b.ChangeID());
  const Cube door{100, 200, 64, 32, 8, 0, kFlagSolid};
  const std::function<void(Grid&)> changes[] = {
      [&](Grid& g) { g.Stamp(door); },
      [&](Grid& g) { g.Unstamp(door); },
      [](Grid& g) { g.SetHeightsUV(3, 4, 1, 2); },
      [](Grid& g) { g.LoadHeights(assets::height::Map{}); },
  };
  for (const auto& change : changes) {
    const uint64_t before = a.ChangeID();
    (void)a.BlockedUV(3, 4, kFlagSolid);
    (void)a.FlagsAt(5);
    EXPECT_EQ(a.ChangeID(), before);
    change(a);
    EXPECT_NE(a.ChangeID(), before);
    EXPECT_NE(a.ChangeID(), b.ChangeID());
  }
  const uint64_t moved = a.ChangeID();
  Grid c = std::move(a);
  EXPECT_EQ(c.ChangeID(), moved);
}

TEST(GridEmpty, DefaultAndMovedFromGridsHaveNoCells) {
  Grid empty;
  EXPECT_TRUE(empty.BlockedUV(0, 0, 0));
  EXPECT_FALSE(empty.WalkableUV(10, 10, 12, 0));
  empty.Stamp(Cube{0, 0, 64, 64, 0, 0, kFlagSolid});
  empty.SetHeightsUV(0, 0, 1, 1);
  EXPECT_EQ(empty.LoadHeights(assets::height::Map{}).Blocked, 0);

  Grid a = NewGrid();
  a.Stamp(Cube{0, 0, 0, 0, 0, 0, kFlagSolid});
  Grid b = std::move(a);
  EXPECT_TRUE(a.BlockedUV(0, 0, 0));  // NOLINT(bugprone-use-after-move): must stay safe
  EXPECT_TRUE(b.BlockedUV(0, 0, kFlagSolid));
  EXPECT_FALSE(b.BlockedUV(1, 0, kFlagSolid));
  a = std::move(b);
  EXPECT_TRUE(a.BlockedUV(0, 0, kFlagSolid));
}

TEST_F(GridTest, LoadHeightsMarksAndCounts) {
  std::vector<Cell> cells(assets::height::kCells);
  cells[Idx(10, 5)] = Cell{7, 0x0200};   // blocked with a height: blocked only
  cells[Idx(11, 5)] = Cell{0, 0x0200};   // blocked flat ground
  cells[Idx(12, 5)] = Cell{80, 0x0000};  // climb-gated
  cells[Idx(13, 5)] = Cell{0, 0xFDFF};   // other flag bits mean nothing
  cells[assets::height::kCells - 1] = Cell{255, 0xFFFF};
  const auto counts = g.LoadHeights(DecodeCells(cells));
  EXPECT_EQ(counts.Blocked, 3);
  EXPECT_EQ(counts.ClimbGated, 1);

  EXPECT_EQ(g.FlagsAt(Idx(10, 5)), 0x0201);
  EXPECT_EQ(Peer::BlockRef(g, Idx(10, 5)), 1);
  EXPECT_EQ(g.HeightsUV(10, 5).Base, 7);
  EXPECT_EQ(g.FlagsAt(Idx(11, 5)), 0x0201);
  EXPECT_EQ(g.FlagsAt(Idx(12, 5)), 0x0400);
  EXPECT_EQ(Peer::BlockRef(g, Idx(12, 5)), 0);
  EXPECT_EQ(g.HeightsUV(12, 5).Base, 80);
  EXPECT_EQ(g.FlagsAt(Idx(13, 5)), 0);
  EXPECT_EQ(g.FlagsAt(assets::height::kCells - 1), 0x0201);
  EXPECT_EQ(g.FlagsAt(assets::height::kCells), 0);
}

TEST_F(GridTest, LoadHeightsNeverWritesPastTheGrid) {
  assets::height::Map m;
  m.Heights.assign(kCells + 100, 3);
  const auto counts = g.LoadHeights(m);
  // Every grid cell, the extra one included, takes a height; the rest is dropped.
  EXPECT_EQ(counts.ClimbGated, kCells);
  EXPECT_EQ(counts.Blocked, 0);
  EXPECT_EQ(g.FlagsAt(kCells - 1), kFlagClimbGated);
  EXPECT_EQ(g.HeightsUV(kCells - 1, 0).Base, 3);
}

// The vector path of LoadHeights must leave every layer exactly as the plain per-cell
// path does, also over cells that already carry flags and saturated counters.
TEST(LoadHeightsPaths, VectorAndPlainAgree) {
  std::vector<Cell> cells(assets::height::kCells);
  uint32_t seed = 5;
  for (size_t i = 0; i < cells.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const bool region = (i / 5000) % 3 == 0;  // long flat stretches between busy ones
    if (region) {
      cells[i].Height = (seed >> 24) < 80 ? static_cast<uint8_t>(seed >> 8) : 0;
      cells[i].Flags = ((seed >> 16) & 0xFF) < 40 ? 0x0200 : 0;
    }
  }
  const auto m = DecodeCells(cells);
  Grid a = NewGrid(), b = NewGrid();
  for (Grid* g : {&a, &b}) {
    for (int64_t i = 0; i < kCells; i += 7919) {
      Peer::SetFlags(*g, i, static_cast<uint16_t>(i * 2654435761u));
      Peer::SetBlockRef(*g, i, static_cast<uint8_t>(255 - i % 3));
    }
  }
  const auto ca = a.LoadHeights(m);
  const auto cb = Peer::LoadPlain(b, m);
  EXPECT_EQ(ca.Blocked, cb.Blocked);
  EXPECT_EQ(ca.ClimbGated, cb.ClimbGated);
  EXPECT_GT(ca.Blocked, 0);
  EXPECT_GT(ca.ClimbGated, 0);
  const auto la = Peer::Of(a), lb = Peer::Of(b);
  int64_t differ = 0;
  for (int64_t i = 0; i < kCells; ++i) {
    differ +=
        la.flags[i] != lb.flags[i] || la.blockRef[i] != lb.blockRef[i] || la.base[i] != lb.base[i];
  }
  EXPECT_EQ(differ, 0);
}

// A new grid's first height load (which also does the zeroing) must end exactly like a
// load into a zeroed grid, also when the memory it got back held an earlier grid.
TEST(LoadHeightsPaths, FirstLoadOfRecycledMemoryMatchesAZeroedGrid) {
  std::vector<Cell> cells(assets::height::kCells);
  uint32_t seed = 11;
  for (size_t i = 0; i < cells.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    cells[i].Height = (seed >> 24) < 60 ? static_cast<uint8_t>(seed >> 8) : 0;
    cells[i].Flags = ((seed >> 16) & 0xFF) < 30 ? 0x0200 : 0;
  }
  const auto m = DecodeCells(cells);
  const Cube everything{0, 0, INT_MAX, INT_MAX, 400, 0, 0xFFFF};
  {
    {
      Grid dirty = NewGrid();  // leaves its memory full of marks for the next grid
      dirty.Stamp(everything);
      for (int64_t i = 0; i < kCells; i += 1021) dirty.SetHeightsUV(i, 0, 99, 99);
    }
    Grid fresh = NewGrid();
    Grid reference = NewGrid();
    reference.FlagsAt(0);  // zeroed the ordinary way before loading
    const auto a = fresh.LoadHeights(m);
    const auto b = Peer::LoadPlain(reference, m);
    EXPECT_EQ(a.Blocked, b.Blocked);
    EXPECT_EQ(a.ClimbGated, b.ClimbGated);
    const auto f = Peer::Of(fresh), r = Peer::Of(reference);
    int64_t differ = 0;
    for (int64_t i = 0; i < kCells; ++i) {
      differ += f.flags[i] != r.flags[i] || f.blockRef[i] != r.blockRef[i] || f.climb[i] != 0 ||
                f.base[i] != r.base[i];
    }
    EXPECT_EQ(differ, 0);
  }
}

TEST(NewGridTest, StartsAllZeroWhateverItsMemoryHeld) {
  {
    Grid dirty = NewGrid();
    dirty.Stamp(Cube{0, 0, INT_MAX, INT_MAX, 400, 0, 0xFFFF});
  }
  Grid g = NewGrid();
  EXPECT_EQ(g.FlagsAt(kCells - 1), 0);  // the first query zeroes the layers
  const auto l = Peer::Of(g);
  int64_t nonZero = 0;
  for (int64_t i = 0; i < kCells; ++i) {
    nonZero += l.flags[i] != 0 || l.blockRef[i] != 0 || l.climb[i] != 0 || l.base[i] != 0;
  }
  EXPECT_EQ(nonZero, 0);
}

// A grid whose cell (20, 20) is blocked by the map.
class StampTest : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<Cell> cells(Idx(21, 20));
    cells[Idx(20, 20)] = Cell{0, 0x0200};
    g.LoadHeights(DecodeCells(cells));
  }
  // A one-cell cube on cell (u, v).
  static Cube At(int64_t u, int64_t v, uint16_t mask) {
    return Cube{static_cast<int>(32 * (u - v)), static_cast<int>(32 * v), 0, 0, 0, 0, mask};
  }
  Grid g = NewGrid();
  const int64_t blocked = Idx(20, 20);
  const int64_t free = Idx(30, 20);
};

TEST_F(StampTest, SolidStampsAreCountedOverTheMapBlocker) {
  g.Stamp(At(20, 20, kFlagSolid));
  EXPECT_EQ(Peer::BlockRef(g, blocked), 2);
  g.Unstamp(At(20, 20, kFlagSolid));
  EXPECT_EQ(Peer::BlockRef(g, blocked), 1);
  EXPECT_EQ(g.FlagsAt(blocked), 0x0201);
}

TEST_F(StampTest, DoorBitOnFreeGroundComesAndGoes) {
  g.Stamp(At(30, 20, kFlagClosedDoor));
  EXPECT_EQ(g.FlagsAt(free), kFlagClosedDoor);
  EXPECT_EQ(Peer::BlockRef(g, free), 0);
  g.Unstamp(At(30, 20, kFlagClosedDoor));
  EXPECT_EQ(g.FlagsAt(free), 0);
}

TEST_F(StampTest, DoorBitOverTheMapBlockerStays) {
  g.Stamp(At(20, 20, kFlagClosedDoor));
  g.Unstamp(At(20, 20, kFlagClosedDoor));
  EXPECT_EQ(g.FlagsAt(blocked), 0x0201 | kFlagClosedDoor);
  EXPECT_EQ(Peer::BlockRef(g, blocked), 1);
}

TEST_F(StampTest, LastSolidUnstampClearsAllItsBits) {
  const Cube solidMarked = At(30, 20, kFlagSolid2 | kFlagObjectMark);
  g.Stamp(solidMarked);
  g.Stamp(At(30, 20, kFlagSolid));
  g.Unstamp(solidMarked);
  // Another solid stamp still covers the cell: nothing is cleared yet.
  EXPECT_EQ(g.FlagsAt(free), kFlagSolid | kFlagSolid2 | kFlagObjectMark);
  g.Unstamp(At(30, 20, kFlagSolid));
  EXPECT_EQ(g.FlagsAt(free), kFlagSolid2 | kFlagObjectMark);
  EXPECT_EQ(Peer::BlockRef(g, free), 0);
}

TEST_F(StampTest, MaskZeroChangesNothing) {
  Cube c{0, 0, 32 * 40, 64 * 32, 100, 0, 0};
  g.Stamp(c);
  g.Unstamp(c);
  g.Unstamp(c);
  EXPECT_EQ(g.FlagsAt(blocked), 0x0201);
  EXPECT_EQ(Peer::BlockRef(g, blocked), 1);
  EXPECT_EQ(g.FlagsAt(free), 0);
}

TEST_F(StampTest, CounterSaturatesBothWays) {
  for (int k = 0; k < 300; ++k) g.Stamp(At(30, 20, kFlagSolid));
  EXPECT_EQ(Peer::BlockRef(g, free), 255);
  for (int k = 0; k < 254; ++k) g.Unstamp(At(30, 20, kFlagSolid));
  EXPECT_EQ(Peer::BlockRef(g, free), 1);
  EXPECT_EQ(g.FlagsAt(free), kFlagSolid);
  for (int k = 0; k < 10; ++k) g.Unstamp(At(30, 20, kFlagSolid));
  EXPECT_EQ(Peer::BlockRef(g, free), 0);
  EXPECT_EQ(g.FlagsAt(free), 0);
}

TEST_F(StampTest, ClimbRisesRoundedUpAndNeverFalls) {
  g.SetHeightsUV(30, 20, 0, 5);                                    // floor at 20 z units
  g.Stamp(Cube{32 * 10, 32 * 20, 0, 0, 81, 20, kFlagClimbGated});  // top 101 - 20 = 81
  EXPECT_EQ(g.HeightsUV(30, 20).Climb, 21);
  EXPECT_EQ(g.FlagsAt(free), kFlagClimbGated);
  g.Stamp(Cube{32 * 10, 32 * 20, 0, 0, 40, 0, kFlagClimbGated});  // lower: no change
  EXPECT_EQ(g.HeightsUV(30, 20).Climb, 21);
  g.Unstamp(Cube{32 * 10, 32 * 20, 0, 0, 81, 20, kFlagClimbGated});
  EXPECT_EQ(g.HeightsUV(30, 20).Climb, 21);
  EXPECT_EQ(g.FlagsAt(free), 0);
  // A rise beyond what 8 bits can hold keeps the largest climb.
  g.Stamp(Cube{32 * 10, 32 * 20, 0, 0, 100'000, 0, kFlagClimbGated});
  EXPECT_EQ(g.HeightsUV(30, 20).Climb, 255);
  // Without the climb bit a tall cube leaves climb alone.
  g.Stamp(Cube{32 * 11, 32 * 20, 0, 0, 400, 0, kFlagSolid});
  EXPECT_EQ(g.HeightsUV(31, 20).Climb, 0);
}

// Counts, per index, how often the footprint's (u, v) pairs reach it, straight from the
// definition of the footprint.
std::vector<int> ReferenceCoverage(const Cube& c) {
  std::vector<int> hits(kCells, 0);
  const int64_t w2 = c.Width / 2;
  const int64_t v0 = (int64_t{c.Y} - w2) >> 5, v1 = int64_t{c.Y} >> 5;
  const int64_t u0 = (int64_t{c.X} + c.Y) >> 5, u1 = (int64_t{c.X} + c.Y + c.XExtent) >> 5;
  for (int64_t v = v0; v <= v1; ++v) {
    for (int64_t u = u0; u <= u1; ++u) {
      const int64_t i = u + 1024 * v;
      if (i >= 0 && i < kCells) ++hits[i];
    }
  }
  return hits;
}

TEST(Footprint, MatchesTheDefinition) {
  const Cube cubes[] = {
      {64, 95, 0, 1, 0, 0, kFlagSolid},               // Width 1: one row
      {64, 95, 0, -1, 0, 0, kFlagSolid},              // Width -1: w2 truncates to 0, one row
      {64, 95, 100, 64, 0, 0, kFlagSolid},            // two rows, four columns
      {-40, 40, 70, 64, 0, 0, kFlagSolid},            // negative x + y: shifts round down
      {-3000, 100, 2000, 400, 0, 0, kFlagSolid},      // partly before the grid's first cell
      {0, 65530, 33000, 128, 0, 0, kFlagSolid},       // wider than a row, past the last row
      {0, 1000, 100'000, 100'000, 0, 0, kFlagSolid},  // reaches indices many times
  };
  Grid g = NewGrid();
  const auto l = Peer::Of(g);
  for (const Cube& c : cubes) {
    SCOPED_TRACE(testing::Message()
                 << c.X << "," << c.Y << " ext " << c.XExtent << " w " << c.Width);
    g.Stamp(c);
    const auto hits = ReferenceCoverage(c);
    int64_t wrong = 0, covered = 0;
    for (int64_t i = 0; i < kCells; ++i) {
      covered += hits[i] > 0;
      wrong += l.blockRef[i] != std::min(hits[i], 255);
      wrong += (l.flags[i] != 0) != (hits[i] > 0);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(covered, 0);
    g.Unstamp(c);
    int64_t left = 0;
    for (int64_t i = 0; i < kCells; ++i) left += l.flags[i] != 0 || l.blockRef[i] != 0;
    EXPECT_EQ(left, 0);
  }
}

TEST(Footprint, SmallCasesAndContainsCell) {
  Grid g = NewGrid();
  // Width 1 at y = 95: rows (95 - 0) >> 5 = 2 only; columns (64 + 95) >> 5 = 4 only.
  const Cube one{64, 95, 0, 1, 0, 0, kFlagSolid};
  g.Stamp(one);
  EXPECT_TRUE(g.BlockedUV(4, 2, kFlagSolid));
  EXPECT_FALSE(g.BlockedUV(4, 1, kFlagSolid));
  EXPECT_FALSE(g.BlockedUV(5, 2, kFlagSolid));
  EXPECT_TRUE(one.ContainsCell(64, 95));
  EXPECT_TRUE(one.ContainsCell(65, 64));   // x + y = 129, y = 64: cell (4, 2)
  EXPECT_FALSE(one.ContainsCell(64, 96));  // row 3

  // Width -64: w2 = -32, rows 4..2: empty.
  const Cube none{64, 95, 1000, -64, 0, 0, kFlagSolid};
  Grid h = NewGrid();
  h.Stamp(none);
  int64_t set = 0;
  for (int64_t i = 0; i < 4096; ++i) set += h.FlagsAt(i) != 0;
  EXPECT_EQ(set, 0);
  EXPECT_FALSE(none.ContainsCell(64, 95));

  // ContainsCell agrees with what Stamp covers, around a box with negative coordinates.
  const Cube c{-50, 90, 90, 130, 0, 0, kFlagSolid};
  Grid k = NewGrid();
  k.Stamp(c);
  for (int64_t y = -40; y < 200; y += 3) {
    for (int64_t x = -200; x < 200; x += 3) {
      const auto [i, in] = CellIndex(x, y);
      if (!in) continue;
      const auto [u, v] = CellUV(x, y);
      if (u < v || u > v + 1024) continue;  // the same index is also reached from another row
      EXPECT_EQ(c.ContainsCell(x, y), k.FlagsAt(i) != 0) << x << "," << y;
    }
  }
}

TEST(Footprint, HugeBoxesFinishAndSaturate) {
  Grid g = NewGrid();
  const Cube huge{
      INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, kFlagSolid | kFlagClimbGated};
  const Cube everywhere{0, 0, INT_MAX, INT_MAX, 0, 0, kFlagSolid};
  g.Stamp(huge);
  g.Stamp(everywhere);
  const auto l = Peer::Of(g);
  int64_t notFull = 0;
  for (int64_t i = 0; i < kCells; ++i) notFull += l.blockRef[i] != 255;
  EXPECT_EQ(notFull, 0);
  g.Unstamp(everywhere);
  g.Unstamp(huge);
  int64_t left = 0;
  for (int64_t i = 0; i < kCells; ++i) left += l.flags[i] != 0 || l.blockRef[i] != 0;
  EXPECT_EQ(left, 0);
  const Cube far{INT_MAX, INT_MAX, INT_MAX, INT_MIN, 0, 0, kFlagSolid};
  g.Stamp(far);
  EXPECT_FALSE(far.ContainsCell(0, 0));
}

TEST(DirectionTable, StepsMatchWorldOffsets) {
  for (int d = 0; d < 16; ++d) {
    const Direction& dir = kDirections[d];
    EXPECT_EQ(dir.DX, (dir.Step.DU - dir.Step.DV) * 32) << d;
    EXPECT_EQ(dir.DY, dir.Step.DV * 32) << d;
  }
  // Up, left, down, right.
  EXPECT_EQ(kDirections[0].DY, -32);
  EXPECT_EQ(kDirections[4].DX, -32);
  EXPECT_EQ(kDirections[8].DY, 32);
  EXPECT_EQ(kDirections[12].DX, 32);
}

class WalkTest : public testing::Test {
 protected:
  Grid g = NewGrid();
  void Block(int64_t u, int64_t v, uint16_t f = kFlagSolid) { Peer::SetFlags(g, Idx(u, v), f); }
};

TEST_F(WalkTest, StartBounds) {
  struct Case {
    int64_t u, v;
    bool ok;
  };
  const Case cases[] = {
      {4, 4, true},
      {3, 10, false},
      {10, 3, false},
      {1019, 4, true},
      {1020, 4, false},  // (u - v) * 32 = 32,512
      {2043, 2039, true},
      {2043, 2040, false},  // v * 32 = 65,280
      {-5, 10, false},
      {INT64_MAX, 10, false},
      {10, INT64_MAX, false},
      {INT64_MIN, 10, false},
      {INT64_MAX, INT64_MAX, false},
  };
  for (const Case& c : cases) {
    for (int d = 0; d < 16; ++d) {
      EXPECT_EQ(g.WalkableUV(c.u, c.v, d, kMoverMask), c.ok) << c.u << "," << c.v << " dir " << d;
    }
  }
  EXPECT_FALSE(g.WalkableUV(100, 100, -1, 0));
  EXPECT_FALSE(g.WalkableUV(100, 100, 16, 0));
}

TEST_F(WalkTest, DownNeedsBothSideCells) {
  EXPECT_TRUE(g.WalkableUV(100, 100, 8, kMoverMask));
  Block(101, 100);  // the cell to the right, offset (1, 0)
  EXPECT_FALSE(g.WalkableUV(100, 100, 8, kMoverMask));
  EXPECT_FALSE(g.WalkableUV(100, 100, 12, kMoverMask));  // that cell is 12's target
  Block(101, 100, 0);
  Block(100, 101);
  EXPECT_FALSE(g.WalkableUV(100, 100, 8, kMoverMask));
  Block(100, 101, 0);
  Block(99, 100);  // not on the way down
  EXPECT_TRUE(g.WalkableUV(100, 100, 8, kMoverMask));
}

// Each direction is refused exactly when its target or one of its further cells is
// blocked; any other neighbour does not matter.
TEST_F(WalkTest, EveryDirectionTestsExactlyItsCells) {
  for (int d = 0; d < 16; ++d) {
    const Direction& dir = kDirections[d];
    for (int du = -3; du <= 3; ++du) {
      for (int dv = -2; dv <= 2; ++dv) {
        if (du == 0 && dv == 0) continue;
        bool listed = dir.Step.DU == du && dir.Step.DV == dv;
        for (int k = 0; k < dir.FurtherCount; ++k) {
          listed |= dir.Further[k].DU == du && dir.Further[k].DV == dv;
        }
        Block(100 + du, 100 + dv);
        EXPECT_EQ(g.WalkableUV(100, 100, d, kMoverMask), !listed)
            << "dir " << d << " blocked " << du << "," << dv;
        Block(100 + du, 100 + dv, 0);
      }
    }
  }
}

TEST_F(WalkTest, MaskSelectsWhatBlocks) {
  const uint16_t ignored[] = {kFlagObjectMark, kFlagObjectMark80, kFlagObjectMark100,
                              kFlagMapBlocked};
  const uint16_t blocking[] = {kFlagSolid, kFlagSolid2, kFlagClosedDoor, kFlagMover};
  for (uint16_t f : ignored) {
    Block(101, 100, f);
    EXPECT_TRUE(g.WalkableUV(100, 100, 12, kMoverMask)) << f;
  }
  for (uint16_t f : blocking) {
    Block(101, 100, f);
    EXPECT_FALSE(g.WalkableUV(100, 100, 12, kMoverMask)) << f;
    EXPECT_TRUE(g.WalkableUV(100, 100, 12, 0)) << f;
  }
}

TEST_F(WalkTest, ClimbRule) {
  // Heights arrive from the map; cells with a height are climb-gated.
  std::vector<Cell> cells(Idx(110, 100));
  cells[Idx(101, 100)] = Cell{80, 0};
  cells[Idx(99, 100)] = Cell{81, 0};
  cells[Idx(100, 99)] = Cell{90, 0};
  g.LoadHeights(DecodeCells(cells));
  EXPECT_TRUE(g.WalkableUV(100, 100, 12, kMoverMask));   // 80 <= 80
  EXPECT_FALSE(g.WalkableUV(100, 100, 4, kMoverMask));   // 81 > 80
  EXPECT_FALSE(g.WalkableUV(100, 100, 14, kMoverMask));  // 90 > 80
  // A start cell with climb 10 reaches 10 higher.
  g.SetHeightsUV(100, 100, 10, 0);
  EXPECT_TRUE(g.WalkableUV(100, 100, 14, kMoverMask));
  EXPECT_TRUE(g.WalkableUV(100, 100, 4, kMoverMask));
  // The target's own climb counts on top of its floor.
  g.SetHeightsUV(101, 100, 11, 80);
  EXPECT_FALSE(g.WalkableUV(100, 100, 12, kMoverMask));
  // Without the climb-gate bit the height does not matter.
  Block(101, 100, 0);
  EXPECT_TRUE(g.WalkableUV(100, 100, 12, kMoverMask));
}

TEST(ObjectMaskTest, Cases) {
  struct Case {
    uint32_t flagsA, sbFlags;
    bool open, locked;
    uint16_t want;
  };
  const Case cases[] = {
      {0, 0, false, false, 0x0001},                 // plain blocking object
      {0x01000000, 0, false, false, 0x0000},        // not solid
      {0x10000000, 0, false, false, 0x0002},        // solid of the second kind
      {0x11000000, 0, false, false, 0x0000},        // ... unless not solid
      {0x20, 0, false, false, 0x0004},              // closed door
      {0x20, 0, true, false, 0x0000},               // open door
      {0x20, 0, false, true, 0x0005},               // closed, locked
      {0x20, 0, true, true, 0x0001},                // open but locked
      {0x01000020, 0, true, false, 0x0000},         // door: bit 24 has no say
      {0x10000020, 0, true, false, 0x0002},         // bit 28 comes before the door
      {0x01000840, 0x100, false, false, 0x0188},    // marks on a non-solid object
      {0x01000000, 0x20000, false, false, 0x0400},  // climb-gated, not solid
      {0, 0x20000, false, false, 0x0001},           // solid drops the climb gate
      {0x10000000, 0x20000, false, false, 0x0402},  // second kind keeps it
      {0x20, 0x20000, true, true, 0x0001},          // locked door drops it
      {0x20, 0x20000, false, false, 0x0404},        // closed unlocked door keeps it
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ObjectMask(c.flagsA, c.sbFlags, c.open, c.locked), c.want)
        << std::hex << c.flagsA << " " << c.sbFlags << " open " << c.open << " locked " << c.locked;
  }
}

}  // namespace
}  // namespace halvenrook::game::collision
