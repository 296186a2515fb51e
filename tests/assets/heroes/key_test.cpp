// The key text and the frame index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/heroes/heroes.h"
#include "assets/heroes/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::heroes {
namespace {

using halvenrook::testing::FailingStream;

base::Result<Key> decodeKeyText(std::string_view text) {
  base::MemoryStream s(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  return DecodeKey(s);
}

// LF and CRLF both end a line, and blank or white-space-only lines are skipped. Blanks around a
// line are trimmed but kept inside a group name, even before its comma. A later "Max size"
// replaces an earlier one, and Center numbers may have blanks around them. A leading '+' is
// accepted, a start above the end is not rejected, and the last line needs no terminator.
TEST(DecodeKey, LinesAndWhiteSpace) {
  const std::string text =
      "Max size 1, 2\r\n"
      "\n"
      "   \t \n"
      "  Max size 120, 140  \r\n"
      "Center  60 ,\t-70\n"
      "MAA0,0,160\r\n"
      "\tMBA0,+160,-3  \n"
      "odd name with blanks ,7,8\n"
      "\xC2\xA0MDA0,1,2\xE3\x80\x80\n"  // Unicode blanks around the line
      "MEA0,9,10";                      // no line end on the last line
  auto k = decodeKeyText(text);
  ASSERT_TRUE(k) << k.error().Message();
  EXPECT_EQ(k->MaxWidth, 120);
  EXPECT_EQ(k->MaxHeight, 140);
  EXPECT_EQ(k->CenterX, 60);
  EXPECT_EQ(k->CenterY, -70);
  const std::vector<Group> want = {{"MAA0", 0, 160},
                                   {"MBA0", 160, -3},
                                   {"odd name with blanks ", 7, 8},
                                   {"MDA0", 1, 2},
                                   {"MEA0", 9, 10}};
  EXPECT_EQ(k->Groups, want);
}

TEST(DecodeKey, RoundTrip) {
  Key k{200, 180, -4, 9, {{"MAA0", 0, 12}, {"MAB0", 0, 12}, {"MQA0", 12, 30}}};
  auto got = decodeKeyText(EncodeKey(k));
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(*got, k);
  // Text with no lines gives a default Key and no error, so no line is required.
  auto empty = decodeKeyText("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(*empty, Key{});
}

// A group line needs exactly three comma-separated fields with no blanks around the numbers. "Max
// size" and "Center" need exactly two ints and are matched case-sensitively, so "max size 1,2"
// falls through to a malformed group line. Numbers are 64-bit signed, and quoted lines in messages
// escape tabs and quotes.
TEST(DecodeKey, Errors) {
  const struct {
    std::string text, message;
  } cases[] = {
      {"MAA0, 0, 160", R"(heroes: key start "MAA0, 0, 160": parsing " 0": invalid syntax)"},
      {"MAA0,0,16x", R"(heroes: key end "MAA0,0,16x": parsing "16x": invalid syntax)"},
      {"MAA0,,1", R"(heroes: key start "MAA0,,1": parsing "": invalid syntax)"},
      {"MAA0,-,1", R"(heroes: key start "MAA0,-,1": parsing "-": invalid syntax)"},
      {"MAA0,0,1,2", R"(heroes: malformed key line "MAA0,0,1,2")"},
      {"MAA0 0 1", R"(heroes: malformed key line "MAA0 0 1")"},
      {"max size 1,2", R"(heroes: malformed key line "max size 1,2")"},
      {"Max size 120", R"(heroes: max size "Max size 120": want 2 ints, got 1)"},
      {"Max size 1,2,3", R"(heroes: max size "Max size 1,2,3": want 2 ints, got 3)"},
      {"Max size 1,2 3", R"(heroes: max size "Max size 1,2 3": parsing "2 3": invalid syntax)"},
      {"Center 1;2", R"(heroes: center "Center 1;2": want 2 ints, got 1)"},
      {"Max size 9223372036854775808,1",
       R"(heroes: max size "Max size 9223372036854775808,1": parsing "9223372036854775808": value out of range)"},
      {"MAA0,-9223372036854775809,0",
       R"(heroes: key start "MAA0,-9223372036854775809,0": parsing "-9223372036854775809": value out of range)"},
      {"MAA0,0,1\nM\tB\"A0,x,1\n",
       R"(heroes: key start "M\tB\"A0,x,1": parsing "x": invalid syntax)"},
  };
  for (const auto& c : cases) {
    auto k = decodeKeyText(c.text);
    ASSERT_FALSE(k) << c.text;
    EXPECT_EQ(k.error().Message(), c.message);
  }
  auto extremes = decodeKeyText("MAA0,-9223372036854775808,9223372036854775807");
  ASSERT_TRUE(extremes) << extremes.error().Message();
  EXPECT_EQ(extremes->Groups[0].Start, INT64_MIN);
  EXPECT_EQ(extremes->Groups[0].End, INT64_MAX);
}

// groupLine(n) is exactly n bytes: 'N' padding followed by ",0,1".
TEST(DecodeKey, LineLengthLimit) {
  auto groupLine = [](size_t length) {
    std::string tail = ",0,1";
    return std::string(length - tail.size(), 'N') + tail;
  };
  // 65535 bytes and a line feed fit in 64 KiB, and so does a last line of 65536 bytes.
  auto fits = decodeKeyText(groupLine(65535) + "\n" + groupLine(65536));
  ASSERT_TRUE(fits) << fits.error().Message();
  EXPECT_EQ(fits->Groups.size(), 2u);
  // Each text holds a line of 65537 bytes or more once its terminator is counted; the last one
  // follows a valid first line.
  for (const std::string& text : {groupLine(65536) + "\n", groupLine(65535) + "\r\n",
                                  groupLine(65537), "MAA0,0,1\n" + groupLine(100000)}) {
    auto k = decodeKeyText(text);
    ASSERT_FALSE(k);
    EXPECT_EQ(k.error().Message(), "heroes: key line longer than 65536 bytes");
  }
}

TEST(DecodeKey, ReadErrorIsReturned) {
  const base::Error io = base::Error::New("read surm.key: input/output error");
  FailingStream s(io, "MAA0,0,1\n");
  // The stream yields the given text and then fails with io.
  auto k = DecodeKey(s);
  ASSERT_FALSE(k);
  // The read error comes back as the very same error, not wrapped, even after a valid line was
  // read.
  EXPECT_EQ(k.error(), io);
}

base::Result<std::vector<IDCRecord>> decodeIDCBytes(const std::vector<uint8_t>& data) {
  base::MemoryStream s(data);
  return DecodeIDC(s);
}

// A record is 40 little-endian bytes: a 32-bit offset and size, signed 16-bit XMin and YMin,
// unsigned 16-bit width and height, then twelve signed 16-bit attach values.
TEST(DecodeIDC, HandMadeRecord) {
  base::ByteWriter w;
  w.U32(0x01020304);
  w.U32(77);
  w.U16(0xFFFE);  // -2
  w.U16(5);
  w.U16(64);
  w.U16(0x8001);  // widths are unsigned
  for (int i = 0; i < 12; ++i) w.U16(static_cast<uint16_t>(i == 11 ? 0x8000 : i + 1));
  auto recs = decodeIDCBytes(w.Take());
  ASSERT_TRUE(recs) << recs.error().Message();
  ASSERT_EQ(recs->size(), 1u);
  const IDCRecord& r = (*recs)[0];
  EXPECT_EQ(r.Offset, 0x01020304u);
  EXPECT_EQ(r.Size, 77u);
  EXPECT_EQ(r.XMin, -2);
  EXPECT_EQ(r.YMin, 5);
  EXPECT_EQ(r.Width, 64);
  EXPECT_EQ(r.Height, 0x8001);
  EXPECT_EQ(r.AttachPairs[0], 1);
  EXPECT_EQ(r.AttachPairs[10], 11);
  EXPECT_EQ(r.AttachPairs[11], -32768);
}

TEST(DecodeIDC, RoundTripAndLengths) {
  std::vector<IDCRecord> recs(3);
  for (size_t i = 0; i < recs.size(); ++i) {
    recs[i].Offset = static_cast<uint32_t>(1000 * i);
    recs[i].Size = static_cast<uint32_t>(10 + i);
    recs[i].XMin = static_cast<int16_t>(-1 - static_cast<int>(i));
    recs[i].Width = static_cast<uint16_t>(i);
    recs[i].AttachPairs[i] = -7;
  }
  auto bytes = EncodeIDC(recs);
  // Three records of 40 bytes each.
  ASSERT_EQ(bytes.size(), 120u);
  auto got = decodeIDCBytes(bytes);
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(*got, recs);

  // No bytes means no records, not an error; only a partial record fails.
  auto none = decodeIDCBytes({});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  // 41 is one byte into record 1 and 79 is one byte short of its end. Both fail on rec[1] and keep
  // unexpected EOF as the cause.
  for (size_t size : {41u, 79u}) {
    auto cut = decodeIDCBytes(std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().Message(), "heroes: idc rec[1] truncated: unexpected EOF");
    EXPECT_TRUE(cut.error().Is(base::ErrUnexpectedEOF()));
  }
}

TEST(DecodeIDC, ReadError) {
  const base::Error io = base::Error::New("read surmA.idc: input/output error");
  // The 40 bytes hold exactly record 0, so the failure hits record 1. It is wrapped with that
  // index, and Is still finds io.
  FailingStream s(io, std::string(40, '\0'));
  auto recs = DecodeIDC(s);
  ASSERT_FALSE(recs);
  EXPECT_EQ(recs.error().Message(), "heroes: idc rec[1]: read surmA.idc: input/output error");
  EXPECT_TRUE(recs.error().Is(io));
}

}  // namespace
}  // namespace halvenrook::assets::heroes
