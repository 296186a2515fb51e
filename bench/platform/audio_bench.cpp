// The audio output's cost per buffer: decoding and mixing the voices of one 1,024-frame
// callback (23.2 ms of sound), as the music's cross-fades play them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/vorbiswriter/vorbis_writer.h"

namespace {

using namespace halvenrook::platform;

// Ten seconds of music-like sound: a few detuned partials with a slow swell and some noise,
// different on the left and right, so the encoder spends bits like it does on real music.
std::vector<uint8_t> musicLikeOgg(int seed) {
  constexpr size_t kFrames = 10 * kAudioSampleRate;
  std::vector<float> s(kFrames * 2);
  uint32_t noise = 0x9e3779b9u * static_cast<uint32_t>(seed + 1);
  const double base = 110.0 * (1 + seed * 0.25);
  for (size_t i = 0; i < kFrames; ++i) {
    double t = static_cast<double>(i) / kAudioSampleRate;
    double swell = 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 0.2 * t);
    for (int ch = 0; ch < 2; ++ch) {
      double v = 0;
      for (int h = 1; h <= 6; ++h) {
        v += std::sin(2 * std::numbers::pi * base * h * (1 + 0.002 * ch) * t) / (h * 3.0);
      }
      noise = noise * 1664525u + 1013904223u;
      v += (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.05;
      s[2 * i + ch] = static_cast<float>(v * swell * 0.4);
    }
  }
  auto file = EncodeVorbis(s, 2, kAudioSampleRate, 0.4f);
  return file ? *file : std::vector<uint8_t>{};
}

void BM_MixVoices(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  auto ctx = NewNullAudioContext();
  std::vector<std::unique_ptr<AudioPlayer>> players;
  for (int v = 0; v < voices; ++v) {
    auto stream = NewVorbisStream(musicLikeOgg(v));
    if (!stream) {
      state.SkipWithError(stream.error().Message().c_str());
      return;
    }
    int64_t length = (*stream)->Length();
    auto player = ctx->NewPlayer(NewInfiniteLoop(std::move(*stream), length));
    if (!player) {
      state.SkipWithError(player.error().Message().c_str());
      return;
    }
    (*player)->SetVolume(0.5);
    (*player)->Play();
    players.push_back(std::move(*player));
  }
  std::vector<float> buffer(1024 * kAudioChannels);
  for (auto _ : state) {
    ctx->Pull(buffer);
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_MixVoices)->Arg(1)->Arg(4);

}  // namespace
