// The mixer behind every audio output: voices that buffer their decoded stream in a ring,
// and the mix that sums the playing voices into an output buffer.
//
// Threads: the output's callback calls Mix; whoever decodes (a feeder thread, or Pull of the
// null output) calls Feed; the game calls Add, Remove and the voices' controls. Mix never
// allocates, frees, reads a stream or waits on a lock held for more than a pointer swap: each
// voice's ring is single-producer single-consumer, its controls are atomics, and the list the
// callback walks is replaced by a swap under a lock that only that swap and Mix take.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"

namespace halvenrook::platform::detail {

// One player's state: its stream, the ring of decoded frames, play/stop and volume.
class Voice {
 public:
  Voice(std::unique_ptr<SampleStream> src, size_t ringFrames);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void Play() noexcept;
  void SetVolume(double volume) noexcept;  // clamped to [0, 1]; NaN is 0
  // Silences the voice for good and waits for a Fill in progress, so the stream is never
  // read again once this returns.
  void Stop() noexcept;

  // Decoder side: reads from the stream until `frames` frames are buffered (at most the ring's
  // size) or the stream has ended. A read error ends the stream.
  void Fill(size_t frames) noexcept;
  // Mixer side: adds the next buffered frames, scaled by the volume, to `out`. Returns true
  // when the voice plays on and its ring has fallen to half full or less (time to top up).
  bool MixInto(std::span<float> out) noexcept;

  size_t RingFrames() const noexcept { return ringFrames_; }

 private:
  std::unique_ptr<SampleStream> src_;
  std::vector<float> ring_;
  size_t ringFrames_;                  // a power of two
  std::atomic<uint64_t> written_{0};   // frames put into the ring, ever
  std::atomic<uint64_t> consumed_{0};  // frames taken out of it, ever
  std::atomic<bool> playing_{false};
  std::atomic<bool> stopped_{false};
  std::atomic<bool> ended_{false};  // the stream gave its last frame (or failed)
  std::atomic<float> volume_{1.0f};
  std::mutex readMu_;  // held while the stream is read; Stop waits on it
};

using VoiceList = std::vector<std::shared_ptr<Voice>>;

class Mixer {
 public:
  explicit Mixer(size_t ringFrames) : ringFrames_(ringFrames) {}

  std::shared_ptr<Voice> Add(std::unique_ptr<SampleStream> src);
  // Takes the voice out of the mix; once this returns the callback no longer sees it.
  void Remove(const Voice* voice);

  // The callback: `out` becomes the sum of the playing voices, clamped to [-1, 1]. Returns
  // true when a playing voice's ring has fallen to half full or less, so the caller wakes
  // the feeder; false while nothing plays or every ring holds enough.
  bool Mix(std::span<float> out) noexcept;
  // Tops every voice up to `frames` buffered frames.
  void Feed(size_t frames);

  size_t RingFrames() const noexcept { return ringFrames_; }

 private:
  void publish(VoiceList next);  // with ctlMu_ held

  size_t ringFrames_;
  std::mutex ctlMu_;  // the voice list of the game and the feeder
  VoiceList voices_;
  std::mutex mixMu_;  // the list Mix walks; held by Mix and by a swap, never longer
  VoiceList mixing_;
  VoiceList feeding_;  // the feeder's own references, so a removed voice outlives its Fill
};

// The player handed to the game: controls one voice; destroying it stops and removes it.
class MixerPlayer final : public AudioPlayer {
 public:
  MixerPlayer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice,
              std::function<void()> wake);
  ~MixerPlayer() override;
  void Play() noexcept override;
  void SetVolume(double volume) noexcept override;
  void PauseAndStopReading() noexcept override;

 private:
  std::shared_ptr<Mixer> mixer_;
  std::shared_ptr<Voice> voice_;
  std::function<void()> wake_;  // tells the feeder there is work; may be empty
};

// A thread that keeps every voice's ring full. It sleeps until told there is work (a new or
// started player, or a mix that found a ring half empty), so it costs nothing while silent.
class Feeder {
 public:
  explicit Feeder(std::shared_ptr<Mixer> mixer);
  ~Feeder();  // stops and joins the thread
  Feeder(const Feeder&) = delete;
  Feeder& operator=(const Feeder&) = delete;
  // Asks for one round of topping up. Takes the feeder's lock only for setting a flag (the
  // feeder never holds it while decoding), so the audio callback may call it.
  void Wake() noexcept;
  // The rounds done so far (each one tops up every voice).
  uint64_t Rounds() const noexcept { return rounds_.load(std::memory_order_relaxed); }

 private:
  void run();

  std::shared_ptr<Mixer> mixer_;
  std::mutex mu_;
  std::condition_variable cv_;
  bool wake_ = false;
  bool quit_ = false;
  std::atomic<uint64_t> rounds_{0};
  std::thread thread_;
};

}  // namespace halvenrook::platform::detail
