// PNG encoding for screenshots and test pictures, and decoding for the pictures the program
// carries (its window icon).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

// Encodes width × height RGBA pixels (straight alpha, rows top to bottom) as a PNG file with
// 8 bits per channel and default compression: colour type RGB when every pixel is opaque,
// else RGBA. Fails for an empty image or a buffer of the wrong size.
base::Result<std::vector<uint8_t>> EncodePNG(int width, int height, std::span<const uint8_t> rgba);

// Fills `rgba` (width × 4 bytes) with row y of the picture.
using RowFiller = std::function<base::Status(int y, std::span<uint8_t> rgba)>;
// Takes the next bytes of the file.
using ByteWriter = std::function<base::Status(std::span<const uint8_t> bytes)>;

// Encodes as EncodePNG does, one row at a time, top row first: each row is asked for just
// before it is compressed and the file's bytes are handed on as they come, so that neither
// the picture nor the file is ever held whole. `opaque` says every pixel is (then the rows'
// alpha is not stored). The first error of `fill` or `write` ends it and is returned.
base::Status WritePNGRows(int width, int height, bool opaque, const RowFiller& fill,
                          const ByteWriter& write);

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
