// The demo's music: six short pieces and five ambient loops, composed from chord
// progressions and simple melodic rules, each a seamless loop of 10 to 30 seconds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdemo/synth.h"

namespace halvenrook::tools::mkdemo {

struct MusicSpec {
  std::string label;     // as the music table names it
  std::string filename;  // its Ogg Vorbis file in the sound archive's music folder
  bool ambient = false;
};

// Every piece and ambient loop, tracks first ("Title" among them).
const std::vector<MusicSpec>& MusicSpecs();

// Renders one piece by its label; the result is normalised and loops seamlessly.
Loop RenderMusic(const std::string& label, uint64_t seed);

}  // namespace halvenrook::tools::mkdemo
