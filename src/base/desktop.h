// What a program does before anything else on the desktop system it runs on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvenrook::base {

// The program's arguments after its name, in UTF-8 (on Windows taken from the wide command
// line, so that names with any letters arrive whole).
std::vector<std::string> ProgramArgs(int argc, char** argv);

// For the game's window program. On Windows: log lines go to the terminal that started the
// program when there is one, and always to %LOCALAPPDATA%\Halvenrook\halvenrook.log (the
// previous run's kept as halvenrook.old.log); with no terminal, a fatal error is also shown
// in a message box. Elsewhere nothing changes.
void StartDesktopProgram();

// Whether the program has no terminal to speak to, as StartDesktopProgram found: on Windows
// no console and no redirected standard error (started by a double-click or from the Start
// menu). Elsewhere always false: there a desktop entry says so with an option.
bool StartedWithoutTerminal();

// The folders where the program keeps files of its own: the player's settings, what it
// can make again when lost (the demo world), what the player made (the saves), and what the
// program leaves behind about its own runs (the crash reports).
enum class ProgramFolder { kConfig, kCache, kData, kState };

// `name` in the program's folder of that kind: on Windows in %APPDATA%\Halvenrook,
// %LOCALAPPDATA%\Halvenrook, %APPDATA%\Halvenrook or %LOCALAPPDATA%\Halvenrook; elsewhere in
// $XDG_CONFIG_HOME/halvenrook, $XDG_CACHE_HOME/halvenrook, $XDG_DATA_HOME/halvenrook or
// $XDG_STATE_HOME/halvenrook, with ~/.config, ~/.cache, ~/.local/share or ~/.local/state when
// the variable is unset, empty or relative (a relative one would put the files wherever the
// program happened to start).
// Empty when no such folder is known (no home folder).
std::string ProgramPath(ProgramFolder folder, std::string_view name);

}  // namespace halvenrook::base
