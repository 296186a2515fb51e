// TGA pictures, in the one kind the game ships (the menu backdrops): uncompressed
// true-colour at 24 bits per pixel, read strictly forward from a stream.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"
#include "base/file.h"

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
// The same, for a stream known to hold `available` more bytes: when they cover the whole
// picture, its pixels are allocated once at their full size instead of growing row by row.
base::Result<Image> Decode(base::Stream& stream, int64_t available);

// Where a picture lies in a file, for reading it one row at a time in any order.
struct Layout {
  int Width = 0;
  int Height = 0;
  bool TopFirst = false;    // rows stored top row first
  int64_t PixelOffset = 0;  // the first stored row's offset in the file
};

// Reads and checks the header of a file of `size` bytes as Decode does; the file must hold
// every row (else the error Decode gives for the cut).
base::Result<Layout> ReadLayout(base::ReaderAt& file, int64_t size);
// Reads picture row y (0 is the top) as RGBA into out (Width * 4 bytes), using `scratch`
// for the stored row.
base::Status ReadRow(base::ReaderAt& file, const Layout& layout, int y, std::span<uint8_t> out,
                     std::vector<uint8_t>& scratch);

// An error when a picture has no pixels (a width or a height of 0): such a file decodes, but
// there is nothing to show.
base::Status RequirePixels(int width, int height);

}  // namespace halvenrook::assets::tga
