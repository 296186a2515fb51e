#include "base/desktop.h"

namespace halvenrook::base {

std::vector<std::string> ProgramArgs(int argc, char** argv) {
  return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>{};
}

void StartDesktopProgram() {}

bool StartedWithoutTerminal() { return false; }

}  // namespace halvenrook::base
