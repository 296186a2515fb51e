// Feeds arbitrary bytes to the image list reader: the first two bytes give the index
// length, the index follows, and the rest is the blob.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "assets/cpacked/cpacked.h"
#include "base/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace halvenrook;
  if (size < 2) return 0;
  const std::span<const uint8_t> input(data + 2, size - 2);
  const size_t index_len = std::min<size_t>(base::LoadU16(data), input.size());
  const auto index = input.first(index_len);
  const auto blob = input.subspan(index_len);
  base::MemoryReaderAt at(blob);
  auto reader = assets::cpacked::NewReader(index, at, static_cast<int64_t>(blob.size()));
  if (!reader) return 0;
  for (int64_t i = 0; i < reader->Count(); ++i) {
    (void)reader->DecodeCell(i);
    (void)reader->CellPayload(i);
  }
  return 0;
}
