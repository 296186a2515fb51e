/*
 * Tests decoding of a catalog of fixed 148-byte little-endian object records, the writer that
 * encodes them, and the HasS/HasSB flag queries. Each decode test goes through DecodeBytes, which
 * wraps a byte span in a MemoryStream. A file is accepted only when its size is a whole number of
 * records, and an empty file is accepted too. Text fields are 16 fixed bytes cut at the first NUL.
 * The sweep shows that flipped content bits still decode.
 */
#include "assets/objects/objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/objects/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::objects {
namespace {

using halvenrook::testing::FailingStream;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

using std::string_literals::operator""s;

base::Result<Catalog> DecodeBytes(std::span<const uint8_t> data) {
  base::MemoryStream s(data);
  return Decode(s);
}

TEST(Decode, EveryFieldAtItsOffset) {
  // Byte k of the file holds k & 0xFF, so each field's value tells where it was read.
  std::vector<uint8_t> data(2 * kRecordSize);
  for (size_t k = 0; k < data.size(); ++k) data[k] = static_cast<uint8_t>(k);
  auto c = DecodeBytes(data);
  ASSERT_TRUE(c) << c.error().Message();
  ASSERT_EQ(c->Entries.size(), 2u);

  const Object& a = c->Entries[0];
  // Little-endian: offset 0 holds bytes 00 01 02 03, which read back as 0x03020100. SubValues then
  // fills bytes 4 to 19, one byte per entry.
  EXPECT_EQ(a.FlagsA, 0x03020100u);
  EXPECT_EQ(a.SubValues[0], 4);
  EXPECT_EQ(a.SubValues[15], 19);
  EXPECT_EQ(a.Weight, 0x17161514u);
  EXPECT_EQ(a.AnimationIndex, 0x1B1A1918);
  EXPECT_EQ(a.SBFlags, 0x1F1E1D1Cu);
  EXPECT_EQ(a.Name, " !\"#$%&'()*+,-./");
  EXPECT_EQ(a.ID, 0x33323130u);
  EXPECT_EQ(a.Class, 0x37363534u);
  EXPECT_EQ(a.BreakAnimationIndex, 0x3B3A3938u);
  EXPECT_EQ(a.ClothingCode, "<=>?@ABCDEFGHIJK");
  EXPECT_EQ(a.FloatingImageIndex, 0x4F4E4D4Cu);
  EXPECT_EQ(a.FloatingListIndex, 0x53525150u);
  EXPECT_EQ(a.FloatingHighlightIndex, 0x57565554u);
  EXPECT_EQ(a.FloatingPressedIndex, 0x5B5A5958u);
  EXPECT_EQ(a.FloatingDisabledIndex, 0x5F5E5D5Cu);
  EXPECT_EQ(a.AnchorX, 0x6564);
  EXPECT_EQ(a.AnchorY, 0x6766);
  EXPECT_EQ(a.WeaponAnimation, 0x6B6A6968u);
  EXPECT_EQ(a.TradePriority, 0x6F6E6D6Cu);
  EXPECT_EQ(a.FloatingGroup, 0x73727170u);
  EXPECT_EQ(a.AutomapEntry, 0x7F7E7D7Cu);
  // Bytes from 0x80 up have the top bit set, so the 16-bit bridge patch fields at offsets 128 to
  // 135 read back negative.
  EXPECT_EQ(a.BridgePatchXOffset, static_cast<int16_t>(0x8180));
  EXPECT_EQ(a.BridgePatchYOffset, static_cast<int16_t>(0x8382));
  EXPECT_EQ(a.BridgePatchXSize, static_cast<int16_t>(0x8584));
  EXPECT_EQ(a.BridgePatchYSize, static_cast<int16_t>(0x8786));
  EXPECT_LT(a.BridgePatchXOffset, 0);

  // The second record starts at byte 148: its signed fields come out negative.
  const Object& b = c->Entries[1];
  // Offset 148 is 0x94, so FlagsA is 0x97969594. AnimationIndex sits at 148 + 24 = 172 = 0xAC and
  // comes out negative as an int32.
  EXPECT_EQ(b.FlagsA, 0x97969594u);
  EXPECT_EQ(b.AnimationIndex, static_cast<int32_t>(0xAFAEADACu));
  EXPECT_LT(b.AnimationIndex, 0);
  EXPECT_EQ(b.AnchorX, static_cast<int16_t>(0xF9F8));
  // The field sits at 148 + 134 = 282, and 282 & 0xFF = 0x1A, so the byte values have wrapped past
  // 0xFF and this one is positive again.
  EXPECT_EQ(b.BridgePatchYSize, 0x1B1A);
}

TEST(Decode, SizeMustBeWholeRecords) {
  // Zero bytes gives a catalog with no entries, not an error.
  for (size_t n : {size_t{0}, kRecordSize, 3 * kRecordSize}) {
    auto c = DecodeBytes(std::vector<uint8_t>(n));
    ASSERT_TRUE(c) << n;
    EXPECT_EQ(c->Entries.size(), n / kRecordSize);
  }
  // 10 * 148 + 147 = 1627 is one byte short of 11 records, so it must fail like any other partial
  // size.
  for (size_t n : {size_t{1}, kRecordSize - 1, kRecordSize + 1, 10 * kRecordSize + 147}) {
    auto c = DecodeBytes(std::vector<uint8_t>(n));
    ASSERT_FALSE(c) << n;
    EXPECT_TRUE(c.error().Is(ErrFileSize()));
    EXPECT_EQ(c.error().Message(),
              "objects: file size is not a multiple of 148: " + std::to_string(n) + " bytes");
  }
}

TEST(Decode, ReadErrorIsReturnedUnchanged) {
  const base::Error broken = base::Error::New("read objects.000: input/output error");
  FailingStream s(broken);
  auto c = Decode(s);
  ASSERT_FALSE(c);
  // The stream's error comes back equal to the one given, with no prefix added.
  EXPECT_EQ(c.error(), broken);
}

TEST(Decode, TextFields) {
  struct Case {
    std::string stored;  // the 16 bytes of the field
    std::string want;
  };
  // Text stops at the first NUL, so bytes after it, like cd in the fourth case, are dropped. Bytes
  // at or above 0x80 are kept as they are.
  const Case cases[] = {
      {std::string(16, '\0'), ""},
      {"Door of Kessa\0\0\0"s, "Door of Kessa"},
      {"0123456789abcdef", "0123456789abcdef"},
      {"ab\0cd\0\0\0\0\0\0\0\0\0\0\0"s, "ab"},
      {"\xff\xfe\x80Stein\0\0\0\0\0\0\0\0"s, "\xff\xfe\x80Stein"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.stored.size(), 16u);
    // Everything else is 0x41 ('A'), so a field of 16 non-NUL bytes shows that reading stops at
    // its 16th byte. Offsets 32 and 60 are Name and ClothingCode.
    std::vector<uint8_t> data(kRecordSize, 0x41);
    std::copy(c.stored.begin(), c.stored.end(), data.begin() + 32);
    std::copy(c.stored.begin(), c.stored.end(), data.begin() + 60);
    auto cat = DecodeBytes(data);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->Entries[0].Name, c.want);
    EXPECT_EQ(cat->Entries[0].ClothingCode, c.want);
  }
}

