#include "assets/height/height.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/height/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/streams.h"

namespace halvenrook::assets::height {
namespace {

using halvenrook::testing::ScriptedStream;

base::Result<Map> DecodeBytes(std::span<const uint8_t> data) {
  base::MemoryStream s(data);
  return Decode(s);
}

std::vector<uint8_t> MustEncode(std::span<const Cell> cells) {
  auto out = Encode(cells);
  EXPECT_TRUE(out) << out.error().Message();
  return out ? std::move(*out) : std::vector<uint8_t>{};
}

TEST(HeightDecode, RoundTripKeepsHeightsAndOnlyTheBlockedBit) {
  std::vector<Cell> cells(kCells);
  for (int64_t i = 0; i < kCells; i += 97) cells[i].Height = static_cast<uint8_t>(i % 251 + 1);
  // Blocked marks around word boundaries and at both ends; other flag bits mean nothing.
  for (int64_t i : {int64_t{0}, int64_t{63}, int64_t{64}, int64_t{127}, int64_t{1025},
                    int64_t{1'000'001}, kCells - 64, kCells - 1}) {
    cells[i].Flags = kBlockedFlag;
  }
  cells[1].Flags = 0xFDFF;
  cells[2].Flags = 0xFFFF;
  cells[65].Flags = 0x0100;
  cells[66].Flags = 0x0400;
  cells[kCells - 2].Flags = 0xFDFF;

  auto m = DecodeBytes(MustEncode(cells));
  ASSERT_TRUE(m) << m.error().Message();
  ASSERT_EQ(m->Heights.size(), static_cast<size_t>(kCells));
  int64_t mismatches = 0;
  for (int64_t i = 0; i < kCells; ++i) {
    const bool blocked = (cells[i].Flags & kBlockedFlag) != 0;
    if (m->Heights[i] != cells[i].Height || m->Height(i) != cells[i].Height ||
        m->Blocker(i) != blocked) {
      ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_FALSE(m->Blocker(1)) << "0xFDFF has every bit but the blocked one";
  EXPECT_TRUE(m->Blocker(2));
  EXPECT_TRUE(m->Blocker(kCells - 1));
}

// Hand-made bytes, so that a writer and reader sharing a byte-order mistake cannot agree.
TEST(HeightDecode, ReadsTheFlagsWordLittleEndian) {
  std::vector<uint8_t> file(kFileSize, 0);
  auto put = [&](int64_t cell, uint8_t h, uint8_t lo, uint8_t hi) {
    file[cell * 3] = h;
    file[cell * 3 + 1] = lo;
    file[cell * 3 + 2] = hi;
  };
  put(5, 7, 0x00, 0x02);              // 0x0200: blocked
  put(6, 9, 0x02, 0x00);              // 0x0002: not blocked (bit 9 of the swapped word)
  put(7, 0, 0xFF, 0xFD);              // 0xFDFF: not blocked
  put(kCells - 1, 0xFF, 0x00, 0x03);  // 0x0300: blocked
  auto m = DecodeBytes(file);
  ASSERT_TRUE(m) << m.error().Message();
  EXPECT_EQ(m->Height(5), 7);
  EXPECT_TRUE(m->Blocker(5));
  EXPECT_EQ(m->Height(6), 9);
  EXPECT_FALSE(m->Blocker(6));
  EXPECT_FALSE(m->Blocker(7));
  EXPECT_EQ(m->Height(kCells - 1), 0xFF);
  EXPECT_TRUE(m->Blocker(kCells - 1));
  EXPECT_FALSE(m->Blocker(4));
  EXPECT_EQ(m->Height(4), 0);
}

// The vector path must agree with the plain one on every byte value in every position.
TEST(HeightDecode, VectorAndScalarPathsAgree) {
  constexpr size_t kBlocks = 64;
  std::vector<uint8_t> src(kBlocks * 64 * kCellBytes);
  uint32_t seed = 99;
  for (auto& b : src) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<uint8_t>(seed >> 16);
  }
  std::vector<uint8_t> h1(kBlocks * 64), h2(kBlocks * 64);
  std::vector<uint64_t> w1(kBlocks), w2(kBlocks);
  detail::decodeBlocks(src.data(), h1.data(), w1.data(), kBlocks, false);
  detail::decodeBlocks(src.data(), h2.data(), w2.data(), kBlocks, true);
  EXPECT_EQ(h1, h2);
  EXPECT_EQ(w1, w2);
  for (size_t i = 0; i < kBlocks * 64; ++i) {
    ASSERT_EQ(h1[i], src[i * 3]) << i;
    ASSERT_EQ((w1[i / 64] >> (i % 64)) & 1, (base::LoadU16(&src[i * 3 + 1]) >> 9) & 1u) << i;
  }
}

TEST(HeightDecode, AllZeroFileIsFlatAndUnblocked) {
  auto m = DecodeBytes(std::vector<uint8_t>(kFileSize, 0));
  ASSERT_TRUE(m) << m.error().Message();
  ASSERT_EQ(m->Heights.size(), static_cast<size_t>(kCells));
  EXPECT_TRUE(std::all_of(m->Heights.begin(), m->Heights.end(), [](uint8_t h) { return h == 0; }));
  int64_t blocked = 0;
  for (int64_t i = 0; i < kCells; ++i) blocked += m->Blocker(i);
  EXPECT_EQ(blocked, 0);
}

TEST(HeightDecode, OutOfRangeQueriesGiveZero) {
  std::vector<Cell> cells(kCells, Cell{200, kBlockedFlag});
  auto m = DecodeBytes(MustEncode(cells));
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Height(-1), 0);
  EXPECT_EQ(m->Height(kCells), 0);
  EXPECT_EQ(m->Height(INT64_MIN), 0);
  EXPECT_EQ(m->Height(INT64_MAX), 0);
  EXPECT_EQ(m->Height(kCells - 1), 200);
  EXPECT_FALSE(m->Blocker(-1));
  EXPECT_FALSE(m->Blocker(kCells));
  EXPECT_FALSE(m->Blocker(INT64_MIN));
  EXPECT_TRUE(m->Blocker(kCells - 1));

  // A map that was never decoded has nothing to report, and must not read past its lists.
  Map empty;
  EXPECT_EQ(empty.Height(0), 0);
  EXPECT_FALSE(empty.Blocker(0));
  EXPECT_FALSE(empty.Blocker(kCells - 1));
}

TEST(HeightDecode, KeepsReadingUntilTheGridIsFull) {
  std::vector<Cell> cells(4096);
  cells[4095] = Cell{42, kBlockedFlag};
  const auto file = MustEncode(cells);
  ScriptedStream s(file, 4097);
  auto m = Decode(s);
  ASSERT_TRUE(m) << m.error().Message();
  EXPECT_EQ(m->Height(4095), 42);
  EXPECT_TRUE(m->Blocker(4095));
}

TEST(HeightDecode, SizeErrors) {
  const std::vector<uint8_t> zeros(kFileSize, 0);
  struct Case {
    std::string name;
    std::vector<uint8_t> file;
    std::string message;
    const base::Error* cause;
  };
  std::vector<uint8_t> longer0 = zeros, longerFF = zeros;
  longer0.push_back(0x00);
  longerFF.push_back(0xFF);
  const Case cases[] = {
      {"empty", {}, "height: read grid: EOF", &base::ErrEOF()},
      {"one byte", {0x01}, "height: read grid: unexpected EOF", &base::ErrUnexpectedEOF()},
      {"one byte short", std::vector<uint8_t>(zeros.begin(), zeros.end() - 1),
       "height: read grid: unexpected EOF", &base::ErrUnexpectedEOF()},
      {"extra zero byte", longer0, "height: trailing bytes after the 6297600-byte grid", nullptr},
      {"extra 0xFF byte", longerFF, "height: trailing bytes after the 6297600-byte grid", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = DecodeBytes(c.file);
    ASSERT_FALSE(m);
    EXPECT_EQ(m.error().Message(), c.message);
    if (c.cause != nullptr) {
      EXPECT_TRUE(m.error().Is(*c.cause));
    } else {
      EXPECT_FALSE(m.error().Is(base::ErrEOF()));
    }
  }
}

TEST(HeightDecode, ReaderFailuresAreWrapped) {
  const std::vector<uint8_t> file(kFileSize, 0);
  const base::Error diskGone = base::Error::New("input/output error");
  {
    ScriptedStream s(std::vector<uint8_t>(file.begin(), file.begin() + 1000), 1 << 16, diskGone);
    auto m = Decode(s);
    ASSERT_FALSE(m);
    EXPECT_EQ(m.error().Message(), "height: read grid: input/output error");
    EXPECT_TRUE(m.error().Is(diskGone));
  }
  {
    ScriptedStream s({}, 1 << 16, diskGone);
    auto m = Decode(s);
    ASSERT_FALSE(m);
    EXPECT_EQ(m.error().Message(), "height: read grid: input/output error");
    EXPECT_TRUE(m.error().Is(diskGone));
  }
  {
    // The whole grid arrives, then the probe for a trailing byte fails.
    ScriptedStream s(file, 1 << 16, diskGone);
    auto m = Decode(s);
    ASSERT_FALSE(m);
    EXPECT_EQ(m.error().Message(), "height: check end of grid: input/output error");
    EXPECT_TRUE(m.error().Is(diskGone));
  }
}

TEST(HeightEncode, RejectsMoreCellsThanTheGrid) {
  std::vector<Cell> cells(kCells + 1);
  auto out = Encode(cells);
  ASSERT_FALSE(out);
  EXPECT_EQ(out.error().Message(), "height: 2099201 cells do not fit the 2099200-cell grid");
}

// Damaged copies of a valid file decode to an error or to a map, never crash. Cutting a
// 6 MB file at every byte would take minutes, so the cuts cover every byte of the first
// cells, every cell phase at the end and an uneven stride through the middle.
TEST(HeightRobustness, TruncatedFilesFailCleanly) {
  std::vector<Cell> cells(1024);
  for (size_t i = 0; i < cells.size(); i += 3) cells[i] = Cell{static_cast<uint8_t>(i), 0xFFFF};
  const auto file = MustEncode(cells);
  std::vector<size_t> cuts;
  for (size_t n = 0; n <= 64; ++n) cuts.push_back(n);
  for (size_t n = kFileSize - 3; n < kFileSize; ++n) cuts.push_back(n);
  for (size_t n = 65; n < kFileSize; n += 1'572'869) cuts.push_back(n);
  for (size_t n : cuts) {
    auto m = DecodeBytes(std::span<const uint8_t>(file.data(), n));
    ASSERT_FALSE(m) << "cut at " << n;
    EXPECT_TRUE(m.error().Is(n == 0 ? base::ErrEOF() : base::ErrUnexpectedEOF())) << n;
  }
}

// Every single-bit flip in the first 64 bytes. A cell's bytes decode independently of
// other cells, so one decode carries one flip in each of the first 22 cells (the same
// bit at the same offset within each cell): 24 decodes instead of 512 over 6 MB.
TEST(HeightRobustness, EveryBitFlipInTheFirstBytesDecodesToTheFlippedCell) {
  constexpr size_t kFlipBytes = 64;
  constexpr int64_t kFlipCells = (kFlipBytes + 2) / 3;
  std::vector<Cell> cells(kFlipCells + 1);
  for (int64_t i = 0; i < kFlipCells + 1; ++i) {
    cells[i] = Cell{static_cast<uint8_t>(i * 37), static_cast<uint16_t>(i * 0x1111)};
  }
  auto file = MustEncode(cells);
  int flips = 0;
  for (size_t phase = 0; phase < kCellBytes; ++phase) {
    for (int bit = 0; bit < 8; ++bit) {
      const auto mask = static_cast<uint8_t>(1u << bit);
      for (size_t byte = phase; byte < kFlipBytes; byte += kCellBytes) file[byte] ^= mask;
      auto m = DecodeBytes(file);
      for (size_t byte = phase; byte < kFlipBytes; byte += kCellBytes) file[byte] ^= mask;
      ASSERT_TRUE(m) << "phase " << phase << " bit " << bit;
      for (int64_t cell = 0; cell <= kFlipCells; ++cell) {
        const size_t byte = static_cast<size_t>(cell) * kCellBytes + phase;
        Cell want = cells[cell];
        if (byte < kFlipBytes) {
          ++flips;
          if (phase == 0) want.Height ^= mask;
          if (phase == 1) want.Flags ^= mask;
          if (phase == 2) want.Flags ^= static_cast<uint16_t>(mask << 8);
        }
        EXPECT_EQ(m->Height(cell), want.Height) << "byte " << byte << " bit " << bit;
        EXPECT_EQ(m->Blocker(cell), (want.Flags & kBlockedFlag) != 0)
            << "byte " << byte << " bit " << bit;
      }
    }
  }
  EXPECT_EQ(flips, 8 * static_cast<int>(kFlipBytes));
}

}  // namespace
}  // namespace halvenrook::assets::height
