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

// Reads the stored rows one at a time and appends them as RGBA, so the picture grows only
// with pixel data that really arrived: a header that promises 65535 x 65535 pixels costs
// nothing unless the stream holds them.
base::Result<std::vector<uint8_t>> readRows(base::Stream& stream, const header& h) {
  const size_t width = h.Width;
  std::vector<uint8_t> row(width * 3);
  std::vector<uint8_t> pix;
  for (size_t y = 0; y < h.Height; ++y) {
    if (auto st = base::ReadFull(stream, row); !st) {
      // The pixel data is one value: running out after its first row is a cut inside it.
      if (y > 0 && st.error().Is(base::ErrEOF())) return base::Fail(base::ErrUnexpectedEOF());
      return base::Fail(st.error());
    }
    const size_t at = pix.size();
    pix.resize(at + width * 4);
    uint8_t* out = pix.data() + at;
    for (size_t x = 0; x < width; ++x) {
      out[4 * x + 0] = row[3 * x + 2];
      out[4 * x + 1] = row[3 * x + 1];
      out[4 * x + 2] = row[3 * x + 0];
      out[4 * x + 3] = 255;
    }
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

}  // namespace

base::Result<Image> Decode(base::Stream& stream) {
  uint8_t raw[kHeaderSize];
  if (auto st = base::ReadFull(stream, raw); !st) return base::Failf("tga header: {}", st.error());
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

  base::StreamReader in(stream);
  if (auto st = in.Skip(h.IDLength); !st) return base::Failf("tga: skip ID: {}", st.error());
  if (h.CMapLen != 0) {
    const uint64_t bytes = uint64_t{h.CMapLen} * ((uint64_t{h.CMapDepth} + 7) / 8);
    if (auto st = in.Skip(bytes); !st) return base::Failf("tga: skip colormap: {}", st.error());
  }

  Image img{.Width = h.Width, .Height = h.Height, .Pix = {}};
  if (h.Width == 0 || h.Height == 0) return img;
  auto pix = readRows(stream, h);
  if (!pix) return base::Failf("tga: pixel data: {}", pix.error());
  img.Pix = std::move(*pix);
  if ((h.ImageDescript & kTopFirst) == 0) flipRows(img.Pix, size_t{h.Width} * 4, h.Height);
  return img;
}

base::Status RequirePixels(int width, int height) {
  if (width > 0 && height > 0) return base::Ok();
  return base::Failf("tga: empty picture ({}x{})", width, height);
}

}  // namespace halvenrook::assets::tga
