// Region music: the music for where the hero stands. The polygon of the music region table
// under the hero names a zone of the music table, and one of that zone's tracks is played
// (or the playing one kept) through the music manager.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/musicdat/musicdat.h"
#include "assets/region/edges.h"
#include "assets/region/region.h"
#include "base/error.h"
#include "game/audio/music.h"

namespace halvenrook::game::audio {

class RegionMusic {
 public:
  // Applies the music for the point (x, y) in world pixels of partition worldID. Calls the
  // manager only when the partition or the region's name changed since the last call.
  base::Status Update(uint32_t worldID, double x, double y);

  // Where the music is: the partition and zone it was chosen for, the track playing, and the
  // point of the last answer.
  struct State {
    bool Initialized = false;
    uint32_t WorldID = 0;
    std::string Zone;
    std::string Track;
    double LastX = 0, LastY = 0;
    bool operator==(const State&) const = default;
  };
  State Saved() const;
  // Puts a saved state back and plays its track again at the zone's volume (whatever played
  // meanwhile, the menu's music, is replaced), or fades out when it had none.
  base::Status Restore(const State& s);

 private:
  friend base::Result<std::unique_ptr<RegionMusic>> newRegionMusic(
      musicPlayer* player, std::span<const assets::musicdat::Zone> zones,
      const assets::region::File* regions);
  RegionMusic() = default;

  musicPlayer* player = nullptr;
  const assets::region::File* regions = nullptr;  // not owned: the world's region table cache
  std::unordered_map<std::string, std::vector<assets::musicdat::Assignment>> zones;
  bool initialized = false;
  uint32_t worldID = 0;
  std::string zone;
  std::string track;

  // Each record's edges in bands: a polygon is tested only where its box holds the point,
  // and then only over the edges at the point's height.
  std::vector<assets::region::EdgeBands> edges_;
  // The point of the last answer: a hero standing still needs no new one.
  double lastX_ = 0, lastY_ = 0;
};

// Region music over the music manager's zones and a music region table, which must outlive
// it. Fails with "music: expected a MusicV1.0 region table" when there is no table or it is
// of another kind.
base::Result<std::unique_ptr<RegionMusic>> NewRegionMusic(MusicManager* manager,
                                                          const assets::region::File* regions);
// The same over any player and zone list (tests use a fake player).
base::Result<std::unique_ptr<RegionMusic>> newRegionMusic(
    musicPlayer* player, std::span<const assets::musicdat::Zone> zones,
    const assets::region::File* regions);

// Seeds the choice among a zone's tracks, so that a replayed session picks what the recorded
// one picked.
void SeedTrackChoice(uint64_t seed);
// The state of that choice's random source as text, and putting one back ("music: bad
// random state" when the text is not one).
std::string TrackChoiceState();
base::Status SetTrackChoiceState(const std::string& state);

// The music table's zone label for a region name: every character that is not an ASCII
// letter, digit or "_" becomes one "_" (a byte outside valid UTF-8 counts as a character).
std::string musicZoneLabel(std::string_view name);

}  // namespace halvenrook::game::audio
