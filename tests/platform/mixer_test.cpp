/*
 * Exercises the audio mixer through the null audio context, plus the background Feeder that keeps
 * each voice's ring topped up. Pull fills a buffer of interleaved stereo floats. Each playing
 * player adds its stream's samples times its volume clamped to [0, 1], and the sum is clamped to
 * [-1, 1], with NaN becoming silence. Players start paused. PauseAndStopReading stops one for
 * good, and destroying one removes it from the mix, both without further reads of its stream. The
 * Feeder sleeps until Wake, fills rings in rounds counted by Rounds, and Mix reports when a ring
 * has fallen to half.
 */
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "audio_streams.h"
#include "platform/audio/audio.h"
#include "platform/audio/mixer.h"

namespace halvenrook::platform {
namespace {

using testing::MemoryStream;

// Sample values that are exact in float and distinct per position: k/256 for k in -256..255.
std::vector<float> ramp(size_t frames, int offset) {
  std::vector<float> s(frames * 2);
  for (size_t i = 0; i < s.size(); ++i) {
    // For i = 0 with offset 300: 300 % 512 - 256 = 44, so the sample is 44/256. Both operands of %
    // are non-negative here, so the results stay in -256..255.
    s[i] = static_cast<float>((static_cast<int>(i) * 7 + offset) % 512 - 256) / 256.0f;
  }
  return s;
}

std::unique_ptr<AudioPlayer> newPlayer(NullAudioContext& ctx, std::vector<float> samples,
                                       std::atomic<int>* reads = nullptr) {
  // The optional reads counter is handed to the MemoryStream so tests can tell whether the mixer
  // is still reading the stream.
  auto p = ctx.NewPlayer(std::make_unique<MemoryStream>(std::move(samples), reads));
  EXPECT_TRUE(p);
  return std::move(*p);
}

TEST(Mixer, SumsScaledPlayersAndClamps) {
  struct Case {
    const char* name;
    double volA, volB;
  };
  const Case cases[] = {
      {"both full", 1, 1},  {"halves", 0.5, 0.5},         {"one quiet", 0.25, 1},
      {"one silent", 0, 1}, {"above one is one", 2, 0.5}, {"below zero is zero", -1, 0.5},
  };
  constexpr size_t kFrames = 5000;  // more than one ring of the null output, not a multiple of it
  const std::vector<float> a = ramp(kFrames, 0), b = ramp(kFrames, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = NewNullAudioContext();
    auto pa = newPlayer(*ctx, a), pb = newPlayer(*ctx, b);
    pa->SetVolume(c.volA);
    pb->SetVolume(c.volB);
    pa->Play();
    pb->Play();
    // The 99 fill shows any sample the mixer left unwritten.
    std::vector<float> out(kFrames * 2, 99.0f);
    ctx->Pull(out);
    // The expected volumes are clamped the same way as the mixer's: 2 becomes 1 and -1 becomes 0.
    const float va = static_cast<float>(std::clamp(c.volA, 0.0, 1.0));
    const float vb = static_cast<float>(std::clamp(c.volB, 0.0, 1.0));
    int clamped = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      float want = a[i] * va + b[i] * vb;
      if (want > 1 || want < -1) ++clamped;
      ASSERT_EQ(out[i], std::clamp(want, -1.0f, 1.0f)) << i;
    }
    // Two full-volume ramps often add up past 1, so this case is the one that checks clamping.
    if (c.volA == 1 && c.volB == 1) {
      EXPECT_GT(clamped, 100);  // the clamp was exercised
    }
  }
}

TEST(Mixer, NonNumbersAreSilenceAndInfinitiesClamp) {
  auto ctx = NewNullAudioContext();
  const float inf = std::numeric_limits<float>::infinity();
  auto p = newPlayer(*ctx, {std::nanf(""), 0.5f, inf, -inf, 0.25f, std::nanf("")});
  p->Play();
  std::vector<float> out(6);
  ctx->Pull(out);
  // NaN becomes 0, infinity becomes 1 and minus infinity becomes -1. Finite samples pass through
  // unchanged.
  EXPECT_EQ(out, (std::vector<float>{0, 0.5f, 1, -1, 0.25f, 0}));
}

TEST(Mixer, PausedPlayerIsSilentAndStartsAtItsFirstSample) {
  auto ctx = NewNullAudioContext();
  const auto a = ramp(2048, 5);
  auto p = newPlayer(*ctx, a);
  std::vector<float> out(1024 * 2);
  // A paused player contributes zeros and does not advance, so after Play the output starts at
  // a[0].
  ctx->Pull(out);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
  p->Play();
  ctx->Pull(out);
  EXPECT_TRUE(std::equal(out.begin(), out.end(), a.begin()));
}

TEST(Mixer, VolumeChangeAppliesFromTheNextBufferWithoutLosingPosition) {
  auto ctx = NewNullAudioContext();
  const auto a = ramp(4096, 1);
  auto p = newPlayer(*ctx, a);
  p->Play();
  std::vector<float> first(1024 * 2), second(1000 * 2), third(1024 * 2);
  ctx->Pull(first);
  p->SetVolume(0.5);
  ctx->Pull(second);
  p->SetVolume(0.25);
  ctx->Pull(third);
  for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], a[i]) << i;
  // The first pull used 1024 frames, or 2048 samples, so the second starts at a[2048]. Its 1000
  // frames end at 2048+2000 = 4048, where the third begins.
  for (size_t i = 0; i < second.size(); ++i) ASSERT_EQ(second[i], a[2048 + i] * 0.5f) << i;
  for (size_t i = 0; i < third.size(); ++i) ASSERT_EQ(third[i], a[4048 + i] * 0.25f) << i;
}

