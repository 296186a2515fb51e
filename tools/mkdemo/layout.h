// The demo world's five partitions: their ground (floor and overlay tiles per cell), the
// objects placed on it, what blocks the way and how high the ground rises (per walkability
// cell), and the named areas of the region tables, among them the music zones.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdemo/catalog.h"
#include "tools/mkdemo/tiles.h"

namespace halvenrook::tools::mkdemo {

inline constexpr int kMapCols = 512;
inline constexpr int kMapRows = 1024;
using halvenrook::assets::world::kCellSize;
inline constexpr int kCentreX = 16384;
inline constexpr int kCentreY = 32768;
inline constexpr int kPartitions = 5;
// Walkability cells of a height map: 2,048 rows of 1,025.
inline constexpr int kGridCells = 2048 * 1025;

// Where the hero starts: partition 0, just south of the village fountain. Every partition
// keeps this spot and its surroundings open, since the hero keeps its position when the
// partition changes.
inline constexpr int kSpawnPartition = 0;
inline constexpr int kSpawnX = kCentreX;
inline constexpr int kSpawnY = kCentreY + 112;

struct Placement {
  Obj obj;
  int x = 0;  // world position of the picture's top-left corner
  int y = 0;
  int layer = 0;
};

struct WorldPoint {
  double x = 0, y = 0;
};

// A named polygon on one partition, in world pixels.
struct NamedArea {
  int partition = 0;
  std::string name;
  std::vector<WorldPoint> points;
};

// One entry of a music zone's primary list.
struct ZoneTrack {
  std::string label;
  float volume = 1;
};
struct MusicZone {
  NamedArea area;  // its name maps to the music table's zone label
  std::vector<ZoneTrack> tracks;
};

struct Partition {
  int index = 0;
  std::string name;
  // The cells that have ground: columns [col0, col0 + cols), rows [row0, row0 + rows).
  int col0 = 0, row0 = 0, cols = 0, rows = 0;
  std::vector<int16_t> floor;    // per cell of the area, row by row
  std::vector<int16_t> overlay;  // -1 for none
  std::vector<Placement> placements;
  // Per walkability cell (kGridCells, by the height map's cell order).
  std::vector<uint8_t> heights;
  std::vector<uint8_t> blocked;
  // The open ground around the centre, in world pixels: left, top, right, bottom.
  int play_x0 = 0, play_y0 = 0, play_x1 = 0, play_y1 = 0;
};

// The region tables: table 1 holds the music zones, the others a few named places each.
struct RegionKinds {
  std::array<std::string, 8> tags = {"StoryV1.0",  "MusicV1.0",   "TrapsV1.0",   "ReverbV1.0",
                                     "ShroudV1.0", "DungeonV1.0", "MonsterV1.0", "TreasureV1.0"};
};

struct World {
  std::vector<Partition> partitions;
  std::vector<MusicZone> music_zones;
  std::array<std::vector<NamedArea>, 8> regions;  // by table number; table 1 is the music zones
  std::vector<std::pair<std::string, WorldPoint>> locations;  // named points of partition 0
};

// Lays out every partition. Floor tiles are taken from (and added to) `tiles`.
World BuildWorld(const ObjectLibrary& objects, FloorTiles& tiles, uint64_t tile_seed,
                 uint64_t seed);

// The music table's zone label for a region name: every character that is not an ASCII
// letter, digit or underscore becomes an underscore.
std::string ZoneLabel(const std::string& region_name);

}  // namespace halvenrook::tools::mkdemo
