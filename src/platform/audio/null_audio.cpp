// The output without a device: the caller pulls each buffer, and Pull decodes what the buffer
// needs before it mixes, so every sample is the same on every run.

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"

namespace halvenrook::platform {

namespace {

constexpr size_t kNullRingFrames = 4096;

class NullContext final : public NullAudioContext {
 public:
  NullContext() : mixer_(std::make_shared<detail::Mixer>(kNullRingFrames)) {}

  base::Result<std::unique_ptr<AudioPlayer>> NewPlayer(std::unique_ptr<SampleStream> src) override {
    if (src == nullptr) return base::Fail(base::Error::New("audio: player without a stream"));
    auto voice = mixer_->Add(std::move(src));
    return std::unique_ptr<AudioPlayer>(
        std::make_unique<detail::MixerPlayer>(mixer_, std::move(voice), nullptr));
  }

  void Pull(std::span<float> out) noexcept override {
    if (out.size() % kAudioChannels != 0) {
      out.back() = 0;
      out = out.first(out.size() - 1);
    }
    while (!out.empty()) {
      size_t frames = std::min(out.size() / kAudioChannels, mixer_->RingFrames());
      mixer_->Feed(frames);
      mixer_->Mix(out.first(frames * kAudioChannels));
      out = out.subspan(frames * kAudioChannels);
    }
  }

 private:
  std::shared_ptr<detail::Mixer> mixer_;
};

}  // namespace

std::unique_ptr<NullAudioContext> NewNullAudioContext() { return std::make_unique<NullContext>(); }

}  // namespace halvenrook::platform
