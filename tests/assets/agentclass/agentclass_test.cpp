/*
 * Tests ReadHero, which scans a stream for the section text kSection, skips at most one zero byte
 * after it, then reads a four-byte count, a fixed record whose direction counts sit
 * kDirCountsOffset from that point, and a 32-bit length-prefixed name at kNameOffset, of which one
 * trailing zero is dropped. Records are built both by the writer's Encode and by hand with
 * base::ByteWriter, so the writer and the reader cannot share an offset error unnoticed. The error
 * cases pin exact messages. The damage fixtures check that every cut fails and that every bit flip
 * still returns.
 */
#include "assets/agentclass/agentclass.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/agentclass/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::agentclass {
namespace {

using Bytes = std::vector<uint8_t>;
using halvenrook::testing::FailingStream;
using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

// Gives ReadHero a memory stream over the bytes.
base::Result<Class> readBytes(std::span<const uint8_t> data) {
  base::MemoryStream s(data);
  return ReadHero(s);
}

// Counts alternate between 8 and 16, with 0 and 255 placed in, so the full byte range and every
// slot are compared.
Class sample() {
  Class c{.Name = "Warrior"};
  for (size_t i = 0; i < kSlots; ++i) c.DirCounts[i] = static_cast<uint8_t>(i % 3 == 0 ? 8 : 16);
  c.DirCounts[5] = 0;
  c.DirCounts[18] = 255;
  return c;
}

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes text(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Each of the four writer layouts, with or without a zero after the section text and after the
// name, is placed between text of other sections that the scan must pass over.
TEST(AgentClassReadHero, RoundTripsAmongOtherSections) {
  const Class want = sample();
  for (bool sectionNul : {true, false}) {
    for (bool nameNul : {true, false}) {
      const Bytes file =
          cat({text("ItemsV1.2\0\x07\x00\x00\x00garbage"),
               Encode(want, {.SectionNul = sectionNul, .NameNul = nameNul}), text("SpellsV0.9")});
      auto got = readBytes(file);
      ASSERT_TRUE(got) << got.error().Message();
      EXPECT_EQ(got->Name, "Warrior") << sectionNul << nameNul;
      EXPECT_EQ(got->DirCounts, want.DirCounts) << sectionNul << nameNul;
    }
  }
}

// A record laid out by hand, with marker bytes around the direction counts, so that an
// offset that is one off on either side shows.
Bytes handMade(std::string_view afterText, uint8_t firstCountByte, std::string_view name) {
  base::ByteWriter w;
  w.Bytes(std::string_view("header junk"));
  w.Bytes(kSection);
  w.Bytes(afterText);
  // p is where the record starts; the 0xEE markers land at p + 79 and p + 99, just outside the
  // counts.
  const size_t p = w.Size();
  // The count word: its first byte, then three zeros; a zero first byte tests whether the reader
  // skipped too many zeros.
  w.U8(firstCountByte);
  w.Zeros(3);
  // The count took four bytes, so this padding leaves the next write at p + kDirCountsOffset - 1.
  w.Zeros(kDirCountsOffset - 5);
  w.U8(0xEE);  // p + 79
  // Slots get the values 1 to kSlots, so a read one byte early or late picks up a marker or a
  // shifted value.
  for (uint8_t i = 1; i <= kSlots; ++i) w.U8(i);
  w.U8(0xEE);  // p + 99
  // Pads up to p + kNameOffset, where the name's length word goes.
  w.Zeros(p + kNameOffset - w.Size());
  w.U32(static_cast<uint32_t>(name.size()));
  w.Bytes(name);
  return w.Take();
}

std::array<uint8_t, kSlots> oneToNineteen() {
  std::array<uint8_t, kSlots> a{};
  for (size_t i = 0; i < kSlots; ++i) a[i] = static_cast<uint8_t>(i + 1);
  return a;
}

// In the third case the two zeros after the text are one skipped zero and the count's first byte;
// skipping both would move every later offset by one and break the 1..19 counts.
TEST(AgentClassReadHero, RecordStartsAfterTextAndAtMostOneZero) {
  struct Case {
    const char* name;
    std::string_view afterText;
    uint8_t firstCountByte;
  } cases[] = {
      {"non-zero byte follows the text", "", 3},
      {"one zero byte follows the text", std::string_view("\0", 1), 3},
      // Only one zero is skipped: the second belongs to the count.
      {"two zero bytes follow the text", std::string_view("\0", 1), 0},
  };
  for (const Case& c : cases) {
    auto got = readBytes(handMade(c.afterText, c.firstCountByte, std::string_view("Mage\0", 5)));
    ASSERT_TRUE(got) << c.name << ": " << got.error().Message();
    EXPECT_EQ(got->DirCounts, oneToNineteen()) << c.name;
    EXPECT_EQ(got->Name, "Mage") << c.name;
  }
}

// Only one trailing zero is removed: "Mage\0\0" keeps one, and a lone zero gives the empty name.
TEST(AgentClassReadHero, NameLosesAtMostOneTrailingZero) {
  struct Case {
    std::string_view stored;
    std::string want;
  } cases[] = {
      {std::string_view("Mage\0", 5), "Mage"},
      {"Mage", "Mage"},
      {std::string_view("Mage\0\0", 6), std::string("Mage\0", 5)},
      {std::string_view("\0", 1), ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    auto got = readBytes(handMade("", 1, c.stored));
    ASSERT_TRUE(got) << got.error().Message();
    EXPECT_EQ(got->Name, c.want);
  }
}

// Two whole sections in a row; the reader stops at the first.
TEST(AgentClassReadHero, FirstSectionCounts) {
  Class second = sample();
  second.Name = "Impostor";
  const Bytes file = cat({Encode(sample()), Encode(second)});
  auto got = readBytes(file);
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(got->Name, "Warrior");
}

// kMaxNameLength is the largest length the reader accepts; the Errors cases show that one more is
// refused.
TEST(AgentClassReadHero, LongestNameAccepted) {
  const std::string name(kMaxNameLength, 'x');
  auto got = readBytes(Encode(Class{.Name = name}, {.NameNul = false}));
  ASSERT_TRUE(got) << got.error().Message();
  EXPECT_EQ(got->Name, name);
}

TEST(AgentClassReadHero, Errors) {
  const Bytes section = text(kSection);
  const Bytes withNul = cat({section, Bytes{0}});
  // Section text, a zero, kNameOffset zero bytes up to the length word, then bodyBytes bytes of
  // name body.
  auto withName = [&](uint32_t length, size_t bodyBytes) {
    base::ByteWriter w;
    w.Bytes(withNul);
    w.Zeros(kNameOffset);
    w.U32(length);
    w.Zeros(bodyBytes);
    return w.Take();
  };
  // In the cut case below, 30 bytes cover the section text and its zero, and 3 bytes past
  // kNameOffset leave the length word one byte short.
  const Bytes full = Encode(sample());
  // The section text must match whole; a cut text, or one that differs, reads as not found.
  const std::string notFound = "agentclass: section \"AgentClassesV0.935 25-02-2002\" not found";

  struct Case {
    const char* name;
    Bytes data;
    std::string message;
  } cases[] = {
      {"empty file", {}, notFound},
      {"section text cut", Bytes(section.begin(), section.end() - 1), notFound},
      {"section text with another date",
       text("AgentClassesV0.935 25-02-2003" + std::string(900, 'a')), notFound},
      {"text alone", section, "agentclass: truncated count"},
      {"text and zero alone", withNul, "agentclass: truncated count"},
      {"three bytes after p", cat({withNul, Bytes(3, 1)}), "agentclass: truncated count"},
      {"four bytes after p", cat({withNul, Bytes(4, 1)}), "agentclass: truncated class 0 record"},
      {"795 bytes after p", cat({withNul, Bytes(795, 1)}), "agentclass: truncated class 0 record"},
      {"796 bytes after p", cat({withNul, Bytes(796, 1)}),
       "agentclass: class 0 name: EOF in length"},
      {"cut in name length", Bytes(full.begin(), full.begin() + 30 + kNameOffset + 3),
       "agentclass: class 0 name: EOF in length"},
      {"implausible name length", withName(kMaxNameLength + 1, 70000),
       "agentclass: class 0 name: string len 65537 implausible"},
      {"huge name length", withName(0xFFFFFFFF, 0),
       "agentclass: class 0 name: string len 4294967295 implausible"},
      {"name body short", withName(10, 9), "agentclass: class 0 name: EOF in body (n=10)"},
      {"longest name body short", withName(kMaxNameLength, 100),
       "agentclass: class 0 name: EOF in body (n=65536)"},
  };
  // At the boundary, 795 bytes after p leave the record short, while 796 reach the name length,
  // which then hits EOF.
  for (const Case& c : cases) {
    auto got = readBytes(c.data);
    ASSERT_FALSE(got) << c.name;
    EXPECT_EQ(got.error().Message(), c.message) << c.name;
  }
}

// A failing stream's error comes back with the agentclass prefix in front of the stream's own
// message.
TEST(AgentClassReadHero, PassesStreamErrorsOn) {
  FailingStream broken(base::Error::New("device gone"));
  auto got = ReadHero(broken);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error().Message(), "agentclass: read data.000: device gone");
}

// Every truncation and every single-bit change of the first bytes must give a class or an
// error, never a crash or a sanitizer report.
TEST(AgentClassReadHero, SurvivesCutsAndBitFlips) {
  // "pre" puts bytes before the section so the scan starts at a non-zero offset; every cut must
  // fail, while a flipped file may go either way.
  const Bytes good = cat({text("pre"), Encode(sample())});
  ForEachCut(good, [](std::span<const uint8_t> cut) {
    EXPECT_FALSE(readBytes(cut)) << "cut at " << cut.size();
  });
  ForEachBitFlip(good, [](std::span<const uint8_t> b, size_t) { (void)readBytes(b); });
}

}  // namespace
}  // namespace halvenrook::assets::agentclass
