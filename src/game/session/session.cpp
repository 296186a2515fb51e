/*
 * Records sessions to a file and plays them back. sessionRecorder wraps the game: Start checks and
 * opens the output and seeds the music's track choice. Its first Update writes the header with
 * fingerprints of the game files read so far; every Update then adds the input and window size,
 * and every kCheckInterval ticks it adds a world checksum and flushes. Finish adds a last check
 * and the files read later. sessionPlayer feeds recorded ticks back as input, runs the game
 * against replayHost so window requests never reach the real window, and fails on a checksum
 * mismatch or an early end; the timedemo lines sum up the frame times it gathers.
 */
#include "game/session/session.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "base/file.h"
#include "base/format.h"
#include "base/log.h"
#include "game/audio/region_music.h"
#include "platform/input.h"

#ifndef HALVENROOK_VERSION
// A build without a version records "unknown"; loadRecording only logs a mismatch, so such
// recordings still play.
#define HALVENROOK_VERSION "unknown"
#endif

namespace halvenrook::game {

namespace {

int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

base::Result<std::vector<replay::FileFingerprint>> fingerprints(
    const std::string& gameDir, const std::vector<std::string>& names) {
  std::vector<replay::FileFingerprint> out;
  for (const std::string& n : names) {
    auto fp = replay::FingerprintFile(gameDir, n);
    // A file that was asked for but could not be opened is no part of the session's data.
    if (fp) out.push_back(std::move(*fp));
  }
  return out;
}

base::Status checkRecordPath(const std::string& path, const std::string& gameDir) {
  // The engine never writes the game's files, not even by being told to.
  if (!gameDir.empty() && base::InsideDir(path, gameDir)) {
    return base::Failf("record: {} is inside the game directory", path);
  }
  // A new file, or a regular one to replace: a folder cannot be written, and a FIFO or a
  // device would block the start or take the recording somewhere it is not kept.
  std::error_code ec;
  // The path's bytes are read as UTF-8. A path that does not exist yields a not-found status with
  // ec set, which neither test matches, so a new file passes.
  const auto st = std::filesystem::status(std::u8string(path.begin(), path.end()), ec);
  if (std::filesystem::is_directory(st)) {
    return base::Failf("record: create {}: {}", path, base::ErrnoText(EISDIR));
  }
  if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
    return base::Failf("record: create {}: not a regular file", path);
  }
  return base::Ok();
}

// The configuration's fields a recording keeps, each with its place in the recording's
// options: the one list of them, read when recording and written back when replaying. The
// order and encoding on disk are the recording's own (replay/recording.cpp).
template <typename C, typename O, typename F>
void eachRecordedOption(C& cfg, O& o, F&& f) {
  f(cfg.Region, o.Region);
  f(cfg.PosX, o.PosX);
  f(cfg.PosY, o.PosY);
  f(cfg.Zoom, o.Zoom);
  f(cfg.Class, o.Class);
  f(cfg.WindowW, o.WindowW);
  f(cfg.WindowH, o.WindowH);
  f(cfg.Dir, o.Dir);
  f(cfg.WalkFrame, o.WalkFrame);
  f(cfg.Slot, o.Slot);
  f(cfg.SkipMenu, o.SkipMenu);
  f(cfg.MenuMusic, o.MenuMusic);
}

}  // namespace

replay::Header recordingHeader(const Config& cfg, uint64_t seed) {
  replay::Header h;
  h.Engine = HALVENROOK_VERSION;
  h.Seed = seed;
  // In recordingHeader the configuration is the source and the options the target; replayConfig
  // swaps the lambda's parameters so the same list copies the other way.
  eachRecordedOption(cfg, h.Opts, [](const auto& from, auto& to) { to = from; });
  return h;
}

Config replayConfig(Config cfg, const replay::Options& o) {
  eachRecordedOption(cfg, o, [](auto& to, const auto& from) { to = from; });
  cfg.SettingsPath.clear();  // what Options changes in a replay is not saved anywhere
  return cfg;
}

// ---- recording ----

