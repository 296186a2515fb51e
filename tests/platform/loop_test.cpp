#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "audio_streams.h"
#include "platform/audio/audio.h"
#include "platform/vorbiswriter/vorbis_writer.h"

namespace halvenrook::platform {
namespace {

using testing::MemoryStream;
using testing::Tone;

// Reads `frames` frames from `s` in reads of `chunk` frames.
std::vector<float> readFrames(SampleStream& s, size_t frames, size_t chunk) {
  std::vector<float> out(frames * 2);
  for (size_t at = 0; at < frames;) {
    size_t n = std::min(chunk, frames - at);
    auto got = s.Read(std::span<float>(out).subspan(at * 2, n * 2));
    EXPECT_TRUE(got);
    EXPECT_EQ(got.value_or(0), n * 2) << "a short read at frame " << at;
    if (!got || *got == 0) break;
    at += *got / 2;
  }
  return out;
}

TEST(InfiniteLoop, ContinuesAcrossTheLoopPointWithoutGapOrRepeat) {
  // A tone of exactly 40 periods: played in a loop it is one endless sine, so the sample after
  // the seam must be exactly the continuation, in reads that straddle the seam at every phase.
  const size_t lap = 40 * 441;
  const auto tone = Tone(lap, 441, 0.8);
  for (size_t chunk : {size_t{1}, size_t{333}, size_t{1024}, lap - 1, lap + 7}) {
    SCOPED_TRACE(chunk);
    auto loop = NewInfiniteLoop(std::make_unique<MemoryStream>(tone), lap * 8);
    const auto got = readFrames(*loop, 3 * lap + 100, chunk);
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], tone[i % tone.size()]) << i;
  }
}

TEST(InfiniteLoop, LoopsOnlyTheGivenLength) {
  const auto tone = Tone(1000, 100, 0.5);
  auto loop = NewInfiniteLoop(std::make_unique<MemoryStream>(tone), 300 * 8 + 5);  // 300 frames
  const auto got = readFrames(*loop, 1000, 128);
  for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], tone[i % 600]) << i;
  // Seeking is within the lap.
  ASSERT_TRUE(loop->Seek(650 * 8));
  std::vector<float> two(2);
  ASSERT_EQ(loop->Read(two).value_or(0), 2u);
  EXPECT_EQ(two[0], tone[2 * 50]);
  EXPECT_FALSE(loop->Seek(3));
}

TEST(InfiniteLoop, EmptySourceEndsInsteadOfSpinning) {
  for (int64_t length : {int64_t{0}, int64_t{800}}) {
    auto loop = NewInfiniteLoop(std::make_unique<MemoryStream>(std::vector<float>{}), length);
    std::vector<float> buf(64);
    EXPECT_EQ(loop->Read(buf).value_or(99), 0u) << length;
  }
}

TEST(InfiniteLoop, VorbisToneLoopsSeamlessly) {
  // The music's case: a decoded Ogg Vorbis tone of whole periods, looped over its decoded
  // length. Every lap must be the first lap again, sample for sample, and the step across the
  // seam must be no larger than the tone's own steps (no click).
  const size_t lap = 50 * 400;
  auto file = EncodeVorbis(Tone(lap, 400, 0.5), 2, kAudioSampleRate, 0.6f);
  ASSERT_TRUE(file) << file.error().Message();
  auto once = NewVorbisStream(*file);
  ASSERT_TRUE(once);
  const auto first = readFrames(**once, lap, 4096);
  auto src = NewVorbisStream(*file);
  ASSERT_TRUE(src);
  const int64_t length = (*src)->Length();
  ASSERT_EQ(length, static_cast<int64_t>(lap) * 8);
  auto loop = NewInfiniteLoop(std::move(*src), length);
  const auto got = readFrames(*loop, 2 * lap + lap / 2, 1024);
  for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], first[i % first.size()]) << i;

  float maxStep = 0;
  for (size_t i = 2; i + 2 < first.size(); i += 2) {
    maxStep = std::max(maxStep, std::abs(first[i] - first[i - 2]));
  }
  for (size_t seam : {lap, 2 * lap}) {
    for (int ch = 0; ch < 2; ++ch) {
      float step = std::abs(got[2 * seam + ch] - got[2 * (seam - 1) + ch]);
      EXPECT_LE(step, maxStep * 1.5f) << "seam " << seam << " channel " << ch;
    }
  }
}

}  // namespace
}  // namespace halvenrook::platform
