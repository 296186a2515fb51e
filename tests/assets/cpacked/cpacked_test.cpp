/*
 * Tests the cell archive reader. NewReader takes an index of 56-byte entries and a blob reader
 * with its length, and Entry decodes an entry's fourteen 32-bit words. CompressedPayload finds an
 * entry's blob record between its own offset and the next entry's offset, or the blob end for the
 * last entry, and reads it as a 32-bit uncompressed size followed by the body. CellPayload
 * decompresses that body with LZO1X and checks the declared size; DecodeCell first rejects
 * unsupported kinds by their flags alone, then turns span-coded payloads into RGB565 pixels.
 * testutil's Open builds the reader over a blob whose reads are counted in at->reads, which lets
 * tests show when the blob is left untouched.
 */
#include "assets/cpacked/cpacked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/cpacked/writer.h"
#include "base/bytes.h"
#include "platform/codecs/lzo.h"
#include "tests/assets/cpacked/testutil.h"

namespace halvenrook::assets::cpacked {
namespace {

using testutil::Open;

// Each channel is widened by repeating its top bits below it: red in 0x8000 is 10000, giving
// 10000100 = 132; green in 0x0400 is 100000, giving 10000010 = 130; 0x0821 holds 1, 1, 1, which
// widen to 8, 4, 8.
TEST(ExpandRGB565, RepeatsTopBitsIntoLowBits) {
  struct Case {
    uint16_t in;
    RGB8 want;
  };
  const Case cases[] = {
      {0x0000, {0, 0, 0}},       {0xFFFF, {255, 255, 255}}, {0x001F, {0, 0, 255}},
      {0x07E0, {0, 255, 0}},     {0xF800, {255, 0, 0}},     {0x0821, {8, 4, 8}},
      {0x8000, {132, 0, 0}},     {0x0400, {0, 130, 0}},     {0x0010, {0, 0, 132}},
      {0x7BEF, {123, 125, 123}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandRGB565(c.in), c.want) << std::hex << c.in;
  }
  // RGB565At reads a little-endian word at a byte offset.
  const uint8_t le[] = {0x1F, 0x00, 0xE0, 0x07};
  EXPECT_EQ(RGB565At(le, 0), 0x001F);
  EXPECT_EQ(RGB565At(le, 2), 0x07E0);
}

// An empty index is valid with zero entries; any size that is not a multiple of 56 makes NewReader
// itself fail.
TEST(NewReader, IndexSizeMustBeWholeEntries) {
  auto empty = Open({}, {});
  ASSERT_TRUE(empty->reader);
  EXPECT_EQ(empty->reader->Count(), 0);
  auto e = empty->reader->Entry(0);
  ASSERT_FALSE(e);
  EXPECT_TRUE(e.error().Is(ErrEntryIndex()));
  EXPECT_EQ(e.error().Message(), "cpacked: entry index out of range: 0 (have 0)");

  for (size_t size : {size_t{55}, size_t{57}, size_t{1}}) {
    std::vector<uint8_t> index(size);
    base::MemoryReaderAt blob({});
    auto r = NewReader(index, blob, 0);
    ASSERT_FALSE(r) << size;
    EXPECT_TRUE(r.error().Is(ErrIndexSize()));
    EXPECT_EQ(r.error().Message(),
              "cpacked: index size is not a multiple of 56: " + std::to_string(size) + " bytes");
  }
}

TEST(NewReader, DecodesEveryFieldAtItsOffset) {
  // Two entries written byte by byte: every word distinct so a shifted field shows.
  std::vector<uint8_t> index(2 * kEntrySize);
  for (size_t k = 0; k < index.size(); ++k) index[k] = static_cast<uint8_t>(k);
  auto o = Open(index, std::vector<uint8_t>(200));
  ASSERT_TRUE(o->reader);
  ASSERT_EQ(o->reader->Count(), 2);
  auto e = o->reader->Entry(1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->BlobOffset, 0x3B3A3938u);
  EXPECT_EQ(e->Width, 0x3F3E3D3Cu);
  EXPECT_EQ(e->Height, 0x43424140u);
  EXPECT_EQ(e->Flags, 0x47464544u);
  EXPECT_EQ(e->AnchorX, 0x4B4A4948u);
  EXPECT_EQ(e->AnchorY, 0x4F4E4D4Cu);
  EXPECT_EQ(e->WidthInner, 0x53525150u);
  EXPECT_EQ(e->HeightInner, 0x57565554u);
  EXPECT_EQ(e->PackedDims, 0x5B5A5958u);
  EXPECT_EQ(e->Reserved,
            (std::array<uint32_t, 5>{0x5F5E5D5C, 0x63626160, 0x67666564, 0x6B6A6968, 0x6F6E6D6C}));

  for (int64_t i : {int64_t{-1}, int64_t{2}}) {
    auto bad = o->reader->Entry(i);
    ASSERT_FALSE(bad);
    EXPECT_TRUE(bad.error().Is(ErrEntryIndex()));
    EXPECT_EQ(bad.error().Message(),
              "cpacked: entry index out of range: " + std::to_string(i) + " (have 2)");
    // The other accessors check the index the same way.
    EXPECT_TRUE(o->reader->DecodeCell(i).error().Is(ErrEntryIndex()));
    EXPECT_TRUE(o->reader->CellPayload(i).error().Is(ErrEntryIndex()));
  }
}

// An index whose entries sit at the given blob offsets.
std::vector<uint8_t> IndexAt(std::initializer_list<uint32_t> offsets) {
  std::vector<uint8_t> index;
  for (uint32_t off : offsets) {
    Entry e;
    e.BlobOffset = off;
    // The span-coded flag makes these entries decodable sprites rather than unsupported kinds.
    e.Flags = kFlagSpanCoded;
    const auto b = EncodeEntry(e);
    index.insert(index.end(), b.begin(), b.end());
  }
  return index;
}

TEST(CompressedPayload, RecordBoundsComeFromNeighbouringOffsets) {
  // Entry 0: [0, 6), entry 1: [6, 10) exactly 4 bytes, entry 2: [10, end of blob).
  base::ByteWriter blob;
  blob.U32(0x01020304);
  blob.Bytes(std::string_view("ab"));
  blob.U32(77);
  blob.U32(9);
  blob.Bytes(std::string_view("xyz"));
  auto o = Open(IndexAt({0, 6, 10}), blob.Take());
  ASSERT_TRUE(o->reader);

  auto p0 = o->reader->CompressedPayload(0);
  ASSERT_TRUE(p0);
  EXPECT_EQ(p0->UncompressedSize, 0x01020304u);
  EXPECT_EQ(p0->Body, (std::vector<uint8_t>{'a', 'b'}));

  auto p1 = o->reader->CompressedPayload(1);
  ASSERT_TRUE(p1);
  EXPECT_EQ(p1->UncompressedSize, 77u);
  EXPECT_TRUE(p1->Body.empty());

  o->at->reads = 0;
  auto p2 = o->reader->CompressedPayload(2);
  ASSERT_TRUE(p2);
  EXPECT_EQ(p2->UncompressedSize, 9u);
  EXPECT_EQ(p2->Body, (std::vector<uint8_t>{'x', 'y', 'z'}));
  // One read for the size word and one for the body.
  EXPECT_EQ(o->at->reads, 2);
}

TEST(CompressedPayload, RejectsBadBoundsAndShortRecords) {
  struct Case {
    std::vector<uint8_t> index;
    int64_t blob_len;
    int64_t entry;
    std::string want;
    bool offsets;
  };
  // The cases are offsets that go backwards, a next offset past the blob, the last entry starting
  // past the blob end, a start of 0xFFFFFFFF, and records of 3 and 0 bytes, too short for the size
  // word; only the first four are bound errors.
  const Case cases[] = {
      {IndexAt({10, 5}), 20, 0,
       "cpacked: blob offsets out of order or beyond blob length: entry 0 [10, 5) blob=20", true},
      {IndexAt({0, 30}), 20, 0,
       "cpacked: blob offsets out of order or beyond blob length: entry 0 [0, 30) blob=20", true},
      {IndexAt({0, 30}), 20, 1,
       "cpacked: blob offsets out of order or beyond blob length: entry 1 [30, 20) blob=20", true},
      {IndexAt({0xFFFFFFFF}), 20, 0,
       "cpacked: blob offsets out of order or beyond blob length: entry 0 [4294967295, 20) "
       "blob=20",
       true},
      {IndexAt({0, 3}), 20, 0, "cpacked: entry 0 truncated (size 3)", false},
      {IndexAt({20}), 20, 0, "cpacked: entry 0 truncated (size 0)", false},
  };
  for (const Case& c : cases) {
    auto o = Open(c.index, std::vector<uint8_t>(20), c.blob_len);
    ASSERT_TRUE(o->reader);
    auto p = o->reader->CompressedPayload(c.entry);
    ASSERT_FALSE(p) << c.want;
    EXPECT_EQ(p.error().Message(), c.want);
    EXPECT_EQ(p.error().Is(ErrBlobOffsets()), c.offsets) << c.want;
    EXPECT_EQ(o->reader->DecodeCell(c.entry).error().Message(), c.want);
    // Bounds and record size are checked from the index and the blob length alone, before any
    // read, and DecodeCell reports the same error.
    EXPECT_EQ(o->at->reads, 0) << c.want;
  }
}

TEST(CompressedPayload, BlobReadErrorsAreWrapped) {
  // The caller claims a longer blob than the reader can deliver.
  {
    // Two real bytes under a claimed length of 10: the size word itself hits EOF.
    auto o = Open(IndexAt({0}), {1, 2}, 10);
    auto p = o->reader->CompressedPayload(0);
    ASSERT_FALSE(p);
    EXPECT_EQ(p.error().Message(), "cpacked: read uncomp_size for entry 0: EOF");
    EXPECT_TRUE(p.error().Is(base::ErrEOF()));
  }
  {
    // With five bytes the size word reads, but the six-byte body holds only one byte and hits EOF.
    auto o = Open(IndexAt({0}), {1, 2, 3, 4, 5}, 10);
    auto p = o->reader->CompressedPayload(0);
    ASSERT_FALSE(p);
    EXPECT_EQ(p.error().Message(), "cpacked: read body for entry 0: EOF");
    EXPECT_TRUE(p.error().Is(base::ErrEOF()));
  }
}

// A blob record with any declared size in front of the given compressed body.
std::vector<uint8_t> Record(uint32_t declared, std::span<const uint8_t> body) {
  std::vector<uint8_t> out(4 + body.size());
  for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(declared >> (8 * k));
  std::copy(body.begin(), body.end(), out.begin() + 4);
  return out;
}

TEST(CellPayload, DeclaredSizeMustMatchTheStream) {
  std::vector<uint8_t> payload(50);
  for (size_t k = 0; k < payload.size(); ++k) payload[k] = static_cast<uint8_t>(k * 13);
  const std::vector<uint8_t> body = platform::Lzo1xCompress(payload);
  // limit is the most bytes this body could expand to; declared sizes above it are refused before
  // decompressing.
  const uint32_t limit = static_cast<uint32_t>(platform::Lzo1xMaxDecompressedSize(body.size()));
  const std::string n = std::to_string(body.size());
  struct Case {
    uint32_t declared;
    std::string want;
  };
  // Traces: 100 decodes all 50 bytes and then mismatches; 49 makes the decompressor overrun its
  // output; at limit it decodes and mismatches; limit + 1 and 0xFFFFFFFF are refused, with the
  // compressed size n in the message.
  const Case cases[] = {
      {50, ""},
      {100, "cpacked: entry 0 decompressed to 50 bytes, want 100"},
      {49, "cpacked: lzo decompress entry 0: lzo: output overrun"},
      {limit, "cpacked: entry 0 decompressed to 50 bytes, want " + std::to_string(limit)},
      {limit + 1, "cpacked: entry 0 declares " + std::to_string(limit + 1) +
                      " uncompressed bytes, more than " + n + " compressed bytes can hold"},
      {0xFFFFFFFF, "cpacked: entry 0 declares 4294967295 uncompressed bytes, more than " + n +
                       " compressed bytes can hold"},
  };
  for (const Case& c : cases) {
    auto o = Open(IndexAt({0}), Record(c.declared, body));
    auto got = o->reader->CellPayload(0);
    if (c.want.empty()) {
      ASSERT_TRUE(got) << got.error().Message();
      EXPECT_EQ(*got, payload);
    } else {
      ASSERT_FALSE(got) << c.declared;
      EXPECT_EQ(got.error().Message(), c.want);
    }
  }

  // Bytes the decompressor cannot parse give an lzo error that keeps the decompressor's error as
  // its cause.
  const uint8_t garbage[] = {0xFF, 0xFF, 0xFF, 0xFF};
  auto o = Open(IndexAt({0}), Record(16, garbage));
  auto got = o->reader->CellPayload(0);
  ASSERT_FALSE(got);
  EXPECT_TRUE(got.error().Message().starts_with("cpacked: lzo decompress entry 0: lzo: "))
      << got.error().Message();
  EXPECT_NE(got.error().Cause(), nullptr);
}

// A 7x5 sprite with holes, two spans on a line, an empty line and a span that ends at the
// right edge.
std::vector<uint16_t> SpritePixels() {
  return {
      0,      0x1234, 0x5678, 0,      0,      0x9ABC, 0xFFFF,  //
      0,      0,      0,      0,      0,      0,      0,       //
      0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007,  //
      0,      0,      0,      0xF800, 0,      0,      0,       //
      0x07E0, 0,      0x001F, 0,      0x0821, 0,      0x8000,  //
  };
}

std::vector<uint16_t> TilePixels() {
  std::vector<uint16_t> px(64 * 64);
  // A multiplicative hash spread over the 4096 pixels, so that a shifted or swapped word shows.
  for (size_t k = 0; k < px.size(); ++k) px[k] = static_cast<uint16_t>(k * 2654435761u >> 7);
  px[5] = 0;  // black stays a pixel in a raw tile
  return px;
}

std::vector<uint16_t> Words(const std::vector<uint8_t>& rgb565) {
  std::vector<uint16_t> out;
  // Reads whole 16-bit words; a trailing odd byte is dropped.
  for (size_t k = 0; k + 1 < rgb565.size(); k += 2) out.push_back(RGB565At(rgb565, k));
  return out;
}

TEST(DecodeCell, RoundTripsTilesAndSprites) {
  // Four cells: a raw tile, a sprite with edge metadata, a 0x0 cell, and a 3x2 cell made only of
  // holes.
  std::vector<Image> images;
  images.push_back(*RawTile(TilePixels()));
  Image sprite = *SpanCell(7, 5, SpritePixels());
  sprite.AnchorX = 3;
  sprite.AnchorY = 0xFFFFFFFF;
  sprite.HotspotX = 0xFFFF;
  sprite.HotspotY = 9;
  sprite.WidthInner = 11;
  sprite.Reserved = {1, 2, 3, 4, 5};
  images.push_back(sprite);
  images.push_back(*SpanCell(0, 0, {}));
  images.push_back(*SpanCell(3, 2, std::vector<uint16_t>(6, 0)));
  auto o = Open(*WriteArchive(images));
  ASSERT_TRUE(o->reader);
  ASSERT_EQ(o->reader->Count(), 4);

  auto tile = o->reader->CellPayload(0);
  ASSERT_TRUE(tile);
  ASSERT_EQ(tile->size(), kRawTileBytes);
  EXPECT_EQ(Words(*tile), TilePixels());
  // The raw tile's payload reads, but DecodeCell does not decode raw tiles.
  auto raw = o->reader->DecodeCell(0);
  ASSERT_FALSE(raw);
  EXPECT_TRUE(raw.error().Is(ErrUnsupportedCell()));
  EXPECT_EQ(raw.error().Message(),
            "cpacked: unsupported cell flags: entry 0 flags=0x0 (raw 64x64)");

  o->at->reads = 0;
  auto cell = o->reader->DecodeCell(1);
  ASSERT_TRUE(cell) << cell.error().Message();
  EXPECT_EQ(o->at->reads, 2);
  EXPECT_EQ(cell->Width, 7);
  EXPECT_EQ(cell->Height, 5);
  EXPECT_EQ(cell->AnchorX, 3);
  EXPECT_EQ(cell->AnchorY, 0xFFFFFFFF);
  EXPECT_EQ(cell->HotspotX, 0xFFFF);
  EXPECT_EQ(cell->HotspotY, 9);
  EXPECT_EQ(Words(cell->RGB565), SpritePixels());
  auto entry = o->reader->Entry(1);
  EXPECT_EQ(entry->WidthInner, 11u);
  // The hotspots share one word, with HotspotY above HotspotX: 9 << 16 | 0xFFFF = 0x0009FFFF.
  EXPECT_EQ(entry->PackedDims, 0x0009FFFFu);
  EXPECT_EQ(entry->Reserved, (std::array<uint32_t, 5>{1, 2, 3, 4, 5}));

  auto empty = o->reader->DecodeCell(2);
  ASSERT_TRUE(empty) << empty.error().Message();
  EXPECT_TRUE(empty->RGB565.empty());
  auto clear = o->reader->DecodeCell(3);
  ASSERT_TRUE(clear) << clear.error().Message();
  // Six hole pixels come back as 12 zero bytes.
  EXPECT_EQ(clear->RGB565, std::vector<uint8_t>(12, 0));
}

TEST(DecodeCell, FlagsDecideTheKindWithoutReadingTheBlob) {
  struct Case {
    uint32_t flags;
    std::string kind;
  };
  const Case cases[] = {
      {0x11, "special"},   {0x10, "special"},   {0x15, "special"}, {0x00, "raw 64x64"},
      {0x02, "raw 64x64"}, {0x04, "raw 64x64"}, {0x05, "palette"}, {0xFFFFFFEF, "palette"},
  };
  // The flags alone choose the error kind, and none of these cases reads the blob.
  for (const Case& c : cases) {
    auto o = testutil::OpenPayload(1, 1, {}, c.flags);
    auto got = o->reader->DecodeCell(0);
    ASSERT_FALSE(got) << c.flags;
    EXPECT_TRUE(got.error().Is(ErrUnsupportedCell()));
    EXPECT_EQ(
        got.error().Message(),
        fmt::format("cpacked: unsupported cell flags: entry 0 flags=0x{:x} ({})", c.flags, c.kind));
    EXPECT_EQ(o->at->reads, 0);
  }
  // Any other bits beside the span-coded one leave it decodable.
  auto o = testutil::OpenPayload(0, 0, *EncodeSpans(0, 0, {}), 0xFFFFFFEB);
  EXPECT_TRUE(o->reader->DecodeCell(0));
}

// Entry 1 claims height 4, but its spans hold 5 lines; its error leaves entries 0 and 2 readable,
// in any order and more than once.
TEST(DecodeCell, AFailedEntryLeavesTheOthersReadable) {
  std::vector<Image> images;
  images.push_back(*SpanCell(7, 5, SpritePixels()));
  Image lying = *SpanCell(7, 5, SpritePixels());
  lying.Height = 4;
  images.push_back(lying);
  images.push_back(*SpanCell(7, 5, SpritePixels()));
  auto o = Open(*WriteArchive(images));
  EXPECT_EQ(o->reader->DecodeCell(1).error().Message(),
            "cpacked: entry 1 num_lines (5) != height (4)");
  for (int64_t i : {0, 2, 0}) {
    auto c = o->reader->DecodeCell(i);
    ASSERT_TRUE(c) << i;
    EXPECT_EQ(Words(c->RGB565), SpritePixels());
  }
}

TEST(Writer, SpanPayloadLayout) {
  const std::vector<uint16_t> px = {0, 0x1234, 0x5678,  //
                                    0, 0,      0};
  auto got = EncodeSpans(3, 2, px);
  ASSERT_TRUE(got);
  const std::vector<uint8_t> want = {
      0,    0,    0,    0,    32, 0, 0, 0, 0, 0, 2, 0,  // header: base offset 32, 2 lines
      1,    0,    0,    0,    0,  0, 1, 0, 2, 0, 0, 0,  // line 0: one span (1, 2)
      0,    0,    0,    0,    0,  0, 0, 0,              // line 1: empty
      0x34, 0x12, 0x78, 0x56,                           // pixels
  };
  EXPECT_EQ(*got, want);

  // Sizes are checked: width x height must match the pixel count, each side may be at most 65535,
  // and a raw tile needs exactly 4096 pixels.
  EXPECT_EQ(EncodeSpans(3, 2, std::vector<uint16_t>(5)).error().Message(),
            "cpacked: cell 3x2 needs 6 pixels, got 5");
  EXPECT_EQ(EncodeSpans(65536, 0, {}).error().Message(),
            "cpacked: cell 65536x0 exceeds 65535x65535");
  EXPECT_EQ(RawTile(std::vector<uint16_t>(10)).error().Message(),
            "cpacked: raw tile needs 4096 pixels, got 10");
}

}  // namespace
}  // namespace halvenrook::assets::cpacked
