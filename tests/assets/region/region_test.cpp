/*
 * Tests decoding of region tables and the point-in-polygon queries on their records. A table is a
 * 21-byte magic ending in NUL, a counted sub-tag that must be one of kSubTags, and a record count.
 * Each record then holds four 32-bit fields, a counted name, a flag byte, a vertex count and
 * 24-byte vertices (two little-endian doubles plus 8 opaque bytes), and nothing may follow the
 * last record. Decode errors read "region: " plus the part being read and the cause, and EOF
 * causes stay findable through Is. Contains uses non-zero winding, counts boundary points as
 * inside and needs at least three vertices.
 */
#include "assets/region/region.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/region/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::region {
namespace {

using Bytes = std::vector<uint8_t>;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;
using halvenrook::testing::TrickleStream;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

base::Result<File> decodeBytes(std::span<const uint8_t> data) {
  base::MemoryStream s(data);
  return Decode(s);
}

Record polygon(std::vector<std::pair<double, double>> points) {
  Record rec;
  for (auto [x, y] : points) rec.Vertices.push_back(Vertex{.X = x, .Y = y});
  return rec;
}

// Holds what the encoder must carry through unchanged: a Var1 of all ones, a flag with high and
// low bits, opaque vertex bytes, a name with an embedded NUL and a 0xFE byte, and a default record
// with no vertices.
File sample() {
  Record square = polygon({{100, 200}, {300.5, 200}, {300.5, 400.25}, {100, 400.25}});
  square.Var0 = 1;
  square.Var1 = 0xFFFFFFFF;
  square.Var2 = 3;
  square.WorldID = 4;
  square.Name = "Harbour";
  square.Flag = 0xA5;
  square.Vertices[2].Opaque = {1, 2, 3, 4, 5, 6, 7, 8};
  Record odd;
  odd.WorldID = 2;
  odd.Name = std::string("in\0ner\xfe", 7);  // stored bytes are kept as they are
  return File{.Tag = std::string(kMusic), .Records = {square, odd, Record{}}};
}

// Coordinates are compared exactly, so values like 300.5 and 400.25, which are exact in binary,
// must come back bit for bit. A failure names record i and vertex k.
void expectSame(const File& got, const File& want) {
  EXPECT_EQ(got.Tag, want.Tag);
  ASSERT_EQ(got.Records.size(), want.Records.size());
  for (size_t i = 0; i < want.Records.size(); ++i) {
    const Record& g = got.Records[i];
    const Record& w = want.Records[i];
    EXPECT_EQ(g.Var0, w.Var0) << i;
    EXPECT_EQ(g.Var1, w.Var1) << i;
    EXPECT_EQ(g.Var2, w.Var2) << i;
    EXPECT_EQ(g.WorldID, w.WorldID) << i;
    EXPECT_EQ(g.Name, w.Name) << i;
    EXPECT_EQ(g.Flag, w.Flag) << i;
    ASSERT_EQ(g.Vertices.size(), w.Vertices.size()) << i;
    for (size_t k = 0; k < w.Vertices.size(); ++k) {
      EXPECT_EQ(g.Vertices[k].X, w.Vertices[k].X) << i << " " << k;
      EXPECT_EQ(g.Vertices[k].Y, w.Vertices[k].Y) << i << " " << k;
      EXPECT_EQ(g.Vertices[k].Opaque, w.Vertices[k].Opaque) << i << " " << k;
    }
  }
}

TEST(RegionDecode, RoundTripsEveryAcceptedKind) {
  for (std::string_view tag : kSubTags) {
    File want = sample();
    want.Tag = std::string(tag);
    TrickleStream s(Encode(want));
    auto got = Decode(s);
    ASSERT_TRUE(got) << got.error().Message();
    expectSame(*got, want);
  }
}

// Built byte by byte so that field order and the float layout are checked apart from the
// writer; the name is stored with length 0, which the writer never produces.
TEST(RegionDecode, HandMadeTable) {
  base::ByteWriter w;
  // The magic is 21 bytes including its NUL. The sub-tag length 13 counts 12 characters plus the
  // NUL.
  w.Bytes(std::string_view("Veltrane RegionsV1.0\0", 21));
  w.U32(13);
  w.Bytes(std::string_view("TreasureV1.0\0", 13));
  w.U32(1);
  // These are Var0, Var1, Var2 and WorldID in that order, as the checks on 10, 12 and 3 below
  // show.
  for (uint32_t v : {10u, 11u, 12u, 3u}) w.U32(v);
  w.U32(0);  // empty name, no bytes
  w.U8(0x7F);
  w.U32(1);
  w.Bytes(Bytes{0, 0, 0, 0, 0, 0, 0xF8, 0x3F});  // 1.5
  w.Bytes(Bytes{0, 0, 0, 0, 0, 0, 0x02, 0xC0});  // -2.25
  w.Bytes(Bytes{9, 8, 7, 6, 5, 4, 3, 2});
  auto got = decodeBytes(w.Take());
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(got->Tag, "TreasureV1.0");
  ASSERT_EQ(got->Records.size(), 1u);
  const Record& r = got->Records[0];
  EXPECT_EQ(r.Var0, 10u);
  EXPECT_EQ(r.Var2, 12u);
  EXPECT_EQ(r.WorldID, 3u);
  EXPECT_EQ(r.Name, "");
  EXPECT_EQ(r.Flag, 0x7F);
  ASSERT_EQ(r.Vertices.size(), 1u);
  EXPECT_EQ(r.Vertices[0].X, 1.5);
  EXPECT_EQ(r.Vertices[0].Y, -2.25);
  EXPECT_EQ(r.Vertices[0].Opaque, (std::array<uint8_t, 8>{9, 8, 7, 6, 5, 4, 3, 2}));
}

// Builds tables piece by piece, so each error case says what its bytes are.
struct Builder {
  base::ByteWriter w;
  Builder& magic() {
    w.Bytes(kMagic);
    return *this;
  }
  Builder& text(std::string_view s) {
    w.CountedText(s);
    return *this;
  }
  Builder& u32(uint32_t v) {
    w.U32(v);
    return *this;
  }
  Builder& raw(std::string_view s) {
    w.Bytes(s);
    return *this;
  }
  Builder& zeros(size_t n) {
    w.Zeros(n);
    return *this;
  }
  // A record: fields, a name, the flag and the given vertices.
  Builder& record(std::string_view name, std::vector<std::pair<double, double>> vertices) {
    // The four fields and the flag are zero, and each vertex takes 24 bytes: X, Y and eight zero
    // opaque bytes.
    for (int i = 0; i < 4; ++i) w.U32(0);
    text(name);
    w.U8(0);
    w.U32(static_cast<uint32_t>(vertices.size()));
    for (auto [x, y] : vertices) {
      w.U64(std::bit_cast<uint64_t>(x));
      w.U64(std::bit_cast<uint64_t>(y));
      w.Zeros(8);
    }
    return *this;
  }
  // The smallest record: zero-length name and no vertices, 25 bytes.
  Builder& emptyRecord() {
    // 16 bytes of fields, a 4-byte name length of 0 with no text, 1 flag byte and a zero vertex
    // count: 25 bytes.
    for (int i = 0; i < 4; ++i) w.U32(0);
    w.U32(0);
    w.U8(0);
    w.U32(0);
    return *this;
  }
  Bytes take() { return w.Take(); }
};

// Magic plus the MusicV1.0 sub-tag and no count, so later cases can go wrong after a valid header.
Builder music() {
  Builder b;
  b.magic().text("MusicV1.0");
  return b;
}

TEST(RegionDecode, Errors) {
  // kMagic is 21 bytes ending in NUL. The first copy drops that NUL. The second replaces it with a
  // space and adds 40 zeros, so only the missing NUL can be to blame.
  Bytes shortMagic(kMagic.begin(), kMagic.end() - 1);
  Bytes noNulMagic(kMagic.begin(), kMagic.end());
  noNulMagic[20] = ' ';
  noNulMagic.insert(noNulMagic.end(), 40, 0);

  // Running out of bytes gives EOF when none of a field is left and unexpected EOF when only part
  // is. A sub-tag length counts its NUL, so 9 bytes of "MusicV1.0" fail for lack of one. Tags are
  // matched with case and quoted with escapes. Counts are checked against the bytes left, at 25
  // per record and 24 per vertex: count 2 fails with 49 bytes and vertex count 2 with 47. Record
  // and vertex indices start at 0.
  struct Case {
    const char* name;
    Bytes data;
    std::string message;
  } cases[] = {
      {"empty", {}, "region: bad magic"},
      {"20 bytes", shortMagic, "region: bad magic"},
      {"21st byte not NUL", noNulMagic, "region: bad magic"},
      {"no sub-tag", Builder().magic().take(), "region: sub-tag: EOF"},
      {"cut sub-tag length", Builder().magic().raw("\x05\x00").take(),
       "region: sub-tag: unexpected EOF"},
      {"sub-tag too long", Builder().magic().u32(100).raw("MusicV1.0").take(),
       "region: sub-tag: string length 100 exceeds remaining data"},
      {"sub-tag without NUL", Builder().magic().u32(9).raw("MusicV1.0").u32(0).take(),
       "region: sub-tag: missing NUL terminator"},
      {"sub-tag in other case", Builder().magic().text("musicV1.0").u32(0).take(),
       "region: unknown sub-tag \"musicV1.0\""},
      {"empty sub-tag", Builder().magic().u32(0).u32(0).take(), "region: unknown sub-tag \"\""},
      {"sub-tag with control bytes", Builder().magic().text("Music\n\"V1").u32(0).take(),
       "region: unknown sub-tag \"Music\\n\\\"V1\""},
      {"no count", music().take(), "region: count: EOF"},
      {"cut count", music().raw("\x01").take(), "region: count: unexpected EOF"},
      {"count beyond data", music().u32(2).emptyRecord().zeros(24).take(),
       "region: count 2 exceeds remaining data"},
      {"huge count", music().u32(0xFFFFFFFF).emptyRecord().take(),
       "region: count 4294967295 exceeds remaining data"},
      {"second record missing", music().u32(2).record("a", {{0, 0}, {1, 1}}).take(),
       "region: record 1 fields: EOF"},
      {"second record cut in its fields",
       music().u32(2).record("", {{0, 0}}).raw("\x01\x02\x03\x04\x05").take(),
       "region: record 1 fields: unexpected EOF"},
      {"name too long", music().u32(1).zeros(16).u32(1000).zeros(10).take(),
       "region: record 0 name: string length 1000 exceeds remaining data"},
      {"name without NUL", music().u32(1).zeros(16).u32(4).raw("Gate").zeros(5).take(),
       "region: record 0 name: missing NUL terminator"},
      {"no name", music().u32(2).record("", {{0, 0}}).zeros(16).take(),
       "region: record 1 name: EOF"},
      {"no flag", music().u32(2).record("", {{0, 0}}).zeros(16).u32(0).take(),
       "region: record 1 flag: EOF"},
      {"cut vertex count", music().u32(2).record("", {{0, 0}}).zeros(21).raw("\x01\x00").take(),
       "region: record 1 vertex count: unexpected EOF"},
      {"vertex count beyond data", music().u32(1).zeros(16).u32(0).zeros(1).u32(2).zeros(47).take(),
       "region: record 0 vertex count 2 exceeds remaining data"},
      {"huge vertex count",
       music().u32(1).zeros(16).u32(0).zeros(1).u32(0xFFFFFFFF).zeros(48).take(),
       "region: record 0 vertex count 4294967295 exceeds remaining data"},
      {"infinite coordinate", music().u32(1).record("", {{0, 0}, {1, kInf}}).take(),
       "region: record 0 vertex 1 has non-finite coordinates"},
      {"NaN coordinate", music().u32(2).emptyRecord().record("", {{kNaN, 0}}).take(),
       "region: record 1 vertex 0 has non-finite coordinates"},
      {"one trailing byte", music().u32(1).emptyRecord().zeros(1).take(),
       "region: 1 trailing bytes"},
      {"trailing bytes after no records", music().u32(0).zeros(30).take(),
       "region: 30 trailing bytes"},
  };
  for (const Case& c : cases) {
    auto got = decodeBytes(c.data);
    ASSERT_FALSE(got) << c.name;
    EXPECT_EQ(got.error().Message(), c.message) << c.name;
  }
}

// Wrapping keeps the cause: a missing count is ErrEOF, and a record cut five bytes into its fields
// is ErrUnexpectedEOF.
TEST(RegionDecode, EndOfDataCausesStayAttached) {
  auto got = decodeBytes(music().take());
  ASSERT_FALSE(got);
  EXPECT_TRUE(got.error().Is(base::ErrEOF()));
  got = decodeBytes(music().u32(2).record("", {{0, 0}}).raw("\x01\x02\x03\x04\x05").take());
  ASSERT_FALSE(got);
  EXPECT_TRUE(got.error().Is(base::ErrUnexpectedEOF()));
}

// Two empty records leave exactly 2 * 25 = 50 bytes for count 2, which the count check must
// accept.
TEST(RegionDecode, CountCheckAllowsExactlyTheMinimumRecordSize) {
  auto got = decodeBytes(music().u32(2).emptyRecord().emptyRecord().take());
  ASSERT_TRUE(got) << got.error().Message();
  ASSERT_EQ(got->Records.size(), 2u);
  EXPECT_EQ(got->Records[1].Name, "");
  EXPECT_TRUE(got->Records[1].Vertices.empty());
}

TEST(RegionDecode, PassesStreamErrorsOn) {
  // Every read fails, and the stream's text must appear after "region: read file: ".
  struct Broken : base::Stream {
    base::Result<size_t> Read(std::span<uint8_t>) noexcept override {
      return base::Fail(base::Error::New("device gone"));
    }
  } broken;
  auto got = Decode(broken);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), "region: read file: device gone");
}

