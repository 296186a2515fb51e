#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "audio_streams.h"
#include "platform/audio/audio.h"
#include "platform/vorbiswriter/vorbis_writer.h"

namespace halvenrook::platform {
namespace {

using testing::Tone;

std::vector<uint8_t> encode(const std::vector<float>& samples, int channels) {
  auto file = EncodeVorbis(samples, channels, kAudioSampleRate, 0.5f);
  EXPECT_TRUE(file) << file.error().Message();
  return file ? *file : std::vector<uint8_t>{};
}

std::unique_ptr<SampleStream> open(std::vector<uint8_t> file) {
  auto s = NewVorbisStream(std::move(file));
  EXPECT_TRUE(s) << s.error().Message();
  return s ? std::move(*s) : nullptr;
}

// Reads the whole stream in reads of `chunk` floats.
std::vector<float> readAll(SampleStream& s, size_t chunk = 2000) {
  std::vector<float> all, buf(chunk);
  for (;;) {
    auto n = s.Read(buf);
    EXPECT_TRUE(n) << n.error().Message();
    if (!n || *n == 0) return all;
    all.insert(all.end(), buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(*n));
  }
}

double rmsError(const std::vector<float>& got, const std::vector<float>& want) {
  double sum = 0;
  for (size_t i = 0; i < want.size(); ++i) sum += (got[i] - want[i]) * (got[i] - want[i]);
  return std::sqrt(sum / static_cast<double>(want.size()));
}

TEST(Vorbis, DecodesStereoWithItsLengthInBytes) {
  const size_t frames = 30000;  // not a multiple of any block size
  const auto tone = Tone(frames, 100.25, 0.5);
  auto s = open(encode(tone, 2));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Length(), static_cast<int64_t>(frames) * 8);
  const auto got = readAll(*s, 1002);
  ASSERT_EQ(got.size(), tone.size());
  EXPECT_LT(rmsError(got, tone), 0.01);  // lossy, but the same tone on the right channels
  std::vector<float> more(64);
  EXPECT_EQ(s->Read(more).value_or(99), 0u);
}

TEST(Vorbis, MonoPlaysOnBothChannels) {
  const size_t frames = 20000;
  std::vector<float> mono(frames);
  for (size_t i = 0; i < frames; ++i) mono[i] = static_cast<float>(0.4 * std::sin(i * 0.05));
  auto s = open(encode(mono, 1));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Length(), static_cast<int64_t>(frames) * 8);
  const auto got = readAll(*s);
  ASSERT_EQ(got.size(), frames * 2);
  std::vector<float> left(frames);
  for (size_t i = 0; i < frames; ++i) {
    ASSERT_EQ(got[2 * i], got[2 * i + 1]) << i;
    left[i] = got[2 * i];
  }
  EXPECT_LT(rmsError(left, mono), 0.01);
}

