// Writes uncompressed 24-bit TGA pictures, for tests and demo data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/tga/tga.h"
#include "base/error.h"

namespace halvenrook::assets::tga {

struct EncodeOptions {
  // Store the top row first (descriptor bit 5); otherwise the bottom row comes first, as
  // most TGA files have it.
  bool TopFirst = false;
  // Image ID stored after the header, at most 255 bytes.
  std::string ID;
};

// The bytes of a type 2, 24-bit TGA file of img; alpha is not stored. Fails when the
// size does not fit the header, Pix does not hold Width * Height pixels or the ID is too
// long.
base::Result<std::vector<uint8_t>> Encode(const Image& img, const EncodeOptions& options = {});

}  // namespace halvenrook::assets::tga
