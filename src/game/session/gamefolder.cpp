/*
 * Picks the game directory for a start in this order: the command line, then the saved folder,
 * then the search. Along the way it gathers the places tried and the reason a named or saved
 * folder was refused, for the no-game window.
 */
#include "game/session/gamefolder.h"

#include "base/env.h"
#include "base/file.h"
#include "base/log.h"
#include "game/gamedata/gamedata.h"
#include "game/session/gamecheck.h"
#include "game/settings/apply.h"

namespace halvenrook::game {

namespace {

constexpr std::string_view kSavedNote = " (saved in the settings file)";
constexpr std::string_view kSavedMissingNote = " (saved in the settings file; missing)";

}  // namespace

GameSearch FindGame(const std::string& commandLine, const settings::File& saved,
                    const FindOptions& options) {
  GameSearch s;
  // A command-line folder is final: when it holds no game, no search follows and Searched lists
  // only that folder.
  if (!commandLine.empty()) {
    s.Dir = gamedata::Find(commandLine);
    if (!s.Dir) {
      s.Searched = {commandLine};
      s.Problem = "No game in " + commandLine + ": " + s.Dir.error().Message();
    }
    return s;
  }
  const auto env = base::Getenv("HALVENROOK_GAMEDATA");
  // An empty HALVENROOK_GAMEDATA counts as unset, so a saved folder still counts in that case.
  const bool savedCounts = saved.Settings.Gamedata && !(env && !env->empty());
  // The saved folder when its entries exist (else the settings logged why not).
  const std::string choice = settings::GamedataChoice(saved, "");
  if (!choice.empty()) {
    if (!options.CheckFiles) {
      s.Dir = choice;
      return s;
    }
    // A saved folder that exists but fails to decode is logged with its settings line (0 when no
    // line is on record), and the search goes on with that folder listed first.
    auto st = CheckGameFolder(choice);
    if (st) {
      s.Dir = choice;
      return s;
    }
    const auto line = saved.Lines.find(settings::kGamedata);
    base::Logf("settings: {}:{}: gamedata: {}: {} (the game is looked for as without it)",
               saved.Path, line != saved.Lines.end() ? line->second : 0, choice,
               st.error().Message());
    s.Searched.push_back(choice + std::string(kSavedNote));
    s.Problem = "No game in " + choice + ": " + st.error().Message();
  } else if (savedCounts) {
    const std::string& dir = *saved.Settings.Gamedata;
    if (base::Stat(dir)) {
      s.Searched.push_back(dir + std::string(kSavedNote));
      if (auto st = gamedata::Validate(dir); !st) {
        s.Problem = "No game in " + dir + ": " + st.error().Message();
      }
    } else {
      s.Searched.push_back(dir + std::string(kSavedMissingNote));
    }
  }
  s.Dir = options.LogTried ? gamedata::Resolve("") : gamedata::Find("");
  if (s.Dir) {
    // A found game clears the list and the problem, so a refused saved folder only shows when
    // nothing at all is found.
    s.Searched.clear();
    s.Problem.clear();
    return s;
  }
  // The search's places are appended after any saved-folder entry, which keeps that entry first.
  for (std::string& c : gamedata::Candidates()) s.Searched.push_back(std::move(c));
  return s;
}

}  // namespace halvenrook::game
