// The program the process tests start, the same on every system. Its first argument says
// what it does:
//   lines BIG   writes "one\n", "two\r\n", "\n", BIG "\n" and "last", then ends with status 3
//   args A...   writes each argument followed by '|', then a line break
//   sleep N     waits N seconds
//   grandchild GROUP  (POSIX) starts itself with "sleep 30", which shares this one's standard
//               output, writes "grandchild PID" and waits 30 seconds; GROUP "apart" puts the
//               grandchild in a process group of its own, "same" leaves it in this one's
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <spawn.h>
#include <sys/types.h>

extern char** environ;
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
#ifndef _WIN32
  if (args[0] == "grandchild" && args.size() == 2 && (args[1] == "apart" || args[1] == "same")) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    if (args[1] == "apart") {
      posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
      posix_spawnattr_setpgroup(&attr, 0);
    }
    char sleep[] = "sleep";
    char seconds[] = "30";
    char* childArgv[] = {argv[0], sleep, seconds, nullptr};
    pid_t pid = -1;
    const int err = posix_spawn(&pid, argv[0], nullptr, &attr, childArgv, environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) return 4;
    write("grandchild " + std::to_string(pid) + "\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::seconds(30));
    return 0;
  }
#endif
  if (args[0] == "sleep" && args.size() == 2) {
    std::this_thread::sleep_for(std::chrono::seconds(std::stoi(args[1])));
    return 0;
  }
  return 2;
}
