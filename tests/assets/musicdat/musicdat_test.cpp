/*
 * Checks a decoder for music tables made of three sections, each led by a 32-bit count, with each
 * text stored as a 32-bit length and raw bytes. Tracks hold a label, a filename and a skipped
 * 32-bit word, and ambients a label and a filename. Zones hold a label, kZoneLists lists of labels
 * with 32-bit float volumes, and a 32-bit flag. The stream is read whole before parsing, and
 * counts and text lengths are checked against the bytes left. Volumes must lie in 0..1, and
 * nothing may follow the last zone. Writer round trips, byte-built files, an error table with EOF
 * causes and damage sweeps cover the format.
 */
#include "assets/musicdat/musicdat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "assets/musicdat/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::musicdat {
namespace {

using base::ByteWriter;
using halvenrook::testing::FailingStream;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;
using halvenrook::testing::TrickleStream;

base::Result<File> decodeBytes(const std::vector<uint8_t>& data) {
  base::MemoryStream s(data);
  return Decode(s);
}

// A text is a 32-bit length followed by that many raw bytes, with no terminator.
void text(ByteWriter& w, std::string_view s) {
  w.U32(static_cast<uint32_t>(s.size()));
  w.Bytes(s);
}

// The sample covers empty texts, a zone of five empty lists, repeated labels, both signed zeros
// and a volume of 1e-7.
File sampleFile() {
  File f;
  f.Tracks = {{"Title", "title.ogg"}, {"forest", "Forest Day.ogg"}, {"", ""}};
  f.Ambients = {{"wind", "amb\\wind.ogg"}, {"\xff\x00z", "r\xc3\xa4in"}};
  Zone town;
  town.Label = "Town";
  town.Lists[0] = {{"Title", 1.0f}, {"forest", 0.5f}};
  town.Lists[3] = {{"wind", 0.0f}, {"wind", -0.0f}};
  town.Flag = 0xA1B2C3D4;
  Zone quiet;  // five empty lists and an empty label
  f.Zones = {town, quiet, {"Depths", {{{{"forest", 0.25f}}, {}, {}, {}, {{"", 1e-7f}}}}, 7}};
  return f;
}

TEST(MusicDat, RoundTrip) {
  const File f = sampleFile();
  // Each track's trail word is written as an arbitrary value, and decoding still equals f, so the
  // word is skipped, not kept.
  auto got = decodeBytes(Encode(f, {.TrackTrail = 0xDEADBEEF}));
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(*got, f);
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bit is checked separately.
  EXPECT_TRUE(std::signbit(got->Zones[0].Lists[3][1].Volume));
}

TEST(MusicDat, ReadsStreamToItsEnd) {
  File f = sampleFile();
  // A 10000-byte label read one byte at a time shows that reading continues until the stream ends.
  f.Tracks.push_back({std::string(10000, 'x'), "long.ogg"});
  TrickleStream s(Encode(f));
  auto got = Decode(s);
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(*got, f);
}

TEST(MusicDat, HandMadeLayout) {
  ByteWriter w;
  w.U32(1);  // tracks
  text(w, "T");
  text(w, "t.ogg");
  w.U32(99);  // trailing word, skipped
  w.U32(1);   // ambients
  text(w, "A");
  text(w, "a.ogg");
  w.U32(1);  // zones
  text(w, "Z");
  w.U32(1);
  text(w, "T");
  w.U32(0x3F000000);  // 0.5f
  for (int j = 1; j < kZoneLists; ++j) w.U32(0);
  w.U32(0x01020304);
  auto got = decodeBytes(w.Take());
  ASSERT_TRUE(got) << got.error().Message();
  ASSERT_EQ(got->Tracks.size(), 1u);
  EXPECT_EQ(got->Tracks[0], (Track{"T", "t.ogg"}));
  ASSERT_EQ(got->Ambients.size(), 1u);
  EXPECT_EQ(got->Ambients[0], (Track{"A", "a.ogg"}));
  ASSERT_EQ(got->Zones.size(), 1u);
  const Zone& z = got->Zones[0];
  EXPECT_EQ(z.Label, "Z");
  ASSERT_EQ(z.Lists[0].size(), 1u);
  EXPECT_EQ(z.Lists[0][0], (Assignment{"T", 0.5f}));
  EXPECT_EQ(z.Flag, 0x01020304u);
}

TEST(MusicDat, MinimalFiles) {
  // Three zero counts make the smallest valid file.
  auto empty = decodeBytes(std::vector<uint8_t>(12, 0));
  ASSERT_TRUE(empty) << empty.error().Message();
  EXPECT_EQ(*empty, File{});

  File one;
  one.Zones.resize(1);
  const auto bytes = Encode(one);
  // An empty zone is a 4-byte empty label, five 4-byte zero list counts and a 4-byte flag: 4+5*4+4
  // = 28.
  EXPECT_EQ(bytes.size(), 12u + 28u);  // an empty zone is 28 bytes
  auto got = decodeBytes(bytes);
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(*got, one);
}

// The EOF sentinel an error is expected to wrap. kNone covers checks that fail without a short
// read.
enum class Cause { kNone, kEOF, kUnexpectedEOF };

struct ErrorCase {
  const char* name;
  std::vector<uint8_t> data;
  std::string message;
  Cause cause;
};

// fill writes into a fresh writer, whose bytes are returned.
std::vector<uint8_t> build(auto fill) {
  ByteWriter w;
  fill(w);
  return w.Take();
}

// Tracks and ambients empty, one zone whose list 0 holds one assignment of `volume`.
std::vector<uint8_t> zoneWithVolume(uint32_t volumeBits) {
  return build([&](ByteWriter& w) {
    w.U32(0);
    w.U32(0);
    w.U32(1);
    text(w, "Z");
    w.U32(1);
    text(w, "a");
    w.U32(volumeBits);
    for (int j = 1; j < kZoneLists; ++j) w.U32(0);
    w.U32(0);
  });
}

std::vector<ErrorCase> errorCases() {
  std::vector<ErrorCase> cases;
  cases.push_back({"empty", {}, "music.dat section 1 (tracks): EOF", Cause::kEOF});
  cases.push_back({"short count",
                   {1, 0},
                   "music.dat section 1 (tracks): unexpected EOF",
                   Cause::kUnexpectedEOF});
  // A track needs at least 12 bytes: two empty texts and the trail word. Two tracks need 24, so 23
  // bytes fail before any entry is read.
  cases.push_back({"track count beyond data", build([](ByteWriter& w) {
                     w.U32(2);
                     w.Zeros(23);
                   }),
                   "music.dat section 1 (tracks): count 2 exceeds remaining data", Cause::kNone});
  cases.push_back({"count printed unsigned", build([](ByteWriter& w) { w.U32(0xFFFFFFFF); }),
                   "music.dat section 1 (tracks): count 4294967295 exceeds remaining data",
                   Cause::kNone});
  // Three ambients of empty texts fill exactly 24 bytes: the count passes and the zones'
  // count is what is missing.
  cases.push_back({"ambient count exactly backed", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(3);
                     w.Zeros(24);
                   }),
                   "music.dat section 3 (zones): EOF", Cause::kEOF});
  cases.push_back({"trail cut", build([](ByteWriter& w) {
                     w.U32(1);
                     text(w, "ab");
                     text(w, "");
                     w.Zeros(2);
                   }),
                   "music.dat section 1 (tracks): entry 0 trail: unexpected EOF",
                   Cause::kUnexpectedEOF});
  cases.push_back({"ambients missing", build([](ByteWriter& w) {
                     w.U32(1);
                     text(w, "ab");
                     text(w, "");
                     w.U32(0);
                   }),
                   "music.dat section 2 (ambients): EOF", Cause::kEOF});
  // The first three tracks take 14 bytes each. The 91 bytes after the count cover four 12-byte
  // tracks, so the count passes, and the fourth filename's length of 1000 then fails against the
  // 40 bytes left.
  cases.push_back({"fourth filename too long", build([](ByteWriter& w) {
                     w.U32(4);
                     for (int i = 0; i < 3; ++i) {
                       text(w, "l");
                       text(w, "f");
                       w.U32(0);
                     }
                     text(w, "l");
                     w.U32(1000);
                     w.Zeros(40);
                   }),
                   "music.dat section 1 (tracks): entry 3 filename: string length 1000 exceeds "
                   "remaining data",
                   Cause::kNone});
  // Two ambients need 16 bytes and 18 follow the count, so the count passes; the 8-letter label is
  // what makes that room. The 2 bytes left cannot hold entry 1's label length.
  cases.push_back({"label length cut", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(2);
                     text(w, "abcdefgh");
                     text(w, "");
                     w.U16(5);
                   }),
                   "music.dat section 2 (ambients): entry 1 label: unexpected EOF",
                   Cause::kUnexpectedEOF});
  // A zone needs at least 28 bytes, so two zones need 56, and 55 bytes fail.
  cases.push_back({"zone count beyond data", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(0);
                     w.U32(2);
                     w.Zeros(55);
                   }),
                   "music.dat section 3 (zones): count 2 exceeds remaining data", Cause::kNone});
  cases.push_back({"zone label", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(0);
                     w.U32(1);
                     w.U32(0xFFFFFFFF);
                     w.Zeros(24);
                   }),
                   "music.dat zone 0 label: string length 4294967295 exceeds remaining data",
                   Cause::kNone});
  // Three list entries need at least 8 bytes each, 24 in all, which is more than the 20 left.
  cases.push_back({"list count", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(0);
                     w.U32(1);
                     text(w, "");
                     w.U32(0);
                     w.U32(3);
                     w.Zeros(20);
                   }),
                   "music.dat zone 0 list 1: count 3 exceeds remaining data", Cause::kNone});
  // Two entries need 16 of the 33 bytes after the list count, so the count passes. Entry 1's label
  // length of 50 then exceeds the 20 bytes after it.
  cases.push_back({"list entry label", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(0);
                     w.U32(1);
                     text(w, "");
                     w.U32(2);
                     text(w, "a");
                     w.U32(0);
                     w.U32(50);
                     w.Zeros(20);
                   }),
                   "music.dat zone 0 list 0 entry 1: string length 50 exceeds remaining data",
                   Cause::kNone});
  // The 20-letter label brings the zone to 33 bytes, past the 28-byte minimum, so the zone count
  // passes and the single byte left fails the volume read.
  cases.push_back({"volume cut", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(0);
                     w.U32(1);
                     text(w, "");
                     w.U32(1);
                     text(w, "abcdefghijklmnopqrst");
                     w.Zeros(1);
                   }),
                   "music.dat zone 0 list 0 volume: unexpected EOF", Cause::kUnexpectedEOF});
  // The 24-letter label brings the zone to 48 bytes, so the count passes. All five lists are
  // empty, and the file ends exactly where the flag would start, which gives a clean EOF.
  cases.push_back({"flag missing", build([](ByteWriter& w) {
                     w.U32(0);
                     w.U32(0);
                     w.U32(1);
                     text(w, "abcdefghijklmnopqrstuvwx");
                     for (int j = 0; j < kZoneLists; ++j) w.U32(0);
                   }),
                   "music.dat zone 0 flag: EOF", Cause::kEOF});
  // Messages print the volume in its shortest form, so the bits 0x3F800001 show as 1.0000001 and
  // 2.0 shows as "2".
  cases.push_back({"volume above one", zoneWithVolume(0x3FC00000),
                   "music.dat zone 0 list 0: invalid volume 1.5", Cause::kNone});
  cases.push_back({"volume negative", zoneWithVolume(0xBE800000),
                   "music.dat zone 0 list 0: invalid volume -0.25", Cause::kNone});
  cases.push_back({"volume NaN", zoneWithVolume(0x7FC00000),
                   "music.dat zone 0 list 0: invalid volume NaN", Cause::kNone});
  cases.push_back({"volume infinite", zoneWithVolume(0x7F800000),
                   "music.dat zone 0 list 0: invalid volume +Inf", Cause::kNone});
  cases.push_back({"volume just above one", zoneWithVolume(0x3F800001),
                   "music.dat zone 0 list 0: invalid volume 1.0000001", Cause::kNone});
  {
    // A bad volume is also found in zone 1, list 2, not only in the first list.
    File f;
    f.Zones.resize(2);
    f.Zones[1].Lists[2] = {{"x", 2.0f}};
    cases.push_back({"volume in a later list", Encode(f),
                     "music.dat zone 1 list 2: invalid volume 2", Cause::kNone});
    auto extra = Encode(sampleFile());
    // Even a single byte after the last zone is an error.
    extra.push_back(0);
    cases.push_back({"trailing byte", extra, "music.dat: 1 trailing bytes", Cause::kNone});
  }
  return cases;
}

