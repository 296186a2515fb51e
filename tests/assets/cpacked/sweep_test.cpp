// Damaged archives: every prefix of the index and of the blob, and every single-bit flip
// of their first 64 bytes, must give a value or a cpacked error, never a crash.
#include <gtest/gtest.h>

#include <vector>

#include "assets/cpacked/cpacked.h"
#include "assets/cpacked/writer.h"
#include "base/file.h"
#include "tests/fixtures/damage.h"

namespace halvenrook::assets::cpacked {
namespace {

using halvenrook::testing::ForEachBitFlip;
using halvenrook::testing::ForEachCut;

Archive SampleArchive() {
  std::vector<uint16_t> tile(64 * 64);
  for (size_t k = 0; k < tile.size(); ++k) tile[k] = static_cast<uint16_t>(k * 7919);
  std::vector<uint16_t> sprite(9 * 6, 0);
  for (size_t k = 0; k < sprite.size(); ++k) {
    if (k % 5 != 0) sprite[k] = static_cast<uint16_t>(0x1000 + k);
  }
  std::vector<Image> images;
  images.push_back(*SpanCell(9, 6, sprite));
  images.push_back(*RawTile(tile));
  images.push_back(*SpanCell(2, 2, std::vector<uint16_t>{1, 0, 0, 2}));
  return *WriteArchive(images);
}

// Decodes everything the archive offers and checks that failures are this package's.
void DecodeAll(std::span<const uint8_t> index, std::span<const uint8_t> blob) {
  base::MemoryReaderAt at(blob);
  auto r = NewReader(index, at, static_cast<int64_t>(blob.size()));
  if (!r) {
    ASSERT_TRUE(r.error().Is(ErrIndexSize()));
    return;
  }
  for (int64_t i = 0; i < r->Count(); ++i) {
    auto cell = r->DecodeCell(i);
    if (cell) {
      ASSERT_EQ(cell->RGB565.size(), static_cast<size_t>(cell->Width * cell->Height * 2));
    } else {
      ASSERT_TRUE(cell.error().Message().starts_with("cpacked: ")) << cell.error().Message();
    }
    auto payload = r->CellPayload(i);
    if (!payload) {
      ASSERT_TRUE(payload.error().Message().starts_with("cpacked: ")) << payload.error().Message();
    }
  }
}

TEST(Sweep, EveryPrefixOfIndexAndBlob) {
  const Archive a = SampleArchive();
  ForEachCut(a.Index, [&](std::span<const uint8_t> index) { DecodeAll(index, a.Blob); });
  ForEachCut(a.Blob, [&](std::span<const uint8_t> blob) { DecodeAll(a.Index, blob); });
  DecodeAll(a.Index, a.Blob);
}

TEST(Sweep, EveryBitOfTheFirst64Bytes) {
  const Archive a = SampleArchive();
  ForEachBitFlip(a.Index,
                 [&](std::span<const uint8_t> index, size_t) { DecodeAll(index, a.Blob); });
  ForEachBitFlip(a.Blob, [&](std::span<const uint8_t> blob, size_t) { DecodeAll(a.Index, blob); });
}

}  // namespace
}  // namespace halvenrook::assets::cpacked
