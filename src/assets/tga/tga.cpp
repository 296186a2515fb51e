#include "assets/tga/tga.h"

#include <algorithm>
#include <span>

namespace halvenrook::assets::tga {
namespace {

// The stored file header, field for field.
struct header {
  uint8_t IDLength;
  uint8_t ColorMapType;
  uint8_t ImageType;
  uint16_t CMapFirst;
  uint16_t CMapLen;
  uint8_t CMapDepth;
  uint16_t XOrigin;
  uint16_t YOrigin;
  uint16_t Width;
  uint16_t Height;
  uint8_t BitsPerPixel;
  uint8_t ImageDescript;
};

header parseHeader(const uint8_t* b) noexcept {
  return header{
      .IDLength = b[0],
      .ColorMapType = b[1],
      .ImageType = b[2],
      .CMapFirst = base::LoadU16(b + 3),
      .CMapLen = base::LoadU16(b + 5),
      .CMapDepth = b[7],
      .XOrigin = base::LoadU16(b + 8),
      .YOrigin = base::LoadU16(b + 10),
      .Width = base::LoadU16(b + 12),
      .Height = base::LoadU16(b + 14),
      .BitsPerPixel = b[16],
      .ImageDescript = b[17],
  };
}

// Stored BGR to RGBA, opaque.
void toRGBA(const uint8_t* row, size_t width, uint8_t* out) {
  for (size_t x = 0; x < width; ++x) {
    out[4 * x + 0] = row[3 * x + 2];
    out[4 * x + 1] = row[3 * x + 1];
    out[4 * x + 2] = row[3 * x + 0];
    out[4 * x + 3] = 255;
  }
}

// Reads the stored rows one at a time and appends them as RGBA, so the picture grows only
// with pixel data that really arrived: a header that promises 65535 x 65535 pixels costs
// nothing unless the stream holds them. A stream known to hold them all gets its buffer once.
base::Result<std::vector<uint8_t>> readRows(base::Stream& stream, const header& h, bool whole) {
  const size_t width = h.Width;
  std::vector<uint8_t> row(width * 3);
  std::vector<uint8_t> pix;
  if (whole) pix.reserve(width * h.Height * 4);
  for (size_t y = 0; y < h.Height; ++y) {
    if (auto st = base::ReadFull(stream, row); !st) {
      // The pixel data is one value: running out after its first row is a cut inside it.
      if (y > 0 && st.error().Is(base::ErrEOF())) return base::Fail(base::ErrUnexpectedEOF());
      return base::Fail(st.error());
    }
    const size_t at = pix.size();
    pix.resize(at + width * 4);
    toRGBA(row.data(), width, pix.data() + at);
  }
  return pix;
}

// Turns rows stored bottom first into top-first order, in place.
void flipRows(std::vector<uint8_t>& pix, size_t stride, size_t height) {
  for (size_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pix.begin() + static_cast<ptrdiff_t>(top * stride),
                     pix.begin() + static_cast<ptrdiff_t>((top + 1) * stride),
                     pix.begin() + static_cast<ptrdiff_t>(bottom * stride));
  }
}

// The header, checked; the bytes it says to skip (ID and colour map) in `skip`.
base::Result<header> readHeader(base::Stream& stream, uint64_t& skip) {
  uint8_t raw[kHeaderSize];
  HV_TRYF(base::ReadFull(stream, raw), "tga header");
  const header h = parseHeader(raw);
  if (h.ImageType != kTypeTrueColor) {
    return base::Failf("tga: unsupported image type {} (only 2 = uncompressed truecolor)",
                       h.ImageType);
  }
  if (h.BitsPerPixel != kBitsPerPixel) {
    return base::Failf("tga: unsupported bit depth {} (only 24)", h.BitsPerPixel);
  }
  if (h.ColorMapType != 0) {
    return base::Fail(base::Error::New("tga: color-mapped images not supported"));
  }
  skip = uint64_t{h.CMapLen} * ((uint64_t{h.CMapDepth} + 7) / 8);
  return h;
}

base::Result<Image> decode(base::Stream& stream, int64_t available) {
  uint64_t cmap = 0;
  const header h = HV_TRY(readHeader(stream, cmap));
  base::StreamReader in(stream);
  HV_TRYF(in.Skip(h.IDLength), "tga: skip ID");
  if (h.CMapLen != 0) HV_TRYF(in.Skip(cmap), "tga: skip colormap");

  Image img{.Width = h.Width, .Height = h.Height, .Pix = {}};
  if (h.Width == 0 || h.Height == 0) return img;
  const int64_t pixelBytes = int64_t{h.Width} * h.Height * 3;
  const int64_t before = static_cast<int64_t>(kHeaderSize + h.IDLength + cmap);
  const bool whole = available >= 0 && available - before >= pixelBytes;
  img.Pix = HV_TRYF(readRows(stream, h, whole), "tga: pixel data");
  if ((h.ImageDescript & kTopFirst) == 0) flipRows(img.Pix, size_t{h.Width} * 4, h.Height);
  return img;
}

}  // namespace