base::Result<std::unique_ptr<sessionRecorder>> sessionRecorder::Start(const Config& cfg) {
  HV_TRY(checkRecordPath(cfg.Record, cfg.GamedataDir));
  std::unique_ptr<sessionRecorder> r(new sessionRecorder());
  r->cfg_ = cfg;
  // When the file cannot be created, returning the failure destroys r with out_ still null, and
  // its destructor skips Finish.
  r->out_ = std::fopen(cfg.Record.c_str(), "wb");
  if (r->out_ == nullptr) {
    return base::Failf("record: create {}: {}", cfg.Record, base::ErrnoText(errno));
  }
  // The 64-bit seed is two 32-bit draws: the first shifted into the high half, the second XORed
  // in. Seeding the track choice with it lets a replay of this seed pick the same music.
  r->seed_ = (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
  audio::SeedTrackChoice(r->seed_);
  r->files_ = std::make_unique<replay::FileLog>();
  // The window size starts at the configured one until the first Layout call replaces it.
  r->w_ = cfg.WindowW;
  r->h_ = cfg.WindowH;
  return r;
}

sessionRecorder::~sessionRecorder() {
  // A recorder whose file could not be made has nothing to finish.
  if (!finished_ && out_ != nullptr) (void)Finish();
}

void sessionRecorder::Attach(platform::Game& inner, worldOf world) {
  inner_ = &inner;
  world_ = std::move(world);
}

platform::Size sessionRecorder::Layout(int w, int h) {
  w_ = w;
  h_ = h;
  return inner_->Layout(w, h);
}

base::Status sessionRecorder::flush() {
  // Take empties the writer's buffer, so each flush writes only what has been added since the last
  // one.
  const std::vector<uint8_t> bytes = writer_->Take();
  if (bytes.empty()) return base::Ok();
  if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fflush(out_) != 0) {
    return base::Failf("record: write {}: {}", cfg_.Record, base::ErrnoText(errno));
  }
  return base::Ok();
}

base::Status sessionRecorder::Update() {
  // The header is built at the first Update, not in Start, so files the game read during setup are
  // fingerprinted into it; a fingerprinting error ends the update.
  if (!writer_) {
    replay::Header h = recordingHeader(cfg_, seed_);
    h.Files = HV_TRY(fingerprints(cfg_.GamedataDir, files_->TakeNew()));
    writer_.emplace(h);
  }
  // The input is recorded before the game's update, so each recorded tick holds the input that
  // tick saw.
  writer_->Add({platform::CurrentInput(), w_, h_});
  base::Status st = inner_->Update();
  const int64_t n = writer_->Ticks();
  if (n % replay::kCheckInterval == 0) {
    const std::optional<WorldStamp> w = world_();
    writer_->AddCheck(n, w ? w->Checksum : 0);
    // On disk as it goes, so that a session that ends badly leaves what it had.
    if (auto fl = flush(); !fl && st) return fl;
  }
  return st;
}

base::Status sessionRecorder::Finish() {
  if (finished_) return base::Ok();
  finished_ = true;
  // A recorder finished before any Update still gets a header.
  if (!writer_) writer_.emplace(recordingHeader(cfg_, seed_));
  const int64_t n = writer_->Ticks();
  // The last check is added only when the final tick did not already get one; without an attached
  // world function the checksum is 0.
  if (n % replay::kCheckInterval != 0) {
    const std::optional<WorldStamp> w = world_ ? world_() : std::nullopt;
    writer_->AddCheck(n, w ? w->Checksum : 0);
  }
  // When the late fingerprints fail, an empty list is written rather than failing Finish.
  auto late = fingerprints(cfg_.GamedataDir, files_->TakeNew());
  files_.reset();
  writer_->Finish(late ? *late : std::vector<replay::FileFingerprint>{});
  base::Status st = flush();
  // A close error is reported only when the flush succeeded, and the tick count is logged only on
  // full success.
  if (std::fclose(out_) != 0 && st) {
    st = base::Failf("record: write {}: {}", cfg_.Record, base::ErrnoText(errno));
  }
  out_ = nullptr;
  if (st) base::Logf("record: {}: {} ticks", cfg_.Record, n);
  return st;
}

// ---- playing back ----

bool replayHost::Fullscreen() const {
  // Values the replayed session set on replayHost come first; otherwise the real window's are
  // used, with nothing or zero when there is none.
  if (full_) return *full_;
  return frame != nullptr && frame->Fullscreen();
}

