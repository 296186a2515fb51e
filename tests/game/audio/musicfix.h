// Game directories with a music table and a sound archive of short synthetic tones, for the
// music tests and benchmarks.
#pragma once

#include <string>
#include <vector>

#include "assets/musicdat/musicdat.h"
#include "assets/soundcmp/soundcmp.h"
#include "assets/soundcmp/writer.h"

namespace halvenrook::game::audio::testing {

// A stereo sine tone of the given length, as an Ogg Vorbis file.
std::vector<uint8_t> ToneOgg(double seconds, double hz, float amplitude = 0.5f);

// Writes sound/music.dat and dat/sound.cmp below dir. Each source is stored as
// "wav\music\" + its name.
void WriteMusic(const std::string& dir, const assets::musicdat::File& table,
                const std::vector<assets::soundcmp::Source>& sounds,
                const assets::soundcmp::NameKey& key = assets::soundcmp::kNameKey);

}  // namespace halvenrook::game::audio::testing
