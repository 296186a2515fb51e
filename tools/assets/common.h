// Pieces the subcommands share: option parsing with positional arguments between options,
// the game directory, and paths that must stay outside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/flags.h"
#include "tools/assets/app.h"

namespace halvenrook::tools::assets {

// The outcome of parsing a subcommand's arguments.
struct Parsed {
  bool ok = false;  // parsing succeeded; otherwise exit with status
  int status = kExitOK;
  std::vector<std::string> positional;  // arguments that are not options, in order
};

// A subcommand's name and the text its help starts with (synopsis and description).
struct Command {
  std::string_view name;
  std::string_view help;
};

// Parses args with fs. Options and positional arguments may come in any order; everything
// after "--" is positional. -help prints the command's help and the option listing on io.err
// and ends with status 0; a bad option prints the problem and the same help and ends with
// the usage status.
Parsed ParseArgs(base::FlagSet& fs, const Command& cmd, const std::vector<std::string>& args,
                 const Io& io);

// Prints the problem and the command's help with fs's listing; returns the usage status.
int UsageError(const base::FlagSet& fs, const Command& cmd, std::string_view problem, const Io& io);

// Prints "halvenrook-assets CMD: MESSAGE" on io.err and returns status.
int Complain(const Io& io, std::string_view cmd, std::string_view message, int status);

// The game directory: the given one (which must exist), or the one the engine finds when none
// was given ($HALVENROOK_GAMEDATA, the settings file's folder, then the search).
base::Result<std::string> GameDir(const std::string& given);

// Fails when path (which need not exist yet) is the game directory or lies below it.
base::Status OutsideGameDir(const std::string& path, const std::string& gameDir);

// A name made safe to be one path component: letters, digits, '-', '_' and '.' kept, every
// other byte '_'; "", "." and ".." become "_".
std::string SafeName(std::string_view name);

}  // namespace halvenrook::tools::assets
