// halvenrook-assets COMMAND ...: checks, lists, exports and maps a game directory.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/desktop.h"
#include "tools/assets/app.h"

// Entry point: sends the tool's output to stdout and its errors to stderr, flushing stderr after
// each write, notes whether stderr is a terminal, then runs the command and returns its status.
int main(int argc, char** argv) {
  namespace ta = halvenrook::tools::assets;
  ta::Io io;
  io.out = [](std::string_view s) { std::fwrite(s.data(), 1, s.size(), stdout); };
  io.err = [](std::string_view s) {
    std::fwrite(s.data(), 1, s.size(), stderr);
    std::fflush(stderr);
  };
  io.terminal = ::isatty(STDERR_FILENO) == 1;
  const int status = ta::Run(halvenrook::base::ProgramArgs(argc, argv), io);
  std::fflush(stdout);
  return status;
}