TEST(MusicDat, Errors) {
  for (const ErrorCase& c : errorCases()) {
    SCOPED_TRACE(c.name);
    auto got = decodeBytes(c.data);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.error().Message(), c.message);
    // Both sentinels are checked for every case, so an error that is not a read failure must wrap
    // neither.
    EXPECT_EQ(got.error().Is(base::ErrEOF()), c.cause == Cause::kEOF);
    EXPECT_EQ(got.error().Is(base::ErrUnexpectedEOF()), c.cause == Cause::kUnexpectedEOF);
  }
}

TEST(MusicDat, BoundaryVolumesAccepted) {
  // 0, -0, exactly 1 and the smallest positive denormal are all in range, and their bits come back
  // unchanged.
  for (uint32_t bits : {0x00000000u, 0x80000000u, 0x3F800000u, 0x00000001u}) {
    auto got = decodeBytes(zoneWithVolume(bits));
    ASSERT_TRUE(got) << bits << ": " << got.error().Message();
    EXPECT_EQ(std::bit_cast<uint32_t>(got->Zones[0].Lists[0][0].Volume), bits);
  }
}

TEST(MusicDat, StreamReadFailure) {
  const base::Error io = base::Error::New("read music.dat: input/output error");
  // The failure comes while the file is read whole, before parsing. It is wrapped under "read
  // file", and Is still finds io.
  FailingStream s(io, std::string_view("\0", 1));  // one byte, then the failure
  auto got = Decode(s);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), "music.dat: read file: read music.dat: input/output error");
  EXPECT_TRUE(got.error().Is(io));
}

// Every prefix of a valid file and every single-bit change of its head decodes to a value
// or an error; the sanitizer builds catch anything worse.
TEST(MusicDat, DamagedFilesNeverCrash) {
  const auto good = Encode(sampleFile());
  int failures = 0;
  ForEachCut(good, [&](std::span<const uint8_t> cut) {
    // Decode also takes the bytes directly, without a stream.
    auto got = Decode(cut);
    failures += !got;
  });
  EXPECT_EQ(failures, static_cast<int>(good.size()));  // the file ends exactly at its last zone
  ForEachBitFlip(good, [](std::span<const uint8_t> bad, size_t) { (void)Decode(bad); });
}

}  // namespace
}  // namespace halvenrook::assets::musicdat
