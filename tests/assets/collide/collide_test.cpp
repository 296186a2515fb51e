/*
 * Tests Decode, which reads a whole stream and splits it into 16-byte records of eight signed
 * 16-bit fields, low byte first. An empty stream gives no records, and any other size that is not
 * a multiple of 16 is an error. A stream failure comes back under "collide: read:" with its cause
 * kept. Encode from the writer is checked to round-trip, and a sweep of prefixes and bit flips
 * checks that records split on exact 16-byte bounds.
 */
#include "assets/collide/collide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/collide/writer.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::collide {
namespace {

using halvenrook::testing::FailingStream;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

// Gives Decode a memory stream over the bytes.
base::Result<File> DecodeBytes(std::span<const uint8_t> data) {
  base::MemoryStream s(data);
  return Decode(s);
}

TEST(Decode, FieldsInOrderWithTheirSign) {
  // Two records by hand: the first counts up, the second holds the edge values.
  const std::vector<uint8_t> data = {
      0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00,
      0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x08, 0x00,  //
      0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12, 0xFF, 0xFF,
      0xFE, 0xFF, 0x00, 0x00, 0x01, 0x80, 0xCD, 0xAB,
  };
  auto f = DecodeBytes(data);
  ASSERT_TRUE(f) << f.error().Message();
  ASSERT_EQ(f->Records.size(), 2u);
  // The second record shows the sign handling: 0x00,0x80 is -32768, 0xFF,0xFF is -1, and 0xCD,0xAB
  // stays negative.
  EXPECT_EQ(f->Records[0], (Record{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(f->Records[1],
            (Record{-32768, 32767, 0x1234, -1, -2, 0, -32767, static_cast<int16_t>(0xABCD)}));
}

TEST(Decode, SizeMustBeWholeRecords) {
  auto empty = DecodeBytes({});
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->Records.empty());
  // One byte below and one above a single record, and one above two records.
  for (size_t n : {size_t{1}, size_t{15}, size_t{17}, size_t{33}}) {
    auto f = DecodeBytes(std::vector<uint8_t>(n));
    ASSERT_FALSE(f) << n;
    EXPECT_EQ(f.error().Message(),
              "collide: size " + std::to_string(n) + " is not a multiple of 16");
  }
}

TEST(Decode, ReadErrorIsWrapped) {
  const base::Error broken = base::Error::New("read Collide.0: input/output error");
  FailingStream s(broken);
  auto f = Decode(s);
  ASSERT_FALSE(f);
  EXPECT_EQ(f.error().Message(), "collide: read: read Collide.0: input/output error");
  // Is(broken) shows that the stream's error is kept as the cause, not only copied into the text.
  EXPECT_TRUE(f.error().Is(broken));
}

TEST(Writer, RoundTrip) {
  std::vector<Record> records;
  for (int k = 0; k < 40; ++k) {
    // k * 1637 - 32768 runs from -32768 at k = 0 to 31075 at k = 39, spread over the int16 range.
    const auto v = static_cast<int16_t>(k * 1637 - 32768);
    records.push_back({v, static_cast<int16_t>(-v), 0, static_cast<int16_t>(k - 20),
                       static_cast<int16_t>(k * 3), static_cast<int16_t>(k * 64), 1, -1});
  }
  const std::vector<uint8_t> data = Encode(records);
  ASSERT_EQ(data.size(), records.size() * kRecordSize);
  auto f = DecodeBytes(data);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Records, records);
}

// Every prefix gives the whole records it holds or the size error; flipping a bit of the
// first 64 bytes changes exactly one field of one record.
TEST(Sweep, PrefixesAndBitFlips) {
  std::vector<Record> records;
  for (int k = 0; k < 6; ++k) records.push_back({1, 2, 3, 4, 5, 6, 7, static_cast<int16_t>(k)});
  const std::vector<uint8_t> data = Encode(records);
  auto checkPrefix = [](std::span<const uint8_t> prefix) {
    const size_t n = prefix.size();
    auto f = DecodeBytes(prefix);
    // A prefix of whole records decodes to exactly that many records; any other length fails with
    // the size error.
    if (n % kRecordSize == 0) {
      ASSERT_TRUE(f) << n;
      ASSERT_EQ(f->Records.size(), n / kRecordSize);
    } else {
      ASSERT_FALSE(f) << n;
      ASSERT_TRUE(f.error().Message().starts_with("collide: size ")) << f.error().Message();
    }
  };
  ForEachCut(data, checkPrefix);
  checkPrefix(data);
  // Each flipped bit lies inside one 16-bit field of one record, so exactly one record differs and
  // the count stays at six.
  ForEachBitFlip(data, [&](std::span<const uint8_t> flipped, size_t bit) {
    auto f = DecodeBytes(flipped);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Records.size(), records.size());
    int changed = 0;
    for (size_t k = 0; k < records.size(); ++k) changed += f->Records[k] != records[k];
    ASSERT_EQ(changed, 1) << bit;
  });
}

}  // namespace
}  // namespace halvenrook::assets::collide
