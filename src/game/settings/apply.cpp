/*
 * Merges a parsed settings file into a configuration the command line has already filled, and
 * records where each option came from. GamedataChoice picks the directory handed to the game
 * directory search. Apply copies each file value only where its flag was not given, except
 * fullscreen, music volume and renderer, which the file sets whenever it holds them. It then
 * rebuilds cfg.InForce from scratch, one entry per option.
 */
#include "game/settings/apply.h"

#include <cstdlib>

#include <fmt/format.h>

#include "base/env.h"
#include "base/log.h"
#include "game/gamedata/gamedata.h"

namespace halvenrook::game::settings {

std::string GamedataChoice(const File& file, const std::string& commandLine) {
  if (!commandLine.empty()) return commandLine;
  // A set but empty variable counts as unset, so the file's directory is still considered.
  if (auto env = base::Getenv("HALVENROOK_GAMEDATA"); env && !env->empty()) return {};
  if (!file.Settings.Gamedata) return {};
  const std::string& dir = *file.Settings.Gamedata;
  if (auto st = gamedata::Validate(dir); !st) {
    // The key's line comes from file.Lines; when none was recorded, 0 is logged as the line.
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
  if (v.Mods && !fs.IsSet("mod")) cfg.Mods = *v.Mods;
  cfg.SettingsPath = file.Path;

  // Where each option came from: the command line, else the file where it holds the key,
  // else the default (or what stands in for it).
  cfg.InForce.clear();
  // The command line wins over the file, which wins over `otherwise`: zoom in the file plus a
  // --zoom flag gives "command line".
  auto add = [&](std::string name, std::string value, bool inFile, const char* otherwise) {
    const char* from = fs.IsSet(name) ? "command line" : inFile ? "settings file" : otherwise;
    cfg.InForce.push_back({std::move(name), std::move(value), from});
  };
  const bool envGamedata = [] {
    auto env = base::Getenv("HALVENROOK_GAMEDATA");
    return env && !env->empty();
  }();
  // The file is named as the source only when its directory is the one in force; a directory
  // GamedataChoice rejected falls to "environment" or "found".
  add("gamedata", cfg.GamedataDir, v.Gamedata && *v.Gamedata == cfg.GamedataDir,
      envGamedata ? "environment" : "found");
  add("class", cfg.Class, v.Class.has_value(), "default");
  add("zoom", fmt::format("{}", cfg.Zoom), v.Zoom.has_value(), "default");
  add("w", fmt::format("{}", cfg.WindowW), v.Window.has_value(), "default");
  add("h", fmt::format("{}", cfg.WindowH), v.Window.has_value(), "default");
  add("fullscreen", cfg.Fullscreen ? "on" : "off", v.Fullscreen.has_value(), "default");
  add("music volume", fmt::format("{}", cfg.MusicVolume), v.MusicVolume.has_value(), "default");
  add("renderer", cfg.Renderer, v.Renderer.has_value(), "default");
  std::string mods;
  // Mods are joined with ", "; no mods gives an empty value.
  for (const std::string& m : cfg.Mods) mods += (mods.empty() ? "" : ", ") + m;
  add("mod", mods, v.Mods.has_value(), "default");
  // The file holds none of the options from here on, so none can be credited to it.
  add("watch", cfg.Watch ? "on" : "off", false, "default");
  add("region", fmt::format("{}", cfg.Region), false, "game's start");
  add("posx", fmt::format("{}", cfg.PosX), false, "game's start");
  add("posy", fmt::format("{}", cfg.PosY), false, "game's start");
  add("skipmenu", cfg.SkipMenu ? "on" : "off", false, "default");
  add("Title", cfg.MenuMusic, false, "default");
  add("dir", fmt::format("{}", cfg.Dir), false, "default");
  add("walk", fmt::format("{}", cfg.WalkFrame), false, "default");
  add("slot", fmt::format("{}", cfg.Slot), false, "default");
  add("record", cfg.Record, false, "default");
  add("replay", cfg.Replay, false, "default");
  add("timedemo", cfg.Timedemo ? "on" : "off", false, "default");
  add("screenshot", cfg.Screenshot, false, "default");
}

}  // namespace halvenrook::game::settings
