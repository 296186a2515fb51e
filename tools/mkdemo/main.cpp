// halvenrook-mkdemo OUTDIR [--seed N] [--progress]: writes a small, complete game directory
// (the demo world) that the engine can run on.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <unistd.h>
#include <vector>

#include <fmt/format.h>

#include "base/desktop.h"
#include "base/flags.h"
#include "tools/mkdemo/demo.h"

using halvenrook::tools::mkdemo::DemoOptions;

namespace {

constexpr const char* kUsage =
    "usage: halvenrook-mkdemo OUTDIR [--seed N] [--progress]\n"
    "       halvenrook-mkdemo --version\n"
    "Writes the demo game directory to OUTDIR: a small world of five partitions with its\n"
    "pictures, hero, music and menu backdrops. The same seed always gives the same files.\n"
    "--progress prints a line \"progress STEP STEPS WHAT\" on standard output before each\n"
    "step of the work, for a program that shows the progress.\n";

// Prints the problem (when there is one) and the usage to standard error, and returns 2 so that
// main can return a bad command line's exit status in one step.
int Usage(const std::string& problem) {
  if (!problem.empty()) fmt::print(stderr, "halvenrook-mkdemo: {}\n", problem);
  fmt::print(stderr, "{}", kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  DemoOptions options;
  bool progress_lines = false;
  std::vector<std::string> args = halvenrook::base::ProgramArgs(argc, argv);
  // Each argument is a help or version request, the progress switch, a seed (as "--seed N" or
  // "--seed=N", with one or two dashes) or the output directory.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-h" || a == "-help" || a == "--help") {
      fmt::print(stderr, "{}", kUsage);
      return 0;
    }
    if (a == "-version" || a == "--version") {
      fmt::print("{}\n", halvenrook::tools::mkdemo::kDemoVersion);
      return 0;
    }
    if (a == "--progress" || a == "-progress") {
      progress_lines = true;
      continue;
    }
    // Only the two seed forms fill `value` and reach the parse below; every other branch returns
    // or continues.
    std::string value;
    if (a == "--seed" || a == "-seed") {
      if (i + 1 >= args.size()) return Usage("--seed needs a value");
      value = args[++i];
    } else if (a.starts_with("--seed=") || a.starts_with("-seed=")) {
      value = a.substr(a.find('=') + 1);
    } else if (a.starts_with("-") && a.size() > 1) {
      return Usage("unknown option " + a);
    } else {
      if (!options.out_dir.empty()) return Usage("more than one output directory");
      options.out_dir = a;
      continue;
    }
    const auto seed = halvenrook::base::ParseInt(value);
    // A value that does not parse, or a negative one, is refused, so the cast below never sees a
    // negative number.
    if (!seed || *seed < 0) return Usage("invalid seed " + value);
    options.seed = static_cast<uint64_t>(*seed);
  }
  if (options.out_dir.empty()) return Usage("no output directory");
  // hardware_concurrency may report 0 when it cannot tell, so at least two threads are always
  // asked for.
  options.threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  // Making the world takes several seconds: a terminal shows what is being made, on one
  // line that each step overwrites.
  const bool terminal = isatty(STDERR_FILENO) == 1;
  // With neither a terminal nor --progress, options.progress is left as it is and nothing is
  // reported.
  if (terminal || progress_lines) {
    options.progress = [terminal, progress_lines](int step, int steps, std::string_view what) {
      if (terminal) {
        // "\r" returns to the start of the line and "\033[K" erases it, so each step replaces the
        // one before.
        fmt::print(stderr, "\r\033[Kmaking the demo world: {} ({}/{})", what, step, steps);
        std::fflush(stderr);
      }
      // A program reading the pipe sees each line as soon as the step begins.
      if (progress_lines) {
        fmt::print("progress {} {} {}\n", step, steps, what);
        std::fflush(stdout);
      }
    };
  }

  const auto start = std::chrono::steady_clock::now();
  const auto summary = halvenrook::tools::mkdemo::WriteDemo(options);
  // Erases the last progress line before the error or the summary is printed.
  if (terminal) fmt::print(stderr, "\r\033[K");
  if (!summary) {
    fmt::print(stderr, "halvenrook-mkdemo: {}\n", summary.error().Message());
    return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Sizes are decimal megabytes: 12,345,678 bytes prints as 12.3 MB.
  fmt::print("wrote {}: {} files, {:.1f} MB in {:.1f} s (seed {})\n", options.out_dir,
             summary->files, summary->bytes / 1e6, seconds, options.seed);
  return 0;
}
