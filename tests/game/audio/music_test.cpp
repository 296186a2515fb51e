// The music manager over a null audio output: fades, voices, errors and closing.
#include "game/audio/music.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "base/file.h"
#include "base/log.h"
#include "tests/fixtures/tempdir.h"
#include "tests/game/audio/musicfix.h"

namespace halvenrook::game::audio {
namespace {

using assets::musicdat::Track;
using namespace std::chrono_literals;

// One Update step; the fades in these tests span 80 of them, 2 s of game time.
constexpr auto kTick = 25ms;

// Track and ambient labels of the fixture's music table.
assets::musicdat::File table() {
  assets::musicdat::File f;
  // SetUpTestSuite writes no file for "Gone", and for "Broken" only an Ogg signature plus three
  // bytes, so both fail in PlayMusic: one at lookup, one at decoding.
  f.Tracks = {{"Title", "title.ogg"},
              {"Forest", "forest.ogg"},
              {"Both", "short.ogg"},
              {"Broken", "broken.ogg"},
              {"Gone", "gone.ogg"}};
  // "Both" is also an ambient, with a 0.4 s file against the track's 0.1 s, so the output shows
  // which of the two plays.
  f.Ambients = {{"Both", "long.ogg"}, {"Wind", "wind.ogg"}};
  f.Zones = {{"Dark_Forest", {{{{"Forest", 0.5f}}}}, 7}};
  return f;
}

class Music : public ::testing::Test {
 protected:
  // The directory is built once and shared by every test of the suite; each test still gets its
  // own context and manager from SetUp.
  static void SetUpTestSuite() {
    dir_ = new halvenrook::testing::TempDir();
    const auto tone = testing::ToneOgg(0.5, 440);
    testing::WriteMusic(dir_->Path() + "/game", table(),
                        {{"title.ogg", tone},
                         {"forest.ogg", testing::ToneOgg(0.5, 660)},
                         {"short.ogg", testing::ToneOgg(0.1, 440)},
                         {"long.ogg", testing::ToneOgg(0.4, 440)},
                         {"wind.ogg", tone},
                         {"broken.ogg", {'O', 'g', 'g', 'S', 0, 1, 2}}});
  }
  static void TearDownTestSuite() { delete dir_; }

  void SetUp() override {
    ctx_ = platform::NewNullAudioContext();
    auto m = newMusicManager(dir_->Path() + "/game", ctx_.get());
    ASSERT_TRUE(m) << m.error().Message();
    m_ = std::move(*m);
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) m_->Update(kTick);
  }
  std::vector<MusicManager::VoiceState> voices() { return m_->Voices(); }
  // The loudest sample of the next `frames` frames of the output.
  float peak(size_t frames) {
    // Two floats per frame: the output is pulled as interleaved stereo.
    std::vector<float> buf(frames * 2);
    ctx_->Pull(buf);
    float p = 0;
    for (float v : buf) p = std::max(p, std::abs(v));
    return p;
  }
  // One entry per voice: the label, "/loop" for a looping voice, "*" for the current one, then
  // volume->target as std::to_string prints them, with six decimals.
  std::string summary() {
    std::string s;
    for (const auto& v : voices()) {
      s += v.label + (v.loop ? "/loop" : "") + (v.current ? "*" : "") + " " +
           std::to_string(v.volume) + "->" + std::to_string(v.target) + "; ";
    }
    return s;
  }

