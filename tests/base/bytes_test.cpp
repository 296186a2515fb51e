/*
 * Tests the little-endian readers and the writer. ByteReader decodes values from a fixed span,
 * StreamReader does the same over a Stream, and ReadExactly and ReadAll gather a set length or a
 * whole stream. Two end-of-data errors are kept apart: ErrEOF when not one byte of the wanted
 * value was there, and ErrUnexpectedEOF when a value was cut partway. ByteWriter output, including
 * a patched field, is checked by reading it back.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "tests/fixtures/streams.h"

namespace halvenrook::base {
namespace {

using halvenrook::testing::TrickleStream;

TEST(ByteReader, LittleEndianValues) {
  const uint8_t data[] = {0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0xFF, 0x00, 0x00, 0xC0, 0x3F};
  ByteReader r(data);
  EXPECT_EQ(*r.U8(), 0x01);
  EXPECT_EQ(*r.U16(), 0x0302);
  EXPECT_EQ(*r.U32(), 0xFF070605u);
  // The last four bytes, 00 00 C0 3F, read as 0x3FC00000, the IEEE-754 bits of 1.5f. The eleven
  // bytes are used up exactly.
  EXPECT_EQ(*r.F32(), 1.5f);
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteReader, EndOfData) {
  const uint8_t data[] = {1, 2, 3};
  {
    ByteReader r(data);
    auto v = r.U32();
    ASSERT_FALSE(v);
    EXPECT_TRUE(v.error().Is(ErrUnexpectedEOF()));
  }
  {
    ByteReader r(data);
    ASSERT_TRUE(r.Skip(3));
    auto v = r.U16();
    ASSERT_FALSE(v);
    EXPECT_TRUE(v.error().Is(ErrEOF()));
    EXPECT_EQ(v.error().Message(), "EOF");
  }
  {
    ByteReader r(data);
    uint8_t buf[4];
    auto st = r.Read(buf);
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().Message(), "unexpected EOF");
    uint8_t none[0] = {};
    // Reading zero bytes succeeds even from an empty reader, since nothing is missing.
    EXPECT_TRUE(ByteReader(std::span<const uint8_t>{}).Read(std::span<uint8_t>(none, 0)));
  }
}

TEST(StreamReader, ReadsAcrossShortReadsAndReportsEnd) {
  TrickleStream s({0x78, 0x56, 0x34, 0x12, 0xAA, 0xBB, 0xCC});
  StreamReader r(s);
  EXPECT_EQ(*r.U32(), 0x12345678u);
  EXPECT_EQ(*r.U16(), 0xBBAA);
  // Six of the seven bytes are used, so this U16 finds one byte and counts as cut. The U8 after it
  // finds none and gets plain EOF.
  auto partial = r.U16();
  ASSERT_FALSE(partial);
  EXPECT_TRUE(partial.error().Is(ErrUnexpectedEOF()));
  auto none = r.U8();
  ASSERT_FALSE(none);
  EXPECT_TRUE(none.error().Is(ErrEOF()));
}

TEST(StreamReader, SkipPastEndIsEOF) {
  const uint8_t data[] = {1, 2, 3};
  MemoryStream s(data);
  StreamReader r(s);
  // Unlike a cut value, skipping past the end reports plain EOF even though three bytes were
  // there.
  auto st = r.Skip(5);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "EOF");
}

TEST(ReadExactly, ReadsAcrossShortReadsAndChunks) {
  std::vector<uint8_t> data(200000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  MemoryStream s(data);
  // The stream holds more than is asked, so only the first 150001 bytes come back and the rest
  // stay unread.
  auto got = ReadExactly(s, 150001);
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(*got, std::vector<uint8_t>(data.begin(), data.begin() + 150001));
  TrickleStream t({1, 2, 3});
  auto small = ReadExactly(t, 3);
  ASSERT_TRUE(small);
  EXPECT_EQ(*small, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(ReadExactly, EndOfStream) {
  struct Case {
    size_t have;
    uint64_t want;
    const char* cause;  // nullptr: success
  } cases[] = {
      {0, 0, nullptr},
      {0, 1, "EOF"},
      {3, 4, "unexpected EOF"},
      // Ends exactly where a growth step ends: still part of one value.
      {64 * 1024, 64 * 1024 + 1, "unexpected EOF"},
      // A length that promises far more than the stream holds.
      {10, uint64_t{1} << 40, "unexpected EOF"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> data(c.have, 9);
    MemoryStream s(data);
    // Zero wanted from an empty stream succeeds and one wanted gives EOF. A shortfall after some
    // bytes gives unexpected EOF, even for a 2^40-byte request against ten bytes.
    auto got = ReadExactly(s, c.want);
    if (c.cause == nullptr) {
      EXPECT_TRUE(got) << c.have << " " << c.want;
      continue;
    }
    ASSERT_FALSE(got) << c.have << " " << c.want;
    EXPECT_EQ(got.error().Message(), c.cause) << c.have << " " << c.want;
  }
}

TEST(ReadAll, ReadsEverything) {
  std::vector<uint8_t> data(300001);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i % 251);
  MemoryStream s(data);
  auto got = ReadAll(s);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, data);
  TrickleStream t({5, 6});
  auto small = ReadAll(t);
  ASSERT_TRUE(small);
  EXPECT_EQ(*small, (std::vector<uint8_t>{5, 6}));
  MemoryStream empty({});
  auto none = ReadAll(empty);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
}

TEST(ReadAll, StopsAtTheLimit) {
  // An endless stream (a device such as /dev/zero) fails once it passes the limit.
  struct Endless : Stream {
    Result<size_t> Read(std::span<uint8_t> dst) noexcept override {
      std::fill(dst.begin(), dst.end(), uint8_t{0});
      return dst.size();
    }
  } endless;
  for (int64_t limit : {0, 1, 4096, 10000}) {
    // The endless stream fills every buffer, so it always holds more than the limit. Even a limit
    // of 0 fails, with the limit named in the message.
    auto got = ReadAll(endless, limit);
    ASSERT_FALSE(got) << limit;
    EXPECT_EQ(got.error().Message(),
              fmt::format("read: input too large (more than {} bytes)", limit));
  }
  // A stream of exactly the limit is whole.
  std::vector<uint8_t> data(10000, 7);
  MemoryStream exact(data);
  // A stream of exactly the limit succeeds, so the limit counts as allowed.
  auto got = ReadAll(exact, 10000);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, data);
}

TEST(ReadAll, PassesStreamErrorOn) {
  struct Broken : Stream {
    Result<size_t> Read(std::span<uint8_t>) noexcept override {
      return Fail(Error::New("disk on fire"));
    }
  } broken;
  // The stream's own error comes back unwrapped, with its text unchanged.
  auto got = ReadAll(broken);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), "disk on fire");
}

TEST(ByteWriter, RoundTrip) {
  ByteWriter w;
  w.U16(0xBEEF);
  w.U32(0xDEADBEEF);
  w.F32(-0.25f);
  // This overwrites the four bytes at offset 2, the U32 written just after the two-byte U16. It
  // reads back as 7, while the F32 after it is untouched.
  w.PatchU32(2, 7);
  auto buf = w.Take();
  ByteReader r(buf);
  EXPECT_EQ(*r.U16(), 0xBEEF);
  EXPECT_EQ(*r.U32(), 7u);
  EXPECT_EQ(*r.F32(), -0.25f);
}

TEST(ByteWriter, CountedTextCountsTheClosingZero) {
  ByteWriter w;
  // The 4-byte length counts the closing zero: "Gat" gives 4, then G a t 0. The empty string still
  // gets length 1 and one zero byte.
  w.CountedText("Gat");
  w.CountedText("");
  EXPECT_EQ(w.Take(), (std::vector<uint8_t>{4, 0, 0, 0, 'G', 'a', 't', 0, 1, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace halvenrook::base
