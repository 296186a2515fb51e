// The export subcommand of halvenrook-assets: the game's pictures as PNG files and its music
// as the Ogg files the sound archive holds, written by every core at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "tools/assets/app.h"

namespace halvenrook::tools::assets {

// What can be exported, each into the folder of the same name below the output directory.
inline constexpr std::string_view kExportKinds[] = {"floors",     "objects",   "heroes",
                                                    "animations", "backdrops", "music"};

struct ExportOptions {
  std::string gameDir;
  std::string outDir;
  std::vector<std::string> kinds;  // of kExportKinds; empty = all
  int threads = 0;                 // 0 = one per core
};

struct ExportSummary {
  int64_t written = 0;  // files written
  int64_t empty = 0;    // pictures without pixels, for which no file was written
  int64_t failed = 0;   // entries that could not be read, decoded or written
};

// Exports and prints each failure on io.err (and the progress line when io.terminal).
// Fails only when the output directory cannot be made; failures of single files are
// counted in the summary.
base::Result<ExportSummary> Export(const ExportOptions& options, const Io& io);

int RunExport(const std::vector<std::string>& args, const Io& io);

}  // namespace halvenrook::tools::assets
