/*
 * Tests the TGA codec: Decode reads a stream into an RGBA Image, Encode writes one, and ReadLayout
 * with ReadRow read a file row by row through a ReaderAt. Inputs come from the writer or from
 * header() and stored rows built by hand; the decoder accepts only uncompressed 24-bit truecolor
 * without a colour map, skips the image ID and colour map, turns blue-green-red into RGBA with
 * alpha 255, and follows descriptor bit 5 for row order. Cut, bit-flipped and oversized inputs
 * must fail with fixed messages, and the allocation probe bounds the memory decoding asks for.
 */
#include "assets/tga/tga.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_probe.h"
#include "assets/tga/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::tga {
namespace {

using Bytes = std::vector<uint8_t>;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;
using halvenrook::testing::TrickleStream;

base::Result<Image> decodeBytes(std::span<const uint8_t> data) {
  base::MemoryStream s(data);
  return Decode(s);
}

// A 3 x 2 picture with a different colour in every channel of every pixel.
Image sample() {
  Image img{.Width = 3, .Height = 2};
  // Pixel i holds 10i+1, 10i+2, 10i+3 and opaque alpha; pixel 1, for example, is 11, 12, 13, 255.
  for (int i = 0; i < 6; ++i) {
    img.Pix.insert(img.Pix.end(),
                   {static_cast<uint8_t>(10 * i + 1), static_cast<uint8_t>(10 * i + 2),
                    static_cast<uint8_t>(10 * i + 3), 255});
  }
  return img;
}

// A failed Encode is recorded as a test failure and yields empty bytes, so the caller fails at
// decode instead of dereferencing an error.
Bytes encode(const Image& img, const EncodeOptions& options = {}) {
  auto got = Encode(img, options);
  EXPECT_TRUE(got) << got.error().Message();
  return got ? *got : Bytes{};
}

TEST(TgaDecode, RoundTripBothRowOrders) {
  const Image want = sample();
  for (bool topFirst : {false, true}) {
    Bytes data = encode(want, {.TopFirst = topFirst, .ID = "backdrop"});
    // The stream is set to fail past its end, so Decode must stop at exactly the bytes the file
    // holds.
    TrickleStream s(data, /*failPastEnd=*/true);
    auto got = Decode(s);
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(got->Width, 3);
    EXPECT_EQ(got->Height, 2);
    EXPECT_EQ(got->Pix, want.Pix) << "top first " << topFirst;
  }
}

TEST(TgaDecode, AlphaIsAlwaysOpaque) {
  Image translucent = sample();
  // Alpha 7 in every pixel; 24-bit storage drops it, so decoding gives back 255.
  for (size_t i = 3; i < translucent.Pix.size(); i += 4) translucent.Pix[i] = 7;
  auto got = decodeBytes(encode(translucent));
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(got->Pix, sample().Pix);
}

// Header fields written one by one, independent of the writer.
Bytes header(uint8_t idLength, uint8_t cmapType, uint8_t type, uint16_t cmapLen, uint8_t cmapDepth,
             uint16_t width, uint16_t height, uint8_t bits, uint8_t descriptor) {
  // 1 + 1 + 1 + 2 + 2 + 1 + 2 + 2 + 2 + 2 + 1 + 1 = 18 bytes, the whole fixed header.
  base::ByteWriter w;
  w.U8(idLength);
  w.U8(cmapType);
  w.U8(type);
  w.U16(0xAAAA);  // first colour map entry: ignored
  w.U16(cmapLen);
  w.U8(cmapDepth);
  w.U16(17);  // origin: ignored
  w.U16(23);
  w.U16(width);
  w.U16(height);
  w.U8(bits);
  w.U8(descriptor);
  return w.Take();
}

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Two stored rows of a 2 x 2 picture, blue-green-red.
const Bytes kStoredRows = {10, 20, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// The first stored pixel 10, 20, 30 read as blue, green, red becomes 30, 20, 10 with alpha 255.
const Bytes kFirstRowRGBA = {30, 20, 10, 255, 3, 2, 1, 255};
const Bytes kSecondRowRGBA = {6, 5, 4, 255, 9, 8, 7, 255};

TEST(TgaDecode, RowOrderFollowsDescriptorBitFive) {
  struct Case {
    const char* name;
    uint8_t descriptor;
    Bytes want;
  } cases[] = {
      {"bit 5 clear: first stored row at the bottom", 0x00, cat({kSecondRowRGBA, kFirstRowRGBA})},
      {"bit 5 set: first stored row at the top", 0x20, cat({kFirstRowRGBA, kSecondRowRGBA})},
      // Right-to-left order (bit 4) and the alpha bits are ignored: nothing is mirrored.
      {"bit 4 set", 0x10, cat({kSecondRowRGBA, kFirstRowRGBA})},
      {"bits 4, 5 and alpha bits set", 0x38, cat({kFirstRowRGBA, kSecondRowRGBA})},
  };
  for (const Case& c : cases) {
    // A 2 x 2 picture at 24 bits: the 12 stored bytes follow the 18-byte header.
    auto got = decodeBytes(cat({header(0, 0, 2, 0, 0, 2, 2, 24, c.descriptor), kStoredRows}));
    ASSERT_TRUE(got) << c.name << ": " << got.error().Message();
    EXPECT_EQ(got->Pix, c.want) << c.name;
  }
}

TEST(TgaDecode, SkipsImageIDAndColourMap) {
  struct Case {
    const char* name;
    uint8_t idLength;
    uint16_t cmapLen;
    uint8_t cmapDepth;
    size_t skipped;
  } cases[] = {
      {"image ID of 5 bytes", 5, 0, 0, 5},
      {"colour map of 4 entries at 24 bits", 0, 4, 24, 12},
      {"colour map of 3 entries at 15 bits", 0, 3, 15, 6},
      {"colour map length 0 at any depth", 0, 0, 32, 0},
      {"both", 2, 1, 32, 6},
  };
  for (const Case& c : cases) {
    // The skipped bytes are 0xCC so any of them taken as pixels would show in the result; colour
    // map entries take whole bytes, 15 bits rounding up to 2, so 3 entries skip 6 and "both" skips
    // 2 + 1 × 4 = 6.
    const Bytes data = cat({header(c.idLength, 0, 2, c.cmapLen, c.cmapDepth, 2, 2, 24, 0x20),
                            Bytes(c.skipped, 0xCC), kStoredRows});
    TrickleStream s(data, /*failPastEnd=*/true);
    auto got = Decode(s);
    ASSERT_TRUE(got) << c.name << ": " << got.error().Message();
    EXPECT_EQ(got->Pix, cat({kFirstRowRGBA, kSecondRowRGBA})) << c.name;
  }
}

TEST(TgaDecode, EmptyPictureReadsNoPixels) {
  for (auto [w, h] : {std::pair<uint16_t, uint16_t>{0, 5}, {5, 0}, {0, 0}}) {
    // With a zero side the decoder may read only the header; any further read fails on this
    // stream.
    TrickleStream s(header(0, 0, 2, 0, 0, w, h, 24, 0), /*failPastEnd=*/true);
    auto got = Decode(s);
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(got->Width, w);
    EXPECT_EQ(got->Height, h);
    EXPECT_TRUE(got->Pix.empty());
  }
}

TEST(TgaDecode, Errors) {
  // A valid 2 x 2 file of 18 + 12 = 30 bytes, cut to various lengths below.
  const Bytes ok = cat({header(0, 0, 2, 0, 0, 2, 2, 24, 0), kStoredRows});
  auto cut = [&](size_t n) { return Bytes(ok.begin(), ok.begin() + n); };
  struct Case {
    const char* name;
    Bytes data;
    std::string message;
    const base::Error* cause;
  } cases[] = {
      {"empty", {}, "tga header: EOF", &base::ErrEOF()},
      {"cut header", cut(10), "tga header: unexpected EOF", &base::ErrUnexpectedEOF()},
      {"run-length", header(0, 0, 10, 0, 0, 2, 2, 24, 0),
       "tga: unsupported image type 10 (only 2 = uncompressed truecolor)", nullptr},
      {"run-length at 32 bits", header(0, 0, 10, 0, 0, 2, 2, 32, 0),
       "tga: unsupported image type 10 (only 2 = uncompressed truecolor)", nullptr},
      {"grey-scale", header(0, 0, 3, 0, 0, 2, 2, 8, 0),
       "tga: unsupported image type 3 (only 2 = uncompressed truecolor)", nullptr},
      {"32 bits", header(0, 0, 2, 0, 0, 2, 2, 32, 0), "tga: unsupported bit depth 32 (only 24)",
       nullptr},
      {"16 bits with colour map", header(0, 1, 2, 0, 0, 2, 2, 16, 0),
       "tga: unsupported bit depth 16 (only 24)", nullptr},
      {"colour map type set", header(0, 1, 2, 0, 0, 2, 2, 24, 0),
       "tga: color-mapped images not supported", nullptr},
      {"ID missing", header(4, 0, 2, 0, 0, 2, 2, 24, 0), "tga: skip ID: EOF", &base::ErrEOF()},
      {"ID cut", cat({header(4, 0, 2, 0, 0, 2, 2, 24, 0), Bytes(3)}), "tga: skip ID: EOF",
       &base::ErrEOF()},
      {"colour map cut", cat({header(1, 0, 2, 4, 24, 2, 2, 24, 0), Bytes(12)}),
       "tga: skip colormap: EOF", &base::ErrEOF()},
      {"no pixels", cut(18), "tga: pixel data: EOF", &base::ErrEOF()},
      {"one byte short", cut(ok.size() - 1), "tga: pixel data: unexpected EOF",
       &base::ErrUnexpectedEOF()},
      {"cut after a whole row", cut(18 + 6), "tga: pixel data: unexpected EOF",
       &base::ErrUnexpectedEOF()},
      {"cut inside the first row", cut(18 + 2), "tga: pixel data: unexpected EOF",
       &base::ErrUnexpectedEOF()},
  };
  // cause, when set, is the sentinel the error must wrap: EOF when a read finds no byte at all,
  // unexpected EOF when it stops partway. The run-length case at 32 bits reports the type and the
  // 16-bit case with a colour map reports the depth, so type is checked before depth and depth
  // before the colour map.
  for (const Case& c : cases) {
    auto got = decodeBytes(c.data);
    ASSERT_FALSE(got) << c.name;
    EXPECT_EQ(got.error().Message(), c.message) << c.name;
    if (c.cause != nullptr) {
      EXPECT_TRUE(got.error().Is(*c.cause)) << c.name;
    }
  }
}

TEST(TgaDecode, HugeHeaderOnShortFileAllocatesLittle) {
  const Bytes data = cat({header(0, 0, 2, 0, 0, 0xFFFF, 0xFFFF, 24, 0), Bytes(1000, 1)});
  // The probe wraps only the decode, so building the test bytes does not count.
  StartAllocationProbe();
  auto got = decodeBytes(data);
  const size_t largest = StopAllocationProbe();
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), "tga: pixel data: unexpected EOF");
  // One stored row of 65535 pixels is 196,605 bytes; the full picture would be 17 GB.
  EXPECT_LT(largest, size_t{1} << 20);
}