platform::Size replayHost::WindowedSize() const {
  if (windowed_) return *windowed_;
  return frame != nullptr ? frame->WindowedSize() : platform::Size{0, 0};
}

void replayHost::SetWindowedSize(int width, int height) {
  // Each side is kept at least 1.
  windowed_ = platform::Size{std::max(width, 1), std::max(height, 1)};
}

platform::Size replayHost::DisplaySize() const {
  return frame != nullptr ? frame->DisplaySize() : platform::Size{0, 0};
}

sessionPlayer::sessionPlayer(const replay::Recording& rec, platform::Game& inner, worldOf world)
    : rec_(rec),
      ticks_(rec),
      inner_(inner),
      world_(std::move(world)),
      w_(rec.Head.Opts.WindowW),
      h_(rec.Head.Opts.WindowH) {}

uint64_t sessionPlayer::checksum() const {
  const std::optional<WorldStamp> w = world_();
  return w ? w->Checksum : 0;
}

platform::Size sessionPlayer::Layout(int, int) {
  // The recorded window, whatever the size of this one: the frame fits it in.
  return inner_.Layout(static_cast<int>(w_), static_cast<int>(h_));
}

base::Status sessionPlayer::Update() {
  // Each sample spans one Update call to the next, so it includes whatever ran between calls. A
  // sample is filed as a partition switch when the tick before it switched; otherwise it is filed
  // with done_, the count of ticks completed so far.
  if (measure_) {
    const int64_t now = nowNs();
    const double cpu = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    if (lastNs_ >= 0) {
      const double ms = static_cast<double>(now - lastNs_) / 1e6;
      times_.seconds += ms / 1000;
      if (lastSwitched_) {
        times_.switchMs.push_back(ms);
        times_.switchCpuMs.push_back(cpu - lastCpuMs_);
      } else {
        times_.ms.push_back(ms);
        times_.cpuMs.push_back(cpu - lastCpuMs_);
        times_.ticks.push_back(done_);
      }
    }
    lastNs_ = now;
    lastCpuMs_ = cpu;
  }
  replay::Tick t;
  // The end of the recorded ticks ends the session with Termination.
  if (!ticks_.Next(t)) return base::Fail(platform::Termination());
  platform::SetCurrentInput(t.Input);
  w_ = t.WindowW;
  h_ = t.WindowH;
  inner_.Layout(static_cast<int>(w_), static_cast<int>(h_));
  const std::optional<WorldStamp> before = world_();
  const int64_t partition = before ? before->Partition : -1;
  // The recorded session's window requests reach the stand-in host, not the window.
  host_.frame = platform::CurrentWindowHost();
  platform::detail::SetCurrentWindowHost(&host_);
  base::Status st = inner_.Update();
  // The real host is put back whether the update failed or not.
  platform::detail::SetCurrentWindowHost(host_.frame);
  ++done_;
  const std::optional<WorldStamp> after = world_();
  // A tick counts as a switch when the world exists afterwards and either had none before or is
  // now in a different partition.
  lastSwitched_ = after.has_value() && (!before || after->Partition != partition);
  const bool ended = !st;
  // Checks are stored in tick order, and nextCheck_ moves past each one as done_ reaches its tick.
  if (nextCheck_ < rec_.Checks.size() && rec_.Checks[nextCheck_].Tick == done_) {
    if (checksum() != rec_.Checks[nextCheck_].Sum) {
      return base::Failf("replay: diverged at tick {}", done_);
    }
    ++nextCheck_;
  }
  if (ended) {
    // The world ended the session (Escape) or failed: only where the recording ends too.
    if (done_ != rec_.Ticks || !st.error().Is(platform::Termination())) {
      if (st.error().Is(platform::Termination())) {
        return base::Failf("replay: diverged at tick {}", done_);
      }
      return st;
    }
  }
  return st;
}