TEST(Mixer, StopSilencesAtOnceAndEndsReading) {
  auto ctx = NewNullAudioContext();
  std::atomic<int> reads{0};
  const auto a = ramp(20000, 2), b = ramp(20000, 3);
  auto stopped = newPlayer(*ctx, a, &reads);
  auto other = newPlayer(*ctx, b);
  stopped->Play();
  other->Play();
  std::vector<float> out(512 * 2);
  ctx->Pull(out);
  ASSERT_GT(reads.load(), 0);
  stopped->PauseAndStopReading();
  const int readsAtStop = reads.load();
  std::vector<float> after(8192 * 2);
  ctx->Pull(after);
  // Only the other player is heard, from where it was.
  for (size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i], b[1024 + i]) << i;
  EXPECT_EQ(reads.load(), readsAtStop);
  stopped->Play();  // a stopped player stays stopped
  ctx->Pull(after);
  // The previous pull took 8192 frames, or 16384 samples. Play after PauseAndStopReading does not
  // restart the player.
  for (size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i], b[1024 + 16384 + i]) << i;
  EXPECT_EQ(reads.load(), readsAtStop);
}

TEST(Mixer, DestroyedPlayerIsSilentAndNoLongerRead) {
  auto ctx = NewNullAudioContext();
  std::atomic<int> reads{0};
  auto p = newPlayer(*ctx, ramp(10000, 4), &reads);
  p->Play();
  std::vector<float> out(256 * 2);
  ctx->Pull(out);
  // Dropping the player takes it out of the mix, so the next pull is all zeros and its stream is
  // not read again.
  p.reset();
  const int readsAtDrop = reads.load();
  ctx->Pull(out);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0; }));
  EXPECT_EQ(reads.load(), readsAtDrop);
}

