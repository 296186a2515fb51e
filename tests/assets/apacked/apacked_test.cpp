/*
 * Tests Decode, which takes an index of 16-byte animation records (image bank, frame count, byte
 * offset of the first frame, a reserved word) and a data file of 32-byte frames, then checks both
 * sizes and that each record's block is aligned and lies inside the data. It also tests
 * File::Frame, which finds a frame by animation and frame number. Frame takes the frame number
 * modulo the record's count and returns the frame with the record's image bank set, because the
 * stored frames hold bank 0. Build and Encode from the writer make the inputs, and hand-written
 * bytes check the layout apart from them.
 */
#include "assets/apacked/apacked.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/apacked/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"

namespace halvenrook::assets::apacked {
namespace {

using Bytes = std::vector<uint8_t>;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

// Width and height are fixed at 40x50; only the image and the offsets vary.
Frame frame(int32_t image, int32_t dx, int32_t dy) {
  return Frame{.ImageIndex = image, .Width = 40, .Height = 50, .OffsetX = dx, .OffsetY = dy};
}

// Three animations: a door of two frames on the object list, an empty one, and a torch of
// three frames on bank 3.
std::vector<Animation> sampleAnimations() {
  return {
      {.ImageBank = 0, .Frames = {frame(10, -5, -7), frame(11, -5, -8)}},
      {.ImageBank = 1, .Frames = {}},
      {.ImageBank = 3, .Frames = {frame(20, 1, 2), frame(21, 3, 4), frame(22, 5, 6)}},
  };
}

// Compares field by field, so a failure names the member that differs.
void expectSameFrame(const Frame& got, const Frame& want) {
  EXPECT_EQ(got.ImageBank, want.ImageBank);
  EXPECT_EQ(got.ImageIndex, want.ImageIndex);
  EXPECT_EQ(got.Width, want.Width);
  EXPECT_EQ(got.Height, want.Height);
  EXPECT_EQ(got.OffsetX, want.OffsetX);
  EXPECT_EQ(got.OffsetY, want.OffsetY);
  EXPECT_EQ(got.ImageHandle, want.ImageHandle);
  EXPECT_EQ(got.MirrorOffsetX, want.MirrorOffsetX);
  EXPECT_EQ(got.MirrorOffsetY, want.MirrorOffsetY);
  EXPECT_EQ(got.Reserved, want.Reserved);
  EXPECT_EQ(got.Padding, want.Padding);
}

TEST(ApackedDecode, RoundTripAndLookup) {
  const auto anims = sampleAnimations();
  const File built = Build(anims);
  const Encoded enc = Encode(built);
  // One 16-byte record per animation, the empty one included, and one 32-byte frame per frame: 2 +
  // 0 + 3 = 5.
  ASSERT_EQ(enc.Index.size(), 3 * kRecordSize);
  ASSERT_EQ(enc.Frames.size(), 5 * kFrameSize);

  auto got = Decode(enc.Index, enc.Frames);
  ASSERT_TRUE(got) << got.error().Message();
  ASSERT_EQ(got->Records.size(), 3u);
  EXPECT_EQ(got->Records[2].ImageBank, 3u);
  EXPECT_EQ(got->Records[2].FrameCount, 3u);
  // The torch follows the door's two frames: 2 x 32 = 64.
  EXPECT_EQ(got->Records[2].FrameOffset, 64u);
  ASSERT_EQ(got->Frames.size(), 5u);
  // Decoded frames keep bank 0; the bank is applied only through Frame.
  for (const Frame& f : got->Frames) EXPECT_EQ(f.ImageBank, 0u);

  for (size_t a = 0; a < anims.size(); ++a) {
    for (size_t i = 0; i < anims[a].Frames.size(); ++i) {
      auto f = got->Frame(static_cast<int64_t>(a), static_cast<int64_t>(i));
      ASSERT_TRUE(f) << a << " " << i;
      Frame want = anims[a].Frames[i];
      want.ImageBank = anims[a].ImageBank;
      expectSameFrame(*f, want);
    }
  }
}

// Written byte by byte so that field order, widths and signedness are checked apart from
// the writer.
TEST(ApackedDecode, HandMadeFields) {
  base::ByteWriter index;
  // One record: bank 7, one frame at byte 32, reserved 0xDEADBEEF.
  for (uint32_t v : {7u, 1u, 32u, 0xDEADBEEFu}) index.U32(v);
  base::ByteWriter frames;
  frames.Zeros(kFrameSize);  // frame 0, not part of the animation
  // Frame 1 is six signed 32-bit words followed by four 16-bit words, 24 + 8 = 32 bytes; the
  // 16-bit words read back signed, so 0xFFFE becomes -2 and 0x8000 becomes -32768.
  for (int32_t v : {300, -1, 2, -30, 40, 0x01020304}) frames.I32(v);
  for (uint16_t v : {0xFFFEu, 5u, 0x8000u, 0x7FFFu}) frames.U16(v);

  auto got = Decode(index.Buffer(), frames.Buffer());
  ASSERT_TRUE(got) << got.error().Message();
  ASSERT_EQ(got->Records.size(), 1u);
  EXPECT_EQ(got->Records[0].Reserved, 0xDEADBEEFu);
  auto f = got->Frame(0, 0);
  ASSERT_TRUE(f);
  // Bank 7 comes from the record, because the frame bytes hold no bank.
  expectSameFrame(*f, Frame{.ImageBank = 7,
                            .ImageIndex = 300,
                            .Width = -1,
                            .Height = 2,
                            .OffsetX = -30,
                            .OffsetY = 40,
                            .ImageHandle = 0x01020304,
                            .MirrorOffsetX = -2,
                            .MirrorOffsetY = 5,
                            .Reserved = -32768,
                            .Padding = 32767});
}

TEST(ApackedDecode, EmptyFiles) {
  auto got = Decode({}, {});
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_TRUE(got->Records.empty());
  EXPECT_TRUE(got->Frames.empty());
  // Empty files decode, but no lookup succeeds.
  EXPECT_FALSE(got->Frame(0, 0));
}

// Encodes only the index of a File holding these records.
Bytes indexOf(std::vector<Record> records) { return Encode(File{.Records = records}).Index; }

// The index size is checked before the frame size, as the "both sizes" case shows.
TEST(ApackedDecode, Errors) {
  const Bytes okIndex = indexOf({{.FrameCount = 1, .FrameOffset = 0}});
  struct Case {
    const char* name;
    Bytes index;
    size_t frameBytes;
    std::string message;
  } cases[] = {
      {"index size", Bytes(17), 0, "apacked: index is 17 bytes, not a multiple of 16"},
      {"frame size", okIndex, 40, "apacked: frames are 40 bytes, not a multiple of 32"},
      {"both sizes", Bytes(17), 40, "apacked: index is 17 bytes, not a multiple of 16"},
      {"unaligned", indexOf({{.FrameCount = 1, .FrameOffset = 48}}), 128,
       "apacked: record 0 frame offset 48 is not aligned to 32"},
      {"block past end", indexOf({{.FrameCount = 3, .FrameOffset = 64}}), 128,
       "apacked: record 0 frame block ends at 160, data has 128 bytes"},
      {"later record", indexOf({{.FrameCount = 1}, {.FrameCount = 2, .FrameOffset = 32}}), 64,
       "apacked: record 1 frame block ends at 96, data has 64 bytes"},
      // The end is computed in 64 bits: a 32-bit sum would wrap to a small number.
      {"huge block", indexOf({{.FrameCount = 0xFFFFFFFF, .FrameOffset = 0xFFFFFFE0}}), 64,
       "apacked: record 0 frame block ends at 141733920704, data has 64 bytes"},
      {"wrapping block", indexOf({{.FrameCount = 0x08000000, .FrameOffset = 32}}), 64,
       "apacked: record 0 frame block ends at 4294967328, data has 64 bytes"},
  };
  // Worked numbers: the huge block ends at 0xFFFFFFE0 + 0xFFFFFFFF x 32 = 141733920704; the
  // wrapping block ends at 32 + 0x08000000 x 32 = 4294967328, which in 32 bits would be 32 and fit
  // the 64 bytes.
  for (const Case& c : cases) {
    auto got = Decode(c.index, Bytes(c.frameBytes));
    ASSERT_FALSE(got) << c.name;
    EXPECT_EQ(got.error().Message(), c.message) << c.name;
  }
}

TEST(ApackedDecode, AcceptsBlockEndingAtEndAndEmptyAnimation) {
  // The block [64, 160) ends on the last byte and passes; a record with no frames may sit at the
  // very end, 160.
  auto exact = Decode(indexOf({{.FrameCount = 3, .FrameOffset = 64}}), Bytes(160));
  ASSERT_TRUE(exact) << exact.error().Message();
  auto empty = Decode(indexOf({{.FrameCount = 0, .FrameOffset = 160}}), Bytes(160));
  ASSERT_TRUE(empty) << empty.error().Message();
  EXPECT_FALSE(empty->Frame(0, 0));
}

TEST(ApackedFrame, Lookup) {
  File file = Build(sampleAnimations());
  // Animation 3 shares animation 2's block at byte 64 (positions 2..4) on another bank.
  file.Records.push_back(Record{.ImageBank = 9, .FrameCount = 3, .FrameOffset = 64});

  struct Case {
    int64_t anim;
    int64_t frame;
    int32_t image;  // -1: not found
  } cases[] = {
      {3, 7, 21},  // position 2 + 7 mod 3 = 3
      {3, 0, 20},
      {2, 4, 21},
      {2, std::numeric_limits<int64_t>::max(), 20 + static_cast<int32_t>(INT64_MAX % 3)},
      {0, -1, -1},
      {-1, 0, -1},
      {std::numeric_limits<int64_t>::min(), 0, -1},
      {4, 0, -1},
      {1, 0, -1},  // no frames
  };
  // Other cases: 4 mod 3 = 1 gives image 21; INT64_MAX mod 3 is also 1, giving 21; a negative
  // frame or animation, animation 4 past the end, and the empty animation 1 find nothing.
  for (const Case& c : cases) {
    auto got = file.Frame(c.anim, c.frame);
    if (c.image < 0) {
      EXPECT_FALSE(got) << c.anim << " " << c.frame;
      continue;
    }
    ASSERT_TRUE(got) << c.anim << " " << c.frame;
    EXPECT_EQ(got->ImageIndex, c.image) << c.anim << " " << c.frame;
  }
  // The shared block answers with the bank of the record that asked, while the stored frame at
  // position 3 keeps bank 0.
  EXPECT_EQ(file.Frame(3, 7)->ImageBank, 9u);
  EXPECT_EQ(file.Frames[3].ImageBank, 0u);
}

// Decode is bypassed here: the record claims positions 1 and 2 of a two-frame list, so frame 1
// maps past the end, and Frame must check bounds itself.
TEST(ApackedFrame, HandAssembledBlockPastTheFramesIsNotFound) {
  File file;
  file.Records.push_back(Record{.FrameCount = 2, .FrameOffset = 32});
  file.Frames.push_back(frame(1, 0, 0));
  file.Frames.push_back(frame(2, 0, 0));
  EXPECT_TRUE(file.Frame(0, 0));
  EXPECT_FALSE(file.Frame(0, 1));
}

// Every truncation and every single-bit change of the first bytes of either file must
// give a table or an error, never a crash or a sanitizer report, and a decoded table must
// answer every lookup of its animations.
TEST(ApackedDecode, SurvivesCutsAndBitFlips) {
  const Encoded good = Encode(Build(sampleAnimations()));
  // Any decoded table must answer lookups of animations -1 to one past the last and frames -1 to 4
  // without fault, and each found frame must carry its record's bank; Records[a] is read only for
  // found frames.
  auto probe = [](std::span<const uint8_t> index, std::span<const uint8_t> frames) {
    auto got = Decode(index, frames);
    if (!got) return;
    for (int64_t a = -1; a <= static_cast<int64_t>(got->Records.size()); ++a) {
      for (int64_t f = -1; f < 5; ++f) {
        auto fr = got->Frame(a, f);
        if (fr) {
          EXPECT_EQ(fr->ImageBank, got->Records[a].ImageBank);
        }
      }
    }
  };
  ForEachCut(good.Index, [&](std::span<const uint8_t> index) { probe(index, good.Frames); });
  ForEachCut(good.Frames, [&](std::span<const uint8_t> frames) { probe(good.Index, frames); });
  // The whole pair is probed as well as its cuts.
  probe(good.Index, good.Frames);
  ForEachBitFlip(good.Index,
                 [&](std::span<const uint8_t> index, size_t) { probe(index, good.Frames); });
  ForEachBitFlip(good.Frames,
                 [&](std::span<const uint8_t> frames, size_t) { probe(good.Index, frames); });
}

}  // namespace
}  // namespace halvenrook::assets::apacked
