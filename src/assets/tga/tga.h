// TGA pictures, in the one kind the game ships (the menu backdrops): uncompressed
// true-colour at 24 bits per pixel, read strictly forward from a stream.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::tga {

inline constexpr size_t kHeaderSize = 18;
inline constexpr uint8_t kTypeTrueColor = 2;
inline constexpr uint8_t kBitsPerPixel = 24;
// Descriptor bit that marks rows stored top row first.
inline constexpr uint8_t kTopFirst = 0x20;

// An 8-bit RGBA picture, not premultiplied: rows from top to bottom, 4 bytes per pixel
// (red, green, blue, alpha), Width * 4 bytes per row.
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pix;
};

// Decodes one picture; every pixel comes out fully opaque. Nothing after the pixel data
// (such as a footer) is read. Other kinds of TGA are refused with an error.
base::Result<Image> Decode(base::Stream& stream);

// An error when a picture has no pixels (a width or a height of 0): such a file decodes, but
// there is nothing to show.
base::Status RequirePixels(int width, int height);

}  // namespace halvenrook::assets::tga
