#include "assets/world/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/world/writer.h"
#include "base/bytes.h"
#include "tests/fixtures/damage.h"

namespace halvenrook::assets::world {
namespace {

using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

struct Visit {
  int x, y;
  CellHeader header;
  std::vector<Object> objects;
  friend bool operator==(const Visit&, const Visit&) = default;
};

// Walks and records every visit.
struct Recorder {
  std::vector<Visit> visits;
  base::Status Walk(std::span<const uint8_t> data) {
    return world::Walk(data, [this](int x, int y, const CellHeader& h, std::vector<Object> o) {
      visits.push_back({x, y, h, std::move(o)});
    });
  }
};

// A file of nothing but its sector offset table, every sector starting at `fill`.
std::vector<uint8_t> OffsetTable(uint32_t fill) {
  base::ByteWriter w;
  for (int i = 0; i < kSectors; ++i) w.U32(fill);
  return w.Take();
}

void SetOffset(std::vector<uint8_t>& file, int sector, uint32_t off) {
  for (int k = 0; k < 4; ++k) file[4 * sector + k] = static_cast<uint8_t>(off >> (8 * k));
}

TEST(Walk, TooShortForTheOffsetTable) {
  for (size_t n : {size_t{0}, size_t{4}, kOffsetTableSize - 1}) {
    Recorder r;
    auto st = r.Walk(std::vector<uint8_t>(n));
    ASSERT_FALSE(st);
    EXPECT_EQ(st.error().Message(),
              "world: file too short for offset table (" + std::to_string(n) + " bytes)");
  }
}

TEST(Walk, EmptySectorsAreSkippedWithoutError) {
  Recorder r;
  EXPECT_TRUE(r.Walk(OffsetTable(4096)));
  EXPECT_TRUE(r.visits.empty());
  // All offsets zero: every sector but the last is empty, and the last runs over the
  // offset table itself, whose zero bytes read as 512 cells sharing an all-zero record.
  EXPECT_TRUE(r.Walk(OffsetTable(0)));
  ASSERT_EQ(r.visits.size(), 512u);
  for (const Visit& v : r.visits) {
    EXPECT_EQ(v.y, 64 * 1023);
    EXPECT_EQ(v.header, CellHeader{});
  }
}

// A file whose sector `i` is the given bytes (all other sectors empty).
std::vector<uint8_t> OneSector(int i, const std::vector<uint8_t>& sector) {
  std::vector<uint8_t> file = OffsetTable(4096);
  for (int k = i + 1; k < kSectors; ++k) SetOffset(file, k, 4096 + sector.size());
  file.insert(file.end(), sector.begin(), sector.end());
  return file;
}

// A hand-made cell header with distinct values in every field.
std::vector<uint8_t> HeaderBytes(uint8_t count) {
  return {0xFE, 0xFF, 0x05, 0x80, 0x34, 0x12, count, 0xAB,
          0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,  0x08};
}

TEST(Walk, ASectorOf1040BytesHoldsOneSharedHeader) {
  // 512 cell offsets of 0, then one header: every cell of the row shows it.
  std::vector<uint8_t> sector(kCellTableSize, 0);
  const auto h = HeaderBytes(0);
  sector.insert(sector.end(), h.begin(), h.end());
  ASSERT_EQ(sector.size(), 1040u);
  Recorder r;
  ASSERT_TRUE(r.Walk(OneSector(7, sector)));
  ASSERT_EQ(r.visits.size(), 512u);
  const CellHeader want{
      -2, static_cast<int16_t>(0x8005), 0x1234, 0, 0xAB, 0x0201, 0x0403, 0x0605, 0x0807};
  for (int j = 0; j < 512; ++j) {
    EXPECT_EQ(r.visits[j].x, 64 * j);
    EXPECT_EQ(r.visits[j].y, 64 * 7);
    EXPECT_EQ(r.visits[j].header, want);
    EXPECT_TRUE(r.visits[j].objects.empty());
  }

  // One byte less and the sector can hold no header: skipped.
  sector.pop_back();
  Recorder r2;
  ASSERT_TRUE(r2.Walk(OneSector(7, sector)));
  EXPECT_TRUE(r2.visits.empty());
  // A sector of exactly 1024 bytes is skipped even before its cells are looked at.
  sector.resize(kCellTableSize);
  ASSERT_TRUE(r2.Walk(OneSector(7, sector)));
  EXPECT_TRUE(r2.visits.empty());
}

// What a walk skips is counted, each kind with its first place; an intact file counts none.
TEST(Walk, CountsWhatItSkips) {
  std::vector<uint8_t> sector(kCellTableSize, 0);
  const auto h = HeaderBytes(0);
  sector.insert(sector.end(), h.begin(), h.end());
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    Skipped want;
  };
  std::vector<uint8_t> cut = OneSector(7, sector);
  cut.resize(cut.size() - 100);  // sector 7 and the empty ones after it now start past the end
  std::vector<uint8_t> shortSector =
      OneSector(7, std::vector<uint8_t>(sector.begin(), sector.begin() + 600));
  std::vector<uint8_t> backwards = OneSector(7, sector);
  // Sector 2 now ends (at 4000) before it starts, and sector 3 holds 96 bytes.
  SetOffset(backwards, 3, 4000);
  std::vector<uint8_t> cells = OneSector(7, sector);
  cells[4096 + 2 * 5] = 0x10;  // cell 5 points past the sector's one header
  const Case cases[] = {
      {"intact", OneSector(7, sector), {.cellsSeen = 512}},
      {"cut", cut, {.sectorsPastEnd = 1017, .firstSectorPastEnd = 7}},
      {"short sector", shortSector, {.sectorsShort = 1, .firstSectorShort = 7}},
      {"backwards offsets",
       backwards,
       {.sectorsShort = 2, .firstSectorShort = 2, .cellsSeen = 512}},
      {"cell header cut",
       cells,
       {.cellsCut = 1, .firstCutSector = 7, .firstCutCell = 5, .cellsSeen = 512}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skipped got;
    got.cellsCut = 99;  // the walk starts the counts afresh
    ASSERT_TRUE(world::Walk(
        c.file, [](int, int, const CellHeader&, std::vector<Object>) {}, &got));
    EXPECT_EQ(got.sectorsPastEnd, c.want.sectorsPastEnd);
    EXPECT_EQ(got.firstSectorPastEnd, c.want.firstSectorPastEnd);
    EXPECT_EQ(got.sectorsShort, c.want.sectorsShort);
    EXPECT_EQ(got.firstSectorShort, c.want.firstSectorShort);
    EXPECT_EQ(got.cellsCut, c.want.cellsCut);
    EXPECT_EQ(got.firstCutSector, c.want.firstCutSector);
    EXPECT_EQ(got.firstCutCell, c.want.firstCutCell);
    EXPECT_EQ(got.cellsSeen, c.want.cellsSeen);
  }
}

TEST(Walk, CellOffsetsAtTheEndOfTheRange) {
  // Cell 3 points at 65535; every other cell at 0, where a header lies.
  std::vector<uint8_t> sector(kCellTableSize + 65535 + kCellHeaderSize, 0);
  sector[6] = 0xFF;
  sector[7] = 0xFF;
  const auto h = HeaderBytes(0);
  std::copy(h.begin(), h.end(), sector.begin() + kCellTableSize + 65535);
  Recorder r;
  ASSERT_TRUE(r.Walk(OneSector(0, sector)));
  ASSERT_EQ(r.visits.size(), 512u);
  EXPECT_EQ(r.visits[3].header.Floor, -2);
  EXPECT_EQ(r.visits[2].header.Floor, 0);

  sector.pop_back();
  Recorder r2;
  ASSERT_TRUE(r2.Walk(OneSector(0, sector)));
  ASSERT_EQ(r2.visits.size(), 511u);
  EXPECT_EQ(r2.visits[3].x, 64 * 4);
}

TEST(Walk, PlacementBits) {
  struct Case {
    uint32_t a, b;
    Object want;
  };
  const Case cases[] = {
      {0xFFFFFFFF, 0xFFFFFFFF, {63, 63, 15, 16383, 1023}},
      {0x00000000, 0x00000000, {0, 0, 0, 0, 0}},
      {0xFFFF0000 | 0x0001 | (2 << 6) | (3 << 12), 0xFF000000 | 5 | (6 << 10), {1, 2, 3, 6, 5}},
      {0x0000003F, 0x000003FF, {63, 0, 0, 0, 1023}},
      {0x00000FC0, 0x00FFFC00, {0, 63, 0, 16383, 0}},
  };
  for (const Case& c : cases) {
    base::ByteWriter w;
    for (int j = 0; j < kCellsPerSector; ++j) w.U16(0);
    const auto h = HeaderBytes(1);
    w.Bytes(h);
    w.U32(c.a);
    w.U32(c.b);
    Recorder r;
    ASSERT_TRUE(r.Walk(OneSector(0, w.Take())));
    ASSERT_EQ(r.visits.size(), 512u);
    ASSERT_EQ(r.visits[0].objects.size(), 1u);
    EXPECT_EQ(r.visits[0].objects[0], c.want) << std::hex << c.a << " " << c.b;
    EXPECT_EQ(r.visits[0].header.ObjectCount, 1);
  }
}

TEST(Walk, SectorBoundsFromTheOffsetTable) {
  std::vector<CellRecord> cells(kCellsPerSector);
  for (int j = 0; j < kCellsPerSector; ++j) cells[j].Header.Floor = static_cast<int16_t>(j);
  const std::vector<Sector> sectors = {SectorOf(cells), SectorOf(cells)};
  const std::vector<uint8_t> file = *Encode(sectors);

  // Sector 1's end (sector 2's offset) lies one byte beyond the file: sector 1 is skipped
  // although its start is valid, and so is every later one, which starts there.
  std::vector<uint8_t> beyond = file;
  for (int i = 2; i < kSectors; ++i) SetOffset(beyond, i, static_cast<uint32_t>(file.size() + 1));
  Recorder r;
  ASSERT_TRUE(r.Walk(beyond));
  ASSERT_EQ(r.visits.size(), 512u);
  EXPECT_EQ(r.visits.back().y, 0);

  // Offsets out of order: sector 0 ends before it starts and is skipped.
  std::vector<uint8_t> backwards = file;
  SetOffset(backwards, 1, 4000);
  Recorder r2;
  ASSERT_TRUE(r2.Walk(backwards));
  // Sector 1 now starts inside the offset table and runs to sector 2: its cell table is
  // bytes of the offset table, whose cells are skipped or visited as the bytes say, but the
  // walk never reads past the sector.
  for (const Visit& v : r2.visits) EXPECT_EQ(v.y, 64);
}

TEST(Walk, TruncatedPlacementsStopTheWalk) {
  // Sector 2: cell 0 is fine, cell 1's record claims 3 placements but only 2 fit.
  base::ByteWriter w;
  w.U16(0);
  w.U16(16);
  for (int j = 2; j < kCellsPerSector; ++j) w.U16(0);
  w.Bytes(HeaderBytes(0));
  w.Bytes(HeaderBytes(3));
  w.Zeros(2 * kPlacementSize);
  std::vector<uint8_t> sector = w.Take();

  std::vector<CellRecord> row0(kCellsPerSector);
  std::vector<uint8_t> file = *Encode(std::vector<Sector>{SectorOf(row0)});
  // Append sector 2 after sector 0 by hand.
  const uint32_t at = static_cast<uint32_t>(file.size());
  file.insert(file.end(), sector.begin(), sector.end());
  SetOffset(file, 1, at);
  SetOffset(file, 2, at);
  for (int i = 3; i < kSectors; ++i) SetOffset(file, i, static_cast<uint32_t>(file.size()));

  Recorder r;
  auto st = r.Walk(file);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "world: sector 2 cell 1 truncated (count=3)");
  ASSERT_EQ(r.visits.size(), 513u);
  EXPECT_EQ(r.visits.back().x, 0);
  EXPECT_EQ(r.visits.back().y, 128);

