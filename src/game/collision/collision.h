// The walkability grid of a loaded world partition: per cell, what blocks it and how high
// its floor rises; the boxes (cubes) that objects stamp into it; and the sixteen step
// directions with the cells each step must be able to enter.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "assets/height/height.h"

namespace halvenrook::game::collision {

// Cells per layer: the height map's 2,048 rows of 1,025 cells plus one.
inline constexpr int64_t kCells = 2'099'201;

// Cell flag bits, also used as cube masks and query masks.
inline constexpr uint16_t kFlagSolid = 0x0001;
inline constexpr uint16_t kFlagSolid2 = 0x0002;
inline constexpr uint16_t kFlagClosedDoor = 0x0004;
inline constexpr uint16_t kFlagObjectMark = 0x0008;
inline constexpr uint16_t kFlagMover = 0x0010;
inline constexpr uint16_t kFlagObjectMark80 = 0x0080;
inline constexpr uint16_t kFlagObjectMark100 = 0x0100;
inline constexpr uint16_t kFlagMapBlocked = 0x0200;
inline constexpr uint16_t kFlagClimbGated = 0x0400;
// What the hero's mover and the collider overlay test.
inline constexpr uint16_t kMoverMask = 0x0017;
// A climb-gated cell can be entered while its height rises at most this far.
inline constexpr int kMaxClimb = 80;

// A cell offset (du, dv).
struct CellStep {
  int DU = 0;
  int DV = 0;
};

// One of the sixteen step directions: its step in cells, its world offset, and the further
// cells (relative to the start) that must also be enterable, tested in this order.
struct Direction {
  CellStep Step;
  int DX = 0;
  int DY = 0;
  int FurtherCount = 0;
  std::array<CellStep, 6> Further{};
};

// Direction 0 points up the screen; the numbers run counter-clockwise: 4 left, 8 down,
// 12 right. Even directions move 32 pixels along each axis they move on, odd ones 64 along
// one axis and 32 along the other.
inline constexpr std::array<Direction, 16> kDirections = {{
    {{-1, -1}, 0, -32, 2, {{{-1, -1}, {-1, 0}}}},
    {{-3, -2}, -32, -64, 6, {{{-2, -2}, {-2, -1}, {-1, -1}, {-1, 0}, {-2, 0}, {0, -1}}}},
    {{-2, -1}, -32, -32, 2, {{{-1, -1}, {-1, 0}}}},
    {{-3, -1}, -64, -32, 3, {{{-2, -1}, {-1, -1}, {-1, 0}}}},
    {{-1, 0}, -32, 0, 0, {}},
    {{-1, 1}, -64, 32, 2, {{{-1, 0}, {0, 1}}}},
    {{0, 1}, -32, 32, 0, {}},
    {{1, 2}, -32, 64, 3, {{{1, 1}, {0, 1}, {1, 0}}}},
    {{1, 1}, 0, 32, 2, {{{0, 1}, {1, 0}}}},
    {{3, 2}, 32, 64, 5, {{{2, 2}, {2, 1}, {2, 0}, {1, 0}, {1, 1}}}},
    {{2, 1}, 32, 32, 3, {{{1, 1}, {0, 1}, {1, 0}}}},
    {{3, 1}, 64, 32, 6, {{{2, 1}, {1, 1}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}}},
    {{1, 0}, 32, 0, 0, {}},
    {{1, -1}, 64, -32, 0, {}},
    {{0, -1}, 32, -32, 0, {}},
    {{-1, -2}, 32, -64, 2, {{{-1, -1}, {0, -1}}}},
}};

// A box on the ground that an object stamps into the grid.
struct Cube {
  int X = 0;          // world x of the box's origin
  int Y = 0;          // world y of the origin, the box's front edge
  int XExtent = 0;    // extent along the diagonal x + y, in pixels
  int Width = 0;      // depth: the box reaches back from Y by Width/2 pixels
  int ZHeight = 0;    // height, in z units (4 per height unit)
  int BaseZ = 0;      // z of the bottom, in z units
  uint16_t Mask = 0;  // flag bits put on the covered cells; 0 does nothing

  // Whether the cell containing the world point lies in the box's footprint (no grid
  // bounds test).
  bool ContainsCell(int64_t x, int64_t y) const noexcept;
};

// The counts LoadHeights reports.
struct HeightCounts {
  int64_t Blocked = 0;     // cells blocked by the map
  int64_t ClimbGated = 0;  // cells with a floor height that are not blocked
};

// The cell's two height layers.
struct CellHeights {
  uint8_t Climb = 0;
  uint8_t Base = 0;
};

class GridTestPeer;

// Four flat layers of kCells cells. Queries never fail: cells outside the grid count as
// blocked, and writes to them are dropped. A default-constructed or moved-from grid has no
// cells at all, so everything in it is outside.
class Grid {
 public:
  Grid() noexcept = default;
  Grid(Grid&& other) noexcept;
  Grid& operator=(Grid&& other) noexcept;
  Grid(const Grid&) = delete;
  Grid& operator=(const Grid&) = delete;
  ~Grid();

