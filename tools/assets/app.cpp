/*
 * Dispatches the first argument to one of five subcommand runners and returns the status that
 * runner gives, passing it the remaining arguments and the same Io. An empty argument list or an
 * unknown command prints the help on io.err and yields the usage status. A help word prints the
 * same text but yields success.
 */
#include "tools/assets/app.h"

#include <fmt/format.h>

#include "tools/assets/check.h"
#include "tools/assets/export.h"
#include "tools/assets/list.h"
#include "tools/assets/map.h"
#include "tools/assets/pack.h"

namespace halvenrook::tools::assets {

namespace {

// The top-level help goes only to io.err, so standard output carries nothing but command results.
constexpr std::string_view kHelp =
    "usage: halvenrook-assets COMMAND [options] [arguments]\n"
    "\n"
    "Looks into a Thalor Veltrane game directory with the engine's own readers and renderer.\n"
    "Nothing is ever written into the game directory.\n"
    "\n"
    "Commands:\n"
    "  check [-gamedata DIR]                        checks every file the engine reads\n"
    "  list FILE [-json]                            lists the entries of one game file\n"
    "  export [-gamedata DIR] -o OUTDIR [KIND...]   writes pictures as PNG and music as Ogg\n"
    "  map [-gamedata DIR] -region N -o FILE.png [-scale S]\n"
    "                                               draws a whole partition into one picture\n"
    "  pack [-gamedata DIR] -i EXPORTDIR -o MODDIR [--lossy] [KIND...]\n"
    "                                               packs edited exports into a mod folder\n"
    "\n"
    "\"halvenrook-assets COMMAND -help\" describes a command and its options.\n"
    "Exit status: 0 success, 1 a file failed, 2 a usage error.\n";

}  // namespace

int Run(const std::vector<std::string>& args, const Io& io) {
  if (args.empty()) {
    io.err("halvenrook-assets: no command\n");
    io.err(kHelp);
    return kExitUsage;
  }
  const std::string& cmd = args.front();
  // A copy without the command word, so each runner parses its own arguments from the beginning.
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  // Help words are tested before the subcommands, so "help" can never name one. Asking for help is
  // not an error, which is why this returns status 0.
  if (cmd == "-h" || cmd == "-help" || cmd == "--help" || cmd == "help") {
    io.err(kHelp);
    return kExitOK;
  }
  if (cmd == "check") return RunCheck(rest, io);
  if (cmd == "list") return RunList(rest, io);
  if (cmd == "export") return RunExport(rest, io);
  if (cmd == "map") return RunMap(rest, io);
  if (cmd == "pack") return RunPack(rest, io);
  io.err(fmt::format("halvenrook-assets: unknown command {}\n", cmd));
  io.err(kHelp);
  return kExitUsage;
}

}  // namespace halvenrook::tools::assets
