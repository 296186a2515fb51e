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

// Sets the granule position of the last Ogg page in `file` (where a reader takes the stream's
// length in frames from) and mends that page's checksum, as a damaged or hostile file would
// carry it. Fails when `file` is not a sequence of whole Ogg pages.
base::Status SetLastGranule(std::vector<uint8_t>& file, int64_t granule);

// Sets the checksum of each whole Ogg page at the start of data to match the page's bytes,
// up to the first byte that does not begin one, and returns how many pages it mended. Lets a
// fuzzer's changes to page headers reach the decoder instead of failing the checksum.
size_t MendOggChecksums(std::span<uint8_t> data);

}  // namespace halvenrook::platform
