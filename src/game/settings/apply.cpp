#include "game/settings/apply.h"

#include <cstdlib>

#include "base/env.h"
#include "base/log.h"
#include "game/gamedata/gamedata.h"

namespace halvenrook::game::settings {

std::string GamedataChoice(const File& file, const std::string& commandLine) {
  if (!commandLine.empty()) return commandLine;
  if (auto env = base::Getenv("HALVENROOK_GAMEDATA"); env && !env->empty()) return {};
  if (!file.Settings.Gamedata) return {};
  const std::string& dir = *file.Settings.Gamedata;
  if (auto st = gamedata::Validate(dir); !st) {
    const auto line = file.Lines.find(kGamedata);
    base::Logf("settings: {}:{}: gamedata: {} (the game is looked for as without it)", file.Path,
               line != file.Lines.end() ? line->second : 0, st.error().Message());
    return {};
  }
  return dir;
}

void Apply(const File& file, const base::FlagSet& fs, Config& cfg) {
  const Values& v = file.Settings;
  if (v.Class && !fs.IsSet("class")) cfg.Class = *v.Class;
  if (v.Zoom && !fs.IsSet("zoom")) cfg.Zoom = *v.Zoom;
  if (v.Window && !fs.IsSet("w")) cfg.WindowW = v.Window->W;
  if (v.Window && !fs.IsSet("h")) cfg.WindowH = v.Window->H;
  if (v.Fullscreen) cfg.Fullscreen = *v.Fullscreen;
  if (v.MusicVolume) cfg.MusicVolume = *v.MusicVolume;
  if (v.Renderer) cfg.Renderer = *v.Renderer;
  cfg.SettingsPath = file.Path;
}

}  // namespace halvenrook::game::settings