  static halvenrook::testing::TempDir* dir_;
  std::unique_ptr<platform::NullAudioContext> ctx_;
  std::unique_ptr<MusicManager> m_;
};
halvenrook::testing::TempDir* Music::dir_ = nullptr;

TEST_F(Music, FadesInAlongTheSmoothstepOverEightyTicks) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  EXPECT_EQ(peak(1024), 0.0f);  // playing, but at volume 0 until the first advance
  const std::pair<int, double> marks[] = {{20, 0.15625}, {40, 0.5}, {80, 1.0}};
  int done = 0;
  for (const auto& [tick, want] : marks) {
    // Steps are counted from the previous mark, so the loop runs 20, 20 and then 40 more updates.
    ticks(tick - done);
    done = tick;
    ASSERT_EQ(voices().size(), 1u);
    EXPECT_DOUBLE_EQ(voices()[0].volume, want) << tick;
  }
  // An exact comparison: the fade must end on 1 with no rounding error, and 100 further ticks must
  // not move it.
  EXPECT_EQ(voices()[0].volume, 1.0);  // exactly
  ticks(100);
  EXPECT_EQ(voices()[0].volume, 1.0);
  EXPECT_GT(peak(1024), 0.3f);  // the player got the volume
}

// The master volume scales what the output hears at once, in the middle of a fade too, and
// leaves the voices' own volumes and fades alone.
TEST_F(Music, MasterVolumeScalesTheWholeOutput) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ticks(80);
  const float full = peak(4096);
  ASSERT_GT(full, 0.3f);
  m_->SetMasterVolume(0.5);
  // peak reads the output, which the master volume scales at once, while the voice's own volume
  // stays 1.
  EXPECT_NEAR(peak(4096), full * 0.5f, 0.02f);
  EXPECT_EQ(voices()[0].volume, 1.0);
  // A cross-fade under a master volume of 0.5 ends at half the new track's volume.
  ASSERT_TRUE(m_->PlayMusic("Forest", true, 1));
  ticks(40);
  // Forty ticks is half the fade and smoothstep(0.5) is 0.5, so both voices read 0.5; the summary
  // shows the voices' own volumes, not the master-scaled output.
  EXPECT_EQ(summary(), "Title/loop 0.500000->0.000000; Forest/loop* 0.500000->1.000000; ");
  ticks(40);
  const float half = peak(4096);
  m_->SetMasterVolume(0);
  EXPECT_EQ(peak(4096), 0.0f);
  m_->SetMasterVolume(7);  // clamped to 1
  EXPECT_EQ(m_->MasterVolume(), 1.0);
  EXPECT_NEAR(peak(4096), half * 2, 0.02f);
  m_->SetMasterVolume(std::nan(""));
  EXPECT_EQ(m_->MasterVolume(), 0.0);
}

TEST_F(Music, CrossFadeDropsTheOldVoiceInTheUpdateThatSilencesIt) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ticks(80);
  ASSERT_TRUE(m_->PlayMusic("Forest", true, 0.5));
  // No update has run yet, so the volumes are as they were; the new voice starts at 0 and is
  // current at once.
  EXPECT_EQ(summary(), "Title/loop 1.000000->0.000000; Forest/loop* 0.000000->0.500000; ");
  ticks(40);
  EXPECT_EQ(summary(), "Title/loop 0.500000->0.000000; Forest/loop* 0.250000->0.500000; ");
  ticks(39);
  ASSERT_EQ(voices().size(), 2u);
  EXPECT_GT(voices()[0].volume, 0);
  ticks(1);
  EXPECT_EQ(summary(), "Forest/loop* 0.500000->0.500000; ");
}

// A voice is matched by label and loop flag together. A voice given a new target starts a fresh
// 80-tick fade from wherever its volume is.
TEST_F(Music, PlayingAgainTakesTheVoiceBack) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ticks(80);
  // Same label and loop flag at the same volume: nothing changes.
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  EXPECT_EQ(summary(), "Title/loop* 1.000000->1.000000; ");
  // The other loop flag is another voice: a second player, and the first fades out.
  ASSERT_TRUE(m_->PlayMusic("Title", false, 1));
  EXPECT_EQ(summary(), "Title/loop 1.000000->0.000000; Title* 0.000000->1.000000; ");
  ticks(40);
  // Back to the looping one while it is halfway out: from 0.5, no new player.
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  EXPECT_EQ(summary(), "Title/loop* 0.500000->1.000000; Title 0.500000->0.000000; ");
  ticks(40);
  // Each voice is halfway through a fresh fade: the looping one is at 0.5 + 0.5 × 0.5 = 0.75, the
  // other at 0.5 − 0.5 × 0.5 = 0.25.
  EXPECT_EQ(summary(), "Title/loop* 0.750000->1.000000; Title 0.250000->0.000000; ");
  ticks(40);
  EXPECT_EQ(summary(), "Title/loop* 1.000000->1.000000; ");
}