struct Probe {
  double x, y;
  bool inside;
};

// Checks Contains at each probe, and that the record's bounding box holds every point it
// contains (the callers skip the polygon test outside the box).
void expectContains(const Record& rec, std::initializer_list<Probe> probes, const char* what) {
  const Box box = rec.Bounds();
  for (const Probe& p : probes) {
    EXPECT_EQ(rec.Contains(p.x, p.y), p.inside) << what << " (" << p.x << ", " << p.y << ")";
    if (p.inside) {
      EXPECT_TRUE(box.Holds(p.x, p.y)) << what << " (" << p.x << ", " << p.y << ")";
    }
  }
}

TEST(RegionBounds, TightBoxAndEmptyForTooFewVertices) {
  // The box runs from the smallest to the largest X and Y, and Holds includes its edges, so (-4,
  // 20) is held.
  const Box ell = polygon({{0, -3}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {-4, 20}}).Bounds();
  EXPECT_EQ(std::vector<double>({ell.X0, ell.Y0, ell.X1, ell.Y1}),
            std::vector<double>({-4, -3, 20, 20}));
  EXPECT_TRUE(ell.Holds(-4, 20));
  EXPECT_FALSE(ell.Holds(-4.001, 0));
  EXPECT_FALSE(ell.Holds(0, 20.001));
  // With fewer than three vertices the box holds no point, not even a vertex such as (3, 3) or (0,
  // 0).
  for (const Record& few : {polygon({{0, 0}, {10, 10}}), polygon({{3, 3}}), Record{}}) {
    const Box b = few.Bounds();
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {5, 5}, {3, 3}, {1, 0}}) {
      EXPECT_FALSE(b.Holds(x, y)) << x << " " << y;
    }
  }
}

