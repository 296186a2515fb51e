#include "platform/sdl/audio.h"

#include <mutex>
#include <span>
#include <utility>

#include <SDL.h>

#include "base/testcrash.h"
#include "platform/audio/mixer.h"

namespace halvenrook::platform {

namespace {

// About 370 ms of decoded sound per player: the feeder can be late by that much before a
// player runs dry.
constexpr size_t kRingFrames = 16384;
// Frames per callback: 23.2 ms at 44,100 Hz.
constexpr Uint16 kBufferFrames = 1024;

class SdlAudio final : public AudioContext {
 public:
  SdlAudio()
      : mixer_(std::make_shared<detail::Mixer>(kRingFrames)),
        feeder_(std::make_shared<detail::Feeder>(mixer_)) {}

  ~SdlAudio() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // the callback has returned for good
    feeder_.reset();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  base::Status Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      return base::Failf("sdl audio: init: {}", SDL_GetError());
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = kAudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kAudioChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    // No changes allowed: the callback always gets exactly this format, and SDL converts for a
    // device that differs.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return base::Failf("sdl audio: open device: {}", SDL_GetError());
    SDL_PauseAudioDevice(device_, 0);
    return base::Ok();
  }

  base::Result<std::unique_ptr<AudioPlayer>> NewPlayer(std::unique_ptr<SampleStream> src) override {
    if (src == nullptr) return base::Fail(base::Error::New("audio: player without a stream"));
    auto voice = mixer_->Add(std::move(src));
    std::weak_ptr<detail::Feeder> feeder = feeder_;
    auto wake = [feeder] {
      if (auto f = feeder.lock()) f->Wake();
    };
    feeder_->Wake();  // start decoding now, so Play finds sound waiting
    return std::unique_ptr<AudioPlayer>(
        std::make_unique<detail::MixerPlayer>(mixer_, std::move(voice), std::move(wake)));
  }

 private:
  static void callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SdlAudio*>(userdata);
    base::TestCrashPoint(base::CrashPlace::kAudio, ++self->calls_);
    const bool hungry = self->mixer_->Mix(std::span<float>(
        reinterpret_cast<float*>(stream), static_cast<size_t>(len) / sizeof(float)));
    if (hungry) self->feeder_->Wake();
  }

  std::shared_ptr<detail::Mixer> mixer_;
  std::shared_ptr<detail::Feeder> feeder_;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  int64_t calls_ = 0;  // of the callback, on the audio thread
};

}  // namespace

base::Result<std::unique_ptr<AudioContext>> OpenSdlAudio() {
  auto audio = std::make_unique<SdlAudio>();
  HV_TRY(audio->Open());
  return std::unique_ptr<AudioContext>(std::move(audio));
}

base::Result<AudioContext*> SharedAudioContext() {
  static std::mutex mu;
  // Kept to the end of the process on purpose: the players of the run may outlive any
  // orderly shutdown, and the device thread must never see a closed output.
  static AudioContext* shared = nullptr;
  std::lock_guard lock(mu);
  if (shared == nullptr) shared = HV_TRY(OpenSdlAudio()).release();
  return shared;
}

}  // namespace halvenrook::platform
