#include "app/run.h"

#include <memory>

#include "app/replay.h"
#include "base/file.h"
#include "base/gamefile.h"
#include "base/log.h"
#include "game/audio/music.h"
#include "game/play/crashkeep.h"
#include "game/play/launch_world.h"
#include "game/play/play.h"
#include "game/savefile/savefile.h"
#include "game/session/preferences.h"
#include "game/session/session.h"
#include "game/ui/icon.h"
#include "game/ui/menu.h"
#include "game/ui/screen.h"
#include "platform/codecs/png.h"
#include "platform/frame.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {
namespace detail {

platform::RunOptions windowOptions(const Config& cfg) {
  platform::RunOptions opts;
  opts.width = static_cast<int>(cfg.WindowW);
  opts.height = static_cast<int>(cfg.WindowH);
  opts.title = "Halvenrook";
  opts.resizable = true;
  opts.fullscreen = cfg.Fullscreen;
  opts.renderer = cfg.Renderer;
  if (auto icon = WindowIcon()) {
    opts.icon = std::move(*icon);
  } else {
    base::Logf("window icon: {}", icon.error().Message());
  }
  return opts;
}

std::unique_ptr<audio::MusicManager> startMusic(const std::string& gameDir) {
  auto m = audio::NewMusicManager(gameDir);
  if (!m) {
    base::Logf("audio init: {} (continuing silently)", m.error().Message());
    return nullptr;
  }
  if (auto ctx = (*m)->Context(); !ctx) {
    base::Logf("audio init: {} (continuing silently)", ctx.error().Message());
    return nullptr;
  }
  return std::move(*m);
}

base::Status useMods(const Config& cfg) {
  for (const std::string& m : cfg.Mods) {
    if (!base::IsDir(m)) return base::Failf("mod: {}: not a folder", m);
    if (!cfg.GamedataDir.empty() && base::InsideDir(m, cfg.GamedataDir)) {
      return base::Failf("mod: {} is inside the game directory", m);
    }
  }
  base::SetModFolders(cfg.Mods);
  if (!cfg.Mods.empty()) {
    std::string list;
    for (const std::string& m : cfg.Mods) list += (list.empty() ? "" : ", ") + m;
    base::Logf("mods: {} (the later ones win)", list);
  }
  return base::Ok();
}

}  // namespace detail

base::Status Run(Config cfg) {
  platform::SetTPS(40);
  HV_TRY(detail::useMods(cfg));
  std::unique_ptr<detail::gameFileWatch> watch = HV_TRY(detail::watchGameFiles(cfg));
  // From here on a crash leaves a report; its head learns of the window when it opens.
  detail::installCrashReport(cfg, "not open yet");
  // A crash report the player has not been told of: the log says where it is, and so does
  // the foot of the title screen when this start shows it.
  const bool titleShown = cfg.Replay.empty() && cfg.Screenshot.empty() && !cfg.SkipMenu;
  if (const std::string crash = detail::unseenCrash(titleShown); !crash.empty() && titleShown) {
    cfg.CrashNotice =
        "The last session ended with a crash; a report was saved in " + detail::homeAsTilde(crash);
  }

  if (!cfg.Replay.empty()) return runReplay(cfg);
  if (cfg.Timedemo) return base::Failf("timedemo: needs -replay FILE");
  if (!cfg.Screenshot.empty()) {
    if (!cfg.Record.empty()) {
      return base::Failf("record: -screenshot takes one picture, there is no input to record");
    }
    return RunScreenshot(cfg);
  }

  // The recorder starts first: it lists every game file the session reads.
  std::unique_ptr<sessionRecorder> recorder;
  if (!cfg.Record.empty()) {
    auto r = sessionRecorder::Start(cfg);
    if (!r) return base::Fail(r.error());
    recorder = std::move(*r);
  }

  platform::RunOptions opts = detail::windowOptions(cfg);

  // The one music manager, on the shared output opened now; without one (no music table,
  // no sound archive, no audio device) the program runs silently. It is closed on every
  // way out of the run.
  std::unique_ptr<audio::MusicManager> music = detail::startMusic(cfg.GamedataDir);
  detail::musicCloser closeMusic{music};
  SetMusicVolume(music.get(), cfg.MusicVolume);

  // The saves' folder; without one (no home folder) the session neither saves nor loads.
  cfg.SavesDir = savefile::SavesDir();
  if (cfg.SavesDir.empty()) base::Log("saves: no folder for saves (saving is off)");

  auto first = firstScreen(cfg, music.get());
  if (!first) return base::Fail(first.error());
  shell s(std::move(*first), music.get());
  std::unique_ptr<crashKeeper> keeper = detail::keepForCrashes(cfg, s);
  if (!recorder) return platform::RunGame(*keeper, opts);

  recorder->Attach(*keeper, PlayingStamp(s));
  base::Status st = platform::RunGame(*recorder, opts);
  base::Status fin = recorder->Finish();
  return st ? fin : st;
}

}  // namespace halvenrook::game
