// The program the process tests start, the same on every system. Its first argument says
// what it does:
//   lines BIG   writes "one\n", "two\r\n", "\n", BIG "\n" and "last", then ends with status 3
//   args A...   writes each argument followed by '|', then a line break
//   sleep N     waits N seconds
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "base/desktop.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // The bytes as written: no "\r" added before each "\n".
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const std::vector<std::string> args = halvenrook::base::ProgramArgs(argc, argv);
  if (args.empty()) return 2;
  const auto write = [](const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); };
  if (args[0] == "lines" && args.size() == 2) {
    write("one\ntwo\r\n\n" + args[1] + "\nlast");
    return 3;
  }
  if (args[0] == "args") {
    for (size_t i = 1; i < args.size(); ++i) write(args[i] + "|");
    write("\n");
    return 0;
  }
  if (args[0] == "sleep" && args.size() == 2) {
    std::this_thread::sleep_for(std::chrono::seconds(std::stoi(args[1])));
    return 0;
  }
  return 2;
}
