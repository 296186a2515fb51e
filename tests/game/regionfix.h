// The region tables of a test world: tables written into its game directory, and access to
// the world's region cache and overlay.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "assets/region/region.h"
#include "assets/region/writer.h"
#include "base/file.h"
#include "game/play/play.h"

namespace halvenrook::game::detail {

// The world's region tables and the view's region overlay, through their public interfaces.
struct regionsAccess {
  static base::Status loadNamedRegion(Play& g, int64_t i) {
    return g.WorldState().LoadRegionTable(i);
  }
  static const assets::region::File* slot(Play& g, size_t i) {
    return g.WorldState().RegionTable(i);
  }
  static bool loaded(Play& g) { return g.WorldState().RegionTablesTried(); }
  static bool showRegions(Play& g) { return g.View().Layers().Regions; }
  static std::vector<RegionOverlay> overlays(Play& g) { return g.View().RegionOverlays(); }
  static std::string drawNamedRegions(Play& g, platform::Image& screen) {
    return g.View().DrawNamedRegions(screen);
  }
};

}  // namespace halvenrook::game::detail

namespace halvenrook::game::testing {

// A record of the partition with the given name and (x, y) corners.
inline assets::region::Record RegionRecord(uint32_t partition, std::string name,
                                           std::vector<std::pair<double, double>> corners) {
  assets::region::Record r;
  r.WorldID = partition;
  r.Name = std::move(name);
  for (const auto& [x, y] : corners) r.Vertices.push_back({.X = x, .Y = y});
  return r;
}

// The axis-aligned rectangle from (x0, y0) to (x1, y1), as a record.
inline assets::region::Record RegionRect(uint32_t partition, std::string name, double x0, double y0,
                                         double x1, double y1) {
  return RegionRecord(partition, std::move(name), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The path of table i below the game directory.
inline std::string RegionTablePath(const std::string& dir, int i) {
  return fmt::format("{}/global/region.{:03d}", dir, i);
}

// Writes raw bytes as table i.
inline void WriteRegionBytes(const std::string& dir, int i, const std::vector<uint8_t>& bytes) {
  (void)base::MkdirAll(dir + "/global");
  (void)base::WriteFile(RegionTablePath(dir, i), bytes);
}

// Writes table i with the given tag and records.
inline void WriteRegionTable(const std::string& dir, int i, std::string_view tag,
                             std::vector<assets::region::Record> records = {}) {
  WriteRegionBytes(
      dir, i, assets::region::Encode({.Tag = std::string(tag), .Records = std::move(records)}));
}

// The kind of each table as the game directory has them: table 1 holds the music zones.
inline constexpr std::array<std::string_view, 8> kTableTags = {
    assets::region::kStory,   assets::region::kMusic,   assets::region::kTraps,
    assets::region::kReverb,  assets::region::kShroud,  assets::region::kDungeon,
    assets::region::kMonster, assets::region::kTreasure};

}  // namespace halvenrook::game::testing