TEST(Flags, HasSAndHasSB) {
  Object o;
  o.FlagsA = 0x10000020;
  o.SBFlags = 0x108;
  // Each helper is true when any bit of the mask is set in its own word (FlagsA or SBFlags). A
  // zero mask is never true.
  EXPECT_FALSE(HasS(o, 0));
  EXPECT_FALSE(HasSB(o, 0));
  EXPECT_TRUE(HasS(o, 0x20));
  EXPECT_TRUE(HasS(o, 0x40 | 0x10000000));
  EXPECT_FALSE(HasS(o, 0x40 | 0x400));
  EXPECT_TRUE(HasSB(o, 0x8));
  EXPECT_FALSE(HasS(o, 0x8));  // the two words are not mixed up
  // 0xFFFFFFF7 sets every bit except 0x8, so only that bit can decide the answer.
  for (uint32_t sb : {0u, 0x7u, 0x100u, 0xFFFFFFF7u}) {
    o.SBFlags = sb;
    EXPECT_FALSE(HasSB(o, 0x8)) << sb;
  }
}

// The values include -1, 0xFFFFFFFF, 32767 and -32768, so the round trip covers the limits of each
// field's type.
Object SampleObject(int k) {
  Object o;
  o.FlagsA = 0x2000020u + k;
  for (size_t i = 0; i < o.SubValues.size(); ++i) o.SubValues[i] = static_cast<uint8_t>(i * k);
  o.Weight = 1000 + k;
  o.AnimationIndex = k % 2 ? -1 : k;
  o.SBFlags = 0x20008;
  o.Name = "Crate " + std::to_string(k);
  o.ID = 7 * k;
  o.Class = 3;
  o.BreakAnimationIndex = 0xFFFFFFFF;
  o.ClothingCode = "wood";
  o.FloatingImageIndex = 1;
  o.FloatingListIndex = 2;
  o.FloatingHighlightIndex = 3;
  o.FloatingPressedIndex = 4;
  o.FloatingDisabledIndex = 5;
  o.AnchorX = static_cast<int16_t>(-k);
  o.AnchorY = 32767;
  o.WeaponAnimation = 6;
  o.TradePriority = 7;
  o.FloatingGroup = 8;
  o.AutomapEntry = 9;
  o.BridgePatchXOffset = -32768;
  o.BridgePatchYOffset = -1;
  o.BridgePatchXSize = 64;
  o.BridgePatchYSize = 128;
  return o;
}

