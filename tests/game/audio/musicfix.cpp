/*
 * Builds fixture game directories. ToneOgg samples a stereo sine at 44100 Hz and encodes it as
 * Vorbis. WriteMusic writes the encoded music table to sound/music.dat, and the sources, each
 * renamed under wav\music\, to dat/sound.cmp with the given name key.
 */
#include "tests/game/audio/musicfix.h"

#include <cmath>
#include <numbers>

#include "assets/musicdat/writer.h"
#include "base/file.h"
#include "platform/vorbiswriter/vorbis_writer.h"

namespace halvenrook::game::audio::testing {

std::vector<uint8_t> ToneOgg(double seconds, double hz, float amplitude) {
  // The frame count is truncated: 0.1 s gives 4410 frames.
  const auto frames = static_cast<size_t>(seconds * 44100);
  std::vector<float> samples(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const auto v = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / 44100));
    samples[2 * i] = v;
    samples[2 * i + 1] = v;
  }
  auto ogg = platform::EncodeVorbis(samples, 2, 44100, 0.3f);
  // A failed encode yields an empty vector instead of an error.
  return ogg ? std::move(*ogg) : std::vector<uint8_t>{};
}

void WriteMusic(const std::string& dir, const assets::musicdat::File& table,
                const std::vector<assets::soundcmp::Source>& sounds,
                const assets::soundcmp::NameKey& key) {
  (void)base::MkdirAll(dir + "/sound");
  (void)base::MkdirAll(dir + "/dat");
  (void)base::WriteFile(dir + "/sound/music.dat", assets::musicdat::Encode(table));
  std::vector<assets::soundcmp::Source> stored = sounds;
  for (auto& s : stored) s.Name = "wav\\music\\" + s.Name;
  (void)base::WriteFile(dir + "/dat/sound.cmp", assets::soundcmp::Encode(stored, key));
}

}  // namespace halvenrook::game::audio::testing
