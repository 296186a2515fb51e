// Opening a hero frame archive: finding the decompressed size of every block, and the
// memory that takes.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "assets/heroes/heroes.h"
#include "assets/heroes/writer.h"
#include "base/bytes.h"
#include "platform/codecs/lzo.h"

namespace {

using namespace halvenrook::assets::heroes;

// A line "Name:   1234 kB" of /proc/self/status, in MiB; -1 when it cannot be read.
double procStatusMiB(const char* name) {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  double mib = -1;
  const size_t len = std::strlen(name);
  while (std::fgets(line, sizeof(line), f) != nullptr) {
    if (std::strncmp(line, name, len) == 0 && line[len] == ':') {
      mib = std::strtod(line + len + 1, nullptr) / 1024.0;
      break;
    }
  }
  std::fclose(f);
  return mib;
}

// Resets the kernel's record of the peak resident set size (VmHWM) to the current size, so
// that the peak of what follows can be read. False where the kernel does not allow it.
bool resetPeakRSS() {
  std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (f == nullptr) return false;
  const bool ok = std::fputs("5", f) >= 0;
  return std::fclose(f) == 0 && ok;
}

// The process's peak resident set size so far, in MiB (never reset).
double maxRSSMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

struct Archive {
  Key key;
  std::vector<uint8_t> bytes;
  size_t frameData = 0;  // all blocks decompressed
};

// `groups` groups of 16 frames of 160 x 200 pixels: a figure of noisy, shaded colours on a
// transparent ground, roughly what a hero's sprite sheet holds. Built one block at a time
// so that making it needs little more memory than the archive itself.
Archive makeArchive(int groups) {
  Archive a;
  a.key = Key{160, 200, 80, 100, {}};
  halvenrook::base::ByteWriter w;
  uint32_t seed = 12345;
  constexpr int kW = 160, kH = 200, kFrames = 16;
  std::vector<uint16_t> px(kW * kH);
  for (int g = 0; g < groups; ++g) {
    std::vector<uint8_t> block;
    for (int f = 0; f < kFrames; ++f) {
      std::fill(px.begin(), px.end(), 0);
      for (int y = 0; y < kH; ++y) {
        const int half = 20 + (y * 3 + f * 5 + g * 7) % 50;
        for (int x = kW / 2 - half; x < kW / 2 + half; ++x) {
          seed = seed * 1103515245 + 12345;
          // Shading in 4-pixel steps with a little noise: about as compressible as
          // painted sprites.
          const int noise = (seed >> 16) % 8 == 0 ? 1 : 0;
          px[y * kW + x] =
              static_cast<uint16_t>((((y + g) / 4) << 11) | ((x / 4) << 5) | 8 | noise);
        }
      }
      const auto frame = EncodeFrame(FrameFromPixels(kW, kH, px));
      block.insert(block.end(), frame.begin(), frame.end());
    }
    const auto packed = halvenrook::platform::Lzo1xCompress(block);
    w.U32(static_cast<uint32_t>(packed.size()));
    w.Bytes(packed);
    a.key.Groups.push_back({fmt::format("M{}A0", g), g * kFrames, (g + 1) * kFrames});
    a.frameData += block.size();
  }
  a.bytes = w.Take();
  return a;
}

void BM_HeroOpenBIC(benchmark::State& state) {
  const Archive a = makeArchive(static_cast<int>(state.range(0)));
  const double archiveMiB = static_cast<double>(a.bytes.size()) / (1 << 20);
  malloc_trim(0);  // so that the baseline counts live memory only
  const bool peakKnown = resetPeakRSS();
  const double baseRSS = procStatusMiB("VmRSS");
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<uint8_t> raw = a.bytes;  // the file's bytes, handed over as the loader does
    state.ResumeTiming();
    auto bic = OpenBIC(std::move(raw), &a.key, {});
    if (!bic) state.SkipWithError(bic.error().Message().c_str());
    benchmark::DoNotOptimize(bic);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * a.bytes.size()));
  state.counters["archive_MiB"] = archiveMiB;
  state.counters["frames_MiB"] = static_cast<double>(a.frameData) / (1 << 20);
  state.counters["maxrss_MiB"] = maxRSSMiB();
  if (peakKnown) {
    // The peak while opening, above what was resident before: the copy of the archive
    // handed over plus what the block size search needs on top.
    state.counters["open_peak_growth_MiB"] = procStatusMiB("VmHWM") - baseRSS;
  }
}
BENCHMARK(BM_HeroOpenBIC)->Arg(8)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