// Asking again for the volume a fade already heads to keeps that fade, so 40 more ticks finish it
// at exactly 1. A new target of 0.5 from 1 starts a fresh fade that is at 0.75 halfway.
TEST_F(Music, ARunningFadeToTheSameVolumeGoesOn) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ticks(40);
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ASSERT_TRUE(m_->SetVolume(1));
  ticks(40);
  EXPECT_EQ(voices()[0].volume, 1.0);
  ASSERT_TRUE(m_->SetVolume(0.5));
  ticks(40);
  EXPECT_DOUBLE_EQ(voices()[0].volume, 0.75);
}

TEST_F(Music, ErrorsChangeNothing) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 0.5));
  ticks(30);
  const std::string before = summary();
  struct failure {
    std::function<base::Status()> call;
    std::string message;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The volume is checked before the label, so "Nope" at NaN reports the volume. Labels are
  // case-sensitive. The archive error quotes the looked-up entry name with each backslash doubled.
  const failure cases[] = {
      {[&] { return m_->PlayMusic("Title", true, 1.5); }, "audio: invalid music volume 1.5"},
      {[&] { return m_->PlayMusic("Forest", true, -0.1); }, "audio: invalid music volume -0.1"},
      {[&] { return m_->PlayMusic("Nope", true, nan); }, "audio: invalid music volume NaN"},
      {[&] { return m_->SetVolume(1.5); }, "audio: invalid music volume 1.5"},
      {[&] { return m_->SetVolume(-0.1); }, "audio: invalid music volume -0.1"},
      {[&] { return m_->SetVolume(nan); }, "audio: invalid music volume NaN"},
      {[&] { return m_->PlayMusic("title", true, 1); }, "audio: unknown music track: \"title\""},
      {[&] { return m_->PlayMusic("Gone", true, 1); },
       "sound.cmp lookup \"gone.ogg\": soundcmp: entry \"wav\\\\music\\\\gone.ogg\" not found"},
  };
  for (const auto& c : cases) {
    auto st = c.call();
    ASSERT_FALSE(st) << c.message;
    EXPECT_EQ(st.error().Message(), c.message);
    EXPECT_EQ(summary(), before) << c.message;
  }
  auto unknown = m_->PlayMusic("Nope", false, 1);
  ASSERT_FALSE(unknown);
  EXPECT_TRUE(unknown.error().Is(ErrUnknownTrack()));
  auto broken = m_->PlayMusic("Broken", false, 1);
  ASSERT_FALSE(broken);
  // Only the prefix is fixed; the rest of the message comes from the Vorbis decoder.
  EXPECT_TRUE(broken.error().Message().starts_with("vorbis decode \"broken.ogg\": "))
      << broken.error().Message();
  EXPECT_EQ(summary(), before);
  // The edges of the range are volumes.
  EXPECT_TRUE(m_->SetVolume(0));
  EXPECT_TRUE(m_->SetVolume(1));
}

TEST_F(Music, ZeroDurationsAndSilentCurrentVoices) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  m_->Update(0ms);
  m_->Update(-25ms);
  EXPECT_EQ(summary(), "Title/loop* 0.000000->1.000000; ");
  ticks(1);
  EXPECT_GT(voices()[0].volume, 0);
  // A current voice at volume 0 plays on silently and stays.
  ASSERT_TRUE(m_->PlayMusic("Forest", true, 0));
  ticks(200);
  EXPECT_EQ(summary(), "Forest/loop* 0.000000->0.000000; ");
}

