// The header check of an Ogg Vorbis file held in memory, by the decoder the engine plays
// music with.
#pragma once

#include <cstdint>
#include <span>

#include "base/error.h"

namespace halvenrook::tools::assets {

struct OggInfo {
  int Channels = 0;
  int64_t Rate = 0;  // sample frames per second
};

// Opens the stream far enough to read its identification, comment and setup headers.
// Errors: "ogg: " and the decoder's complaint.
base::Result<OggInfo> CheckOgg(std::span<const uint8_t> data);

}  // namespace halvenrook::tools::assets
