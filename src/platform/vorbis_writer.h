// An Ogg Vorbis encoder for tests and benchmarks: writes interleaved float samples of any
// channel count as one logical stream with libvorbisenc.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

// Encodes `samples` (interleaved, `channels` values per frame) at `rate` frames per second
// and the given VBR quality (-0.1 to 1). The serial number is fixed, so equal input gives
// equal bytes.
base::Result<std::vector<uint8_t>> EncodeVorbis(std::span<const float> samples, int channels,
                                                int rate, float quality);

}  // namespace halvenrook::platform
