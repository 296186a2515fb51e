// The audio side of the platform: sample streams (the Ogg Vorbis decoder and the looping
// reader), players with a volume that may change while they play, and the one output that
// mixes them at 44,100 sample frames per second in 32-bit float stereo. The window's output
// lives in platform/sdl/audio.h; NewNullAudioContext makes one that tests pull by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/error.h"

namespace halvenrook::platform {

inline constexpr int kAudioSampleRate = 44100;
inline constexpr int kAudioChannels = 2;
// Bytes of one sample value (float32); a stereo frame is twice this.
inline constexpr int64_t kAudioBytesPerSample = 4;

// A seekable stream of interleaved 32-bit float stereo samples (left, right, left, ...).
// Positions and lengths are in bytes, 4 per sample value.
class SampleStream {
 public:
  virtual ~SampleStream() = default;
  // Fills `out` (an even number of floats) from the current position and returns how many
  // floats were written: fewer than asked only at the end of the stream (0 once there).
  virtual base::Result<size_t> Read(std::span<float> out) noexcept = 0;
  // Moves to byte offset `offset` (a whole stereo frame, so a multiple of 8).
  virtual base::Status Seek(int64_t offset) noexcept = 0;
  // The stream's length in bytes.
  virtual int64_t Length() const noexcept = 0;
};

// An Ogg Vorbis file held in memory, decoded as it is read. A mono file plays on both
// channels; any other channel count than one or two is an error, and so are bytes that do
// not open as Ogg Vorbis.
base::Result<std::unique_ptr<SampleStream>> NewVorbisStream(std::vector<uint8_t> file);

// Replays the first `length` bytes of `src` endlessly, seeking back to the start without a
// gap or a repeated sample. It never ends: its Length is the largest int64_t.
std::unique_ptr<SampleStream> NewInfiniteLoop(std::unique_ptr<SampleStream> src, int64_t length);

// One voice of an output. All calls may come from any thread while the output plays it.
class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;  // a destroyed player is silent and no longer read
  // Starts or resumes playing.
  virtual void Play() noexcept = 0;
  // A linear gain from 0 to 1, applied from the next buffer the output mixes.
  virtual void SetVolume(double volume) noexcept = 0;
  // Silences the player at once and stops reading its stream for good.
  virtual void PauseAndStopReading() noexcept = 0;
};

// An output: the players it mixes, summed and clamped to [-1, 1].
class AudioContext {
 public:
  virtual ~AudioContext() = default;
  // A new, paused player at volume 1 that reads `src`.
  virtual base::Result<std::unique_ptr<AudioPlayer>> NewPlayer(
      std::unique_ptr<SampleStream> src) = 0;
};

// An output without a device: Pull mixes the next frames into `out` exactly as the device's
// callback would. For tests.
class NullAudioContext : public AudioContext {
 public:
  virtual void Pull(std::span<float> out) noexcept = 0;
};
std::unique_ptr<NullAudioContext> NewNullAudioContext();

}  // namespace halvenrook::platform
