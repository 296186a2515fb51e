/*
 * Voices buffer decoded frames in a power-of-two ring that Fill writes and MixInto reads. The
 * Mixer keeps two copies of its voice list: voices_, under ctlMu_, for the game and the feeder,
 * and mixing_, under mixMu_, for the callback. Each Add or Remove builds a new list and publishes
 * it to both. MixerPlayer forwards the game's controls to its voice, and its destructor stops the
 * voice and then removes it. Feeder runs a thread that calls Feed with the ring size whenever Wake
 * has set its flag; Mix's hungry result tells the callback when to call Wake.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace halvenrook::platform::detail {

// ---- Voice ----

namespace {
// Fill reads at most this many frames per Read, which bounds how long Stop can wait on readMu_.
constexpr size_t kFillChunkFrames = 1024;
}  // namespace

Voice::Voice(std::unique_ptr<SampleStream> src, size_t ringFrames)
    : src_(std::move(src)), ringFrames_(std::bit_ceil(std::max<size_t>(ringFrames, 1))) {
  ring_.resize(ringFrames_ * kAudioChannels);
}

Voice::~Voice() = default;

void Voice::Play() noexcept { playing_.store(true, std::memory_order_release); }

void Voice::SetVolume(double volume) noexcept {
  // std::clamp passes a NaN through unchanged, so NaN is caught first and becomes 0.
  float v = std::isnan(volume) ? 0.0f : static_cast<float>(std::clamp(volume, 0.0, 1.0));
  volume_.store(v, std::memory_order_relaxed);
}

void Voice::Stop() noexcept {
  stopped_.store(true, std::memory_order_release);
  playing_.store(false, std::memory_order_release);
  // Fill checks stopped_ under readMu_ before each read, so once this lock is taken no later read
  // can start.
  std::lock_guard lock(readMu_);  // a Fill that is reading finishes first
}

void Voice::Fill(size_t frames) noexcept {
  std::lock_guard lock(readMu_);
  // Asking for more than the ring holds would let a write run over frames not yet mixed.
  frames = std::min(frames, ringFrames_);
  while (!stopped_.load(std::memory_order_acquire) && !ended_.load(std::memory_order_relaxed)) {
    uint64_t w = written_.load(std::memory_order_relaxed);
    uint64_t r = consumed_.load(std::memory_order_acquire);
    // Both counters only grow, so their difference is the number of buffered frames, from 0 to
    // ringFrames_.
    size_t buffered = static_cast<size_t>(w - r);
    if (buffered >= frames) return;
    // With a ring of 4096 and w = 5000, the next write goes to slot 904.
    size_t at = static_cast<size_t>(w & (ringFrames_ - 1));
    // Up to the ring's end, in small reads so that Stop waits for one at most.
    size_t n = std::min({frames - buffered, ringFrames_ - at, kFillChunkFrames});
    std::span<float> dst(ring_.data() + at * kAudioChannels, n * kAudioChannels);
    base::Result<size_t> got = src_->Read(dst);
    // A failed Read counts as no frames, which ends the voice. A trailing partial frame is
    // dropped.
    size_t gotFrames = got ? *got / kAudioChannels : 0;
    if (gotFrames == 0) {
      ended_.store(true, std::memory_order_relaxed);
      return;
    }
    // Release pairs with MixInto's acquire load, so the mixer sees the floats before it sees the
    // new count.
    written_.store(w + gotFrames, std::memory_order_release);
  }
}

bool Voice::MixInto(std::span<float> out) noexcept {
  // A paused voice consumes nothing, so its ring keeps its frames for when it resumes.
  if (!playing_.load(std::memory_order_acquire) || stopped_.load(std::memory_order_acquire)) {
    return false;
  }
  const float vol = volume_.load(std::memory_order_relaxed);
  uint64_t r = consumed_.load(std::memory_order_relaxed);
  uint64_t w = written_.load(std::memory_order_acquire);
  // Only what is buffered is mixed. On an underrun the rest of out keeps what it held, which is
  // silence after Mix's fill.
  size_t frames = std::min(out.size() / kAudioChannels, static_cast<size_t>(w - r));
  size_t done = 0;
  while (done < frames) {
    size_t at = static_cast<size_t>((r + done) & (ringFrames_ - 1));
    // Each pass stops at the ring's end; a second pass continues from slot 0.
    size_t n = std::min(frames - done, ringFrames_ - at);
    const float* src = ring_.data() + at * kAudioChannels;
    float* dst = out.data() + done * kAudioChannels;
    for (size_t i = 0; i < n * kAudioChannels; ++i) dst[i] += src[i] * vol;
    done += n;
  }
  // Release frees the slots to Fill only after their floats have been read.
  consumed_.store(r + frames, std::memory_order_release);
  // With a ring of 4096, 2048 frames left reports hungry and 2049 does not. A voice whose stream
  // has ended never reports hungry.
  return !ended_.load(std::memory_order_relaxed) && (w - r - frames) <= ringFrames_ / 2;
}

// ---- Mixer ----

std::shared_ptr<Voice> Mixer::Add(std::unique_ptr<SampleStream> src) {
  auto voice = std::make_shared<Voice>(std::move(src), ringFrames_);
  std::lock_guard lock(ctlMu_);
  // The list is copied, changed and republished, never changed in place, so a copy taken in Feed
  // stays valid.
  VoiceList next = voices_;
  next.push_back(voice);
  publish(std::move(next));
  return voice;
}

void Mixer::Remove(const Voice* voice) {
  std::lock_guard lock(ctlMu_);
  VoiceList next;
  next.reserve(voices_.size());
  for (const auto& v : voices_) {
    if (v.get() != voice) next.push_back(v);
  }
  publish(std::move(next));
}

void Mixer::publish(VoiceList next) {
  // The copy is made before taking mixMu_, so Mix waits only for the swap.
  VoiceList forMix = next;
  {
    std::lock_guard lock(mixMu_);
    mixing_.swap(forMix);
  }
  voices_ = std::move(next);
  // forMix now holds the old list; it is freed here, outside mixMu_.
}

bool Mixer::Mix(std::span<float> out) noexcept {
  std::fill(out.begin(), out.end(), 0.0f);
  bool hungry = false;
  {
    std::lock_guard lock(mixMu_);
    // mixMu_ is held for the whole walk, so publish's swap waits for it. Once Remove returns, the
    // callback can no longer be inside a removed voice.
    for (const auto& v : mixing_) hungry |= v->MixInto(out);
  }
  // Clamp; a NaN from a damaged stream becomes silence rather than noise at the device.
  for (float& s : out) s = s > 1.0f ? 1.0f : s < -1.0f ? -1.0f : s == s ? s : 0.0f;
  return hungry;
}

void Mixer::Feed(size_t frames) {
  {
    std::lock_guard lock(ctlMu_);
    // Fill runs without ctlMu_, so decoding does not block Add or Remove. feeding_'s references
    // keep a voice removed meanwhile alive until its Fill returns.
    feeding_ = voices_;
  }
  for (const auto& v : feeding_) v->Fill(frames);
  feeding_.clear();
}

// ---- MixerPlayer ----

MixerPlayer::MixerPlayer(std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice,
                         std::function<void()> wake)
    : mixer_(std::move(mixer)), voice_(std::move(voice)), wake_(std::move(wake)) {}

MixerPlayer::~MixerPlayer() {
  // Stopping first means the stream is never read again. The Voice itself is freed when its last
  // shared_ptr goes.
  voice_->Stop();
  mixer_->Remove(voice_.get());
}

void MixerPlayer::Play() noexcept {
  voice_->Play();
  // Waking right away lets a newly played voice fill its ring. The null output passes no wake.
  if (wake_) wake_();
}

void MixerPlayer::SetVolume(double volume) noexcept { voice_->SetVolume(volume); }

void MixerPlayer::PauseAndStopReading() noexcept { voice_->Stop(); }

// ---- Feeder ----

Feeder::Feeder(std::shared_ptr<Mixer> mixer)
    : mixer_(std::move(mixer)), thread_([this] { run(); }) {}

Feeder::~Feeder() {
  {
    std::lock_guard lock(mu_);
    // Setting the flag under mu_ means the thread cannot miss it between checking its predicate
    // and going to sleep.
    quit_ = true;
  }
  cv_.notify_one();
  thread_.join();
}

void Feeder::Wake() noexcept {
  {
    std::lock_guard lock(mu_);
    wake_ = true;
  }
  cv_.notify_one();
}

void Feeder::run() {
  std::unique_lock lock(mu_);
  for (;;) {
    // The predicate guards against spurious wakeups. Several Wakes that come before the thread
    // runs merge into one round.
    cv_.wait(lock, [this] { return quit_ || wake_; });
    if (quit_) return;
    // The flag is cleared before the round, so a Wake that arrives during Feed asks for another
    // round.
    wake_ = false;
    // mu_ is released while decoding, so Wake from the callback waits only for the flag.
    lock.unlock();
    mixer_->Feed(mixer_->RingFrames());
    rounds_.fetch_add(1, std::memory_order_relaxed);
    lock.lock();
  }
}

}  // namespace halvenrook::platform::detail
