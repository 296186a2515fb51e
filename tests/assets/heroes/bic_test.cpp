// The frame archive and frame decoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/heroes/heroes.h"
#include "assets/heroes/writer.h"
#include "base/bytes.h"
#include "platform/codecs/lzo.h"
#include "tests/fixtures/damage.h"

namespace halvenrook::assets::heroes {
namespace {

using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

// RGB565 to 8-bit channels, spelled out independently of the decoder.
std::array<uint8_t, 4> rgba(uint16_t c) {
  // Widens 5-bit red and blue and 6-bit green to 8 bits by copying each channel's top bits into
  // its low bits, so full scale maps to 255. For example, r=31 gives 248+7=255, r=16 gives
  // 128+4=132, and g=32 gives 128+2=130. Alpha is always 255.
  const int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  return {static_cast<uint8_t>(r * 8 + r / 4), static_cast<uint8_t>(g * 4 + g / 16),
          static_cast<uint8_t>(b * 8 + b / 4), 255};
}

// Pix is row-major with four bytes per pixel. Nothing here checks x and y, so they must lie inside
// the image.
std::array<uint8_t, 4> pixelAt(const Image& img, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * img.Width + x) * 4;
  return {img.Pix[i], img.Pix[i + 1], img.Pix[i + 2], img.Pix[i + 3]};
}

// A width x height picture with a diagonal band of opaque pixels; `seed` varies colours.
std::vector<uint16_t> picture(int width, int height, int seed) {
  // Positions left at 0 stay transparent. The others get x*131+y*7+seed+1, which is at least 1 for
  // the small sizes used here, so an opaque pixel never equals the transparent zero. For seed 0,
  // the pixel at (0,0) has 0%5<3 and gets 1.
  std::vector<uint16_t> px(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((x + y + seed) % 5 < 3)
        px[y * width + x] = static_cast<uint16_t>(x * 131 + y * 7 + seed + 1);
    }
  }
  return px;
}

// Builds the decoder's expected output from a zeroed RGBA buffer. Only nonzero source colours are
// written, through rgba, so a 0 in px stays {0,0,0,0}.
Image expected(int width, int height, const std::vector<uint16_t>& px) {
  Image img{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (uint16_t c = px[y * width + x]) {
        const auto v = rgba(c);
        std::copy(v.begin(), v.end(), img.Pix.begin() + (y * width + x) * 4);
      }
    }
  }
  return img;
}

// pixels and sizes are indexed by the running frame number across all groups, the same index as
// layer.Records. Frame n of the archive is therefore checked against pixels[n] and sizes[n].
struct Fixture {
  std::vector<GroupSource> groups;
  std::vector<std::vector<uint16_t>> pixels;  // per frame number
  std::vector<std::pair<int, int>> sizes;
  Layer layer;
  Key key;
};

// Group names come from a fixed list of three, so asking for more groups still yields three. Frame
// n is (8+n) by (5+n%3); frame 5, for example, is 13x7. The key is built from the groups
// EncodeLayer reports, so it matches the encoded blocks.
Fixture sampleLayer(int groups = 3, int framesPerGroup = 4) {
  Fixture f;
  int frame = 0;
  for (const char* name : {"MAA0", "MBA0", "MQA0"}) {
    if (groups-- == 0) break;
    GroupSource g{name, {}};
    for (int i = 0; i < framesPerGroup; ++i, ++frame) {
      const int w = 8 + frame, h = 5 + (frame % 3);
      f.pixels.push_back(picture(w, h, frame));
      f.sizes.push_back({w, h});
      g.Frames.push_back(
          {FrameFromPixels(static_cast<uint16_t>(w), static_cast<uint16_t>(h), f.pixels.back()),
           static_cast<int16_t>(-frame),
           static_cast<int16_t>(frame),
           {}});
    }
    f.groups.push_back(std::move(g));
  }
  f.layer = EncodeLayer(f.groups);
  f.key = Key{64, 64, 32, 32, f.layer.Groups};
  return f;
}

TEST(BIC, RoundTrip) {
  Fixture f = sampleLayer();
  ASSERT_EQ(f.layer.Groups.size(), 3u);
  // With four frames per group, the second group covers frame numbers 4 up to 8.
  EXPECT_EQ(f.layer.Groups[1], (Group{"MBA0", 4, 8}));
  auto bic = OpenBIC(f.layer.Archive, &f.key, f.layer.Records);
  ASSERT_TRUE(bic) << bic.error().Message();
  EXPECT_EQ(bic->Records(), f.layer.Records);
  // Twice, so the second pass reads the cached blocks.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t n = 0; n < f.layer.Records.size(); ++n) {
      const auto [w, h] = f.sizes[n];
      auto img = bic->Frame(f.layer.Records[n], static_cast<int64_t>(n));
      ASSERT_TRUE(img) << n << ": " << img.error().Message();
      EXPECT_EQ(*img, expected(w, h, f.pixels[n])) << "frame " << n;
    }
  }
}

