// What a save costs: a 1 MB body with a full thumbnail encoded and written into its slot (with
// every flush to the disk the safe write makes), and read back and checked.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/savefile/savefile.h"

namespace halvenrook::game::savefile {
namespace {

// A folder of its own below the system's temporary one, removed at the end.
class BenchDir {
 public:
  BenchDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("halvenrook-savebench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~BenchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Path() const { return path_.generic_string(); }

 private:
  std::filesystem::path path_;
};

Header sampleHeader() {
  Header h;
  h.EngineVersion = "bench";
  for (int i = 0; i < 40; ++i)
    h.GameData.push_back({"main/region." + std::to_string(i), 1u << 20, 7});
  h.Picture.Width = kThumbnailWidth;
  h.Picture.Height = kThumbnailHeight;
  h.Picture.RGB.resize(static_cast<size_t>(kThumbnailWidth) * kThumbnailHeight * 3, 0x5a);
  h.Slot = {"Rogue", 3, 1797000000, 40 * 3600};
  return h;
}

std::vector<uint8_t> sampleBody() {
  std::vector<uint8_t> b(1 << 20);
  uint32_t x = 1;
  for (uint8_t& v : b) {
    x = x * 1664525 + 1013904223;
    v = static_cast<uint8_t>(x >> 24);
  }
  return b;
}

void BM_SaveEncodeWrite(benchmark::State& state) {
  BenchDir dir;
  const Header h = sampleHeader();
  const std::vector<uint8_t> body = sampleBody();
  for (auto _ : state) {
    const std::vector<uint8_t> bytes = Encode(h, body);
    if (auto st = Write(dir.Path(), {SlotKind::Quick, 1}, bytes); !st) {
      state.SkipWithError(st.error().Message().c_str());
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(body.size()));
}
BENCHMARK(BM_SaveEncodeWrite)->Unit(benchmark::kMillisecond);

void BM_SaveReadDecode(benchmark::State& state) {
  BenchDir dir;
  if (auto st = Write(dir.Path(), {SlotKind::Quick, 1}, Encode(sampleHeader(), sampleBody()));
      !st) {
    state.SkipWithError(st.error().Message().c_str());
    return;
  }
  for (auto _ : state) {
    auto file = Read(dir.Path(), {SlotKind::Quick, 1});
    if (!file) {
      state.SkipWithError(file.error().Message().c_str());
      break;
    }
    benchmark::DoNotOptimize(file->Body.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (1 << 20));
}
BENCHMARK(BM_SaveReadDecode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace halvenrook::game::savefile