TEST(Writer, RoundTrip) {
  std::vector<Object> objects;
  for (int k = 0; k < 5; ++k) objects.push_back(SampleObject(k));
  // A 16-byte name fills its field with no NUL left and must still decode to the same text.
  objects[4].Name = "exactly16bytes!!";
  const std::vector<uint8_t> data = Encode(objects);
  ASSERT_EQ(data.size(), 5 * kRecordSize);
  auto c = DecodeBytes(data);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->Entries, objects);

  Object longer = SampleObject(1);
  longer.Name = "a name longer than its field";
  // Encode cuts a longer name to the field's 16 bytes without failing.
  auto cut = DecodeBytes(Encode(std::span<const Object>(&longer, 1)));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->Entries[0].Name, "a name longer th");
}

// Every prefix and every single-bit flip of the first 64 bytes gives either the records
// that fit or the size error.
TEST(Sweep, PrefixesAndBitFlips) {
  std::vector<Object> objects;
  for (int k = 0; k < 3; ++k) objects.push_back(SampleObject(k));
  const std::vector<uint8_t> data = Encode(objects);
  // A prefix whose length is a multiple of 148 decodes to that many records; any other length
  // gives the size error.
  auto checkPrefix = [](std::span<const uint8_t> prefix) {
    const size_t n = prefix.size();
    auto c = DecodeBytes(prefix);
    if (n % kRecordSize == 0) {
      ASSERT_TRUE(c) << n;
      ASSERT_EQ(c->Entries.size(), n / kRecordSize);
    } else {
      ASSERT_FALSE(c) << n;
      ASSERT_TRUE(c.error().Is(ErrFileSize()));
    }
  };
  ForEachCut(data, checkPrefix);
  checkPrefix(data);
  // Flips leave the size at three records. Since they lie in the first 64 bytes, record 1 at bytes
  // 148 to 295 must come back unchanged.
  ForEachBitFlip(data, [&](std::span<const uint8_t> flipped, size_t) {
    auto c = DecodeBytes(flipped);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Entries.size(), 3u);
    ASSERT_EQ(c->Entries[1], objects[1]);
  });
}

}  // namespace
}  // namespace halvenrook::assets::objects
