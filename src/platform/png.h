// PNG encoding for screenshots and test pictures.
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

}  // namespace halvenrook::platform