TEST(TgaEncode, RefusesWhatATgaCannotHold) {
  struct Case {
    const char* name;
    Image img;
    size_t idLength;
    std::string message;
  } cases[] = {
      {"too wide", Image{.Width = 65536, .Height = 0}, 0,
       "tga: image size 65536x0 does not fit a TGA header"},
      {"negative", Image{.Width = 1, .Height = -1}, 0,
       "tga: image size 1x-1 does not fit a TGA header"},
      {"pixels missing", Image{.Width = 2, .Height = 2, .Pix = Bytes(15)}, 0,
       "tga: image has 15 bytes of pixels, want 16"},
      {"ID too long", Image{}, 256, "tga: image ID of 256 bytes is longer than 255"},
  };
  // Every case gets an ID of its own length; only the last is too long, the others fail on the
  // image itself, e.g. 2 x 2 x 4 = 16 bytes wanted against 15.
  for (const Case& c : cases) {
    auto got = Encode(c.img, {.ID = std::string(c.idLength, 'i')});
    ASSERT_FALSE(got) << c.name;
    EXPECT_EQ(got.error().Message(), c.message) << c.name;
  }
}

TEST(TgaEncode, WritesTheStandardHeader) {
  const Bytes data = encode(sample(), {.TopFirst = true, .ID = "ab"});
  // 18 header bytes, 2 ID bytes, then 3 x 2 pixels at 3 bytes each: 38.
  ASSERT_EQ(data.size(), 18u + 2 + 3 * 2 * 3);
  // ID length 2, no colour map, type 2, zeroed colour map fields and origin, width 3 and height 2,
  // 24 bits, and descriptor 0x20 because TopFirst is set.
  EXPECT_EQ(Bytes(data.begin(), data.begin() + 18),
            Bytes({2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0x20}));
  EXPECT_EQ(data[18], 'a');
  // The first stored pixel is the top left one, blue first.
  EXPECT_EQ(data[20], 3);
  EXPECT_EQ(data[21], 2);
  EXPECT_EQ(data[22], 1);
}

