// Publishing a file for the crash folder: the cost the game pays each time its replay or save
// changes, for a buffer of 1 MB.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/crash/crash.h"

namespace {

using halvenrook::platform::crash::SetCrashFile;

// The buffer handed over (moved in): the swap and the freeing of the one it replaces.
void BM_SetCrashFileMoved1MB(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<uint8_t> bytes(1 << 20, 7);
    state.ResumeTiming();
    if (!SetCrashFile("bench.rec", std::move(bytes))) state.SkipWithError("refused");
  }
  (void)SetCrashFile("bench.rec", {});
}
BENCHMARK(BM_SetCrashFileMoved1MB);

// The caller keeps its buffer, so it is copied first.
void BM_SetCrashFileCopied1MB(benchmark::State& state) {
  const std::vector<uint8_t> bytes(1 << 20, 7);
  for (auto _ : state) {
    if (!SetCrashFile("bench.rec", bytes)) state.SkipWithError("refused");
  }
  (void)SetCrashFile("bench.rec", {});
}
BENCHMARK(BM_SetCrashFileCopied1MB);

}  // namespace
