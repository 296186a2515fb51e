// The first start without the game: the no-game window, then the game the player chose.
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/run.h"
#include "base/file.h"
#include "base/log.h"
#include "game/play/crashkeep.h"
#include "game/play/launch_world.h"
#include "game/savefile/savefile.h"
#include "game/session/preferences.h"
#include "game/session/session.h"
#include "game/ui/firststart.h"
#include "game/ui/screen.h"
#include "platform/process.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {
namespace {

// The demo maker beside the program's own executable (its bare name when the system does not
// say where the program is).
std::string demoProgramPath() {
  const std::string self = platform::ExecutablePath();
  const size_t slash = self.find_last_of("/\\");
  if (slash == std::string::npos) return std::string(kDemoProgram);
  return self.substr(0, slash + 1) + std::string(kDemoProgram);
}

// A place as the player reads it: a folder relative to where the program started is shown
// from the root (the log's "Tried:" lines keep it as searched).
std::string shownPlace(const std::string& place) {
  if (place.find('\\') != std::string::npos) return place;  // a Windows path, kept as written
  std::error_code ec;
  const std::filesystem::path p(std::u8string(place.begin(), place.end()));  // UTF-8 everywhere
  if (!p.is_relative()) return place;
  const std::filesystem::path abs = std::filesystem::absolute(p, ec);
  if (ec) return place;
  const std::u8string shown = abs.lexically_normal().u8string();
  return std::string(shown.begin(), shown.end());
}

}  // namespace

const base::Error& ErrNoGameChosen() {
  static const base::Error e = base::Error::New("no game was chosen");
  return e;
}

base::Status RunFirstStart(Config cfg, FirstStart start) {
  platform::SetTPS(40);
  detail::installCrashReport(cfg, "not open yet");
  const platform::RunOptions opts = detail::windowOptions(cfg);

  // The music starts with the game that is opened; until then the window is silent.
  std::unique_ptr<audio::MusicManager> music;
  detail::musicCloser closeMusic{music};

  shell* running = nullptr;
  bool opened = false;
  noGameSetup setup;
  for (const std::string& place : start.Searched) setup.Searched.push_back(shownPlace(place));
  setup.Problem = std::move(start.Problem);
  setup.DemoProgram = demoProgramPath();
  setup.DemoDir = DemoCacheDir();
  setup.SettingsPath = cfg.SettingsPath;
  setup.Open = [&](const std::string& dir) -> base::Result<std::unique_ptr<Screen>> {
    Config game = start.ConfigFor(dir);
    game.SavesDir = savefile::SavesDir();
    if (auto st = detail::useMods(game); !st) return base::Fail(st.error());
    if (music) (void)music->Close();
    music = detail::startMusic(dir);
    SetMusicVolume(music.get(), game.MusicVolume);
    running->SetMusic(music.get());
    auto first = firstScreen(game, music.get());
    if (first) opened = true;
    return first;
  };

  shell s(std::make_unique<noGameScreen>(std::move(setup)), nullptr);
  running = &s;
  std::unique_ptr<crashKeeper> keeper = detail::keepForCrashes(cfg, s);
  HV_TRY(platform::RunGame(*keeper, opts));
  if (!opened) return base::Fail(ErrNoGameChosen());
  return base::Ok();
}

}  // namespace halvenrook::game
