// Feeds arbitrary bytes to the image list reader: the first two bytes give the index
// length, the index follows, and the rest is the blob. Every entry is looked up, its record
// read, decompressed and decoded as a cell, and the results checked against each other.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/cpacked/cpacked.h"
#include "base/bytes.h"
#include "base/file.h"
#include "fuzz/fuzz_util.h"

namespace {

// Cells are allocated at their full size before their lines are checked, and a cell may
// be large while its record is tiny; past this many pixels per input the remaining cells
// are skipped so that one input costs bounded time.
constexpr uint64_t kPixelBudget = uint64_t{1} << 25;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook;
  namespace cpacked = assets::cpacked;
  if (size < 2) return 0;
  const std::span<const uint8_t> input(data + 2, size - 2);
  const size_t index_len = std::min<size_t>(base::LoadU16(data), input.size());
  const auto index = input.first(index_len);
  const auto blob = input.subspan(index_len);
  base::MemoryReaderAt at(blob);
  auto reader = cpacked::NewReader(index, at, static_cast<int64_t>(blob.size()));
  HV_FUZZ_CHECK(reader.has_value() == (index_len % cpacked::kEntrySize == 0));
  if (!reader) {
    HV_FUZZ_CHECK(reader.error().Is(cpacked::ErrIndexSize()));
    return 0;
  }
  const int64_t count = reader->Count();
  HV_FUZZ_CHECK(count == static_cast<int64_t>(index_len / cpacked::kEntrySize));
  for (int64_t bad : {int64_t{-1}, count}) {
    auto e = reader->Entry(bad);
    HV_FUZZ_CHECK(!e && e.error().Is(cpacked::ErrEntryIndex()));
    HV_FUZZ_CHECK(!reader->DecodeCell(bad) && !reader->CellPayload(bad));
  }

  uint64_t pixels = 0;
  for (int64_t i = 0; i < count; ++i) {
    const auto entry = reader->Entry(i);
    HV_FUZZ_CHECK(entry.has_value());
    auto body = reader->CompressedPayload(i);
    auto payload = reader->CellPayload(i);
    if (payload) {
      HV_FUZZ_CHECK(body && payload->size() == body->UncompressedSize);
    }
    const uint64_t area = uint64_t{entry->Width} * entry->Height;
    if (area <= cpacked::kMaxCellPixels) {
      if (pixels + area > kPixelBudget) continue;
      pixels += area;
    }
    auto cell = reader->DecodeCell(i);
    if (!cell) continue;
    HV_FUZZ_CHECK(payload.has_value());
    HV_FUZZ_CHECK(cell->Width == entry->Width && cell->Height == entry->Height);
    HV_FUZZ_CHECK(cell->RGB565.size() == static_cast<size_t>(area * 2));
    HV_FUZZ_CHECK(cell->HotspotX == (entry->PackedDims & 0xFFFF));
  }
  return 0;
}
