// -replay in the program: checks the recording and the game data, then plays it in a window
// at normal speed, headless as fast as possible with -screenshot (saving the last frame), or
// with -timedemo in a window as fast as possible, printing the frame figures.
#include "app/replay.h"

#include <cstdio>
#include <memory>

#include "app/run.h"
#include "base/log.h"
#include "game/audio/region_music.h"
#include "game/play/launch_world.h"
#include "game/play/screenshot.h"
#include "game/session/session.h"
#include "game/ui/screen.h"
#include "platform/frame.h"
#include "platform/headless.h"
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
  sessionPlayer player(rec, s, PlayingStamp(s));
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

// Headless, as fast as the machine can: every recorded tick, then the last frame saved to
// cfg.Screenshot.
base::Status replayHeadless(const Config& cfg, const replay::Recording& rec) {
  Config world = cfg;
  world.Screenshot.clear();
  auto first = HV_TRY(firstScreen(world, nullptr));
  shell s(std::move(first), nullptr);
  sessionPlayer player(rec, s, PlayingStamp(s));
  auto frame = HV_TRY(platform::Headless::New(player, static_cast<int>(rec.Head.Opts.WindowW),
                                              static_cast<int>(rec.Head.Opts.WindowH)));
  // Exactly the recorded ticks: the input of the last one stays current for the frame drawn
  // after it, as it did when it was recorded.
  for (int64_t i = 0; i < rec.Ticks; ++i) {
    base::Status st = frame->Tick();
    if (!st) {
      HV_TRY(platform::detail::FrameEnd(st));
      break;
    }
  }
  HV_TRY(replayDone(player, rec));
  frame->DrawFrame();
  HV_TRY(saveScreenshot(frame->Screen().ReadPixels(), cfg.Screenshot, cfg.GamedataDir));
  base::Logf("screenshot: {}", cfg.Screenshot);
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
