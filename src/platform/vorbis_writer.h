// An Ogg Vorbis encoder for tests and benchmarks: writes interleaved float samples of any
// channel count as one logical stream with libvorbisenc.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

inline constexpr int kVorbisSerial = 0x48564f47;

// Encodes `samples` (interleaved, `channels` values per frame) at `rate` frames per second
// and the given VBR quality (-0.1 to 1), as the logical stream `serial`, with an ENCODER
// comment when `encoder` is not empty. Equal input gives equal bytes.
base::Result<std::vector<uint8_t>> EncodeVorbis(std::span<const float> samples, int channels,
                                                int rate, float quality, int serial = kVorbisSerial,
                                                std::string_view encoder = {});

}  // namespace halvenrook::platform
