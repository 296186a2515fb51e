// Recording a session and playing one back. Both wrap the game object that the frame
// drives: the recorder writes each tick's input (as the frame set it) before passing the
// tick on, the player replaces the input with the recorded one; every 40 ticks the world's
// checksum is written or compared.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"
#include "game/config/config.h"
#include "game/replay/fingerprint.h"
#include "game/replay/recording.h"
#include "platform/frame.h"
#include "platform/windowhost.h"

namespace halvenrook::game {

// What a recording checks of the running world between ticks.
struct WorldStamp {
  uint64_t Checksum = 0;  // the state checksum
  int64_t Partition = 0;  // the partition on show
};
// The stamp of the world the program shows now; none while no world runs (the menu).
using worldOf = std::function<std::optional<WorldStamp>()>;

// The recording options of a configuration and the seed of its random choices.
replay::Header recordingHeader(const Config& cfg, uint64_t seed);
// The configuration a recording starts with: cfg with the recorded options in place.
Config replayConfig(Config cfg, const replay::Options& o);

// Writes the session to cfg.Record. Start it before anything reads the game's files.
class sessionRecorder final : public platform::Game {
 public:
  // Creates the file and seeds the session's random choices. Fails with "record: PATH is
  // inside the game directory" and "record: create PATH: REASON" (a folder, or anything but
  // a regular file or a new one) before anything is written.
  static base::Result<std::unique_ptr<sessionRecorder>> Start(const Config& cfg);
  ~sessionRecorder() override;

  // The game object whose ticks are recorded.
  void Attach(platform::Game& inner, worldOf world);
  base::Status Update() override;
  void Draw(platform::Image& screen) override { inner_->Draw(screen); }
  platform::Size Layout(int w, int h) override;

  // Ends the recording: the end record, the game files first read after the start, the seal.
  base::Status Finish();

 private:
  sessionRecorder() = default;
  base::Status flush();

  Config cfg_;
  uint64_t seed_ = 0;
  std::unique_ptr<replay::FileLog> files_;
  std::optional<replay::Writer> writer_;  // made at the first tick
  std::FILE* out_ = nullptr;
  platform::Game* inner_ = nullptr;
  worldOf world_;
  int64_t w_ = 0, h_ = 0;  // the outside size of the last layout
  bool finished_ = false;
};

// What a replay measures when drawing every tick's frame (the timedemo).
struct frameTimes {
  std::vector<double> ms;  // per frame, outside partition switches
  std::vector<double> switchMs;
  double seconds = 0;
  // The processor time of each frame outside partition switches (the time taken from other
  // programs on a busy machine left out), and the tick each frame began with.
  std::vector<double> cpuMs;
  std::vector<int64_t> ticks;
  std::vector<double> switchCpuMs;
};

// The window as the game sees it during a replay: the recorded session's requests (the
// Options screen's fullscreen and window size) change only what the game is told, never the
// window the replay shows in nor the display; each tick is laid out at its recorded size
// anyway. Until the game asks for a change it reads the frame's window.
class replayHost final : public platform::WindowHost {
 public:
  platform::WindowHost* frame = nullptr;  // the running frame's host, if any
  bool Fullscreen() const override;
  void SetFullscreen(bool on) override { full_ = on; }
  platform::Size WindowedSize() const override;
  void SetWindowedSize(int width, int height) override;
  platform::Size DisplaySize() const override;

 private:
  std::optional<bool> full_;
  std::optional<platform::Size> windowed_;
};

// Plays a recording back through the game object it wraps.
class sessionPlayer final : public platform::Game {
 public:
  sessionPlayer(const replay::Recording& rec, platform::Game& inner, worldOf world);
  base::Status Update() override;
  void Draw(platform::Image& screen) override { inner_.Draw(screen); }
  platform::Size Layout(int w, int h) override;

  // Measures the time from each update to the next (timedemo).
  void MeasureFrames() { measure_ = true; }
  const frameTimes& Times() const { return times_; }
  int64_t TicksDone() const { return done_; }
  // Whether every tick was played and every checksum compared.
  bool Complete() const { return done_ == rec_.Ticks && nextCheck_ == rec_.Checks.size(); }

 private:
  uint64_t checksum() const;
  const replay::Recording& rec_;
  replay::TickReader ticks_;
  platform::Game& inner_;
  worldOf world_;
  int64_t w_, h_;  // the recorded window size of the current tick
  int64_t done_ = 0;
  size_t nextCheck_ = 0;
  bool measure_ = false;
  frameTimes times_;
  replayHost host_;
  int64_t lastNs_ = -1;
  double lastCpuMs_ = 0;
  bool lastSwitched_ = false;
};

// The recording of cfg.Replay, checked whole and against the game data ("replay: ...").
base::Result<replay::Recording> loadRecording(const Config& cfg);
// After a replay that ran to its end: logs "replay: N ticks, M checksums match", or fails
// with "replay: diverged at tick N" where the world ended before the recording did.
base::Status replayDone(const sessionPlayer& p, const replay::Recording& rec);

// The one line a timedemo prints.
std::string timedemoLine(const frameTimes& t, int64_t peakBytes, const std::string& renderer);
// The log line beside it: processor time per frame and the slowest frames' ticks.
std::string timedemoDetail(const frameTimes& t);

}  // namespace halvenrook::game
