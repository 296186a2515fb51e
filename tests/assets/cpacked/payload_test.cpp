// Span-coded payloads written byte by byte, so that the reader's walk over line records is
// checked against the layout itself rather than against the writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/cpacked/cpacked.h"
#include "base/bytes.h"
#include "tests/assets/cpacked/testutil.h"

namespace halvenrook::assets::cpacked {
namespace {

// Builds a payload: header, then line records and pixels as the test writes them.
class PayloadBuilder {
 public:
  PayloadBuilder(uint32_t base_offset, uint16_t lines) {
    w_.U32(0xDEADBEEF);  // never read
    w_.U32(base_offset);
    w_.U16(0xBEEF);  // never read
    w_.U16(lines);
  }
  PayloadBuilder& Empty(uint16_t junk = 0xFFFF) {
    w_.U16(0);
    w_.U16(junk);
    w_.U16(junk);
    w_.U16(junk);
    return *this;
  }
  PayloadBuilder& Line(uint32_t pixel_offset, std::vector<std::pair<uint16_t, uint16_t>> spans) {
    w_.U16(static_cast<uint16_t>(spans.size()));
    w_.U32(pixel_offset);
    for (auto [start, count] : spans) {
      w_.U16(start);
      w_.U16(count);
    }
    w_.U16(0xAAAA);  // never read
    return *this;
  }
  PayloadBuilder& Raw(std::vector<uint8_t> bytes) {
    w_.Bytes(bytes);
    return *this;
  }
  PayloadBuilder& Pixels(std::vector<uint16_t> px) {
    for (uint16_t p : px) w_.U16(p);
    return *this;
  }
  size_t Size() const { return const_cast<base::ByteWriter&>(w_).Size(); }
  std::vector<uint8_t> Take() { return w_.Take(); }

 private:
  base::ByteWriter w_;
};

std::vector<uint16_t> Words(const std::vector<uint8_t>& rgb565) {
  std::vector<uint16_t> out;
  for (size_t k = 0; k + 1 < rgb565.size(); k += 2) out.push_back(RGB565At(rgb565, k));
  return out;
}

TEST(DecodeCellPayload, LineRecordsAndPixelAreaByHand) {
  // 4x3 cell. Line 0 is empty with junk in its 6 trailing bytes; line 1 has two spans whose
  // pixels follow each other; line 2 reuses pixels placed before line 1's (offsets are
  // relative to the base, not ordered). Bytes after the last record are ignored.
  PayloadBuilder b(12 + 8 + 16 + 12 + 3, 3);
  b.Empty().Line(4, {{0, 1}, {2, 2}}).Line(0, {{1, 2}}).Raw({9, 9, 9});
  b.Pixels({0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666});
  auto o = testutil::OpenPayload(4, 3, b.Take());
  auto cell = o->reader->DecodeCell(0);
  ASSERT_TRUE(cell) << cell.error().Message();
  EXPECT_EQ(Words(cell->RGB565), (std::vector<uint16_t>{
                                     0, 0, 0, 0,                 //
                                     0x3333, 0, 0x4444, 0x5555,  //
                                     0, 0x1111, 0x2222, 0,       //
                                 }));
}

TEST(DecodeCellPayload, BaseOffsetAtTheEndIsAccepted) {
  PayloadBuilder b(20, 1);
  b.Empty();
  auto o = testutil::OpenPayload(2, 1, b.Take());
  auto cell = o->reader->DecodeCell(0);
  ASSERT_TRUE(cell) << cell.error().Message();
  EXPECT_EQ(cell->RGB565, std::vector<uint8_t>(4, 0));
}

TEST(DecodeCellPayload, Errors) {
  struct Case {
    std::string name;
    uint32_t width, height;
    std::vector<uint8_t> payload;
    std::string want;
  };
  std::vector<Case> cases;
  cases.push_back(
      {"short", 1, 0, std::vector<uint8_t>(11), "cpacked: entry 0 payload too short (11 bytes)"});
  cases.push_back({"lines", 1, 3, PayloadBuilder(12, 2).Take(),
                   "cpacked: entry 0 num_lines (2) != height (3)"});
  cases.push_back({"base", 1, 0, PayloadBuilder(13, 0).Take(),
                   "cpacked: entry 0 base_offset (13) past payload (12)"});
  cases.push_back({"line", 1, 2, PayloadBuilder(12, 2).Empty().Raw({0, 0, 0}).Take(),
                   "cpacked: entry 0 truncated at line 1"});
  // An empty line needs only its count in the payload: the cursor may run past the end.
  cases.push_back({"empty tail", 1, 2, PayloadBuilder(12, 2).Empty().Raw({0, 0, 0, 0}).Take(), ""});
  cases.push_back({"span 0", 4, 1, PayloadBuilder(12, 1).Raw({1, 0, 0, 0, 0, 0, 0, 0, 0}).Take(),
                   "cpacked: entry 0 span 0/1 truncated at line 0"});
  cases.push_back({"span 1", 4, 1,
                   PayloadBuilder(12, 1).Raw({2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}).Take(),
                   "cpacked: entry 0 span 1/2 truncated at line 0"});
  cases.push_back({"width", 4, 1, PayloadBuilder(12, 1).Line(0, {{3, 2}}).Pixels({1, 2}).Take(),
                   "cpacked: entry 0 span 0 at line 0 overflows width (start=3 len=2 w=4)"});
  cases.push_back(
      {"edge", 4, 1, PayloadBuilder(24, 1).Line(0, {{2, 2}}).Pixels({1, 2}).Take(), ""});
  cases.push_back({"pixels", 4, 1, PayloadBuilder(24, 1).Line(0, {{2, 2}}).Pixels({1}).Take(),
                   "cpacked: entry 0 pixel data overflow at line 0 span 0"});
  cases.push_back({"pixels span 1", 4, 1,
                   PayloadBuilder(28, 1).Line(0, {{0, 1}, {2, 2}}).Pixels({1, 2}).Take(),
                   "cpacked: entry 0 pixel data overflow at line 0 span 1"});
  cases.push_back({"pixel offset", 4, 1,
                   PayloadBuilder(24, 1).Line(0xFFFFFFFF, {{0, 1}}).Pixels({1}).Take(),
                   "cpacked: entry 0 pixel data overflow at line 0 span 0"});
  cases.push_back({"too large", 0x10000000, 1, PayloadBuilder(20, 1).Empty().Take(),
                   "cpacked: entry 0 too large (268435456x1 pixels, limit 16777216)"});
  cases.push_back({"too large 2", 0xFFFFFFFF, 0xFFFF, PayloadBuilder(12, 0xFFFF).Take(),
                   "cpacked: entry 0 too large (4294967295x65535 pixels, limit 16777216)"});

  for (Case& c : cases) {
    auto o = testutil::OpenPayload(c.width, c.height, c.payload);
    auto got = o->reader->DecodeCell(0);
    if (c.want.empty()) {
      EXPECT_TRUE(got) << c.name << ": " << got.error().Message();
    } else {
      ASSERT_FALSE(got) << c.name;
      EXPECT_EQ(got.error().Message(), c.want) << c.name;
    }
  }
}

}  // namespace
}  // namespace halvenrook::assets::cpacked