TEST(RegionContains, SquareInEitherOrientation) {
  // Edge and corner points such as (0, 0) and (5, 10) count as inside, whatever the orientation or
  // starting vertex.
  const std::initializer_list<Probe> probes = {
      {5, 5, true},       {10, 5, true},   {0, 0, true},     {10, 10, true}, {5, 0, true},
      {5, 10, true},      {0, 7, true},    {10.5, 5, false}, {5, -1, false}, {-0.001, 5, false},
      {5, 10.001, false}, {-5, 10, false}, {20, 0, false},
  };
  expectContains(polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), probes, "counter-clockwise");
  expectContains(polygon({{0, 10}, {10, 10}, {10, 0}, {0, 0}}), probes, "clockwise");
  expectContains(polygon({{10, 10}, {0, 10}, {0, 0}, {10, 0}}), probes, "rotated start");
}

TEST(RegionContains, SlantedEdgeAndVerticesOnTheRay) {
  const Record triangle = polygon({{0, 0}, {10, 0}, {0, 10}});
  // (5, 5) lies on the slanted edge and (0, 10) is a vertex, so both are boundary. (5.001, 5) is
  // just past it.
  expectContains(triangle, {{5, 5, true}, {2, 2, true}, {5.001, 5, false}, {0, 10, true}},
                 "triangle");
  // A ray through a vertex must count its crossing once, from either side.
  const Record diamond = polygon({{0, -10}, {10, 0}, {0, 10}, {-10, 0}});
  // (6, 5) is outside since 6 + 5 > 10. (-20, -10) and (20, 10) lie level with the bottom and top
  // vertices.
  expectContains(diamond,
                 {{-20, 0, false},
                  {20, 0, false},
                  {-5, 0, true},
                  {5, 0, true},
                  {0, 0, true},
                  {-20, -10, false},
                  {20, 10, false},
                  {6, 5, false}},
                 "diamond");
  // A concave polygon: the notch is outside.
  const Record ell = polygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
  // (10, 15) lies on the notch's inner edge, so it counts as inside.
  expectContains(ell, {{5, 15, true}, {15, 5, true}, {15, 15, false}, {10, 15, true}}, "L");
}

