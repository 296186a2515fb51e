// Writes a music table in the game's music.dat layout, for tests, benchmarks and the demo
// world generator.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/musicdat/musicdat.h"

namespace halvenrook::assets::musicdat {

struct EncodeOptions {
  // The word stored after every track entry; the reader skips it.
  uint32_t TrackTrail = 0;
};

// The file's bytes for `file`: tracks, ambients and zones in list order.
std::vector<uint8_t> Encode(const File& file, const EncodeOptions& options = {});

}  // namespace halvenrook::assets::musicdat
