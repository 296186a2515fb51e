// The hero's layered sprite sets (static/heroes): the class key text that lists the
// animation groups, each layer's frame index (.idc) and its frame archive (.bic) of
// LZO1X-compressed blocks, one per group, whose frames are run-length RGB565 images.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/error.h"

namespace halvenrook::assets::heroes {

// An animation group: its name (which encodes animation and layer) and its frames, record
// numbers Start up to but not including End of the layer's frame index.
struct Group {
  std::string Name;
  int64_t Start = 0;
  int64_t End = 0;

  friend bool operator==(const Group&, const Group&) = default;
};

struct Key {
  int64_t MaxWidth = 0;  // the box that holds every frame of the set
  int64_t MaxHeight = 0;
  int64_t CenterX = 0;  // carried, not used
  int64_t CenterY = 0;
  std::vector<Group> Groups;  // in file order

  friend bool operator==(const Key&, const Key&) = default;
};

// One 40-byte record of a frame index.
struct IDCRecord {
  uint32_t Offset = 0;  // position of the frame's bytes in the layer's decompressed data
  uint32_t Size = 0;    // length of the frame's bytes
  int16_t XMin = 0;     // top-left corner inside the set's box
  int16_t YMin = 0;
  uint16_t Width = 0;
  uint16_t Height = 0;
  std::array<int16_t, 12> AttachPairs{};  // carried, not used

  friend bool operator==(const IDCRecord&, const IDCRecord&) = default;
};

inline constexpr size_t kIDCRecordSize = 40;

// A decoded frame: Width x Height pixels, row-major, 4 bytes each (red, green, blue,
// alpha), not premultiplied; pixels outside every span are all zero.
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pix;

  friend bool operator==(const Image&, const Image&) = default;
};

// Parses a key text. Lines longer than 64 KiB (with their line end) and read errors of the
// stream end the parse with an error.
base::Result<Key> DecodeKey(base::Stream& text);

// Reads 40-byte records until the stream ends.
base::Result<std::vector<IDCRecord>> DecodeIDC(base::Stream& in);

// An open frame archive. Blocks are decompressed when one of their frames is first asked
// for and kept while the archive lives.
class BIC {
 public:
  // Decodes one frame into a new image.
  base::Result<Image> Frame(const IDCRecord& record, int64_t frame);

  // The layer's frame records, kept with the archive.
  const std::vector<IDCRecord>& Records() const noexcept { return idc; }

 private:
  friend base::Result<BIC> OpenBIC(std::vector<uint8_t> raw, const Key* key,
                                   std::vector<IDCRecord> records);

  struct bicBlock {
    size_t bicOff;  // offset of the block's size field in raw
    uint32_t csize;
    size_t usize;
    int64_t cumOff;  // where the block starts in the layer's frame data
    int64_t startFrame;
    int64_t endFrame;
  };

  base::Result<std::span<const uint8_t>> blockBuffer(size_t block);

  std::vector<uint8_t> raw;
  std::vector<IDCRecord> idc;
  std::vector<bicBlock> blocks;
  std::vector<std::optional<std::vector<uint8_t>>> cache;  // per block
};

// Opens an archive over its bytes, finding every block's decompressed size. `key` is the
// layer's key (its groups, in order, are the archive's blocks); null fails.
base::Result<BIC> OpenBIC(std::vector<uint8_t> raw, const Key* key, std::vector<IDCRecord> records);

namespace detail {
// Decodes one frame's bytes into a width x height image.
base::Result<Image> decodeFrame(std::span<const uint8_t> data, int width, int height);
}  // namespace detail

}  // namespace halvenrook::assets::heroes
