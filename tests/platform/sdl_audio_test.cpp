#include "platform/sdl/audio.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "audio_streams.h"
#include "tests/fixtures/env.h"
#include "tests/fixtures/tempdir.h"

namespace halvenrook::platform {
namespace {

using testing::MemoryStream;
using testing::Tone;

// Sets SDL's audio variables for one test and restores them after.
class AudioEnv {
 public:
  AudioEnv(const char* driver, const char* file = nullptr) {
    halvenrook::testing::SetEnv("SDL_AUDIODRIVER", driver);
    if (file != nullptr) halvenrook::testing::SetEnv("SDL_DISKAUDIOFILE", file);
  }
  ~AudioEnv() {
    halvenrook::testing::UnsetEnv("SDL_AUDIODRIVER");
    halvenrook::testing::UnsetEnv("SDL_DISKAUDIOFILE");
  }
};

// Counts the frames the output takes from a stream.
class CountingStream final : public SampleStream {
 public:
  CountingStream(std::unique_ptr<SampleStream> src, std::atomic<int64_t>* floats)
      : src_(std::move(src)), floats_(floats) {}
  base::Result<size_t> Read(std::span<float> out) noexcept override {
    auto n = src_->Read(out);
    if (n) floats_->fetch_add(static_cast<int64_t>(*n));
    return n;
  }
  base::Status Seek(int64_t offset) noexcept override { return src_->Seek(offset); }
  int64_t Length() const noexcept override { return src_->Length(); }

 private:
  std::unique_ptr<SampleStream> src_;
  std::atomic<int64_t>* floats_;
};

TEST(SdlAudio, DummyDriverPlaysAndClosesCleanly) {
  AudioEnv env("dummy");
  auto ctx = OpenSdlAudio();
  ASSERT_TRUE(ctx) << ctx.error().Message();
  std::atomic<int64_t> floats{0};
  auto tone = NewInfiniteLoop(std::make_unique<MemoryStream>(Tone(441, 441, 0.5)), 441 * 8);
  auto player = (*ctx)->NewPlayer(std::make_unique<CountingStream>(std::move(tone), &floats));
  ASSERT_TRUE(player) << player.error().Message();
  (*player)->SetVolume(0.5);
  (*player)->Play();
  // The feeder fills the ring (16,384 frames) at once; reading beyond that means the device
  // is taking sound from the player.
  const int64_t ring = 16384 * 2;
  for (int i = 0; i < 400 && floats.load() <= ring + 4096; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GT(floats.load(), ring + 4096);
  (*player)->PauseAndStopReading();
  const int64_t atStop = floats.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(floats.load(), atStop);
  ctx->reset();  // closes with a player still alive
  (*player)->Play();
  player->reset();
}

TEST(SdlAudio, DiskDriverWritesFloatStereoOfWhatWasPlayed) {
  ::halvenrook::testing::TempDir dir;
  const std::string path = dir.Join("out.raw");
  AudioEnv env("disk", path.c_str());
  const auto tone = Tone(441, 441, 0.5);  // one period of 100 Hz at 44,100 Hz
  {
    auto ctx = OpenSdlAudio();
    ASSERT_TRUE(ctx) << ctx.error().Message();
    auto player = (*ctx)->NewPlayer(NewInfiniteLoop(std::make_unique<MemoryStream>(tone), 441 * 8));
    ASSERT_TRUE(player) << player.error().Message();
    (*player)->SetVolume(0.5);
    (*player)->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size() % 8, 0u);
  std::vector<float> got(bytes.size() / 4);
  std::memcpy(got.data(), bytes.data(), bytes.size());
  // Silence until the player's first frame reached a buffer, then the tone at half volume,
  // frame for frame at 44,100 Hz, to the end of the file.
  size_t start = 0;
  while (start < got.size() && got[start] == 0 && got[start + 1] == 0) start += 2;
  ASSERT_LT(start, got.size());
  const size_t frames = (got.size() - start) / 2;
  EXPECT_GT(frames, 4410u) << "less than 100 ms of sound written";
  for (size_t i = 0; i < frames; ++i) {
    ASSERT_EQ(got[start + 2 * i], tone[2 * (i % 441)] * 0.5f) << "frame " << i;
    ASSERT_EQ(got[start + 2 * i + 1], tone[2 * (i % 441) + 1] * 0.5f) << "frame " << i;
  }
}

TEST(SdlAudio, NoUsableDriverIsAnError) {
  AudioEnv env("no-such-driver");
  auto ctx = OpenSdlAudio();
  ASSERT_FALSE(ctx);
  EXPECT_TRUE(ctx.error().Message().starts_with("sdl audio: init: ")) << ctx.error().Message();
}

}  // namespace
}  // namespace halvenrook::platform
