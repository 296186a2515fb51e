/*
 * Builds a TGA file in memory. It first checks the image against what the header can hold: 16-bit
 * sizes and a one-byte ID length. It then writes the header and the ID, and after them the rows as
 * 3-byte pixels with alpha dropped, in the row order that the descriptor bit announces.
 */
#include "assets/tga/writer.h"

#include "base/bytes.h"

namespace halvenrook::assets::tga {

base::Result<std::vector<uint8_t>> Encode(const Image& img, const EncodeOptions& options) {
  if (img.Width < 0 || img.Height < 0 || img.Width > 0xFFFF || img.Height > 0xFFFF) {
    return base::Failf("tga: image size {}x{} does not fit a TGA header", img.Width, img.Height);
  }
  const size_t width = static_cast<size_t>(img.Width);
  const size_t height = static_cast<size_t>(img.Height);
  if (img.Pix.size() != width * height * 4) {
    return base::Failf("tga: image has {} bytes of pixels, want {}", img.Pix.size(),
                       width * height * 4);
  }
  if (options.ID.size() > 0xFF) {
    return base::Failf("tga: image ID of {} bytes is longer than 255", options.ID.size());
  }

  base::ByteWriter out;
  out.U8(static_cast<uint8_t>(options.ID.size()));
  out.U8(0);  // no colour map
  out.U8(kTypeTrueColor);
  out.Zeros(5);  // colour map first entry, length and depth
  out.U16(0);    // x origin
  out.U16(0);    // y origin
  out.U16(static_cast<uint16_t>(width));
  out.U16(static_cast<uint16_t>(height));
  out.U8(kBitsPerPixel);
  out.U8(options.TopFirst ? kTopFirst : 0);
  out.Bytes(options.ID);
  // Pixel data is exactly 3 bytes per pixel, so one reservation covers the rest of the file.
  out.Buffer().reserve(out.Size() + width * height * 3);
  for (size_t i = 0; i < height; ++i) {
    // Bottom-first files store the last picture row first: for a height of 3, i = 0, 1, 2 writes
    // rows 2, 1, 0.
    const size_t y = options.TopFirst ? i : height - 1 - i;
    const uint8_t* row = img.Pix.data() + y * width * 4;
    for (size_t x = 0; x < width; ++x) {
      // TGA stores blue, green, red, so offsets 2, 1, 0 of each RGBA pixel give that order.
      out.U8(row[4 * x + 2]);
      out.U8(row[4 * x + 1]);
      out.U8(row[4 * x + 0]);
    }
  }
  return out.Take();
}

}  // namespace halvenrook::assets::tga
