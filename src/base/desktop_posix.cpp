/*
 * The POSIX side of the desktop helpers: arguments come from argv as they are, startup does
 * nothing, and StartedWithoutTerminal always answers false. Only ProgramPath does real work.
 */
#include "base/desktop.h"

#include <cstdlib>

#include "base/file.h"

namespace halvenrook::base {

std::vector<std::string> ProgramArgs(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void StartDesktopProgram() {}

bool StartedWithoutTerminal() { return false; }

std::string ProgramPath(ProgramFolder folder, std::string_view name) {
  const char* var = "XDG_CONFIG_HOME";
  const char* fallback = ".config";
  if (folder == ProgramFolder::kCache) {
    var = "XDG_CACHE_HOME";
    fallback = ".cache";
  } else if (folder == ProgramFolder::kData) {
    var = "XDG_DATA_HOME";
    fallback = ".local/share";
  } else if (folder == ProgramFolder::kState) {
    var = "XDG_STATE_HOME";
    fallback = ".local/state";
  }
  const char* xdg = std::getenv(var);
  // Only an absolute value is used. An empty or relative one fails the '/' test, so the path is
  // joined from HOME, the fallback folder, halvenrook and name instead.
  if (xdg != nullptr && xdg[0] == '/') return JoinPath({xdg, "halvenrook", name});
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return JoinPath({home, fallback, "halvenrook", name});
}

}  // namespace halvenrook::base