// Every truncation and every single-bit change of the first bytes must give a picture or
// an error, never a crash, a hang or a sanitizer report.
TEST(TgaDecode, SurvivesCutsAndBitFlips) {
  Image big{.Width = 7, .Height = 5};
  for (int i = 0; i < 35; ++i) big.Pix.insert(big.Pix.end(), {uint8_t(i), uint8_t(2 * i), 9, 255});
  const Bytes good = encode(big, {.ID = "x"});
  ForEachCut(good, [](std::span<const uint8_t> cut) {
    // The file holds no spare bytes, so each cut loses header, ID or pixel data and must fail.
    EXPECT_FALSE(decodeBytes(cut)) << "cut at " << cut.size();
  });
  ForEachBitFlip(good, [](std::span<const uint8_t> b, size_t bit) {
    // A flip may still leave a readable file; when it decodes, the buffer must match whatever
    // dimensions it now reports.
    auto got = decodeBytes(b);
    if (!got) return;
    EXPECT_EQ(got->Pix.size(), size_t(got->Width) * size_t(got->Height) * 4)
        << bit / 8 << " " << bit % 8;
  });
}

// A stream known to hold the whole picture gets its pixels allocated once, at their size:
// a large backdrop is not held twice while its buffer grows.
TEST(TgaDecode, KnownSizeAllocatesThePixelsOnce) {
  Image big{.Width = 300, .Height = 201};
  big.Pix.assign(size_t{300} * 201 * 4, 255);
  const Bytes data = encode(big);
  // pixels is 300 x 201 x 4 = 241,200 bytes and a stored row 300 x 3 = 900, so the known-size
  // bound is 241,200 + 900 + 1,024 = 243,124 bytes.
  const size_t pixels = big.Pix.size(), row = 300 * 3;
  for (bool known : {false, true}) {
    base::MemoryStream s(data);
    StartAllocationProbe();
    // The second argument tells Decode how many bytes the stream holds; without it the pixel
    // buffer grows as rows arrive.
    auto got = known ? Decode(s, static_cast<int64_t>(data.size())) : Decode(s);
    StopAllocationProbe();
    const size_t total = AllocatedSinceProbeStart();
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(got->Pix, big.Pix);
    if (known) {
      EXPECT_EQ(got->Pix.capacity(), pixels);
      EXPECT_LE(total, pixels + row + 1024) << "known size";
    } else {
      // Growing reallocates, so the sum of all requests exceeds the final size plus one row.
      EXPECT_GT(total, pixels + row + 1024) << "grows as rows arrive";
    }
  }
  // A size that does not cover the pixels: grown as before, and the same cut error.
  const Bytes cut(data.begin(), data.end() - 1);
  base::MemoryStream s(cut);
  // The claimed size is far more than the stream holds, so the pixels run out one byte early and
  // the error is the one Decode gives without a size.
  auto got = Decode(s, static_cast<int64_t>(data.size()) * 1000);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), "tga: pixel data: unexpected EOF");
}

