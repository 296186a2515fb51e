// Looking up a game file whose name differs in case from the one asked for: the directory
// is listed once, so a lookup costs a few stats and hash lookups however large the
// directory, against the full directory scan it would cost otherwise (BM_ListDirectory).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "base/file.h"
#include "base/gamefile.h"

namespace {

using halvenrook::base::GamePath;

// A game directory with `n` files in static/heroes, named in upper case, and old enough that
// its listings are final.
struct HeroDir {
  explicit HeroDir(int n) {
    char name[] = "/tmp/halvenrook-bench-XXXXXX";
    if (::mkdtemp(name) == nullptr) std::abort();
    root = name;
    if (!halvenrook::base::MkdirAll(root + "/STATIC/HEROES")) std::abort();
    const uint8_t x[] = {'x'};
    for (int i = 0; i < n; ++i) {
      const std::string path = fmt::format("{}/STATIC/HEROES/CLASS{:04}A.IDC", root, i);
      if (!halvenrook::base::WriteFile(path, x)) std::abort();
    }
    const timespec old[2] = {{1, 0}, {1, 0}};
    for (const char* sub : {"", "/STATIC", "/STATIC/HEROES"}) {
      ::utimensat(AT_FDCWD, (root + sub).c_str(), old, 0);
    }
  }
  ~HeroDir() { std::filesystem::remove_all(root); }
  const std::string& Path() const { return root; }
  std::string root;
};

void BM_GamePath(benchmark::State& state, const char* rel) {
  HeroDir d(static_cast<int>(state.range(0)));
  benchmark::DoNotOptimize(GamePath(d.Path(), rel));  // the first lookup lists
  for (auto _ : state) benchmark::DoNotOptimize(GamePath(d.Path(), rel));
}
BENCHMARK_CAPTURE(BM_GamePath, exact, "STATIC/HEROES/CLASS0007A.IDC")->Arg(2000);
BENCHMARK_CAPTURE(BM_GamePath, cased, "static/heroes/class0007A.idc")->Arg(20)->Arg(2000);
BENCHMARK_CAPTURE(BM_GamePath, missing, "static/heroes/nothing.idc")->Arg(2000);

void BM_ListDirectory(benchmark::State& state) {
  HeroDir d(static_cast<int>(state.range(0)));
  const std::string path = d.Path() + "/STATIC/HEROES";
  for (auto _ : state) {
    DIR* dir = ::opendir(path.c_str());
    size_t n = 0;
    while (::readdir(dir) != nullptr) ++n;
    ::closedir(dir);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_ListDirectory)->Arg(20)->Arg(2000);

}  // namespace
