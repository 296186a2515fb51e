// The pictures of the image lists: span-coded cells and raw floor tiles decoded into RGBA.
#pragma once

#include <cstdint>

#include "assets/cpacked/cpacked.h"
#include "base/error.h"
#include "platform/image.h"

namespace halvenrook::game::detail {

// Decoded floor tile t of the reader: a span-coded cell, or a raw 64 x 64 opaque tile.
base::Result<platform::Bitmap> decodeFloorTile(const assets::cpacked::Reader& r, int64_t t);
// The picture of a span-coded cell; pixel value 0 is transparent.
platform::Bitmap imageFromCell(const assets::cpacked::Cell& c);

}  // namespace halvenrook::game::detail
