#include "game/collision/collision.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#define HV_COLLISION_SSE2 1
#endif

#include "base/log.h"

namespace halvenrook::game::collision {

namespace {

// Cells stored in the height map; the grid's last cell has no height map cell.
constexpr int64_t kMapCells = assets::height::kCells;
constexpr int64_t kRowStride = 1024;
// A step may only start from a cell with u >= 4, v >= 4, (u - v) * 32 < 32,512 and
// v * 32 < 65,280; the last two are kept as cell counts so that no product can overflow.
constexpr int64_t kMinUV = 4;
constexpr int64_t kMaxColumn = 32'512 / 32;
constexpr int64_t kMaxRow = 65'280 / 32;
// Stamping a cell more often than this has the same effect as stamping it this often:
// the counter saturates at 255 and every other effect is idempotent.
constexpr int kMaxRepeats = 256;

// Bit count without a library call (the baseline instruction set has no popcnt).
inline int popcount64(uint64_t x) noexcept {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

int64_t floorDiv(int64_t a, int64_t b) noexcept {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
int64_t ceilDiv(int64_t a, int64_t b) noexcept { return -floorDiv(-a, b); }

// The footprint's bounds: rows v0..v1, columns u0..u1 (empty when reversed).
struct Bounds {
  int64_t v0, v1, u0, u1;
};

Bounds footprint(const Cube& c) noexcept {
  const int64_t x = c.X, y = c.Y;
  const int64_t w2 = c.Width / 2;
  return {(y - w2) >> 5, y >> 5, (x + y) >> 5, (x + y + c.XExtent) >> 5};
}

#ifdef HV_COLLISION_SSE2
// Sixteen cells of the height map, as loading takes them.
struct HeightGroup {
  int64_t at;            // the first cell's index
  __m128i h;             // the heights
  __m128i isZero;        // a byte per cell, all ones where the height is 0
  unsigned raised;       // a bit per cell with a height
  unsigned blockedBits;  // a bit per cell with the map's blocked mark
};

// One byte per cell of a group, all ones where the cell is blocked.
inline __m128i blockedBytes(unsigned blockedBits) noexcept {
  const __m128i bitSel = _mm_set1_epi64x(static_cast<int64_t>(0x8040201008040201ULL));
  const __m128i spread =
      _mm_set_epi64x(static_cast<int64_t>((blockedBits >> 8) * 0x0101010101010101ULL),
                     static_cast<int64_t>((blockedBits & 0xFF) * 0x0101010101010101ULL));
  return _mm_cmpeq_epi8(_mm_and_si128(spread, bitSel), bitSel);
}

// The flag words the map gives a cell: a raised cell's climb gate, a blocked cell's marks.
inline __m128i gateFlags() noexcept { return _mm_set1_epi16(static_cast<short>(kFlagClimbGated)); }
inline __m128i blockedFlags() noexcept {
  return _mm_set1_epi16(static_cast<short>(kFlagMapBlocked | kFlagSolid));
}

// Calls fn(group) for the map's first `runs` whole 64-cell runs (each of which has a
// blocked-mark word), 16 cells at a time, and counts the runs' blocked and climb-gated
// cells.
template <typename Fn>
inline void forEachHeightGroup(const uint8_t* heights, std::span<const uint64_t> words,
                               int64_t runs, HeightCounts& counts, Fn&& fn) noexcept {
  const __m128i zero = _mm_setzero_si128();
  for (int64_t r = 0; r < runs; ++r) {
    const uint64_t word = words[static_cast<size_t>(r)];
    uint64_t raisedRun = 0;
    for (int k = 0; k < 4; ++k) {
      const int64_t at = r * 64 + k * 16;
      const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(heights + at));
      const __m128i isZero = _mm_cmpeq_epi8(h, zero);
      const unsigned raised = ~static_cast<unsigned>(_mm_movemask_epi8(isZero)) & 0xFFFFu;
      raisedRun |= static_cast<uint64_t>(raised) << (16 * k);
      fn(HeightGroup{at, h, isZero, raised, static_cast<unsigned>(word >> (16 * k)) & 0xFFFFu});
    }
    counts.Blocked += popcount64(word);
    counts.ClimbGated += popcount64(raisedRun & ~word);
  }
}
#endif

}  // namespace

namespace detail {

int64_t cellIndex(int64_t u, int64_t v) noexcept {
  const __int128 i = static_cast<__int128>(u) + static_cast<__int128>(v) * kRowStride;
  if (i > INT64_MAX) return INT64_MAX;
  if (i < INT64_MIN) return INT64_MIN;
  return static_cast<int64_t>(i);
}

bool cellInBounds(int64_t index) noexcept { return index >= 0 && index < kCells; }

}  // namespace detail

std::pair<int64_t, int64_t> CellUV(int64_t x, int64_t y) noexcept {
  // The sum is taken in 128 bits so that points far off the map cannot wrap onto it.
  const __int128 sum = static_cast<__int128>(x) + y;
  return {static_cast<int64_t>(sum >> 5), y >> 5};
}

std::pair<int64_t, bool> CellIndex(int64_t x, int64_t y) noexcept {
  const auto [u, v] = CellUV(x, y);
  const int64_t i = detail::cellIndex(u, v);
  return {i, detail::cellInBounds(i)};
}

bool Cube::ContainsCell(int64_t x, int64_t y) const noexcept {
  const Bounds b = footprint(*this);
  const auto [u, v] = CellUV(x, y);
  return v >= b.v0 && v <= b.v1 && u >= b.u0 && u <= b.u1;
}

void Grid::FreeDeleter::operator()(void* p) const noexcept {
  ::operator delete (p, std::align_val_t{64});
}

Grid::Grid(Grid&& other) noexcept
    : memory(std::move(other.memory)),
      bytes(std::exchange(other.bytes, 0)),
      unzeroed(std::exchange(other.unzeroed, false)),
      cells(std::exchange(other.cells, 0)),
      changeID_(std::exchange(other.changeID_, 0)),
      flags(std::exchange(other.flags, nullptr)),
      blockRef(std::exchange(other.blockRef, nullptr)),
      climb(std::exchange(other.climb, nullptr)),
      base(std::exchange(other.base, nullptr)) {}

Grid& Grid::operator=(Grid&& other) noexcept {
  if (this != &other) {
    Grid old(std::move(*this));
    memory = std::move(other.memory);
    bytes = std::exchange(other.bytes, 0);
    unzeroed = std::exchange(other.unzeroed, false);
    cells = std::exchange(other.cells, 0);
    changeID_ = std::exchange(other.changeID_, 0);
    flags = std::exchange(other.flags, nullptr);
    blockRef = std::exchange(other.blockRef, nullptr);
    climb = std::exchange(other.climb, nullptr);
    base = std::exchange(other.base, nullptr);
  }
  return *this;
}

Grid::~Grid() = default;

void Grid::changed() noexcept {
  // The world's one thread changes grids; the counter only needs to be unique.
  static uint64_t counter = 0;
  changeID_ = ++counter;
}

Grid NewGrid() {
  // Each layer starts on a 64-byte boundary, so whole vectors of cells can be stored.
  constexpr size_t kLayer = (static_cast<size_t>(kCells) + 63) / 64 * 64;
  constexpr size_t kBytes = kLayer * (sizeof(uint16_t) + 3);
  // Aligned new rather than std::aligned_alloc, which the Windows C runtime lacks.
  void* block = ::operator new (kBytes, std::align_val_t{64}, std::nothrow);
  if (block == nullptr) base::Fatal("collision: out of memory for the walkability grid");
  Grid g;
  g.memory.reset(static_cast<uint8_t*>(block));
  g.bytes = kBytes;
  g.unzeroed = true;
  g.cells = kCells;
  g.flags = static_cast<uint16_t*>(block);
  g.blockRef = g.memory.get() + kLayer * sizeof(uint16_t);
  g.climb = g.blockRef + kLayer;
  g.base = g.climb + kLayer;
  g.changed();
  return g;
}

void Grid::settle() const noexcept {
  if (!unzeroed) return;
  std::memset(memory.get(), 0, bytes);
  unzeroed = false;
}

HeightCounts Grid::LoadHeights(const assets::height::Map& m) noexcept {
  changed();
#ifdef HV_COLLISION_SSE2
  if (unzeroed) return loadHeightsFresh(m);
#endif
  return loadHeights(m, true);
}

// Takes cell i of the map: its floor height, and either the map's blocked mark or, for a
// raised cell, the climb gate.
void Grid::loadCell(int64_t i, uint8_t h, bool blocked, HeightCounts& counts) noexcept {
  base[i] = h;
  if (blocked) {
    flags[i] = static_cast<uint16_t>((flags[i] | kFlagMapBlocked | kFlagSolid) & ~kFlagClimbGated);
    if (blockRef[i] != 255) ++blockRef[i];
    ++counts.Blocked;
  } else if (h != 0) {
    flags[i] |= kFlagClimbGated;
    ++counts.ClimbGated;
  }
}

HeightCounts Grid::loadHeights(const assets::height::Map& m, bool allowSimd) noexcept {
  settle();
  HeightCounts counts;
  const int64_t n = std::min<int64_t>(static_cast<int64_t>(m.Heights.size()), cells);
  if (n <= 0) return counts;
  const uint8_t* heights = m.Heights.data();
  int64_t i = 0;
#ifdef HV_COLLISION_SSE2
  if (allowSimd) {
    // Whole 64-cell runs that have a blocked-mark word, 16 cells at a time. Flat, unblocked
    // groups (most of a map) are skipped without touching the layers they would not change.
    const std::span<const uint64_t> words = m.BlockerWords();
    const int64_t runs = std::min<int64_t>(n / 64, static_cast<int64_t>(words.size()));
    std::memcpy(base, heights, static_cast<size_t>(runs * 64));
    const __m128i gate = gateFlags();
    const __m128i mapBlocked = blockedFlags();
    forEachHeightGroup(heights, words, runs, counts, [&](const HeightGroup& g) {
      if ((g.raised | g.blockedBits) == 0) return;
      const __m128i blk = blockedBytes(g.blockedBits);
      const __m128i nz = _mm_andnot_si128(g.isZero, _mm_set1_epi8(-1));
      for (int half = 0; half < 2; ++half) {
        const __m128i nz16 = half ? _mm_unpackhi_epi8(nz, nz) : _mm_unpacklo_epi8(nz, nz);
        const __m128i blk16 = half ? _mm_unpackhi_epi8(blk, blk) : _mm_unpacklo_epi8(blk, blk);
        auto* fp = reinterpret_cast<__m128i*>(flags + g.at + 8 * half);
        __m128i f = _mm_loadu_si128(fp);
        f = _mm_or_si128(f, _mm_and_si128(nz16, gate));
        f = _mm_andnot_si128(_mm_and_si128(blk16, gate), f);
        f = _mm_or_si128(f, _mm_and_si128(blk16, mapBlocked));
        _mm_storeu_si128(fp, f);
      }
      if (g.blockedBits != 0) {
        auto* bp = reinterpret_cast<__m128i*>(blockRef + g.at);
        // A saturating add: the count stops at 255.
        _mm_storeu_si128(bp,
                         _mm_adds_epu8(_mm_loadu_si128(bp), _mm_and_si128(blk, _mm_set1_epi8(1))));
      }
    });
    i = runs * 64;
  }
#endif
  (void)allowSimd;
  for (; i < n; ++i) loadCell(i, heights[i], i < kMapCells && m.Blocker(i), counts);
  return counts;
}

#ifdef HV_COLLISION_SSE2
HeightCounts Grid::loadHeightsFresh(const assets::height::Map& m) noexcept {
  HeightCounts counts;
  const int64_t n = std::min<int64_t>(static_cast<int64_t>(m.Heights.size()), cells);
  const std::span<const uint64_t> words = m.BlockerWords();
  const int64_t runs = std::max<int64_t>(0, std::min<int64_t>(n / 64, words.size()));
  const uint8_t* heights = m.Heights.data();
  const __m128i gate = gateFlags();
  const __m128i mapBlocked = blockedFlags();
  // Every 16-cell group writes all four layers, computed from nothing but the map, so the
  // layers are neither read nor zeroed beforehand.
  forEachHeightGroup(heights, words, runs, counts, [&](const HeightGroup& g) {
    const __m128i blk = blockedBytes(g.blockedBits);
    // Raised and not blocked: climb-gated.
    const __m128i gated = _mm_andnot_si128(_mm_or_si128(g.isZero, blk), _mm_set1_epi8(-1));
    const __m128i flagsLo = _mm_or_si128(_mm_and_si128(_mm_unpacklo_epi8(gated, gated), gate),
                                         _mm_and_si128(_mm_unpacklo_epi8(blk, blk), mapBlocked));
    const __m128i flagsHi = _mm_or_si128(_mm_and_si128(_mm_unpackhi_epi8(gated, gated), gate),
                                         _mm_and_si128(_mm_unpackhi_epi8(blk, blk), mapBlocked));
    _mm_store_si128(reinterpret_cast<__m128i*>(flags + g.at), flagsLo);
    _mm_store_si128(reinterpret_cast<__m128i*>(flags + g.at + 8), flagsHi);
    _mm_store_si128(reinterpret_cast<__m128i*>(blockRef + g.at),
                    _mm_and_si128(blk, _mm_set1_epi8(1)));
    _mm_store_si128(reinterpret_cast<__m128i*>(climb + g.at), _mm_setzero_si128());
    _mm_store_si128(reinterpret_cast<__m128i*>(base + g.at), g.h);
  });
  // The cells after the last whole run start from zero and take the map cell by cell.
  const auto rest = static_cast<size_t>(cells - runs * 64);
  std::memset(flags + runs * 64, 0, rest * sizeof(uint16_t));
  std::memset(blockRef + runs * 64, 0, rest);
  std::memset(climb + runs * 64, 0, rest);
  std::memset(base + runs * 64, 0, rest);
  unzeroed = false;
  for (int64_t i = runs * 64; i < n; ++i)
    loadCell(i, heights[i], i < kMapCells && m.Blocker(i), counts);
  return counts;
}
#endif

// Calls fn(index, times) for every footprint cell inside the grid, `times` being how often
// the footprint reaches that index. Columns beyond a row's end run on into the next rows,
// so a very wide or deep box can reach one index many times; such boxes are handled per
// index instead of per (u, v), which bounds the work by the grid's size.
template <typename Fn>
void Grid::forEachFootprintCell(const Cube& c, Fn&& fn) const noexcept {
  const Bounds b = footprint(c);
  if (b.v0 > b.v1 || b.u0 > b.u1 || cells == 0) return;
  const int64_t last = cells - 1;
  // Rows in which some column of the box lands inside the grid.
  const int64_t vlo = std::max(b.v0, ceilDiv(-b.u1, kRowStride));
  const int64_t vhi = std::min(b.v1, floorDiv(last - b.u0, kRowStride));
  if (vlo > vhi) return;
  const int64_t rows = vhi - vlo + 1;
  const int64_t width = std::min(b.u1 - b.u0 + 1, cells);
  if (rows <= 4 * cells / width) {
    for (int64_t v = vlo; v <= vhi; ++v) {
      const int64_t ulo = std::max(b.u0, -kRowStride * v);
      const int64_t uhi = std::min(b.u1, last - kRowStride * v);
      for (int64_t u = ulo; u <= uhi; ++u) fn(u + kRowStride * v, 1);
    }
    return;
  }
  for (int64_t i = 0; i <= last; ++i) {
    const int64_t lo = std::max(vlo, ceilDiv(i - b.u1, kRowStride));
    const int64_t hi = std::min(vhi, floorDiv(i - b.u0, kRowStride));
    if (lo <= hi) fn(i, static_cast<int>(std::min<int64_t>(hi - lo + 1, kMaxRepeats)));
  }
}

void Grid::stampCell(int64_t i, const Cube& c, int times) noexcept {
  flags[i] |= c.Mask;
  if (c.Mask & (kFlagSolid | kFlagSolid2)) {
    blockRef[i] = static_cast<uint8_t>(std::min(255, blockRef[i] + times));
  }
  if (c.Mask & kFlagClimbGated) {
    const int64_t top = static_cast<int64_t>(c.ZHeight) + c.BaseZ - 4 * int64_t{base[i]};
    // The layer holds 8 bits; a taller rise is kept at the largest climb it can record.
    if (4 * int64_t{climb[i]} < top)
      climb[i] = static_cast<uint8_t>(std::min<int64_t>((top + 3) / 4, 255));
  }
}

void Grid::unstampCell(int64_t i, uint16_t mask, int times) noexcept {
  if (mask & (kFlagSolid | kFlagSolid2)) {
    blockRef[i] = static_cast<uint8_t>(std::max(0, blockRef[i] - times));
  }
  if (blockRef[i] == 0) flags[i] = static_cast<uint16_t>(flags[i] & ~mask);
}

void Grid::Stamp(const Cube& c) noexcept {
  settle();
  changed();
  if (c.Mask == 0) return;
  forEachFootprintCell(c, [&](int64_t i, int times) { stampCell(i, c, times); });
}

void Grid::Unstamp(const Cube& c) noexcept {
  settle();
  changed();
  if (c.Mask == 0) return;
  forEachFootprintCell(c, [&](int64_t i, int times) { unstampCell(i, c.Mask, times); });
}

bool Grid::stepInto(int64_t s, int64_t t, uint16_t mask) const noexcept {
  if (!inside(t)) return false;
  const uint16_t f = flags[t];
  if (f & mask) return false;
  if (!(f & kFlagClimbGated)) return true;
  const int fromClimb = inside(s) ? climb[s] : 0;
  return int{climb[t]} + int{base[t]} - fromClimb <= kMaxClimb;
}

bool Grid::WalkableUV(int64_t u, int64_t v, int dir, uint16_t mask) const noexcept {
  settle();
  if (dir < 0 || dir >= static_cast<int>(kDirections.size())) return false;
  if (u < kMinUV || v < kMinUV || v >= kMaxRow || u - v >= kMaxColumn) return false;
  // From here u and v are small: every index below is exact.
  const int64_t s = u + kRowStride * v;
  const Direction& d = kDirections[dir];
  if (!stepInto(s, (u + d.Step.DU) + kRowStride * (v + d.Step.DV), mask)) return false;
  for (int k = 0; k < d.FurtherCount; ++k) {
    const CellStep e = d.Further[k];
    if (!stepInto(s, (u + e.DU) + kRowStride * (v + e.DV), mask)) return false;
  }
  return true;
}

bool Grid::BlockedUV(int64_t u, int64_t v, uint16_t mask) const noexcept {
  settle();
  const int64_t i = detail::cellIndex(u, v);
  return !inside(i) || (flags[i] & mask) != 0;
}

bool Grid::Blocked(int64_t x, int64_t y, uint16_t mask) const noexcept {
  const auto [u, v] = CellUV(x, y);
  return BlockedUV(u, v, mask);
}

CellHeights Grid::HeightsUV(int64_t u, int64_t v) const noexcept {
  settle();
  const int64_t i = detail::cellIndex(u, v);
  if (!inside(i)) return {};
  return {climb[i], base[i]};
}

void Grid::SetHeightsUV(int64_t u, int64_t v, uint8_t climbValue, uint8_t baseValue) noexcept {
  settle();
  changed();
  const int64_t i = detail::cellIndex(u, v);
  if (!inside(i)) return;
  climb[i] = climbValue;
  base[i] = baseValue;
}

uint16_t Grid::FlagsAt(int64_t index) const noexcept {
  settle();
  return inside(index) ? flags[index] : 0;
}

uint16_t ObjectMask(uint32_t flagsA, uint32_t sbFlags, bool open, bool locked) noexcept {
  constexpr uint32_t kSecondSolid = 0x10000000;  // FlagsA bit 28
  constexpr uint32_t kNotSolid = 0x01000000;     // FlagsA bit 24
  constexpr uint32_t kDoor = 0x20;               // FlagsA bit 5
  uint16_t m = 0;
  if (flagsA & kSecondSolid) {
    m = (flagsA & kNotSolid) ? 0 : kFlagSolid2;
  } else if (flagsA & kDoor) {
    m = locked ? kFlagSolid : 0;
    if (!open) m |= kFlagClosedDoor;
  } else {
    m = (flagsA & kNotSolid) ? 0 : kFlagSolid;
  }
  if (flagsA & 0x800) m |= kFlagObjectMark80;
  if (flagsA & 0x40) m |= kFlagObjectMark100;
  if (sbFlags & 0x20000) m |= kFlagClimbGated;
  if (sbFlags & 0x100) m |= kFlagObjectMark;
  if (m & kFlagSolid) m &= static_cast<uint16_t>(~kFlagClimbGated);
  return m;
}

}  // namespace halvenrook::game::collision
