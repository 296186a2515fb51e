// -replay in the program: checks the recording and the game data, then plays it in a window
// at normal speed, headless as fast as possible with -screenshot (saving the last frame), or
// with -timedemo in a window as fast as possible, printing the frame figures.
#include "app/replay.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/run.h"
#include "base/log.h"
#include "game/audio/region_music.h"
#include "game/play/crashkeep.h"
#include "game/play/launch_world.h"
#include "game/play/play.h"
#include "game/play/screenshot.h"
#include "game/session/session.h"
#include "game/ui/screen.h"
#include "platform/frame.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "platform/sdl/frame.h"

namespace halvenrook::game {

namespace {

// The recording's first screen: the world of the save it starts from, or the start of cfg.
base::Result<std::unique_ptr<Screen>> replayStart(const Config& cfg, const replay::Recording& rec,
                                                  audio::MusicManager* music) {
  if (rec.Head.StartSave.empty()) return firstScreen(cfg, music);
  auto first = SavedPlayScreen(cfg, rec.Head.StartSave, music);
  if (!first) return base::Failf("replay: the save it starts from: {}", first.error().Message());
  return first;
}

// Where a recording that starts from a save (a crash's) brought the world: the tick it
// arrived at and its checksum there, to set beside the session it came from.
void logArrival(const replay::Recording& rec, shell& s) {
  if (rec.Head.StartSave.empty()) return;
  const Play* p = s.Current().Playing();
  if (p == nullptr) {
    base::Log("replay: ended on the title screen");
    return;
  }
  base::Logf("replay: the world arrived at tick {} with checksum {:016x}", p->Ticks(),
             p->StateChecksum());
}

// The floor's frames: 20 to warm up, then 200 measured.
constexpr int kFloorWarm = 20, kFloorFrames = 200;

// The floor of a frame in a window like the timedemo's, on this machine: the screen filled
// once and presented, as fast as the frame goes.
double floorMs(const platform::RunOptions& opts, int w, int h) {
  class fillOnly final : public platform::Game {
   public:
    fillOnly(int w, int h) : w_(w), h_(h) {}
    base::Status Update() override {
      const auto now = std::chrono::steady_clock::now();
      if (frames_ == kFloorWarm) start_ = now;
      if (frames_ == kFloorWarm + kFloorFrames) {
        ms_ = std::chrono::duration<double, std::milli>(now - start_).count() / kFloorFrames;
        return base::Fail(platform::Termination());
      }
      ++frames_;
      return base::Ok();
    }
    void Draw(platform::Image& screen) override {
      screen.Fill(frames_ % 2 == 0 ? platform::Color{16, 24, 32, 255}
                                   : platform::Color{32, 24, 16, 255});
    }
    platform::Size Layout(int, int) override { return {w_, h_}; }
    double Ms() const { return ms_; }

   private:
    int w_, h_;
    int frames_ = 0;
    std::chrono::steady_clock::time_point start_{};
    double ms_ = 0;
  };
  fillOnly g(w, h);
  if (auto st = platform::RunGame(g, opts); !st) {
    base::Logf("timedemo: floor not measured: {}", st.error().Message());
    return 0;
  }
  return g.Ms();
}

// In a window: at normal speed, or every tick drawn as fast as possible for the timedemo.
base::Status replayWindow(const Config& cfg, const replay::Recording& rec) {
  platform::RunOptions opts = detail::windowOptions(cfg);
  opts.unpaced = cfg.Timedemo;
  std::unique_ptr<audio::MusicManager> music = detail::startMusic(cfg.GamedataDir);
  detail::musicCloser closeMusic{music};
  auto first = HV_TRY(replayStart(cfg, rec, music.get()));
  shell s(std::move(first), music.get());
  std::unique_ptr<crashKeeper> keeper = detail::keepForCrashes(cfg, s);
  sessionPlayer player(rec, *keeper, PlayingStamp(s));
  if (cfg.Timedemo) player.MeasureFrames();
  HV_TRY(platform::RunGame(player, opts));
  if (!player.Complete() && player.TicksDone() < rec.Ticks) {
    base::Logf("replay: window closed at tick {} of {}", player.TicksDone(), rec.Ticks);
    return base::Ok();
  }
  HV_TRY(replayDone(player, rec));
  logArrival(rec, s);
  if (cfg.Timedemo) {
    base::Logf("{}", timedemoDetail(player.Times()));
    std::printf("%s\n", timedemoLine(player.Times(), platform::PeakResidentBytes(),
                                     platform::RendererName())
                            .c_str());
    std::fflush(stdout);
    // What the frames cost beside the least a frame can cost here, in the same run.
    const frameTimes& t = player.Times();
    const size_t frames = t.ms.size() + t.switchMs.size();
    const double floor = floorMs(opts, static_cast<int>(rec.Head.Opts.WindowW),
                                 static_cast<int>(rec.Head.Opts.WindowH));
    if (floor > 0 && frames > 0) {
      const double avg = 1000 * t.seconds / static_cast<double>(frames);
      base::Logf(
          "timedemo: floor {:.2f} ms a frame (the screen filled once and presented); the "
          "replay's frames {:.2f} ms, {:.1f} times the floor",
          floor, avg, avg / floor);
    }
  }
  return base::Ok();
}

// Headless, as fast as the machine can: every recorded tick, then the last frame saved to
// cfg.Screenshot.
base::Status replayHeadless(const Config& cfg, const replay::Recording& rec) {
  Config world = cfg;
  world.Screenshot.clear();
  auto first = HV_TRY(replayStart(world, rec, nullptr));
  shell s(std::move(first), nullptr);
  std::unique_ptr<crashKeeper> keeper = detail::keepForCrashes(world, s);
  sessionPlayer player(rec, *keeper, PlayingStamp(s));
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
  logArrival(rec, s);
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
