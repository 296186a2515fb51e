/*
 * Checks a decoder for location tables. A table holds a fixed magic, then a length-prefixed,
 * zero-terminated sub-tag that must be one of three known kinds. A 32-bit record count follows,
 * then records of three little-endian 32-bit values, each with a length-prefixed name. Writer
 * round trips, byte-built tables and patched copies pin down the layout and each error message
 * with the sentinel it wraps. Stream tests show that reading goes byte by byte, stops after the
 * last record and passes stream errors on; damage sweeps run cuts and bit flips through it.
 */
#include "assets/location/location.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/location/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::location {
namespace {

using Bytes = std::vector<uint8_t>;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;
using halvenrook::testing::TrickleStream;

base::Result<File> decodeBytes(std::span<const uint8_t> data) {
  base::MemoryStream s(data);
  return Decode(s);
}

// Only Tag and each record's V0, V1, V3 and Name are compared, field by field, so a failure names
// the record index.
void expectSame(const File& got, const File& want) {
  EXPECT_EQ(got.Tag, want.Tag);
  ASSERT_EQ(got.Records.size(), want.Records.size());
  for (size_t i = 0; i < want.Records.size(); ++i) {
    EXPECT_EQ(got.Records[i].V0, want.Records[i].V0) << i;
    EXPECT_EQ(got.Records[i].V1, want.Records[i].V1) << i;
    EXPECT_EQ(got.Records[i].V3, want.Records[i].V3) << i;
    EXPECT_EQ(got.Records[i].Name, want.Records[i].Name) << i;
  }
}

File sample() {
  File f;
  f.Tag = std::string(kStory);
  f.Records = {
      {.V0 = 16384, .V1 = 40000, .V3 = 2, .Name = "HeroStart"},
      {.V0 = 0, .V1 = 0xFFFFFFFF, .V3 = 4, .Name = ""},
      // Stored bytes are kept as they are: an inner zero and non-UTF-8 bytes survive.
      {.V0 = 7, .V1 = 8, .V3 = 0, .Name = std::string("a\0b\xff", 4)},
  };
  return f;
}

TEST(LocationDecode, RoundTripsEveryAcceptedKind) {
  for (std::string_view tag : {kStory, kTraps, kGeneration}) {
    File want = sample();
    want.Tag = std::string(tag);
    auto got = decodeBytes(Encode(want));
    ASSERT_TRUE(got) << got.error().Message();
    expectSame(*got, want);
  }
}

TEST(LocationDecode, ReadsOneByteAtATimeAndNothingPastTheLastRecord) {
  const File want = sample();
  // failPastEnd makes any read beyond the encoded bytes an error. Success therefore shows that
  // nothing after the last record is read, even with one byte per read.
  TrickleStream s(Encode(want), /*failPastEnd=*/true);
  auto got = Decode(s);
  ASSERT_TRUE(got) << got.error().Message();
  expectSame(*got, want);

  // Whatever follows the records is left alone.
  Bytes data = Encode(want);
  data.insert(data.end(), {1, 2, 3});
  auto trailing = decodeBytes(data);
  ASSERT_TRUE(trailing) << trailing.error().Message();
  expectSame(*trailing, want);
}

TEST(LocationDecode, EmptyTable) {
  auto got = decodeBytes(Encode(File{.Tag = std::string(kTraps), .Records = {}}));
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(got->Tag, "TrapsV1.0");
  EXPECT_TRUE(got->Records.empty());
}

// Built byte by byte rather than by the writer, so the field order and the two ways of
// storing an empty name are checked independently of it.
TEST(LocationDecode, HandMadeTable) {
  base::ByteWriter w;
  w.Bytes(std::string_view("Veltrane LocationsV1.0\0", 23));
  // The tag length of 15 counts the tag's zero terminator.
  w.U32(15);
  w.Bytes(std::string_view("GenerationV1.0\0", 15));
  w.U32(3);
  w.Bytes(Bytes{0x01, 0x02, 0, 0, 0x03, 0, 0, 0, 0x04, 0, 0, 0});
  w.U32(0);  // empty name without any byte
  w.Bytes(Bytes{5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0});
  w.U32(1);  // empty name as a lone zero byte
  w.U8(0);
  w.Bytes(Bytes{8, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0});
  // Length 4 covers "Gat" and its zero, which the decoded name drops.
  w.U32(4);
  w.Bytes(std::string_view("Gat\0", 4));
  auto got = decodeBytes(w.Take());
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(got->Tag, "GenerationV1.0");
  ASSERT_EQ(got->Records.size(), 3u);
  EXPECT_EQ(got->Records[0].V0, 0x0201u);
  EXPECT_EQ(got->Records[0].V1, 3u);
  EXPECT_EQ(got->Records[0].V3, 4u);
  EXPECT_EQ(got->Records[0].Name, "");
  EXPECT_EQ(got->Records[1].V3, 7u);
  EXPECT_EQ(got->Records[1].Name, "");
  EXPECT_EQ(got->Records[2].Name, "Gat");
}

// Offsets into the writer's output of sample(): magic 0..23, tag length 23, tag bytes
// 27..37 ("StoryV1.0" and its zero), count 37, first record 41, its name length 53.
constexpr size_t kTagLen = 23;
constexpr size_t kCount = 37;
constexpr size_t kFirstRecord = 41;
constexpr size_t kFirstName = 53;

// Writes v little-endian at byte `at`, the layout the offsets above describe.
void putU32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Writes the magic, then the given length and stored bytes, then a zero record count. length need
// not match stored.size(), so the two can disagree.
Bytes withTag(std::string_view stored, uint32_t length) {
  Bytes b(kMagic.begin(), kMagic.end());
  base::ByteWriter w;
  w.U32(length);
  w.Bytes(stored);
  w.U32(0);
  const Bytes& rest = w.Buffer();
  b.insert(b.end(), rest.begin(), rest.end());
  return b;
}

// A read that gets no byte at a field's start gives EOF, and one that stops inside a field gives
// unexpected EOF. "cut between fields" stops after V0 and V1 yet reports plain EOF, which shows
// each record field is read separately.
TEST(LocationDecode, Errors) {
  const Bytes good = Encode(sample());
  auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + n); };
  auto patched = [&](size_t at, uint32_t v) {
    Bytes b = good;
    putU32(b, at, v);
    return b;
  };
  Bytes badMagic = good;
  // Index 21 is the final '0' of "V1.0" in the magic, so the bad magic reads "V1.1".
  badMagic[21] = '1';
  Bytes unterminated = good;
  unterminated[kFirstName + 4 + 9] = '!';  // the zero after "HeroStart"

  struct Case {
    const char* name;
    Bytes data;
    std::string message;
    const base::Error* sentinel;
  } cases[] = {
      {"empty", {}, "location: read magic: EOF", &base::ErrEOF()},
      {"cut in magic", cut(22), "location: read magic: unexpected EOF", &base::ErrUnexpectedEOF()},
      {"bad magic", badMagic,
       "location: bad magic: have \"Veltrane LocationsV1.1\\x00\" want "
       "\"Veltrane LocationsV1.0\\x00\"",
       &ErrBadMagic()},
      {"no sub-tag", cut(kTagLen), "location: sub-tag: EOF", &base::ErrEOF()},
      {"cut in sub-tag", cut(kTagLen + 6), "location: sub-tag: unexpected EOF",
       &base::ErrUnexpectedEOF()},
      {"sub-tag one letter off", withTag(std::string_view("StoryV1.1\0", 10), 10),
       "location: unknown sub-tag: \"StoryV1.1\"", &ErrUnknownSubTag()},
      {"sub-tag of other case", withTag(std::string_view("storyV1.0\0", 10), 10),
       "location: unknown sub-tag: \"storyV1.0\"", &ErrUnknownSubTag()},
      {"empty sub-tag", withTag("", 0), "location: unknown sub-tag: \"\"", &ErrUnknownSubTag()},
      {"sub-tag without zero", withTag("StoryV1.0", 9),
       "location: sub-tag: location: bad name length: missing NUL terminator", &ErrBadNameLength()},
      {"no count", cut(kCount), "location: count: EOF", &base::ErrEOF()},
      {"cut in count", cut(kCount + 3), "location: count: unexpected EOF",
       &base::ErrUnexpectedEOF()},
      {"no record", cut(kFirstRecord), "location: record 0 fields: EOF", &base::ErrEOF()},
      {"cut in a field", cut(kFirstRecord + 6), "location: record 0 fields: unexpected EOF",
       &base::ErrUnexpectedEOF()},
      {"cut between fields", cut(kFirstRecord + 8), "location: record 0 fields: EOF",
       &base::ErrEOF()},
      {"no name", cut(kFirstName), "location: record 0 name: EOF", &base::ErrEOF()},
      {"cut in name", cut(kFirstName + 7), "location: record 0 name: unexpected EOF",
       &base::ErrUnexpectedEOF()},
      {"name without zero", unterminated,
       "location: record 0 name: location: bad name length: missing NUL terminator",
       &ErrBadNameLength()},
      {"huge name length", patched(kFirstName, 0xFFFFFFFF),
       "location: record 0 name: unexpected EOF", &base::ErrUnexpectedEOF()},
      {"more records than stored", patched(kCount, 0xFFFFFFFF), "location: record 3 fields: EOF",
       &base::ErrEOF()},
  };
  // An impossible name length ends as unexpected EOF, not as a length error. A count of 0xFFFFFFFF
  // decodes the three stored records before record 3 finds EOF, so the count is not checked
  // against the data in advance.
  for (const Case& c : cases) {
    auto got = decodeBytes(c.data);
    ASSERT_FALSE(got) << c.name;
    EXPECT_EQ(got.error().Message(), c.message) << c.name;
    // Each error must wrap its sentinel, so callers can test the cause with Is rather than by the
    // message.
    EXPECT_TRUE(got.error().Is(*c.sentinel)) << c.name;
  }
}

TEST(LocationDecode, PassesStreamErrorsOn) {
  // Only the magic is supplied, and the stream's own past-the-end error, not EOF, comes back under
  // the sub-tag prefix.
  TrickleStream s(Bytes(kMagic.begin(), kMagic.end()), /*failPastEnd=*/true);
  auto got = Decode(s);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), "location: sub-tag: read past the end");
}

// Every truncation and every single-bit change of the header area must give a table or
// an error, never a crash, a hang or a sanitizer report.
TEST(LocationDecode, SurvivesCutsAndBitFlips) {
  const Bytes good = Encode(sample());
  // The writer's output ends at its last record, so every shorter prefix must fail.
  ForEachCut(good, [](std::span<const uint8_t> cut) {
    auto got = decodeBytes(cut);
    EXPECT_FALSE(got) << "cut at " << cut.size();
  });
  // A flipped bit may yield a different table, but never more than the three stored records.
  ForEachBitFlip(good, [](std::span<const uint8_t> b, size_t) {
    auto got = decodeBytes(b);
    if (got) {
      EXPECT_LE(got->Records.size(), 3u);
    }
  });
}

}  // namespace
}  // namespace halvenrook::assets::location
