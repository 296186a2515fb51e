// The music table (sound/music.dat): every music track and ambient loop by label with the
// sound file that holds it, and the music zones with their lists of tracks and volumes.
// Decoding only: lookups by label are the music manager's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::musicdat {

// A piece of music or an ambient loop: the label it is requested by and the name of its
// Ogg Vorbis file, relative to the sound archive's folder wav\music\.
struct Track {
  std::string Label;
  std::string Filename;

  friend bool operator==(const Track&, const Track&) = default;
};

// One entry of a zone's list: a track or ambient label and its playback volume (0 to 1).
struct Assignment {
  std::string Label;
  float Volume = 0;

  friend bool operator==(const Assignment&, const Assignment&) = default;
};

// The number of assignment lists every zone carries; list 0 is the one that gets played.
inline constexpr int kZoneLists = 5;

struct Zone {
  std::string Label;
  std::array<std::vector<Assignment>, kZoneLists> Lists;
  uint32_t Flag = 0;

  friend bool operator==(const Zone&, const Zone&) = default;
};

struct File {
  std::vector<Track> Tracks;
  std::vector<Track> Ambients;
  std::vector<Zone> Zones;

  friend bool operator==(const File&, const File&) = default;
};

// Reads the stream to its end and decodes the whole table. Texts keep their stored bytes.
base::Result<File> Decode(base::Stream& stream);
// Decodes a table already in memory.
base::Result<File> Decode(std::span<const uint8_t> data);

}  // namespace halvenrook::assets::musicdat