TEST(RegionContains, NonZeroWindingForSelfOverlap) {
  // A pentagram drawn in one stroke: its centre is wound twice, so it is inside (an
  // even-odd test would call it outside).
  std::vector<std::pair<double, double>> star;
  for (int k : {0, 2, 4, 1, 3}) {
    const double a = std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
    star.emplace_back(100 * std::cos(a), 100 * std::sin(a));
  }
  // (0, 80) lies in the top point of the star, wound once. (0, 120) is beyond the top vertex at
  // (0, 100).
  expectContains(polygon(star), {{0, 0, true}, {0, 80, true}, {0, 120, false}}, "pentagram");
  // A bow tie: its lobes wind in opposite directions and both are inside.
  expectContains(polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}}),
                 {{2, 5, true}, {8, 5, true}, {5, 1, false}, {5, 5, true}}, "bow tie");
}

TEST(RegionContains, DegenerateRecordsAndPoints) {
  const Record square = polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  // Non-finite coordinates are never inside, on either axis.
  for (double bad : {kNaN, kInf, -kInf}) {
    EXPECT_FALSE(square.Contains(bad, 5));
    EXPECT_FALSE(square.Contains(5, bad));
  }
  const Record segment = polygon({{0, 0}, {10, 10}});
  // With only two vertices even points on the segment are outside, unlike the boundary rule for
  // three or more.
  for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {5, 5}, {10, 10}, {1, 2}}) {
    EXPECT_FALSE(segment.Contains(x, y)) << x << " " << y;
  }
  EXPECT_FALSE(Record{}.Contains(0, 0));
  // Three vertices on one line enclose nothing but their segment, which is boundary.
  const Record flat = polygon({{0, 0}, {5, 0}, {10, 0}});
  EXPECT_TRUE(flat.Contains(7, 0));
  EXPECT_FALSE(flat.Contains(7, 1));
}

// Every truncation and every single-bit change of the header area must give a table or
// an error, never a crash, a hang or a sanitizer report.
TEST(RegionDecode, SurvivesCutsAndBitFlips) {
  const Bytes good = Encode(sample());
  // Each cut of a valid table must be refused.
  ForEachCut(good, [](std::span<const uint8_t> cut) {
    EXPECT_FALSE(decodeBytes(cut)) << "cut at " << cut.size();
  });
  // A flipped bit may decode or fail. When it decodes, Contains runs on each record to exercise
  // whatever coordinates and vertex counts came out.
  ForEachBitFlip(good, [](std::span<const uint8_t> b, size_t) {
    auto got = decodeBytes(b);
    if (!got) return;
    for (const Record& r : got->Records) (void)r.Contains(150, 250);
  });
}

}  // namespace
}  // namespace halvenrook::assets::region
