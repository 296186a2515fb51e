/*
 * Builds the three parts of a hero sprite layer from in-memory frames. EncodeLayer runs each frame
 * through EncodeFrame and writes one index record per frame. It also joins a group's encoded
 * frames into a single block, which EncodeBIC compresses. FrameFromPixels produces the row-span
 * form that EncodeFrame takes, and EncodeIDC and EncodeKey write out the records and groups that
 * result. Record offsets count through the uncompressed frame bytes of all groups in order.
 */
#include "assets/heroes/writer.h"

#include <fmt/format.h>

#include "base/bytes.h"
#include "platform/codecs/lzo.h"

namespace halvenrook::assets::heroes {

std::string EncodeKey(const Key& key) {
  // The two header lines come first, then one line per group with its name, Start and End as
  // stored.
  std::string s = fmt::format("Max size {},{}\nCenter {},{}\n", key.MaxWidth, key.MaxHeight,
                              key.CenterX, key.CenterY);
  for (const Group& g : key.Groups) s += fmt::format("{},{},{}\n", g.Name, g.Start, g.End);
  return s;
}

// Each record is 4+4 bytes of offset and size, four 16-bit box fields (8) and twelve 16-bit attach
// values (24), giving 40 bytes.
std::vector<uint8_t> EncodeIDC(std::span<const IDCRecord> records) {
  base::ByteWriter w;
  for (const IDCRecord& r : records) {
    w.U32(r.Offset);
    w.U32(r.Size);
    // The signed minima are stored as their 16-bit two's-complement bits, so -1 becomes 0xFFFF.
    w.U16(static_cast<uint16_t>(r.XMin));
    w.U16(static_cast<uint16_t>(r.YMin));
    w.U16(r.Width);
    w.U16(r.Height);
    for (int16_t v : r.AttachPairs) w.U16(static_cast<uint16_t>(v));
  }
  return w.Take();
}

// pixels must hold at least width*height values, row after row. Example: the row [0,5,6,0,7] gives
// the spans {X=1,[5,6]} and {X=4,[7]}, and an all-zero row gives no spans.
FrameRows FrameFromPixels(uint16_t width, uint16_t height, std::span<const uint16_t> pixels) {
  FrameRows f;
  f.Width = width;
  f.Rows.resize(height);
  for (size_t y = 0; y < height; ++y) {
    const auto row = pixels.subspan(y * width, width);
    for (size_t x = 0; x < width;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      Span s;
      s.X = static_cast<uint16_t>(x);
      while (x < width && row[x] != 0) s.Pixels.push_back(row[x++]);
      f.Rows[y].push_back(std::move(s));
    }
  }
  return f;
}

std::vector<uint8_t> EncodeFrame(const FrameRows& frame) {
  // The 12-byte header, plus for each row a 2-byte span count, a 4-byte pixel offset and a 2-byte
  // terminator (8), plus 4 bytes per span. Two rows with 1 and 2 spans give 12+12+16=40.
  size_t headers = 12;
  for (const auto& row : frame.Rows) headers += 8 + 4 * row.size();
  base::ByteWriter w;
  w.U32(0);
  w.U32(static_cast<uint32_t>(headers));  // the pixel area follows the row records
  w.U32(0);
  uint32_t pixelOff = 0;
  for (const auto& row : frame.Rows) {
    w.U16(static_cast<uint16_t>(row.size()));
    // The byte offset of this row's first pixel within the pixel area, at 2 bytes per pixel,
    // counted from the first row.
    w.U32(pixelOff);
    for (const Span& s : row) {
      w.U16(s.X);
      w.U16(static_cast<uint16_t>(s.Pixels.size()));
      pixelOff += static_cast<uint32_t>(2 * s.Pixels.size());
    }
    // A zero word closes each row's span list.
    w.U16(0);
  }
  // Pixels are written in the same row and span order in which the offsets above were summed, so
  // each row's offset points at its own first pixel.
  for (const auto& row : frame.Rows) {
    for (const Span& s : row) {
      for (uint16_t px : s.Pixels) w.U16(px);
    }
  }
  return w.Take();
}

std::vector<uint8_t> EncodeBIC(std::span<const std::vector<uint8_t>> blocks) {
  base::ByteWriter w;
  for (const auto& block : blocks) {
    const auto packed = platform::Lzo1xCompress(block);
    w.U32(static_cast<uint32_t>(packed.size()));
    w.Bytes(packed);
  }
  return w.Take();
}

Layer EncodeLayer(std::span<const GroupSource> groups) {
  Layer layer;
  std::vector<std::vector<uint8_t>> blocks;
  uint32_t offset = 0;
  for (const GroupSource& g : groups) {
    // Start is the index of the group's first record; End is filled in after its frames, as one
    // past its last record.
    Group out{g.Name, static_cast<int64_t>(layer.Records.size()), 0};
    std::vector<uint8_t> block;
    for (const FrameSource& f : g.Frames) {
      const auto bytes = EncodeFrame(f.Picture);
      IDCRecord r;
      // The offset is not reset per group, so it is the frame's position in the concatenation of
      // all groups' uncompressed blocks.
      r.Offset = offset;
      r.Size = static_cast<uint32_t>(bytes.size());
      r.XMin = f.XMin;
      r.YMin = f.YMin;
      r.Width = f.Picture.Width;
      r.Height = static_cast<uint16_t>(f.Picture.Rows.size());
      r.AttachPairs = f.AttachPairs;
      layer.Records.push_back(r);
      block.insert(block.end(), bytes.begin(), bytes.end());
      offset += r.Size;
    }
    out.End = static_cast<int64_t>(layer.Records.size());
    layer.Groups.push_back(std::move(out));
    // A group with no frames still adds an empty block, so the archive keeps one block per group.
    blocks.push_back(std::move(block));
  }
  layer.Archive = EncodeBIC(blocks);
  return layer;
}

}  // namespace halvenrook::assets::heroes