  // Fills the floor heights and the map's blocked marks; meant for a new grid.
  HeightCounts LoadHeights(const assets::height::Map& m) noexcept;
  // Adds the cube to every footprint cell inside the grid.
  void Stamp(const Cube& c) noexcept;
  // Removes a cube stamped earlier with the same values.
  void Unstamp(const Cube& c) noexcept;

  // Whether a step from cell (u, v) in direction dir (0 to 15) is allowed.
  bool WalkableUV(int64_t u, int64_t v, int dir, uint16_t mask) const noexcept;
  // True when the cell is outside the grid or has any flag of the mask.
  bool BlockedUV(int64_t u, int64_t v, uint16_t mask) const noexcept;
  // BlockedUV for the cell containing the world point.
  bool Blocked(int64_t x, int64_t y, uint16_t mask) const noexcept;
  // The cell's climb and base; zeros outside the grid.
  CellHeights HeightsUV(int64_t u, int64_t v) const noexcept;
  void SetHeightsUV(int64_t u, int64_t v, uint8_t climb, uint8_t base) noexcept;
  // The flags of the cell with this index; 0 outside the grid.
  uint16_t FlagsAt(int64_t index) const noexcept;
  // A number that changes with every change of the grid, different for every grid of the
  // process: a picture made from the grid is current while this stays the same.
  uint64_t ChangeID() const noexcept { return changeID_; }

 private:
  friend Grid NewGrid();
  friend class GridTestPeer;

  bool inside(int64_t index) const noexcept { return index >= 0 && index < cells; }
  void changed() noexcept;
  // Zeroes the layers if that is still owed (see `unzeroed`).
  void settle() const noexcept;
  // The first LoadHeights of a new grid: writes every cell of every layer in one pass.
  HeightCounts loadHeightsFresh(const assets::height::Map& m) noexcept;
  // LoadHeights, with the vector path allowed or not (tests compare the two).
  HeightCounts loadHeights(const assets::height::Map& m, bool allowSimd) noexcept;
  void loadCell(int64_t i, uint8_t h, bool blocked, HeightCounts& counts) noexcept;
  // The step test from cell index s into cell index t.
  bool stepInto(int64_t s, int64_t t, uint16_t mask) const noexcept;
  void stampCell(int64_t i, const Cube& c, int times) noexcept;
  void unstampCell(int64_t i, uint16_t mask, int times) noexcept;
  template <typename Fn>
  void forEachFootprintCell(const Cube& c, Fn&& fn) const noexcept;

  struct FreeDeleter {
    void operator()(void* p) const noexcept;
  };
  // One block holds the four layers, each starting on a 64-byte boundary.
  std::unique_ptr<uint8_t, FreeDeleter> memory;
  size_t bytes = 0;
  // A new grid owes its zeroes: the first LoadHeights writes every cell anyway and does
  // the zeroing in the same pass; anything else zeroes the block first. Observably the
  // grid is all zero from NewGrid on.
  mutable bool unzeroed = false;
  int64_t cells = 0;
  uint64_t changeID_ = 0;
  uint16_t* flags = nullptr;
  uint8_t* blockRef = nullptr;  // solid stamps covering the cell, saturating at 255
  uint8_t* climb = nullptr;     // rise of the tallest climb-gated cube above the floor
  uint8_t* base = nullptr;      // floor height from the height map
};

// A grid of four zeroed layers of kCells cells.
Grid NewGrid();

// The cell (u, v) containing the world point: ((x + y) >> 5, y >> 5), arithmetic shifts.
std::pair<int64_t, int64_t> CellUV(int64_t x, int64_t y) noexcept;
// The index of the cell containing the world point, and whether it is inside the grid.
std::pair<int64_t, bool> CellIndex(int64_t x, int64_t y) noexcept;

// The mask of a placed object's cube from its catalogue flags and its door state.
uint16_t ObjectMask(uint32_t flagsA, uint32_t sbFlags, bool open, bool locked) noexcept;

namespace detail {
// u + 1024 v; values beyond the 64-bit range saturate, which keeps them outside.
int64_t cellIndex(int64_t u, int64_t v) noexcept;
// 0 <= index <= 2,099,200.
bool cellInBounds(int64_t index) noexcept;
}  // namespace detail

}  // namespace halvenrook::game::collision