// The frame number is matched against the groups' starts in the key. Number 4 is MBA0's start, so
// that frame is read from the start of block 1 whatever Offset holds. A number that matches no
// start, such as 1000, leaves Frame with the offset alone.
TEST(BIC, FirstFrameOfAGroupStartsItsBlock) {
  Fixture f = sampleLayer();
  auto bic = OpenBIC(f.layer.Archive, &f.key, f.layer.Records);
  ASSERT_TRUE(bic) << bic.error().Message();
  IDCRecord r = f.layer.Records[4];
  r.Offset = 0xFFFFFF;  // ignored for the first frame of MBA0
  auto img = bic->Frame(r, 4);
  ASSERT_TRUE(img) << img.error().Message();
  EXPECT_EQ(*img, expected(f.sizes[4].first, f.sizes[4].second, f.pixels[4]));
  // Frame 5 is found through its offset alone, in the second block.
  auto next = bic->Frame(f.layer.Records[5], 1000);
  ASSERT_TRUE(next) << next.error().Message();
  EXPECT_EQ(*next, expected(f.sizes[5].first, f.sizes[5].second, f.pixels[5]));
}

TEST(BIC, FrameErrors) {
  Fixture f = sampleLayer();
  auto bic = OpenBIC(f.layer.Archive, &f.key, f.layer.Records);
  ASSERT_TRUE(bic) << bic.error().Message();
  uint32_t total = 0;
  // Frames are packed back to back, so their sizes sum to the end of the last block, and an offset
  // equal to total lies just past every block.
  for (const IDCRecord& r : f.layer.Records) total += r.Size;
  IDCRecord outside = f.layer.Records[1];
  outside.Offset = total;
  auto a = bic->Frame(outside, 1);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.error().Message(), fmt::format("heroes: frame 1 offset {} outside any block", total));

  // Frame 7 is the last of block 1; one byte more runs past the block's end.
  IDCRecord crossing = f.layer.Records[7];
  crossing.Size += 1;
  // Offsets count bytes across all blocks. The position inside block 1 is therefore the offset
  // minus that of frame 4, the block's first frame. Block 1's uncompressed size is the distance
  // from frame 4 to frame 8, which starts block 2.
  const uint32_t local = crossing.Offset - f.layer.Records[4].Offset;
  const uint32_t usize = f.layer.Records[8].Offset - f.layer.Records[4].Offset;
  auto b = bic->Frame(crossing, 7);
  ASSERT_FALSE(b);
  EXPECT_EQ(b.error().Message(),
            fmt::format("heroes: frame 7 (local={} sz={}) crosses block 1 boundary at {}", local,
                        crossing.Size, usize));
  // The archive still serves other frames.
  EXPECT_TRUE(bic->Frame(f.layer.Records[6], 6));
}

TEST(OpenBIC, Errors) {
  Fixture f = sampleLayer();
  // The key is checked before the archive is read, so even an empty record list gets this error.
  auto nil = OpenBIC(f.layer.Archive, nullptr, {});
  ASSERT_FALSE(nil);
  EXPECT_EQ(nil.error().Message(), "heroes: nil key");

  // Where the second and the third block start.
  const size_t off1 = 4 + base::LoadU32(f.layer.Archive.data());
  const size_t off2 = off1 + 4 + base::LoadU32(f.layer.Archive.data() + off1);
  const struct {
    const char* name;
    std::vector<uint8_t> archive;
    std::string message;
  } cases[] = {
      {"no blocks", {}, "heroes: bic truncated at group MAA0 (off=0)"},
      {"two blocks of three",
       std::vector<uint8_t>(f.layer.Archive.begin(), f.layer.Archive.begin() + off2 + 3),
       fmt::format("heroes: bic truncated at group MQA0 (off={})", off2)},
      {"second block cut",
       std::vector<uint8_t>(f.layer.Archive.begin(), f.layer.Archive.begin() + off2 - 1),
       fmt::format("heroes: group MBA0 block truncated (off={} csize={})", off1, off2 - off1 - 4)},
      {"csize beyond file",
       {0xFF, 0xFF, 0xFF, 0xFF, 1},
       "heroes: group MAA0 block truncated (off=0 csize=4294967295)"},
      {"not lzo",
       {4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
       "heroes: group MAA0 lzo size: lzo block exceeds 64 MB"},
      {"empty block", {0, 0, 0, 0}, "heroes: group MAA0 lzo size: lzo block exceeds 64 MB"},
  };
  // Blocks are read one per key group, in order. The error names the group whose header is short
  // ("two blocks of three" keeps 3 bytes of the third header) or whose payload is short ("second
  // block cut" loses one byte, so csize = off2-off1-4). A block of compressed size 0 is rejected
  // like data that is not LZO, not taken as an empty group.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto bic = OpenBIC(c.archive, &f.key, f.layer.Records);
    ASSERT_FALSE(bic);
    EXPECT_EQ(bic.error().Message(), c.message);
  }
}

