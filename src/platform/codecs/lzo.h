// LZO1X compression: the decompressor every packed image and hero frame goes through,
// and the compressor the format writers use.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

// Decompresses an LZO1X stream into dst, never writing past its end. Returns the number
// of bytes produced, or an error naming what went wrong ("lzo: output overrun", ...).
// Trailing input after the end-of-stream marker is ignored.
base::Result<size_t> Lzo1xDecompress(std::span<const uint8_t> src, std::span<uint8_t> dst) noexcept;

// The most bytes an LZO1X stream of the given size can expand to: a larger declared size
// cannot be genuine and must not be allocated.
constexpr uint64_t Lzo1xMaxDecompressedSize(uint64_t compressed_size) noexcept {
  // A single byte of a long match or literal run encodes at most 255 more bytes.
  return compressed_size * 256 + 256;
}

// Compresses with LZO1X-1 (the fast compressor).
std::vector<uint8_t> Lzo1xCompress(std::span<const uint8_t> src);

}  // namespace halvenrook::platform
