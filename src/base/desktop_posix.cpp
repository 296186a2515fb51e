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
  const bool config = folder == ProgramFolder::kConfig;
  const char* xdg = std::getenv(config ? "XDG_CONFIG_HOME" : "XDG_CACHE_HOME");
  if (xdg != nullptr && xdg[0] == '/') return JoinPath({xdg, "halvenrook", name});
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return JoinPath({home, config ? ".config" : ".cache", "halvenrook", name});
}

}  // namespace halvenrook::base
