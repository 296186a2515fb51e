#include "base/bytes.h"

#include <gtest/gtest.h>

namespace halvenrook::base {
namespace {

TEST(ByteReader, LittleEndianValues) {
  const uint8_t data[] = {0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0xFF, 0x00, 0x00, 0xC0, 0x3F};
  ByteReader r(data);
  EXPECT_EQ(*r.U8(), 0x01);
  EXPECT_EQ(*r.U16(), 0x0302);
  EXPECT_EQ(*r.U32(), 0xFF070605u);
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
    EXPECT_TRUE(ByteReader(std::span<const uint8_t>{}).Read(std::span<uint8_t>(none, 0)));
  }
}

// A stream that hands out at most one byte per read, to catch readers that assume a
// single read fills their buffer.
class TrickleStream : public Stream {
 public:
  explicit TrickleStream(std::vector<uint8_t> d) : data_(std::move(d)) {}
  Result<size_t> Read(std::span<uint8_t> dst) noexcept override {
    if (pos_ >= data_.size() || dst.empty()) return 0;
    dst[0] = data_[pos_++];
    return 1;
  }

 private:
  std::vector<uint8_t> data_;
  size_t pos_ = 0;
};

TEST(StreamReader, ReadsAcrossShortReadsAndReportsEnd) {
  TrickleStream s({0x78, 0x56, 0x34, 0x12, 0xAA, 0xBB, 0xCC});
  StreamReader r(s);
  EXPECT_EQ(*r.U32(), 0x12345678u);
  EXPECT_EQ(*r.U16(), 0xBBAA);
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
  auto st = r.Skip(5);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "EOF");
}

// A stream that delivers its bytes and then fails, as a file whose disk goes away would.
class FailingStream : public Stream {
 public:
  Result<size_t> Read(std::span<uint8_t> dst) noexcept override {
    if (sent_) return Fail(Error::New("disk gone"));
    sent_ = true;
    dst[0] = 7;
    return 1;
  }

 private:
  bool sent_ = false;
};

TEST(ReadAll, CollectsEveryByteAcrossShortReads) {
  std::vector<uint8_t> want(10000);
  for (size_t i = 0; i < want.size(); ++i) want[i] = static_cast<uint8_t>(i * 7);
  TrickleStream s(want);
  auto got = ReadAll(s);
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, want);

  MemoryStream empty(std::span<const uint8_t>{});
  auto none = ReadAll(empty);
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  FailingStream failing;
  auto err = ReadAll(failing);
  ASSERT_FALSE(err);
  EXPECT_EQ(err.error().Message(), "disk gone");
}

TEST(ByteWriter, RoundTrip) {
  ByteWriter w;
  w.U16(0xBEEF);
  w.U32(0xDEADBEEF);
  w.F32(-0.25f);
  w.PatchU32(2, 7);
  auto buf = w.Take();
  ByteReader r(buf);
  EXPECT_EQ(*r.U16(), 0xBEEF);
  EXPECT_EQ(*r.U32(), 7u);
  EXPECT_EQ(*r.F32(), -0.25f);
}

}  // namespace
}  // namespace halvenrook::base