TEST(Mixer, StreamEndIsFollowedBySilence) {
  auto ctx = NewNullAudioContext();
  const auto a = ramp(100, 6);
  auto p = newPlayer(*ctx, a);
  p->Play();
  // 100 frames is 200 samples of sound. The rest of the 300-frame buffer must be written with
  // zeros, replacing the 99 fill.
  std::vector<float> out(300 * 2, 99.0f);
  ctx->Pull(out);
  for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(out[i], a[i]) << i;
  for (size_t i = a.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;
}

TEST(Mixer, PlayersComeAndGoWhileAnotherThreadMixes) {
  // The game thread makes, plays, turns and drops players while the output pulls: nothing
  // may crash, and the mix stays within [-1, 1] (run this under the sanitizers).
  auto ctx = NewNullAudioContext();
  std::atomic<bool> done{false};
  std::atomic<long> buffers{0};
  // peak is written only by the output thread and is read after join.
  float peak = 0;
  std::thread output([&] {
    std::vector<float> out(1024 * 2);
    while (!done.load()) {
      ctx->Pull(out);
      for (float s : out) peak = std::max(peak, std::abs(s));
      buffers.fetch_add(1);
    }
  });
  std::vector<std::unique_ptr<AudioPlayer>> live;
  for (int i = 0; i < 300; ++i) {
    live.push_back(newPlayer(*ctx, ramp(4096, i)));
    live.back()->Play();
    live.back()->SetVolume((i % 5) / 4.0);
    // Every third round stops the oldest live player, and at most six are kept. Pulls therefore
    // see players added, stopped and destroyed at the same time.
    if (i % 3 == 0) live.front()->PauseAndStopReading();
    if (live.size() > 6) live.erase(live.begin());
    if (i % 50 == 0) std::this_thread::yield();
  }
  live.clear();
  while (buffers.load() < 10) std::this_thread::yield();
  done.store(true);
  output.join();
  EXPECT_LE(peak, 1.0f);
}

// Waits up to two seconds for the feeder to have done `rounds` rounds.
bool waitRounds(const detail::Feeder& f, uint64_t rounds) {
  // Polls every millisecond, up to 2000 times.
  for (int i = 0; i < 2000 && f.Rounds() < rounds; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return f.Rounds() >= rounds;
}

TEST(Feeder, SleepsUntilAPlayerIsNewOrARingRunsLow) {
  // Each voice's ring holds 64 frames. With no voices, the feeder must stay asleep.
  auto mixer = std::make_shared<detail::Mixer>(64);
  detail::Feeder feeder(mixer);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(feeder.Rounds(), 0u) << "woke with nothing to do";

  std::atomic<int> reads{0};
  auto voice = mixer->Add(std::make_unique<MemoryStream>(ramp(100000, 1), &reads));
  // Adding a voice and waking the feeder runs one round, which fills the new ring from its stream.
  // Afterwards, full rings leave the feeder asleep.
  feeder.Wake();
  ASSERT_TRUE(waitRounds(feeder, 1));
  const int readsAfterFill = reads.load();
  EXPECT_GT(readsAfterFill, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(feeder.Rounds(), 1u) << "woke again with every ring full";

  // A paused voice takes nothing; a playing one asks for a top-up from half full on.
  std::vector<float> out(16 * 2);
  // Each Mix takes 16 frames from a playing voice. Paused, it takes nothing and returns false.
  // Playing, 64→48 still returns false, while 48→32 reaches half and returns true to ask for a
  // top-up.
  EXPECT_FALSE(mixer->Mix(out));
  voice->Play();
  EXPECT_FALSE(mixer->Mix(out)) << "48 of 64 frames left";
  EXPECT_TRUE(mixer->Mix(out)) << "32 of 64 frames left";
  feeder.Wake();
  ASSERT_TRUE(waitRounds(feeder, 2));
  EXPECT_GT(reads.load(), readsAfterFill);
  EXPECT_FALSE(mixer->Mix(out)) << "the ring was full again";

  // A stream that has ended never asks for more.
  auto shortVoice = mixer->Add(std::make_unique<MemoryStream>(ramp(8, 2)));
  // The 8-frame stream ends during the fill round. With the first voice stopped and the short one
  // drained, Mix never asks for a top-up.
  voice->Stop();
  feeder.Wake();
  ASSERT_TRUE(waitRounds(feeder, 3));
  shortVoice->Play();
  EXPECT_FALSE(mixer->Mix(out));
  EXPECT_FALSE(mixer->Mix(out));
}

}  // namespace
}  // namespace halvenrook::platform
