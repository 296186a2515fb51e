// Image list archives: an index of fixed-size entries and a blob of LZO1X-compressed
// image records, read one image at a time through a random-access reader. Also the
// RGB565 pixel format shared by every image of the game data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/error.h"
#include "base/file.h"

namespace halvenrook::assets::cpacked {

// RGB565 expanded to 8-bit channels by repeating each channel's top bits into its low
// bits, so that full intensity maps to 255 exactly.
struct RGB8 {
  uint8_t R;
  uint8_t G;
  uint8_t B;
  friend bool operator==(const RGB8&, const RGB8&) = default;
};

constexpr RGB8 ExpandRGB565(uint16_t v) noexcept {
  const uint32_t r = (v >> 11) & 0x1F;
  const uint32_t g = (v >> 5) & 0x3F;
  const uint32_t b = v & 0x1F;
  return RGB8{static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
              static_cast<uint8_t>((b << 3) | (b >> 2))};
}

// The pixel word at byte offset `at` of little-endian RGB565 data.
constexpr uint16_t RGB565At(std::span<const uint8_t> data, size_t at) noexcept {
  return static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
}

// Size in bytes of one index entry.
inline constexpr size_t kEntrySize = 56;

// Flag bits that decide how an image is stored.
inline constexpr uint32_t kFlagSpanCoded = 0x01;  // clear: a raw 64x64 tile
inline constexpr uint32_t kFlagPalette = 0x04;
inline constexpr uint32_t kFlagSpecial = 0x10;

// A raw tile's payload: 64 rows of 64 RGB565 pixels.
inline constexpr uint32_t kRawTileSide = 64;
inline constexpr size_t kRawTileBytes = kRawTileSide * kRawTileSide * 2;

// The largest cell, in pixels, that DecodeCell will allocate. Width and height come from
// the index and a fully transparent image costs almost nothing in the blob, so without a
// bound a few bytes could demand gigabytes.
inline constexpr uint64_t kMaxCellPixels = uint64_t{1} << 24;

// One index entry, as stored.
struct Entry {
  uint32_t BlobOffset = 0;
  uint32_t Width = 0;
  uint32_t Height = 0;
  uint32_t Flags = 0;
  uint32_t AnchorX = 0;
  uint32_t AnchorY = 0;
  uint32_t WidthInner = 0;
  uint32_t HeightInner = 0;
  uint32_t PackedDims = 0;  // low 16 bits hotspot X, high 16 bits hotspot Y
  std::array<uint32_t, 5> Reserved{};
  friend bool operator==(const Entry&, const Entry&) = default;
};

// A decoded span-coded image.
struct Cell {
  int64_t Width = 0;
  int64_t Height = 0;
  int64_t AnchorX = 0;
  int64_t AnchorY = 0;
  int64_t HotspotX = 0;
  int64_t HotspotY = 0;
  // Width x Height pixels, row-major, RGB565 little-endian, 0 where no span covers.
  std::vector<uint8_t> RGB565;
};

// An image record's compressed body and the size it declares for its payload.
struct CompressedBody {
  std::vector<uint8_t> Body;
  uint32_t UncompressedSize = 0;
};

const base::Error& ErrIndexSize();
const base::Error& ErrEntryIndex();
const base::Error& ErrBlobOffsets();
const base::Error& ErrUnsupportedCell();

// An opened archive. It does not own the blob: the caller keeps the blob reader alive
// and open for as long as the Reader is used. No image is cached.
class Reader {
 public:
  int64_t Count() const noexcept { return static_cast<int64_t>(entries_.size()); }
  base::Result<cpacked::Entry> Entry(int64_t i) const;
  // The record's compressed body and declared uncompressed size (two blob reads).
  base::Result<CompressedBody> CompressedPayload(int64_t i) const;
  // The decompressed payload, exactly as large as declared.
  base::Result<std::vector<uint8_t>> CellPayload(int64_t i) const;
  // The span-coded image of entry i.
  base::Result<Cell> DecodeCell(int64_t i) const;

 private:
  friend base::Result<Reader> NewReader(std::span<const uint8_t> index, base::ReaderAt& blob,
                                        int64_t blob_len);
  struct Bounds {
    int64_t start;
    int64_t end;
  };
  // A record located and its size word read; the body is still in the blob.
  struct Record {
    Bounds bounds;
    uint32_t declared;
  };
  Reader(std::vector<cpacked::Entry> entries, base::ReaderAt& blob, int64_t blob_len) noexcept
      : entries_(std::move(entries)), blob_(&blob), blobLen_(blob_len) {}
  base::Result<Bounds> blobBounds(int64_t i) const;
  base::Result<Record> readRecord(int64_t i) const;
  base::Status readBody(int64_t i, const Record& rec, std::span<uint8_t> dst) const;
  base::Status decompress(int64_t i, const Record& rec, std::span<uint8_t> dst) const;

  std::vector<cpacked::Entry> entries_;
  base::ReaderAt* blob_;
  int64_t blobLen_;
};

// Parses the whole index; the blob is read later, one record per request.
base::Result<Reader> NewReader(std::span<const uint8_t> index, base::ReaderAt& blob,
                               int64_t blob_len);

}  // namespace halvenrook::assets::cpacked