// Rows read one at a time from a file give the picture Decode gives, in either stored order,
// and every cut of the file fails with Decode's message before any row is read.
TEST(TgaRows, MatchDecodeForEveryCut) {
  Image big{.Width = 7, .Height = 5};
  for (int i = 0; i < 35; ++i) big.Pix.insert(big.Pix.end(), {uint8_t(i), uint8_t(2 * i), 9, 255});
  const auto rows = [](std::span<const uint8_t> file) -> base::Result<Bytes> {
    base::MemoryReaderAt r(file);
    const Layout l = HV_TRY(ReadLayout(r, static_cast<int64_t>(file.size())));
    // ReadLayout parses the header once; each ReadRow places row y into its own span of the
    // output, reusing scratch for the stored bytes, whichever stored order the file uses.
    Bytes pix(size_t(l.Width) * size_t(l.Height) * 4), scratch;
    for (int y = 0; y < l.Height; ++y) {
      HV_TRY(ReadRow(r, l, y, std::span(pix).subspan(size_t(y) * size_t(l.Width) * 4), scratch));
    }
    return pix;
  };
  for (bool topFirst : {false, true}) {
    SCOPED_TRACE(topFirst ? "top first" : "bottom first");
    const Bytes good = encode(big, {.TopFirst = topFirst, .ID = "x"});
    auto whole = rows(good);
    ASSERT_TRUE(whole) << whole.error().Message();
    EXPECT_EQ(*whole, big.Pix);
    ForEachCut(good, [&](std::span<const uint8_t> cut) {
      auto got = rows(cut);
      ASSERT_FALSE(got) << "cut at " << cut.size();
      // A cut must give the very message Decode gives for the same bytes.
      EXPECT_EQ(got.error().Message(), decodeBytes(cut).error().Message())
          << "cut at " << cut.size();
    });
  }
  // Kinds Decode refuses are refused alike; an empty picture has no rows to read.
  for (const Bytes& h : {header(0, 0, 10, 0, 0, 2, 2, 24, 0), header(0, 0, 2, 0, 0, 0, 9, 24, 0)}) {
    base::MemoryReaderAt r(h);
    auto l = ReadLayout(r, static_cast<int64_t>(h.size()));
    auto d = decodeBytes(h);
    ASSERT_EQ(l.has_value(), d.has_value());
    if (!l) {
      EXPECT_EQ(l.error().Message(), d.error().Message());
    }
  }
}

}  // namespace
}  // namespace halvenrook::assets::tga