  // With one more placement's bytes the record fits.
  file.insert(file.end(), kPlacementSize, 0);
  for (int i = 3; i < kSectors; ++i) SetOffset(file, i, static_cast<uint32_t>(file.size()));
  Recorder r2;
  ASSERT_TRUE(r2.Walk(file));
  EXPECT_EQ(r2.visits.size(), 1024u);
  EXPECT_EQ(r2.visits[513].objects.size(), 3u);
}

// A small world through the writer: two rows apart, shared records, placements.
std::vector<Sector> SampleSectors() {
  std::vector<Sector> sectors(5);
  CellRecord plain;
  plain.Header = {12, -1, 7, 0, 1, 2, 3, 4, 5};
  CellRecord busy;
  busy.Header = {-300, 44, 0xFFFF, 0, 0xFF, 0xFFFF, 0, 9, 0x8000};
  for (int k = 0; k < 5; ++k) {
    busy.Objects.push_back({static_cast<uint8_t>(k), static_cast<uint8_t>(63 - k),
                            static_cast<uint8_t>(k), static_cast<uint16_t>(1000 * k + 3),
                            static_cast<uint16_t>(200 * k)});
  }
  sectors[1].Records = {plain, busy};
  sectors[1].Cells.assign(kCellsPerSector, 0);
  sectors[1].Cells[5] = 1;
  sectors[1].Cells[511] = 1;
  std::vector<CellRecord> own(kCellsPerSector);
  for (int j = 0; j < kCellsPerSector; ++j) {
    own[j].Header.Floor = static_cast<int16_t>(j);
    if (j % 100 == 0) own[j].Objects.push_back({1, 2, 3, static_cast<uint16_t>(j), 4});
  }
  sectors[4] = SectorOf(own);
  return sectors;
}

TEST(Walk, RoundTripThroughTheWriter) {
  const std::vector<Sector> sectors = SampleSectors();
  auto file = Encode(sectors);
  ASSERT_TRUE(file) << file.error().Message();
  Recorder r;
  ASSERT_TRUE(r.Walk(*file));

  std::vector<Visit> want;
  for (int i = 0; i < static_cast<int>(sectors.size()); ++i) {
    const Sector& s = sectors[i];
    if (s.Records.empty()) continue;
    for (int j = 0; j < kCellsPerSector; ++j) {
      const CellRecord& rec = s.Records[s.Cells[j]];
      CellHeader h = rec.Header;
      h.ObjectCount = static_cast<uint8_t>(rec.Objects.size());
      want.push_back({64 * j, 64 * i, h, rec.Objects});
    }
  }
  ASSERT_EQ(want.size(), 1024u);
  EXPECT_EQ(r.visits, want);
  // Shared records are stored once: row 1 holds two records, row 4 one per cell.
  EXPECT_EQ(file->size(), kOffsetTableSize + 2 * kCellTableSize + 2 * kCellHeaderSize +
                              5 * kPlacementSize + 512 * kCellHeaderSize + 6 * kPlacementSize);
}

TEST(Writer, Errors) {
  Sector s;
  s.Records.resize(1);
  s.Cells.assign(3, 0);
  EXPECT_EQ(EncodeSector(s).error().Message(), "world: sector has 3 cells, want 512");
  s.Cells.assign(kCellsPerSector, 0);
  s.Cells[9] = 1;
  EXPECT_EQ(EncodeSector(s).error().Message(), "world: cell 9 shows record 1 of 1");
  s.Cells[9] = 0;
  s.Records[0].Objects.resize(256);
  EXPECT_EQ(EncodeSector(s).error().Message(),
            "world: record 0 has 256 placements, at most 255 fit");
  // Records past the 16-bit offset range cannot be pointed at.
  Sector big;
  big.Records.resize(4097);
  big.Cells.assign(kCellsPerSector, 0);
  EXPECT_EQ(EncodeSector(big).error().Message(),
            "world: record 4096 starts at 65536, beyond 16-bit cell offsets");
  big.Records.resize(4096);
  EXPECT_TRUE(EncodeSector(big));
  EXPECT_EQ(Encode(std::vector<Sector>(1025)).error().Message(),
            "world: 1025 sectors, at most 1024");
}

// Every prefix of a valid file and every single-bit flip of its first 64 bytes (the first
// sixteen sector offsets) must walk to an error or to the end, never crash.
TEST(Sweep, PrefixesAndBitFlips) {
  // Row 0 as in the sample, row 2 with eight shared records, some with placements.
  std::vector<Sector> sectors(3);
  sectors[0] = SampleSectors()[1];
  for (int k = 0; k < 8; ++k) {
    CellRecord rec;
    rec.Header.Floor = static_cast<int16_t>(k);
    rec.Objects = std::vector<Object>(k % 3, Object{1, 2, 3, 4, 5});
    sectors[2].Records.push_back(rec);
  }
  for (int j = 0; j < kCellsPerSector; ++j) sectors[2].Cells.push_back(j % 8);
  const std::vector<uint8_t> file = *Encode(sectors);
  auto check = [](std::span<const uint8_t> data) {
    size_t visits = 0;
    auto st = Walk(data, [&](int x, int y, const CellHeader& h, std::vector<Object> o) {
      ASSERT_EQ(o.size(), h.ObjectCount);
      ASSERT_TRUE(x >= 0 && x < 64 * kCellsPerSector && y >= 0 && y < 64 * kSectors);
      ++visits;
    });
    if (!st) {
      ASSERT_TRUE(st.error().Message().starts_with("world: ")) << st.error().Message();
    }
    ASSERT_LE(visits, size_t{kSectors} * kCellsPerSector);
  };
  ForEachCut(file, check);
  check(file);
  ForEachBitFlip(file, [&](std::span<const uint8_t> flipped, size_t) { check(flipped); });
}

}  // namespace
}  // namespace halvenrook::assets::world
