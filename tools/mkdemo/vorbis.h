// Ogg Vorbis encoding of the demo's music loops with libvorbisenc.
#pragma once

#include <cstdint>
#include <vector>

#include "base/error.h"
#include "tools/mkdemo/synth.h"

namespace halvenrook::tools::mkdemo {

// Encodes the loop as a 44,100 Hz stereo Ogg Vorbis file at the given VBR quality (-0.1 to
// 1). The stream's serial number is fixed, so equal input gives equal bytes.
base::Result<std::vector<uint8_t>> EncodeOggVorbis(const Loop& loop, float quality, int serial);

}  // namespace halvenrook::tools::mkdemo