TEST(OpenBIC, TrailingBytesAndEmptyGroupsAreFine) {
  std::vector<GroupSource> groups = {{"MAA0", {}}, {"MBA0", {}}};
  const auto px = picture(6, 4, 3);
  groups[0].Frames.push_back({FrameFromPixels(6, 4, px), 0, 0, {}});
  Layer layer = EncodeLayer(groups);
  // Bytes after the blocks that the key's groups need are not read as another block, so opening
  // still succeeds.
  layer.Archive.insert(layer.Archive.end(), {9, 9, 9, 9, 9, 9, 9});
  // MBA0 holds no frames, yet the archive still opens with it.
  const Key key{8, 8, 0, 0, layer.Groups};
  auto bic = OpenBIC(layer.Archive, &key, layer.Records);
  ASSERT_TRUE(bic) << bic.error().Message();
  auto img = bic->Frame(layer.Records[0], 0);
  ASSERT_TRUE(img) << img.error().Message();
  EXPECT_EQ(*img, expected(6, 4, px));
}

// Blocks beyond the first trial size are measured right, and so are the blocks after one
// that made the trial buffer grow.
TEST(OpenBIC, LargeBlocks) {
  const size_t big = 2 * 1024 * 1024 + 123;
  std::vector<uint8_t> filler(big);
  // (i*7)>>10 rises by one about every 146 bytes and wraps at 256, giving long runs of equal
  // bytes.
  for (size_t i = 0; i < big; ++i) filler[i] = static_cast<uint8_t>((i * 7) >> 10);
  const auto px = picture(10, 3, 1);
  const auto frame = EncodeFrame(FrameFromPixels(10, 3, px));
  std::vector<uint8_t> first = filler;
  first.insert(first.end(), frame.begin(), frame.end());
  std::vector<uint8_t> second = frame;
  std::vector<uint8_t> third(filler.begin(), filler.begin() + 1024 * 1024);
  third.insert(third.end(), frame.begin(), frame.end());
  // The same frame lands in three places: after 2 MiB+123 filler bytes in the first block, alone
  // as the second block, and at the end of a 1 MiB third block that follows the large one.
  const std::vector<std::vector<uint8_t>> blocks = {first, second, third};
  const auto archive = EncodeBIC(blocks);
  const Key key{16, 16, 0, 0, {{"MAA0", 0, 1}, {"MBA0", 1, 2}, {"MCA0", 2, 3}}};
  IDCRecord r;
  r.Size = static_cast<uint32_t>(frame.size());
  r.Width = 10;
  r.Height = 3;
  // There are no records, and 99 matches no group start, so every lookup below goes through Offset
  // alone.
  auto bic = OpenBIC(archive, &key, {});
  ASSERT_TRUE(bic) << bic.error().Message();
  // Offsets count uncompressed bytes across all blocks. The second block starts at first.size(),
  // and the last frame starts frame.size() bytes before the total of all three blocks.
  const uint64_t starts[] = {big, first.size(),
                             first.size() + second.size() + third.size() - frame.size()};
  for (uint64_t start : starts) {
    r.Offset = static_cast<uint32_t>(start);
    auto img = bic->Frame(r, 99);
    ASSERT_TRUE(img) << start << ": " << img.error().Message();
    EXPECT_EQ(*img, expected(10, 3, px));
  }
}

// ---- frame bytes laid out by hand ----

