/*
 * Builds image list archives: RawTile and SpanCell turn pixels into Image records, and EncodeSpans
 * lays out the span-coded payload as a 12-byte header, one line table entry per row, then the
 * opaque pixels. WriteArchive turns each image into a 56-byte index entry and appends its
 * LZO-compressed record to the blob, so entry k's offset is the blob length before image k.
 */
#include "assets/cpacked/writer.h"

#include <algorithm>
#include <limits>

#include "base/bytes.h"
#include "platform/codecs/lzo.h"

namespace halvenrook::assets::cpacked {

base::Result<Image> RawTile(std::span<const uint16_t> pixels) {
  if (pixels.size() != kRawTileSide * kRawTileSide) {
    return base::Failf("cpacked: raw tile needs {} pixels, got {}", kRawTileSide * kRawTileSide,
                       pixels.size());
  }
  Image img;
  img.Width = kRawTileSide;
  img.Height = kRawTileSide;
  img.Flags = 0;
  base::ByteWriter w;
  for (uint16_t px : pixels) w.U16(px);
  img.Payload = w.Take();
  return img;
}

base::Result<Image> SpanCell(uint32_t width, uint32_t height, std::span<const uint16_t> pixels) {
  Image img;
  img.Width = width;
  img.Height = height;
  img.Flags = kFlagSpanCoded;
  img.Payload = HV_TRY(EncodeSpans(width, height, pixels));
  return img;
}

base::Result<std::vector<uint8_t>> EncodeSpans(uint32_t width, uint32_t height,
                                               std::span<const uint16_t> pixels) {
  constexpr uint32_t kMax = std::numeric_limits<uint16_t>::max();
  if (width > kMax || height > kMax) {
    return base::Failf("cpacked: cell {}x{} exceeds {}x{}", width, height, kMax, kMax);
  }
  // The product is taken in 64 bits so that two 65535 sides cannot overflow.
  if (pixels.size() != uint64_t{width} * height) {
    return base::Failf("cpacked: cell {}x{} needs {} pixels, got {}", width, height,
                       uint64_t{width} * height, pixels.size());
  }

  // Runs of opaque pixels per row, as (start, count).
  std::vector<std::vector<std::pair<uint16_t, uint16_t>>> rows(height);
  uint64_t line_bytes = 0;
  for (uint32_t y = 0; y < height; ++y) {
    const uint16_t* row = pixels.data() + size_t{y} * width;
    for (uint32_t x = 0; x < width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const uint32_t start = x;
      while (x < width && row[x] != 0) ++x;
      // Neither cast can truncate, since width was checked against 65535.
      rows[y].emplace_back(static_cast<uint16_t>(start), static_cast<uint16_t>(x - start));
    }
    // A row's line costs 8 bytes (count, area offset, terminating zero) plus 4 per span; a row
    // with two spans takes 16.
    line_bytes += 8 + 4 * rows[y].size();
  }

  base::ByteWriter lines;
  base::ByteWriter area;
  for (uint32_t y = 0; y < height; ++y) {
    const auto& spans = rows[y];
    lines.U16(static_cast<uint16_t>(spans.size()));
    // The offset is relative to the start of the pixel area; rows without spans store 0.
    lines.U32(spans.empty() ? 0 : static_cast<uint32_t>(area.Size()));
    for (auto [start, count] : spans) {
      lines.U16(start);
      lines.U16(count);
      for (uint32_t x = start; x < uint32_t{start} + count; ++x) {
        area.U16(pixels[size_t{y} * width + x]);
      }
    }
    lines.U16(0);
  }
  // The pixel area follows the 12-byte header and all lines; one row with one span gives 12 + 12 =
  // 24.
  const uint64_t base_offset = 12 + line_bytes;
  // Checked before base_offset is narrowed to the 32-bit header field.
  if (base_offset + area.Size() > std::numeric_limits<uint32_t>::max()) {
    return base::Failf("cpacked: cell {}x{} payload exceeds 32-bit offsets", width, height);
  }

  base::ByteWriter w;
  w.U32(0);
  w.U32(static_cast<uint32_t>(base_offset));
  w.U16(0);
  w.U16(static_cast<uint16_t>(height));
  w.Bytes(lines.Buffer());
  w.Bytes(area.Buffer());
  return w.Take();
}

std::vector<uint8_t> EncodeRecord(std::span<const uint8_t> payload) {
  const std::vector<uint8_t> body = platform::Lzo1xCompress(payload);
  // The size is truncated to 32 bits and stored as 4 little-endian bytes.
  const auto size = static_cast<uint32_t>(payload.size());
  std::vector<uint8_t> out(4 + body.size());
  for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(size >> (8 * k));
  std::copy(body.begin(), body.end(), out.begin() + 4);
  return out;
}

// Nine fields plus five reserved words, 14 words of 4 bytes, fill exactly 56 bytes.
std::array<uint8_t, kEntrySize> EncodeEntry(const Entry& e) {
  base::ByteWriter w;
  for (uint32_t v : {e.BlobOffset, e.Width, e.Height, e.Flags, e.AnchorX, e.AnchorY, e.WidthInner,
                     e.HeightInner, e.PackedDims}) {
    w.U32(v);
  }
  for (uint32_t v : e.Reserved) w.U32(v);
  std::array<uint8_t, kEntrySize> out;
  std::copy(w.Buffer().begin(), w.Buffer().end(), out.begin());
  return out;
}

base::Result<Archive> WriteArchive(std::span<const Image> images) {
  Archive a;
  base::ByteWriter blob;
  for (size_t k = 0; k < images.size(); ++k) {
    const Image& img = images[k];
    // Checked before the cast below, so an entry never gets a wrapped offset.
    if (blob.Size() > std::numeric_limits<uint32_t>::max()) {
      return base::Failf("cpacked: image {} starts beyond 32-bit blob offsets", k);
    }
    Entry e;
    e.BlobOffset = static_cast<uint32_t>(blob.Size());
    e.Width = img.Width;
    e.Height = img.Height;
    e.Flags = img.Flags;
    e.AnchorX = img.AnchorX;
    e.AnchorY = img.AnchorY;
    e.WidthInner = img.WidthInner;
    e.HeightInner = img.HeightInner;
    // X takes the low half and Y the high half: X 3 and Y 5 pack to 0x00050003.
    e.PackedDims = uint32_t{img.HotspotX} | (uint32_t{img.HotspotY} << 16);
    e.Reserved = img.Reserved;
    const auto entry = EncodeEntry(e);
    a.Index.insert(a.Index.end(), entry.begin(), entry.end());
    blob.Bytes(EncodeRecord(img.Payload));
  }
  a.Blob = blob.Take();
  return a;
}

}  // namespace halvenrook::assets::cpacked
