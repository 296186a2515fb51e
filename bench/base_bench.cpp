// Reading little-endian words from memory, the inner loop of every decoder.
#include <benchmark/benchmark.h>

#include <vector>

#include "base/bytes.h"

namespace {

void BM_ByteReaderU32(benchmark::State& state) {
  std::vector<uint8_t> data(1 << 20);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31);
  for (auto _ : state) {
    halvenrook::base::ByteReader r(data);
    uint64_t sum = 0;
    while (auto v = r.U32()) sum += *v;
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_ByteReaderU32);

}  // namespace