struct FrameBytes {
  // Lays out a frame as follows. A 12-byte head comes first; its second word is the byte position
  // where the pixel area starts. Each row then has a 16-bit span count, the byte offset of its
  // pixels within that area, one (x, count) pair per span, and an unread 16-bit word. The 16-bit
  // RGB565 pixels come last.
  base::ByteWriter w;
  explicit FrameBytes(uint32_t pixelBase) {
    w.U32(0xAAAAAAAA);  // not read
    w.U32(pixelBase);
    w.U32(0xBBBBBBBB);  // not read
  }
  FrameBytes& row(uint32_t pixelOff, std::vector<std::pair<uint16_t, uint16_t>> spans) {
    w.U16(static_cast<uint16_t>(spans.size()));
    w.U32(pixelOff);
    for (auto [x, n] : spans) {
      w.U16(x);
      w.U16(n);
    }
    w.U16(0xCCCC);  // not read
    return *this;
  }
  FrameBytes& pixels(std::vector<uint16_t> px) {
    for (uint16_t p : px) w.U16(p);
    return *this;
  }
  std::vector<uint8_t> take() { return w.Take(); }
};

// The pixel area starts after the 12 head bytes and rows of 16, 8 and 12 bytes, at byte 48. Row 0
// reads from byte 4, which is pixel 2: 0xFFFF and 0xF800 fill x=0..1, and 0x07E0, 0x001F and
// 0x0000 fill x=3..5, the spans taking pixels one after another. Row 2 reads from byte 16, pixel
// 8: 0x0001, 0x0020 and 0x0800 fill x=3..5. No row reads 0x8410 at pixel 7.
TEST(DecodeFrame, HandMadeSpansAndColours) {
  // Row 0: two spans whose pixels follow each other from offset 4 (the first two pixels of
  // the area belong to no row); row 1 empty; row 2 one span partly outside the image.
  auto data = FrameBytes(12 + 8 + 4 * 2 + 8 + 8 + 4)
                  .row(4, {{0, 2}, {3, 3}})
                  .row(0, {})
                  .row(16, {{3, 3}})
                  .pixels({0x1234, 0x1234, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0000, 0x8410, 0x0001,
                           0x0020, 0x0800})
                  .take();
  auto img = detail::decodeFrame(data, 5, 3);
  ASSERT_TRUE(img) << img.error().Message();
  using P = std::array<uint8_t, 4>;
  const P none{0, 0, 0, 0};
  EXPECT_EQ(pixelAt(*img, 0, 0), (P{255, 255, 255, 255}));
  EXPECT_EQ(pixelAt(*img, 1, 0), (P{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt(*img, 2, 0), none);
  EXPECT_EQ(pixelAt(*img, 3, 0), (P{0, 255, 0, 255}));
  EXPECT_EQ(pixelAt(*img, 4, 0), (P{0, 0, 255, 255}));
  for (int x = 0; x < 5; ++x) EXPECT_EQ(pixelAt(*img, x, 1), none);
  EXPECT_EQ(pixelAt(*img, 2, 2), none);
  // 0x0001 sets only the lowest blue bit, giving 1*8+0 = 8. 0x0020 sets only the lowest green bit,
  // giving 1*4+0 = 4.
  EXPECT_EQ(pixelAt(*img, 3, 2), (P{0, 0, 8, 255}));
  EXPECT_EQ(pixelAt(*img, 4, 2), (P{0, 4, 0, 255}));
  // Row 0's third span pixel (0x0000 at x=5) is outside the 5-pixel width: dropped.
  EXPECT_EQ(img->Width, 5);
  EXPECT_EQ(img->Height, 3);
}

TEST(DecodeFrame, OpaqueBlackAndMidGrey) {
  // The pixel base is 24: 12 head bytes plus one row with one span. x=0 lies in no span and stays
  // transparent, while 0x0000 inside the span becomes opaque black, so span coverage alone decides
  // transparency. 0x8410 is r=16, g=32, b=16, giving 132, 130, 132.
  auto data = FrameBytes(12 + 8 + 4).row(0, {{1, 2}}).pixels({0x0000, 0x8410}).take();
  auto img = detail::decodeFrame(data, 3, 1);
  ASSERT_TRUE(img) << img.error().Message();
  EXPECT_EQ(pixelAt(*img, 0, 0), (std::array<uint8_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(pixelAt(*img, 1, 0), (std::array<uint8_t, 4>{0, 0, 0, 255}));
  EXPECT_EQ(pixelAt(*img, 2, 0), (std::array<uint8_t, 4>{132, 130, 132, 255}));
}

TEST(DecodeFrame, EmptyRowsAreTransparent) {
  // No row has spans here, so the pixel base is never used.
  FrameBytes f(0);
  for (int y = 0; y < 4; ++y) f.row(0, {});
  auto img = detail::decodeFrame(f.take(), 7, 4);
  ASSERT_TRUE(img) << img.error().Message();
  EXPECT_EQ(*img, (Image{7, 4, std::vector<uint8_t>(7 * 4 * 4, 0)}));
  // The last row's count alone is enough when it is 0.
  auto shortLast = FrameBytes(0).row(0, {}).take();
  // The 22 bytes are the head, row 0's 8 bytes, and only the 2-byte zero count of row 1, which the
  // resize supplies.
  shortLast.resize(12 + 8 + 2);
  EXPECT_TRUE(detail::decodeFrame(shortLast, 1, 2));
}

// headerCut's 21 bytes leave a single byte where row 1 starts at 20. In bodyCut, dropping the last
// byte of row 0's unread trailing word already fails the body check for the row at 12. In
// pixelsShort, the spans need 1+2 = 3 pixels but only 2 are stored. huge has 300 well-formed empty
// rows, but 65535*300 = 19,660,500 pixels is over 16,777,216.
TEST(DecodeFrame, Errors) {
  auto headerCut = FrameBytes(0).row(0, {}).take();
  headerCut.resize(12 + 8 + 1);
  auto bodyCut = FrameBytes(0).row(0, {{0, 1}, {2, 1}}).take();
  bodyCut.resize(bodyCut.size() - 1);
  auto pixelsShort = FrameBytes(12 + 8 + 8).row(0, {{0, 1}, {2, 2}}).pixels({1, 2}).take();
  FrameBytes huge(0);
  for (int y = 0; y < 300; ++y) huge.row(0, {});
  const struct {
    const char* name;
    std::vector<uint8_t> data;
    int width, height;
    std::string message;
  } cases[] = {
      {"tiny", std::vector<uint8_t>(11), 1, 1, "heroes: frame too small (11 bytes)"},
      {"header", headerCut, 1, 2, "heroes: line 1 header out of range (pos=20)"},
      {"body", bodyCut, 4, 1, "heroes: line 0 body out of range (pos=12, n=2)"},
      {"pixels", pixelsShort, 4, 1, "heroes: line 0 span 1 pixels out of range"},
      {"too large", huge.take(), 65535, 300, "heroes: frame 65535x300 exceeds 16777216 pixels"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto img = detail::decodeFrame(c.data, c.width, c.height);
    ASSERT_FALSE(img);
    EXPECT_EQ(img.error().Message(), c.message);
  }
}

// Damaged key texts, frame indexes, archives and frames give values or errors, never
// crashes; the sanitizer builds catch anything worse. Kept small so it stays fast.
TEST(Heroes, DamagedInputNeverCrashes) {
  // Two groups of two frames keep the number of cuts and bit flips small.
  Fixture f = sampleLayer(2, 2);
  // A damaged archive may open or fail. When it opens, every frame is still requested, so damaged
  // block contents reach the frame decoder too.
  auto tryAll = [&](std::span<const uint8_t> archive) {
    auto bic =
        OpenBIC(std::vector<uint8_t>(archive.begin(), archive.end()), &f.key, f.layer.Records);
    if (!bic) return;
    for (size_t n = 0; n < f.layer.Records.size(); ++n) {
      (void)bic->Frame(f.layer.Records[n], static_cast<int64_t>(n));
    }
  };
  // Passes use every truncated copy and every bit-flipped copy of good that the damage fixtures
  // produce.
  auto sweep = [](std::span<const uint8_t> good, auto&& use) {
    ForEachCut(good, use);
    ForEachBitFlip(good, [&](std::span<const uint8_t> bad, size_t) { use(bad); });
  };
  sweep(f.layer.Archive, tryAll);

  const auto frame = EncodeFrame(FrameFromPixels(9, 6, picture(9, 6, 2)));
  sweep(frame, [](std::span<const uint8_t> d) { (void)detail::decodeFrame(d, 9, 6); });

  const auto idc = EncodeIDC(f.layer.Records);
  sweep(idc, [](std::span<const uint8_t> d) {
    base::MemoryStream s(d);
    (void)DecodeIDC(s);
  });

  const std::string key = EncodeKey(f.key);
  sweep(std::vector<uint8_t>(key.begin(), key.end()), [](std::span<const uint8_t> d) {
    base::MemoryStream s(d);
    (void)DecodeKey(s);
  });
  // The untouched archive still opens: the sweep above would be vacuous otherwise.
  EXPECT_TRUE(OpenBIC(f.layer.Archive, &f.key, f.layer.Records));
}

}  // namespace
}  // namespace halvenrook::assets::heroes
