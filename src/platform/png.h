// PNG encoding for screenshots and test pictures, and decoding for the pictures the program
// carries (its window icon).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

// Encodes width × height RGBA pixels (straight alpha, rows top to bottom) as a PNG file with
// 8 bits per channel and default compression: colour type RGB when every pixel is opaque,
// else RGBA. Fails for an empty image or a buffer of the wrong size.
base::Result<std::vector<uint8_t>> EncodePNG(int width, int height, std::span<const uint8_t> rgba);

// A decoded picture: width × height RGBA pixels, straight alpha, rows top to bottom.
struct DecodedPNG {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// The largest picture DecodePNG accepts, in pixels per side.
inline constexpr int kMaxDecodeSide = 4096;

// Decodes a whole PNG file of any colour type and bit depth to 8-bit RGBA. Fails for data
// that is not a valid PNG and for a picture wider or higher than kMaxDecodeSide, before
// allocating its pixels.
base::Result<DecodedPNG> DecodePNG(std::span<const uint8_t> file);

}  // namespace halvenrook::platform