std::string timedemoLine(const frameTimes& t, int64_t peakBytes, const std::string& renderer) {
  std::vector<double> all = t.ms;
  all.insert(all.end(), t.switchMs.begin(), t.switchMs.end());
  const size_t frames = all.size();
  // The average counts all frames, switches included; the 1% low and the worst frame use only
  // ordinary frames.
  const double avg = t.seconds > 0 ? static_cast<double>(frames) / t.seconds : 0;
  std::vector<double> sorted = t.ms;
  std::sort(sorted.begin(), sorted.end());
  // The 1 % low: the rate of the frame at the 99th percentile of frame times.
  double low = 0, worst = 0;
  if (!sorted.empty()) {
    // With 250 frames, at is 250*99/100 = 247; if sorted[247] is 10 ms, the 1% low is 100 fps. A
    // single frame gives at 0.
    const size_t at = std::min(sorted.size() - 1, (sorted.size() * 99) / 100);
    low = sorted[at] > 0 ? 1000 / sorted[at] : 0;
    worst = sorted.back();
  }
  double worstSwitch = 0;
  for (double ms : t.switchMs) worstSwitch = std::max(worstSwitch, ms);
  return fmt::format(
      "timedemo: {} frames, {:.2f} s, {:.1f} fps average, {:.1f} fps 1% low, worst frame "
      "{:.2f} ms, worst partition switch {:.2f} ms ({}), peak RSS {} MiB, renderer {}",
      frames, t.seconds, avg, low, worst, worstSwitch, t.switchMs.size(),
      (peakBytes + (1 << 19)) >> 20, renderer);
}

std::string timedemoDetail(const frameTimes& t) {
  double sum = 0, worst = 0;
  for (double ms : t.cpuMs) {
    sum += ms;
    worst = std::max(worst, ms);
  }
  std::vector<size_t> order(t.ms.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const size_t n = std::min<size_t>(5, order.size());
  // The indices of ordinary frames are partly sorted by time, slowest first, with ties going to
  // the earlier frame; t.ticks lines up with t.ms because both are filled together. Fewer than
  // five frames lists them all.
  std::partial_sort(
      order.begin(), order.begin() + static_cast<ptrdiff_t>(n), order.end(),
      [&](size_t a, size_t b) { return t.ms[a] != t.ms[b] ? t.ms[a] > t.ms[b] : a < b; });
  std::string slowest;
  for (size_t i = 0; i < n; ++i) {
    slowest +=
        fmt::format("{}tick {} {:.2f} ms", i > 0 ? ", " : "", t.ticks[order[i]], t.ms[order[i]]);
  }
  double worstSwitch = 0;
  for (double ms : t.switchCpuMs) worstSwitch = std::max(worstSwitch, ms);
  return fmt::format(
      "timedemo: processor time per frame {:.2f} ms average, {:.2f} ms worst, {:.2f} ms worst "
      "partition switch; slowest frames: {}",
      t.cpuMs.empty() ? 0.0 : sum / static_cast<double>(t.cpuMs.size()), worst, worstSwitch,
      slowest);
}

base::Result<replay::Recording> loadRecording(const Config& cfg) {
  std::vector<uint8_t> bytes = HV_TRYF(base::ReadFile(cfg.Replay), "replay");
  auto rec = replay::Decode(std::move(bytes));
  if (!rec) return base::Failf("replay: {}: {}", cfg.Replay, rec.error());
  // Both the header's files and the files recorded after the start must match the game directory
  // in use.
  HV_TRYF(replay::CheckGameData(cfg.GamedataDir, rec->Head.Files), "replay");
  HV_TRYF(replay::CheckGameData(cfg.GamedataDir, rec->LateFiles), "replay");
  // An engine version mismatch is only logged and does not stop the replay.
  if (rec->Head.Engine != HALVENROOK_VERSION) {
    base::Logf("replay: recorded by engine {}, this is {}", rec->Head.Engine, HALVENROOK_VERSION);
  }
  return rec;
}

base::Status replayDone(const sessionPlayer& p, const replay::Recording& rec) {
  // A playback that stopped before the recording was fully used is reported as divergence at the
  // tick it reached.
  if (!p.Complete()) return base::Failf("replay: diverged at tick {}", p.TicksDone());
  base::Logf("replay: {} ticks, {} checksums match", rec.Ticks, rec.Checks.size());
  return base::Ok();
}

}  // namespace halvenrook::game