TEST_F(Music, FadeOutEmptiesTheListWithinEightyTicks) {
  ASSERT_TRUE(m_->SetVolume(0.5));  // no current voice: nothing, no error
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ticks(20);
  ASSERT_TRUE(m_->PlayMusic("Forest", true, 1));
  ticks(50);
  m_->FadeOut();
  // Title keeps its running fade; Forest starts one from where it is.
  EXPECT_EQ(summary(), "Title/loop 0.049438->0.000000; Forest/loop 0.683594->0.000000; ");
  ASSERT_TRUE(m_->SetVolume(1));  // no current voice any more: nothing changes
  // Title has 30 ticks left of its fade, so it is still there after 29.
  ticks(29);
  EXPECT_EQ(voices().size(), 2u);
  ticks(1);
  // Forest is 30 ticks into its new fade: smoothstep(0.375) = 0.31640625, and 0.68359375 × (1 −
  // 0.31640625) ≈ 0.467300. It ends 50 ticks later.
  EXPECT_EQ(summary(), "Forest/loop 0.467300->0.000000; ");
  ticks(49);
  EXPECT_EQ(voices().size(), 1u);
  ticks(1);
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(peak(1024), 0.0f);
}

TEST_F(Music, ATrackHidesTheAmbientOfItsLabel) {
  ASSERT_EQ(m_->Tracks(), table().Tracks);
  ASSERT_EQ(m_->Ambients(), table().Ambients);
  ASSERT_EQ(m_->Zones(), table().Zones);
  // "Both" is the 0.1 s track, not the 0.4 s ambient: played once, it is silent by 0.2 s.
  ASSERT_TRUE(m_->PlayMusic("Both", false, 1));
  ticks(80);
  // Each 4410-frame pull is 0.1 s at 44100 Hz; the second pull must be silent, which the 0.1 s
  // track allows and the 0.4 s ambient would not.
  EXPECT_GT(peak(4410), 0.2f);
  EXPECT_EQ(peak(4410), 0.0f);
  // The looping one goes on.
  ASSERT_TRUE(m_->PlayMusic("Both", true, 1));
  ticks(80);
  EXPECT_GT(peak(44100), 0.2f);
  EXPECT_GT(peak(4410), 0.2f);
}

TEST_F(Music, StopAndClose) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ASSERT_TRUE(m_->PlayMusic("Forest", true, 1));
  ticks(40);
  EXPECT_GT(peak(1024), 0.1f);
  // Stop drops every voice at once, without a fade.
  m_->Stop();
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(peak(1024), 0.0f);
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ticks(10);
  EXPECT_TRUE(m_->Close());
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(peak(1024), 0.0f);
  EXPECT_TRUE(m_->Close());  // again: nothing, no error
  // After Close the archive lookup fails, so nothing can play again.
  auto st = m_->PlayMusic("Title", true, 1);
  ASSERT_FALSE(st);
  EXPECT_TRUE(st.error().Message().starts_with("sound.cmp lookup \"title.ogg\": "));
}

TEST_F(Music, DestroyingTheManagerSilencesIt) {
  ASSERT_TRUE(m_->PlayMusic("Title", true, 1));
  ticks(80);
  EXPECT_GT(peak(1024), 0.1f);
  m_.reset();
  EXPECT_EQ(peak(1024), 0.0f);
}

// Each write clears the previous error and exposes the next one, in the order construction runs:
// music.dat is read and decoded before sound.cmp is opened and its index read. Construction needs
// no audio context.
TEST(MusicManager, ConstructionErrors) {
  halvenrook::testing::TempDir d;
  const std::string g = d.Path();
  auto err = [&] {
    auto m = newMusicManager(g, nullptr);
    return m ? std::string("ok") : m.error().Message();
  };
  EXPECT_EQ(err(), "open music.dat: open " + g + "/sound/music.dat: no such file or directory");
  d.Write("sound/music.dat", "");
  EXPECT_EQ(err(), "decode music.dat: music.dat section 1 (tracks): EOF");
  d.Write("sound/music.dat", std::string(12, '\0'));
  EXPECT_EQ(err(), "open sound.cmp: open " + g + "/dat/sound.cmp: no such file or directory");
  d.Write("dat/sound.cmp", "\1");
  EXPECT_EQ(err(), "read sound.cmp index: read count: EOF");
  d.Write("dat/sound.cmp", std::string(4, '\0'));
  EXPECT_EQ(err(), "ok");
}

