/*
 * Turns image-list entries into RGBA bitmaps. expandPixels widens RGB565 pixels to four bytes, and
 * imageFromCell uses it for span-coded cells, with 0 as transparent. decodeFloorTile uses the
 * entry's flag bit to choose between such a cell and a raw opaque tile.
 */
#include "game/gamedata/pictures.h"

#include <algorithm>
#include <span>

#include "assets/world/world.h"

namespace halvenrook::game {

namespace {

// Expands count RGB565 pixels of src into RGBA; a pixel of value 0 stays transparent when
// zeroIsClear.
void expandPixels(std::span<const uint8_t> src, size_t count, uint8_t* out, bool zeroIsClear) {
  for (size_t i = 0; i < count; ++i, out += 4) {
    const uint16_t v = assets::cpacked::RGB565At(src, 2 * i);
    // A skipped pixel keeps what the buffer already holds, and both callers zero-fill it first, so
    // the pixel reads as transparent.
    if (v == 0 && zeroIsClear) continue;
    const auto px = assets::cpacked::ExpandRGB565(v);
    out[0] = px.R;
    out[1] = px.G;
    out[2] = px.B;
    out[3] = 255;
  }
}

}  // namespace

platform::Bitmap detail::imageFromCell(const assets::cpacked::Cell& c) {
  platform::Bitmap bm;
  // Negative sizes clamp to 0, which gives an empty bitmap.
  const int64_t w = std::max<int64_t>(c.Width, 0), h = std::max<int64_t>(c.Height, 0);
  bm.width = static_cast<int>(w);
  bm.height = static_cast<int>(h);
  bm.rgba.assign(static_cast<size_t>(w * h) * 4, 0);
  // Only as many pixels as both the size and the payload allow are expanded. For example, a 10 x
  // 10 cell with 150 bytes fills 75 pixels and leaves 25 transparent.
  const size_t n = std::min<size_t>(static_cast<size_t>(w * h), c.RGB565.size() / 2);
  expandPixels(c.RGB565, n, bm.rgba.data(), true);
  return bm;
}

base::Result<platform::Bitmap> detail::decodeFloorTile(const assets::cpacked::Reader& r,
                                                       int64_t t) {
  auto e = r.Entry(t);
  if (!e) return base::Fail(e.error());
  // When flag bit 0 is set, the entry is decoded as a span-coded cell; otherwise its payload is
  // read as raw pixels.
  if (e->Flags & 0x1) {
    auto cell = r.DecodeCell(t);
    if (!cell) return base::Fail(cell.error());
    return imageFromCell(*cell);
  }
  auto payload = r.CellPayload(t);
  if (!payload) return base::Fail(payload.error());
  constexpr size_t kTilePixels = size_t{assets::world::kCellSize} * assets::world::kCellSize;
  constexpr size_t kTileBytes = kTilePixels * 2;
  // A raw tile must be exactly kCellSize squared pixels at two bytes each, which is 8192 bytes for
  // a 64-pixel side. Any other size fails instead of giving a partial tile.
  if (payload->size() != kTileBytes) {
    return base::Failf("floor tile {}: got {} bytes, want {}", t, payload->size(), kTileBytes);
  }
  platform::Bitmap bm;
  bm.width = assets::world::kCellSize;
  bm.height = assets::world::kCellSize;
  bm.rgba.resize(kTilePixels * 4);
  // zeroIsClear is false here, so every pixel is opaque: a 0 pixel becomes black with alpha 255.
  expandPixels(*payload, kTilePixels, bm.rgba.data(), false);
  return bm;
}

}  // namespace halvenrook::game
