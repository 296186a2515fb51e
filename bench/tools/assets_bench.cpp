// halvenrook-assets export: every picture of the demo directory written as PNG, in images
// per second, on one worker and on every core; and pack, the way back, of that export with
// one sprite edited.
#include <benchmark/benchmark.h>

#include <time.h>

#include <filesystem>
#include <thread>

#include "base/file.h"
#include "platform/codecs/png.h"
#include "tools/assets/app.h"
#include "tools/assets/export.h"
#include "tools/mkdemo/demo.h"

namespace halvenrook::tools::assets {
namespace {

namespace fs = std::filesystem;

// The demo directory, generated once per demo version and kept between runs.
const std::string& demoDir() {
  static const std::string dir = [] {
    const std::string d =
        (fs::temp_directory_path() / (std::string("hv-bench-demo-") + mkdemo::kDemoVersion))
            .string();
    const std::string stamp = d + "/.complete";
    if (!fs::exists(stamp)) {
      mkdemo::DemoOptions o;
      o.out_dir = d;
      o.threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
      if (auto st = mkdemo::WriteDemo(o); !st) return std::string();
      (void)base::WriteFile(stamp, {});
    }
    return d;
  }();
  return dir;
}

void BM_ExportImages(benchmark::State& state) {
  if (demoDir().empty()) {
    state.SkipWithError("the demo directory could not be written");
    return;
  }
  const std::string out = (fs::temp_directory_path() / "hv-bench-export").string();
  ExportOptions options;
  options.gameDir = demoDir();
  options.outDir = out;
  options.kinds = {"floors", "objects", "heroes", "animations", "backdrops"};
  options.threads = static_cast<int>(state.range(0));
  Io io;
  io.out = [](std::string_view) {};
  io.err = [](std::string_view) {};
  int64_t images = 0;
  // The workers' CPU time as well: on a loaded machine the wall clock mostly measures the
  // wait for a core.
  const auto cpuNow = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  const double cpuStart = cpuNow();
  for (auto _ : state) {
    auto summary = Export(options, io);
    if (!summary || summary->failed > 0) {
      state.SkipWithError("export failed");
      break;
    }
    images += summary->written;
  }
  const double cpu = cpuNow() - cpuStart;
  state.SetItemsProcessed(images);
  if (cpu > 0) state.counters["images_per_cpu_second"] = static_cast<double>(images) / cpu;
  state.counters["images"] = static_cast<double>(images) / static_cast<double>(state.iterations());
  fs::remove_all(out);
}
// Arg: workers; 0 = one per core. Real time, as the work happens on the workers.
BENCHMARK(BM_ExportImages)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// pack of the pictures' export with one object sprite recoloured: every exported file read
// and hashed, the lists and hero sets rebuilt around the stored bytes, in entries per second.
void BM_PackImages(benchmark::State& state) {
  if (demoDir().empty()) {
    state.SkipWithError("the demo directory could not be written");
    return;
  }
  const std::string in = (fs::temp_directory_path() / "hv-bench-pack-in").string();
  const std::string mod = (fs::temp_directory_path() / "hv-bench-pack-mod").string();
  Io io;
  io.out = [](std::string_view) {};
  io.err = [](std::string_view) {};
  ExportOptions options;
  options.gameDir = demoDir();
  options.outDir = in;
  options.kinds = {"floors", "objects", "heroes"};
  auto summary = Export(options, io);
  // The sprite painted in one colour, which RGB565 holds exactly.
  const std::string sprite = in + "/objects/list0-0003.png";
  auto png = base::ReadFile(sprite);
  if (!summary || summary->failed > 0 || !png) {
    state.SkipWithError("export failed");
    return;
  }
  auto pic = platform::DecodePNG(*png);
  if (!pic) {
    state.SkipWithError("the exported sprite does not decode");
    return;
  }
  for (size_t i = 0; i < pic->rgba.size(); i += 4) {
    if (pic->rgba[i + 3] != 0) pic->rgba[i] = 255, pic->rgba[i + 1] = 0, pic->rgba[i + 2] = 0;
  }
  auto edited = platform::EncodePNG(pic->width, pic->height, pic->rgba);
  if (!edited || !base::WriteFile(sprite, *edited)) {
    state.SkipWithError("the sprite could not be edited");
    return;
  }
  const std::vector<std::string> args = {"pack", "-gamedata", demoDir(), "-i", in, "-o", mod};
  for (auto _ : state) {
    if (Run(args, io) != kExitOK) {
      state.SkipWithError("pack failed");
      break;
    }
  }
  state.SetItemsProcessed(summary->written * static_cast<int64_t>(state.iterations()));
  fs::remove_all(in);
  fs::remove_all(mod);
}
BENCHMARK(BM_PackImages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace halvenrook::tools::assets