base::Result<Image> Decode(base::Stream& stream) { return decode(stream, -1); }

base::Result<Image> Decode(base::Stream& stream, int64_t available) {
  return decode(stream, available);
}

base::Result<Layout> ReadLayout(base::ReaderAt& file, int64_t size) {
  uint8_t raw[kHeaderSize];
  const int64_t headerBytes = std::min<int64_t>(size, kHeaderSize);
  if (headerBytes > 0) {
    HV_TRYF(file.ReadAt(std::span(raw, static_cast<size_t>(headerBytes)), 0), "tga header");
  }
  base::MemoryStream stream(
      std::span<const uint8_t>(raw, static_cast<size_t>(std::max<int64_t>(headerBytes, 0))));
  uint64_t cmap = 0;
  const header h = HV_TRY(readHeader(stream, cmap));
  Layout l{.Width = h.Width,
           .Height = h.Height,
           .TopFirst = (h.ImageDescript & kTopFirst) != 0,
           .PixelOffset = static_cast<int64_t>(kHeaderSize + h.IDLength + cmap)};
  // The same errors as reading the file through: a cut in what is skipped, or in the rows.
  if (size < l.PixelOffset - static_cast<int64_t>(cmap)) {
    return base::Failf("tga: skip ID: {}", base::ErrEOF());
  }
  if (size < l.PixelOffset) return base::Failf("tga: skip colormap: {}", base::ErrEOF());
  if (l.Width == 0 || l.Height == 0) return l;
  const int64_t rowBytes = int64_t{l.Width} * 3;
  const int64_t left = size - l.PixelOffset;
  if (left < rowBytes * l.Height) {
    return base::Failf("tga: pixel data: {}",
                       left == 0 ? base::ErrEOF() : base::ErrUnexpectedEOF());
  }
  return l;
}

base::Status ReadRow(base::ReaderAt& file, const Layout& layout, int y, std::span<uint8_t> out,
                     std::vector<uint8_t>& scratch) {
  const size_t width = static_cast<size_t>(layout.Width);
  if (y < 0 || y >= layout.Height || out.size() < width * 4) {
    return base::Failf("tga: no row {} in {}x{}", y, layout.Width, layout.Height);
  }
  const int stored = layout.TopFirst ? y : layout.Height - 1 - y;
  scratch.resize(width * 3);
  HV_TRYF(file.ReadAt(scratch,
                      layout.PixelOffset + int64_t{stored} * static_cast<int64_t>(width) * 3),
          "tga: pixel data");
  toRGBA(scratch.data(), width, out.data());
  return base::Ok();
}

base::Status RequirePixels(int width, int height) {
  if (width > 0 && height > 0) return base::Ok();
  return base::Failf("tga: empty picture ({}x{})", width, height);
}

}  // namespace halvenrook::assets::tga
