// Region polygon tables: named polygons on the world partitions (music zones and the
// other kinds of area), decoded from a byte stream, and the point-in-polygon test.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::region {

// The table's kind, as stored after the magic.
using SubTag = std::string;

// The 20 characters of the magic and its terminating zero byte.
inline constexpr std::string_view kMagic{"Veltrane RegionsV1.0\0", 21};

// The kinds of table this reader accepts; any other is an error.
inline constexpr std::string_view kMusic = "MusicV1.0";
inline constexpr std::string_view kStory = "StoryV1.0";
inline constexpr std::string_view kTraps = "TrapsV1.0";
inline constexpr std::string_view kReverb = "ReverbV1.0";
inline constexpr std::string_view kShroud = "ShroudV1.0";
inline constexpr std::string_view kDungeon = "DungeonV1.0";
inline constexpr std::string_view kMonster = "MonsterV1.0";
inline constexpr std::string_view kTreasure = "TreasureV1.0";
inline constexpr std::array<std::string_view, 8> kSubTags = {
    kMusic, kStory, kTraps, kReverb, kShroud, kDungeon, kMonster, kTreasure};

// The smallest stored record (empty name, no vertices) and the size of a vertex: counts
// are checked against the bytes left with these before anything is allocated.
inline constexpr size_t kMinRecordSize = 25;
inline constexpr size_t kVertexSize = 24;

struct Vertex {
  double X = 0;  // world x in world pixels; finite in a decoded table
  double Y = 0;  // world y in world pixels; finite in a decoded table
  std::array<uint8_t, 8> Opaque{};
};

// An axis-aligned rectangle of world points, edges included; empty when X0 > X1 or Y0 > Y1.
struct Box {
  double X0 = 1, Y0 = 1, X1 = 0, Y1 = 0;

  bool Holds(double x, double y) const noexcept { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

namespace detail {

// One edge's part in the winding test of Record::Contains, from p to c at the point
// (px, py): true when the point lies on the edge, else the edge's change to `winding`.
inline bool onEdgeOrWind(const Vertex& p, const Vertex& c, double px, double py,
                         int64_t& winding) noexcept {
  const double s = (py - p.Y) * (c.X - p.X) - (c.Y - p.Y) * (px - p.X);
  if (s == 0 && std::min(p.X, c.X) <= px && px <= std::max(p.X, c.X) && std::min(p.Y, c.Y) <= py &&
      py <= std::max(p.Y, c.Y)) {
    return true;
  }
  if (p.Y <= py && py < c.Y && s > 0) {
    ++winding;
  } else if (c.Y <= py && py < p.Y && s < 0) {
    --winding;
  }
  return false;
}

}  // namespace detail

struct Record {
  uint32_t Var0 = 0;
  uint32_t Var1 = 0;
  uint32_t Var2 = 0;
  uint32_t WorldID = 0;  // the partition the polygon lies on
  std::string Name;
  uint8_t Flag = 0;
  std::vector<Vertex> Vertices;  // in stored order

  // True when (x, y) lies inside the polygon by the non-zero winding rule or exactly on
  // its boundary; never for fewer than three vertices or a non-finite point. Allocates
  // nothing.
  bool Contains(double x, double y) const noexcept;
  // The smallest box around the vertices, outside which Contains is always false: empty
  // for fewer than three vertices.
  Box Bounds() const noexcept;
};

struct File {
  SubTag Tag;
  std::vector<Record> Records;  // in file order
};

// Reads the stream to its end and decodes one table; the table must end exactly after its
// last record. Any failure yields no File.
base::Result<File> Decode(base::Stream& stream);

}  // namespace halvenrook::assets::region
