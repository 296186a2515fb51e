// The world's cache of named region tables: global/region.000 to region.007, each read and
// decoded at most once per successful load and shared by everything that reads regions.
#include <fmt/format.h>

#include "assets/region/region.h"
#include "base/bytes.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "game/gamedata/files.h"
#include "game/world/state.h"

namespace halvenrook::game {

base::Status World::LoadRegionTable(int64_t i) {
  // i is compared as a signed value, so negatives fail as well; with kRegionTables at 8 the
  // message reads "0 to 7".
  if (i < 0 || i >= static_cast<int64_t>(regionTables_.size())) {
    return base::Failf("region table {}: out of range 0 to {}", i, regionTables_.size() - 1);
  }
  std::optional<assets::region::File>& slot = regionTables_[static_cast<size_t>(i)];
  // A filled slot returns at once without reading the file; a failed read or decode leaves the
  // slot empty, so a later call tries again.
  if (slot) return base::Ok();
  const std::string name = fmt::format("region.{:03d}", i);
  auto data = base::ReadGameFile(gameDir_, gamedata::RegionPath(i));
  if (!data) return base::Failf("read {}: {}", name, data.error());
  base::MemoryStream stream(*data);
  auto table = assets::region::Decode(stream);
  if (!table) return base::Failf("decode {}: {}", name, table.error());
  slot.emplace(std::move(*table));
  // Rebuilt only after a successful decode, with one EdgeBands per record in record order, so
  // RegionEdges(i)[k] belongs to Records[k].
  std::vector<assets::region::EdgeBands>& edges = regionEdges_[static_cast<size_t>(i)];
  edges.clear();
  edges.reserve(slot->Records.size());
  for (const assets::region::Record& r : slot->Records) edges.emplace_back(r);
  base::Logf("named regions: {}: {}, {} records", name, slot->Tag, slot->Records.size());
  return base::Ok();
}

void World::loadRegionTables() {
  // Set before the loop, so tables that fail are logged and not tried again through Tick.
  regionTablesTried_ = true;
  for (int64_t i = 0; i < static_cast<int64_t>(regionTables_.size()); ++i) {
    if (auto st = LoadRegionTable(i); !st) base::Logf("named regions: {}", st.error().Message());
  }
}

const assets::region::File* World::RegionTable(size_t i) const {
  return i < regionTables_.size() && regionTables_[i] ? &*regionTables_[i] : nullptr;
}

std::span<const assets::region::EdgeBands> World::RegionEdges(size_t i) const {
  // A slot that never loaded has an empty edge list, so its span is empty too.
  if (i >= regionEdges_.size()) return {};
  return regionEdges_[i];
}

}  // namespace halvenrook::game
