/*
 * Finds the hero's start in the game's location table, leaving spawn at its defaults unless a
 * matching record is found.
 */
#include "game/config/spawn.h"

#include "assets/location/location.h"
#include "base/gamefile.h"
#include "game/gamedata/files.h"

namespace halvenrook::game {

base::Status ReadSpawn(const std::string& gameDir, SpawnDefaults& spawn) {
  // Resetting first means every failure return leaves the defaults rather than values from an
  // earlier call.
  spawn = SpawnDefaults{};
  auto file = base::OpenGameFile(gameDir, gamedata::kLocationsPath);
  if (!file) return base::Fail(file.error());
  auto table = assets::location::Decode(*file);
  if (!table) return base::Fail(table.error());
  // The first record of that exact name wins; the table's kind does not matter.
  for (const auto& rec : table->Records) {
    if (rec.Name == "stps_hero") {
      // V3 holds the partition; V0 and V1 hold the world position.
      spawn.Region = static_cast<int64_t>(rec.V3);
      spawn.X = static_cast<double>(rec.V0);
      spawn.Y = static_cast<double>(rec.V1);
      return base::Ok();
    }
  }
  return base::Fail(base::Error::New("no stps_hero record in location.000"));
}

}  // namespace halvenrook::game