// The output comes from a function and is not asked for at construction. Its failure surfaces only
// when PlayMusic makes a player, prefixed with "audio player: ", and no voice is added.
TEST(MusicManager, NoOutputFailsThePlayer) {
  halvenrook::testing::TempDir d;
  testing::WriteMusic(d.Path(), table(), {{"title.ogg", testing::ToneOgg(0.1, 440)}});
  auto m = newMusicManager(d.Path(), []() -> base::Result<platform::AudioContext*> {
    return base::Fail(base::Error::New("no audio device"));
  });
  ASSERT_TRUE(m);
  auto st = (*m)->PlayMusic("Title", true, 1);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Message(), "audio player: no audio device");
  EXPECT_TRUE((*m)->Voices().empty());
}

// A real install's archive: names scrambled with a table of its own, stored in another case
// than music.dat spells them, among many other sounds.
TEST(MusicManager, RecoversTheArchivesNameTable) {
  // A fixed seed makes the key, the names and the shuffle the same on every run.
  std::mt19937 rng(12);
  assets::soundcmp::NameKey key;
  for (uint8_t& b : key) b = static_cast<uint8_t>(rng());
  assets::musicdat::File f;
  std::vector<assets::soundcmp::Source> sounds;
  const auto tone = testing::ToneOgg(0.1, 440);
  const char* names[] = {"Title", "Village", "Forest", "Highlands", "Coast", "Winter"};
  for (const char* n : names) {
    std::string file = std::string(n) + "_theme.ogg";
    f.Tracks.push_back({n, file});
    std::string stored = file;
    // The names are stored in uppercase while music.dat spells them in mixed case, so the lookup
    // must not depend on case.
    for (char& c : stored) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    sounds.push_back({stored, tone});
  }
  for (int i = 0; i < 200; ++i) {
    sounds.push_back({"..\\sfx\\hit_" + std::to_string(rng() % 1000) + ".wav", {1, 2, 3}});
  }
  std::shuffle(sounds.begin(), sounds.end(), rng);

  std::vector<std::string> lines;
  base::SetLogSink([&](std::string_view l) { lines.emplace_back(l.substr(20)); });
  halvenrook::testing::TempDir d;
  testing::WriteMusic(d.Path(), f, sounds, key);
  auto ctx = platform::NewNullAudioContext();
  auto m = newMusicManager(d.Path(), ctx.get());
  // The sink is reset before any assertion, so later log lines do not land in lines.
  base::SetLogSink({});
  ASSERT_TRUE(m) << m.error().Message();
  EXPECT_EQ(lines, std::vector<std::string>{
                       "sound.cmp: names scrambled with another table; using one recovered from "
                       "6 index names (6 of 6 music files found, 0 with the built-in table)"});
  for (const char* n : names) EXPECT_TRUE((*m)->PlayMusic(n, true, 1)) << n;

  // Under the built-in table nothing is recovered and nothing is logged.
  halvenrook::testing::TempDir plain;
  testing::WriteMusic(plain.Path(), f, sounds);
  lines.clear();
  base::SetLogSink([&](std::string_view l) { lines.emplace_back(l.substr(20)); });
  auto m2 = newMusicManager(plain.Path(), ctx.get());
  base::SetLogSink({});
  ASSERT_TRUE(m2);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE((*m2)->PlayMusic("Coast", true, 1));
}

}  // namespace
}  // namespace halvenrook::game::audio
