/*
 * Chooses the music for a position in the world. newRegionMusic maps each music.dat zone label to
 * its first assignment list and builds one edge shape per region record, in record order. Update
 * finds the first record of the partition whose shape holds the point, turns its name into a label
 * with musicZoneLabel, and then keeps the current track, changes its volume, or picks a new one at
 * random through the musicPlayer. Picks come from one process-wide Mersenne Twister whose state
 * can be seeded, saved as text and restored, so a recording can repeat the same choices. Saved and
 * Restore copy the tracked fields, and Restore starts the remembered track again.
 */
#include "game/audio/region_music.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "base/format.h"
#include "base/log.h"
#include "base/utf8.h"

namespace halvenrook::game::audio {
namespace {

// The process's random source for picking a zone's track, seeded anew at every start unless
// a recording gives the seed.
std::mt19937_64& trackRng() {
  // The generator is created and seeded from random_device on first use only.
  static std::mt19937_64 rng{std::random_device{}()};
  return rng;
}

// n must be at least 1, since the bounds are inclusive; Update never calls this with an empty
// list.
size_t pickIndex(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(trackRng()); }

// Only ASCII letters, digits and underscore are kept, so the result does not depend on the locale.
bool keptInLabel(char c) noexcept {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

void SeedTrackChoice(uint64_t seed) { trackRng().seed(seed); }

std::string TrackChoiceState() {
  std::ostringstream out;
  // The stream operator writes the generator's whole state, which SetTrackChoiceState can read
  // back.
  out << trackRng();
  return out.str();
}

base::Status SetTrackChoiceState(const std::string& state) {
  std::istringstream in(state);
  std::mt19937_64 rng;
  in >> rng;
  if (in.fail()) return base::Fail(base::Error::New("music: bad random state"));
  // The state is parsed into a local first, so bad text leaves the current generator untouched.
  trackRng() = rng;
  return base::Ok();
}

RegionMusic::State RegionMusic::Saved() const {
  return {initialized, worldID, zone, track, lastX_, lastY_};
}

base::Status RegionMusic::Restore(const State& s) {
  initialized = s.Initialized;
  worldID = s.WorldID;
  zone = s.Zone;
  track = s.Track;
  lastX_ = s.LastX;
  lastY_ = s.LastY;
  // An empty track means the saved state was silent.
  if (track.empty()) {
    player->FadeOut();
    return base::Ok();
  }
  float volume = 1;
  // The volume comes from the entry with the same label in the zone's list; if there are several,
  // the last one wins. A missing zone or track keeps 1.
  if (const auto it = zones.find(musicZoneLabel(zone)); it != zones.end()) {
    for (const assets::musicdat::Assignment& a : it->second) {
      if (a.Label == track) volume = a.Volume;
    }
  }
  // On failure the music fades out and the track is cleared, so the state matches what is heard.
  if (auto st = player->PlayMusic(track, true, volume); !st) {
    player->FadeOut();
    track.clear();
    return base::Failf("music zone {} track {}: {}", base::Quote(zone), base::Quote(s.Track),
                       st.error());
  }
  base::Logf("music zone {}: resuming {} (volume {:.2f})", base::Quote(zone), base::Quote(track),
             static_cast<double>(volume));
  return base::Ok();
}

// Example: "Old Mill" becomes "Old_Mill", and "Café" becomes "Caf_". The two-byte é gives one
// underscore because DecodeRune advances over the whole code point, while each invalid byte gives
// an underscore of its own.
std::string musicZoneLabel(std::string_view name) {
  std::string label;
  label.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    if (keptInLabel(name[i])) {
      label += name[i++];
      continue;
    }
    label += '_';
    i += base::DecodeRune(name, i).size;
  }
  return label;
}

base::Result<std::unique_ptr<RegionMusic>> newRegionMusic(
    musicPlayer* player, std::span<const assets::musicdat::Zone> zones,
    const assets::region::File* regions) {
  if (regions == nullptr || regions->Tag != assets::region::kMusic) {
    return base::Fail(base::Error::New("music: expected a MusicV1.0 region table"));
  }
  std::unique_ptr<RegionMusic> rm(new RegionMusic());
  rm->player = player;
  rm->regions = regions;
  // Only Lists[0], the primary list, is used. A later zone with the same label replaces an earlier
  // one.
  for (const assets::musicdat::Zone& z : zones) rm->zones.insert_or_assign(z.Label, z.Lists[0]);
  rm->edges_.reserve(regions->Records.size());
  // edges_[i] is built from Records[i], and Update relies on that index alignment.
  for (const assets::region::Record& r : regions->Records) rm->edges_.emplace_back(r);
  return rm;
}

base::Result<std::unique_ptr<RegionMusic>> NewRegionMusic(MusicManager* manager,
                                                          const assets::region::File* regions) {
  return newRegionMusic(manager, manager->Zones(), regions);
}

base::Status RegionMusic::Update(uint32_t partition, double x, double y) {
  // The same point (bit for bit) gives the same answer: nothing to look up or apply.
  if (initialized && partition == worldID && x == lastX_ && y == lastY_) return base::Ok();
  lastX_ = x;
  lastY_ = y;
  const std::string* name = nullptr;
  const std::vector<assets::region::Record>& records = regions->Records;
  for (size_t i = 0; i < records.size(); ++i) {
    // The cheap bounds test runs before Contains. The first record that contains the point wins,
    // and when none does the zone name is empty.
    if (records[i].WorldID != partition || !edges_[i].Bounds().Holds(x, y)) continue;
    if (edges_[i].Contains(x, y)) {
      name = &records[i].Name;
      break;
    }
  }
  const std::string_view found = name != nullptr ? std::string_view(*name) : std::string_view();
  // Moving within the same zone of the same partition changes nothing.
  if (initialized && partition == worldID && found == zone) return base::Ok();
  initialized = true;
  worldID = partition;
  zone = std::string(found);

  const std::string label = musicZoneLabel(zone);
  const auto it = zones.find(label);
  if (it == zones.end()) {
    player->FadeOut();
    track.clear();
    base::Logf("music region {}: no music.dat binding {}", base::Quote(zone), base::Quote(label));
    return base::Ok();
  }
  const std::vector<assets::musicdat::Assignment>& list = it->second;
  if (list.empty()) {
    player->FadeOut();
    track.clear();
    base::Logf("music zone {}: empty primary music list", base::Quote(zone));
    return base::Ok();
  }
  // If the playing track is also in the new zone's list, only its volume changes, so the music
  // carries on across the border.
  if (!track.empty()) {
    for (const assets::musicdat::Assignment& a : list) {
      if (a.Label != track) continue;
      if (auto st = player->SetVolume(a.Volume); !st) {
        return base::Failf("music zone {} track {} volume: {}", base::Quote(zone),
                           base::Quote(a.Label), st.error());
      }
      base::Logf("music zone {}: continuing {} (volume {:.2f})", base::Quote(zone),
                 base::Quote(a.Label), static_cast<double>(a.Volume));
      return base::Ok();
    }
  }
  // The track is cleared before PlayMusic, so a failed start leaves no track recorded.
  track.clear();
  const assets::musicdat::Assignment& pick = list[pickIndex(list.size())];
  if (auto st = player->PlayMusic(pick.Label, true, pick.Volume); !st) {
    player->FadeOut();
    return base::Failf("music zone {} track {}: {}", base::Quote(zone), base::Quote(pick.Label),
                       st.error());
  }
  track = pick.Label;
  base::Logf("music zone {}: playing {} (volume {:.2f})", base::Quote(zone),
             base::Quote(pick.Label), static_cast<double>(pick.Volume));
  return base::Ok();
}

}  // namespace halvenrook::game::audio
