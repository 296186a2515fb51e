// Decoding one object sprite from an archive on disk, beside the bare LZO1X
// decompression of its payload that bounds it from below.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/cpacked/cpacked.h"
#include "assets/cpacked/writer.h"
#include "base/file.h"
#include "platform/codecs/lzo.h"

namespace {

using namespace halvenrook;
using namespace halvenrook::assets::cpacked;

// A 100x150 figure: an opaque ellipse of shaded, slightly noisy colour on transparency,
// like a character or object sprite.
std::vector<uint16_t> SpritePixels() {
  constexpr int kW = 100, kH = 150;
  std::vector<uint16_t> px(kW * kH, 0);
  uint32_t seed = 12345;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const double dx = (x - 50) / 46.0, dy = (y - 75) / 72.0;
      if (dx * dx + dy * dy > 1.0) continue;
      seed = seed * 1664525 + 1013904223;
      const int noise = static_cast<int>(seed >> 30);
      const int r = (x / 4 + noise) & 31, g = (y / 3 + noise) & 63, b = ((x + y) / 8) & 31;
      px[y * kW + x] = static_cast<uint16_t>((r << 11) | (g << 5) | b | 1);
    }
  }
  return px;
}

// The sprite's archive, its blob written to a temporary file that stays in the page cache.
struct OnDisk {
  OnDisk() {
    const std::vector<Image> images = {*SpanCell(100, 150, SpritePixels())};
    archive = *WriteArchive(images);
    char name[] = "/tmp/halvenrook-bench-XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    path = name;
    if (!base::WriteFile(path, archive.Blob)) std::abort();
  }
  ~OnDisk() { unlink(path.c_str()); }
  Archive archive;
  std::string path;
};

void BM_DecodeCell(benchmark::State& state) {
  OnDisk disk;
  auto file = base::File::Open(disk.path);
  if (!file) std::abort();
  auto reader =
      NewReader(disk.archive.Index, *file, static_cast<int64_t>(disk.archive.Blob.size()));
  if (!reader) std::abort();
  for (auto _ : state) {
    auto cell = reader->DecodeCell(0);
    if (!cell) std::abort();
    benchmark::DoNotOptimize(cell->RGB565.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeCell);

void BM_LzoDecompressSprite(benchmark::State& state) {
  OnDisk disk;
  base::MemoryReaderAt at(disk.archive.Blob);
  auto reader = NewReader(disk.archive.Index, at, static_cast<int64_t>(disk.archive.Blob.size()));
  if (!reader) std::abort();
  auto record = reader->CompressedPayload(0);
  if (!record) std::abort();
  std::vector<uint8_t> out(record->UncompressedSize);
  for (auto _ : state) {
    auto n = platform::Lzo1xDecompress(record->Body, out);
    if (!n) std::abort();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["payload_bytes"] = static_cast<double>(out.size());
  state.counters["body_bytes"] = static_cast<double>(record->Body.size());
}
BENCHMARK(BM_LzoDecompressSprite);

}  // namespace
