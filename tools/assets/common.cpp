/*
 * Parses subcommand arguments, reports problems on io.err and guards output paths. The flag parser
 * is run again after each positional word, so options may come after one. A usage error prints the
 * command's help together with the option listing. The game directory is resolved before output
 * paths are compared with it, and any path at or below it is refused.
 */
#include "tools/assets/common.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "base/file.h"
#include "game/session/gamefolder.h"
#include "game/settings/settings.h"

namespace halvenrook::tools::assets {

namespace {

void printHelp(const base::FlagSet& fs, const Command& cmd, const Io& io) {
  io.err(cmd.help);
  io.err("\n");
  io.err(fs.Usage());
}

}  // namespace

Parsed ParseArgs(base::FlagSet& fs, const Command& cmd, const std::vector<std::string>& args,
                 const Io& io) {
  fs.SetOutput(nullptr);
  Parsed p;
  std::vector<std::string> left = args;
  while (true) {
    auto st = fs.Parse(left);
    if (!st) {
      // A help request prints exactly what a usage error prints, minus the problem line, but ends
      // with status 0.
      if (st.error().Is(base::FlagSet::ErrHelp())) {
        printHelp(fs, cmd, io);
        p.status = kExitOK;
      } else {
        p.status = UsageError(fs, cmd, st.error().Message(), io);
      }
      return p;
    }
    const std::vector<std::string>& rest = fs.Args();
    if (rest.empty()) break;
    // Parsing stops at "--" (which it consumes) or at the first positional argument.
    const size_t used = left.size() - rest.size();
    if (used > 0 && left[used - 1] == "--") {
      p.positional.insert(p.positional.end(), rest.begin(), rest.end());
      break;
    }
    p.positional.push_back(rest.front());
    // Only the one positional word is dropped, and the parse repeats on the words after it.
    left.assign(rest.begin() + 1, rest.end());
  }
  p.ok = true;
  return p;
}

int UsageError(const base::FlagSet& fs, const Command& cmd, std::string_view problem,
               const Io& io) {
  io.err(fmt::format("halvenrook-assets {}: {}\n", cmd.name, problem));
  printHelp(fs, cmd, io);
  return kExitUsage;
}

int Complain(const Io& io, std::string_view cmd, std::string_view message, int status) {
  io.err(fmt::format("halvenrook-assets {}: {}\n", cmd, message));
  return status;
}

base::Result<std::string> GameDir(const std::string& given) {
  if (given.empty()) {
    // As the engine finds it, the player's saved folder included; its files are checked by
    // the command itself.
    const game::settings::File saved = game::settings::Read(game::settings::DefaultPath());
    // File checking is turned off because the commands report the game's files themselves.
    return game::FindGame("", saved, {.CheckFiles = false}).Dir;
  }
  if (!base::IsDir(given)) {
    // For a path that does not exist, Stat supplies its own error. Only an existing non-directory
    // gets the "is not a directory" message.
    HV_TRY(base::Stat(given));
    return base::Failf("{} is not a directory", given);
  }
  return given;
}

base::Status OutsideGameDir(const std::string& path, const std::string& gameDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path game = fs::weakly_canonical(gameDir, ec);
  if (ec) return base::Failf("{}: {}", gameDir, ec.message());
  // The path is made absolute first, so a relative output path can be compared with the canonical
  // game path. weakly_canonical lets the path's tail not exist yet.
  const fs::path target = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return base::Failf("{}: {}", path, ec.message());
  // Compare whole components: /games/thalor2 does not lie inside /games/thalor.
  auto g = game.begin();
  auto t = target.begin();
  for (; g != game.end() && t != target.end(); ++g, ++t) {
    if (g->empty()) break;  // a trailing separator of the game directory
    if (*g != *t) return base::Ok();
  }
  // If game components remain, the target is shorter than the game path and so lies outside it.
  // For example, /games is outside /games/thalor, while /games/thalor/out matches every game
  // component and is refused.
  if (g != game.end() && !g->empty()) return base::Ok();
  return base::Failf("{} lies inside the game directory {}; nothing is ever written there", path,
                     gameDir);
}

std::string SafeName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.';
    out += keep ? c : '_';
  }
  // '.' survives the filter, so "." and ".." would otherwise pass through as path components. For
  // example, "a/b" becomes "a_b" and "" becomes "_".
  if (out.empty() || out == "." || out == "..") return "_";
  return out;
}

}  // namespace halvenrook::tools::assets
