// Writes the demo game directory: every file the engine reads, in the game's own formats,
// made with the project's format writers from the demo's art, world, music and pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace halvenrook::tools::mkdemo {

// The demo's version; the quick start caches generated directories under it.
inline constexpr const char* kDemoVersion = HALVENROOK_VERSION;
inline constexpr uint64_t kDefaultSeed = 1;

struct DemoOptions {
  std::string out_dir;
  uint64_t seed = kDefaultSeed;
  // Worker threads for painting and music; at least 1.
  int threads = 2;
  // Told before each step of the work: the step's number (1 up to `steps`), the number of
  // steps and what the step makes. May be empty.
  std::function<void(int step, int steps, std::string_view what)> progress;
};

struct DemoSummary {
  int files = 0;
  uint64_t bytes = 0;
};

// Writes the whole directory (creating it and its folders; existing files are replaced).
base::Result<DemoSummary> WriteDemo(const DemoOptions& options);

}  // namespace halvenrook::tools::mkdemo
