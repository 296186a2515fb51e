// Decoding a full height map, beside the cost of merely copying its bytes once.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "assets/height/height.h"
#include "assets/height/writer.h"
#include "base/bytes.h"

namespace {

using namespace halvenrook::assets::height;

// Builds the encoded height file from a seeded LCG, so every run decodes the same bytes.
std::vector<uint8_t> SampleFile() {
  std::vector<Cell> cells(kCells);
  uint32_t seed = 12345;
  for (auto& c : cells) {
    seed = seed * 1664525u + 1013904223u;
    // About a quarter of cells are raised, since the top byte falls below 64 for 64 of 256 values.
    c.Height = (seed >> 24) < 64 ? static_cast<uint8_t>(seed >> 8) : 0;
    // Shift binds tighter than the mask, so this tests bits 16 to 23: about 20 cells in 256 are
    // blocked.
    c.Flags = (seed >> 16 & 0xFF) < 20 ? kBlockedFlag : 0;
  }
  return std::move(*Encode(cells));
}

void BM_HeightDecode(benchmark::State& state) {
  const auto file = SampleFile();
  for (auto _ : state) {
    // A fresh stream each pass makes every decode start at the file's first byte.
    halvenrook::base::MemoryStream s(file);
    auto m = Decode(s);
    if (!m) state.SkipWithError(m.error().Message().c_str());
    benchmark::DoNotOptimize(m->Heights.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_HeightDecode)->Unit(benchmark::kMicrosecond);

// The physical floor: one pass over the file's 6,297,600 bytes.
void BM_Memcpy6MB(benchmark::State& state) {
  const std::vector<uint8_t> src(kFileSize, 1);
  std::vector<uint8_t> dst(kFileSize);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::DoNotOptimize(dst.data());
    // Makes the copied bytes count as read, so the memcpy cannot be dropped.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * src.size()));
}
BENCHMARK(BM_Memcpy6MB)->Unit(benchmark::kMicrosecond);

}  // namespace
