/*
 * Locates the game install. Validate checks that a directory holds the required entries, and
 * Candidates lists the places to try, in order. Find takes the given directory or the first
 * candidate that validates. Resolve also logs every candidate when that search finds nothing.
 */
#include "game/gamedata/gamedata.h"

#include <algorithm>
#include <cstdlib>

#include "base/env.h"
#include "base/file.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "game/gamedata/stores.h"

namespace halvenrook::game::gamedata {

base::Status Validate(const std::string& dir) {
  // The directory's own stat error is returned as it is, before any entry is checked.
  if (auto st = base::Stat(dir); !st) return st;
  for (const char* rel : kRequiredEntries) {
    if (!base::StatGameFile(dir, rel)) return base::Failf("missing {}", rel);
  }
  return base::Ok();
}

std::vector<std::string> Candidates() {
  std::vector<std::string> out;
  // An empty variable is skipped, just like an unset one.
  if (auto env = base::Getenv("HALVENROOK_GAMEDATA"); env && !env->empty()) {
    out.push_back(std::move(*env));
  }
  out.emplace_back("gamedata");
  for (std::string& f : InstallFolders(base::kNativePathStyle)) out.push_back(std::move(f));
  // Then what Steam and GOG Galaxy report (Windows only): games often live on another drive.
  for (std::string& c : StoreCandidates()) {
    // A store folder already in the list, such as a default Steam folder, is not added twice. The
    // earlier entries are not checked against each other.
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(std::move(c));
  }
  return out;
}

std::vector<std::string> InstallFolders(base::PathStyle style) {
  return {
      base::JoinPathAs(style,
                       {"C:\\Program Files (x86)\\Steam", "steamapps/common/thalor_veltrane"}),
      base::JoinPathAs(style, {"C:\\Program Files\\Steam\\", "steamapps/common/thalor_veltrane"}),
      "C:\\GOG Games\\Thalor Veltrane",
  };
}

base::Result<std::string> Find(const std::string& given) {
  if (!given.empty()) {
    // A given directory that fails validation is an error; the candidates are not searched as a
    // fallback.
    if (auto st = Validate(given); !st) return base::Fail(st.error());
    return given;
  }
  for (const std::string& c : Candidates()) {
    if (Validate(c)) return c;
  }
  return base::Fail(base::Error::New("could not find a Thalor Veltrane install"));
}

base::Result<std::string> Resolve(const std::string& given) {
  auto dir = Find(given);
  // The log lines appear only after a candidate search, because a failing given directory returns
  // its validation error alone. Candidates is called again here, so the logged list is built
  // afresh.
  if (!dir && given.empty()) {
    for (const std::string& c : Candidates()) base::Log("Tried: " + c);
  }
  return dir;
}

}  // namespace halvenrook::game::gamedata