TEST(Vorbis, SeekGivesTheSameSamplesAsReadingThrough) {
  const size_t frames = 40000;
  const auto file = encode(Tone(frames, 77.7, 0.6), 2);
  auto s = open(file);
  ASSERT_NE(s, nullptr);
  const auto all = readAll(*s);
  ASSERT_EQ(all.size(), frames * 2);
  for (int64_t frame : {int64_t{0}, int64_t{1}, int64_t{12345}, int64_t{39999}}) {
    SCOPED_TRACE(frame);
    ASSERT_TRUE(s->Seek(frame * 8));
    std::vector<float> buf(2);
    ASSERT_EQ(s->Read(buf).value_or(0), 2u);
    EXPECT_NEAR(buf[0], all[2 * frame], 1e-6);
    EXPECT_NEAR(buf[1], all[2 * frame + 1], 1e-6);
  }
  ASSERT_TRUE(s->Seek(s->Length()));
  std::vector<float> buf(8);
  EXPECT_EQ(s->Read(buf).value_or(99), 0u);
  for (int64_t bad : {int64_t{-8}, int64_t{4}, s->Length() + 8}) {
    auto r = s->Seek(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_EQ(r.error().Message(),
              fmt::format("vorbis: seek to {} outside 0..{} or not on a frame", bad, s->Length()));
  }
}

TEST(Vorbis, BadInputIsAnError) {
  const auto good = encode(Tone(5000, 50, 0.5), 2);
  std::vector<float> three(5000 * 3, 0.25f);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  std::vector<uint8_t> garbage(4096);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 131 + 7);
  const Case cases[] = {
      {"three channels", encode(three, 3), "vorbis: 3 channels (want 1 or 2)"},
      {"garbage", garbage, "vorbis: not Ogg Vorbis data"},
      {"empty", {}, "vorbis: not Ogg Vorbis data"},
      {"headers cut short", std::vector<uint8_t>(good.begin(), good.begin() + 200),
       "vorbis: not Ogg Vorbis data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = NewVorbisStream(c.bytes);
    ASSERT_FALSE(s);
    EXPECT_EQ(s.error().Message(), c.message);
  }
}

// The stream's length comes from the last page's granule position; one that no byte offset
// can hold is an error, one that just fits opens and plays what the file really holds.
TEST(Vorbis, HugeLastGranuleIsAnErrorOrPlaysWhatIsThere) {
  // Noise, so that the audio takes several pages: the decoder counts the start of the
  // stream from the first audio page's granule position, the end from the last page's.
  const size_t frames = 20000;
  std::vector<float> tone(frames * 2);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
  for (float& v : tone) v = noise(rng);
  const auto good = encode(tone, 2);
  const int64_t max = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* name;
    int64_t granule;
    const char* message;  // nullptr: opens
  };
  const Case cases[] = {
      {"2^61", int64_t{1} << 61,
       "vorbis: stream length of 2305843009213693952 frames is too large"},
      {"2^63 - 1", max, "vorbis: stream length of 9223372036854775807 frames is too large"},
      {"one past the largest", max / 8 + 1,
       "vorbis: stream length of 1152921504606846976 frames is too large"},
      {"the largest that fits", max / 8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto file = good;
    ASSERT_TRUE(SetLastGranule(file, c.granule));
    auto s = NewVorbisStream(file);
    if (c.message != nullptr) {
      ASSERT_FALSE(s);
      EXPECT_EQ(s.error().Message(), c.message);
      continue;
    }
    ASSERT_TRUE(s) << s.error().Message();
    EXPECT_EQ((*s)->Length(), c.granule * 8);
    // The pages end long before the claimed length: reading stops with what is there.
    const auto got = readAll(**s);
    EXPECT_GE(got.size(), tone.size());
    EXPECT_LE(got.size(), tone.size() + 2 * 4096);
  }
  // The writer refuses what is not a sequence of pages.
  std::vector<uint8_t> notOgg(100, 7);
  EXPECT_FALSE(SetLastGranule(notOgg, 1));
}

TEST(Vorbis, DamagedAudioPagesDecodeWithoutCrashing) {
  // Headers intact, audio pages scribbled over: reading may end early or report an error,
  // but never runs past the stream's length.
  auto file = encode(Tone(200000, 60, 0.5), 2);
  for (size_t i = file.size() / 2; i < file.size() * 3 / 4; i += 997) file[i] ^= 0x5a;
  auto s = NewVorbisStream(file);
  ASSERT_TRUE(s) << s.error().Message();
  std::vector<float> buf(4096);
  int64_t total = 0;
  for (int i = 0; i < 1000; ++i) {
    auto n = (*s)->Read(buf);
    if (!n || *n == 0) break;
    total += static_cast<int64_t>(*n) * 4;
  }
  EXPECT_GT(total, 0);
  EXPECT_LE(total, (*s)->Length());
}

}  // namespace
}  // namespace halvenrook::platform
