// -replay in the program: checks the recording and the game data, then plays it in a window
// at normal speed, headless as fast as possible with -screenshot (saving the last frame), or
// with -timedemo in a window as fast as possible, printing the frame figures.
#include "app/replay.h"

#include <cstdio>
#include <memory>

#include "app/run.h"
#include "base/log.h"
#include "game/audio/region_music.h"
#include "game/screen.h"
#include "game/session.h"
#include "platform/frame.h"
#include "platform/process.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {

namespace {

// In a window: at normal speed, or every tick drawn as fast as possible for the timedemo.
base::Status replayWindow(const Config& cfg, const replay::Recording& rec) {
  platform::RunOptions opts = detail::windowOptions(cfg);
  opts.unpaced = cfg.Timedemo;
  std::unique_ptr<audio::MusicManager> music = detail::startMusic(cfg.GamedataDir);
  detail::musicCloser closeMusic{music};
  auto first = HV_TRY(firstScreen(cfg, music.get()));
  shell s(std::move(first), music.get());
  sessionPlayer player(rec, s, [&s] { return s.Current().Playing(); });
  if (cfg.Timedemo) player.MeasureFrames();
  HV_TRY(platform::RunGame(player, opts));
  if (!player.Complete() && player.TicksDone() < rec.Ticks) {
    base::Logf("replay: window closed at tick {} of {}", player.TicksDone(), rec.Ticks);
    return base::Ok();
  }
  HV_TRY(replayDone(player, rec));
  if (cfg.Timedemo) {
    base::Logf("{}", timedemoDetail(player.Times()));
    std::printf("%s\n", timedemoLine(player.Times(), platform::PeakResidentBytes(),
                                     platform::RendererName())
                            .c_str());
    std::fflush(stdout);
  }
  return base::Ok();
}

}  // namespace

base::Status runReplay(const Config& cfg) {
  if (!cfg.Record.empty()) return base::Failf("replay: -record and -replay do not go together");
  replay::Recording rec = HV_TRY(loadRecording(cfg));
  const Config played = replayConfig(cfg, rec.Head.Opts);
  audio::SeedTrackChoice(rec.Head.Seed);
  if (!cfg.Screenshot.empty()) {
    if (cfg.Timedemo) return base::Failf("replay: -timedemo needs a window, not -screenshot");
    return replayHeadless(played, rec);
  }
  return replayWindow(played, rec);
}

}  // namespace halvenrook::game
