#include "tools/mkdemo/music.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

// Scales as semitone steps from the tonic.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kAeolian = {0, 2, 3, 5, 7, 8, 10};

struct Chord {
  int root;  // MIDI note of the root in the bass octave
  bool minor;
  bool seventh = false;
  // Chord tones above the root, in semitones.
  std::vector<int> Tones() const {
    std::vector<int> t = {0, minor ? 3 : 4, 7};
    if (seventh) t.push_back(minor ? 10 : 11);
    return t;
  }
};

// The frame of a piece: tempo, metre, key, the chord of each bar.
struct Piece {
  double bpm;
  int beats;                // per bar
  int tonic;                // MIDI
  std::vector<int> scale;   // semitones
  std::vector<Chord> bars;  // one chord per bar
  double Beat() const { return 60.0 / bpm; }
  double Bar() const { return Beat() * beats; }
  double Length() const { return Bar() * static_cast<double>(bars.size()); }
  // The loop's length in whole sample frames (the beat is rounded so that bars align).
  int64_t Frames() const {
    const int64_t beat = static_cast<int64_t>(std::llround(Beat() * kSampleRate));
    return beat * beats * static_cast<int64_t>(bars.size());
  }
  // Time of a beat, using the same rounded beat length as Frames().
  double At(int bar, double beat) const {
    const double b = std::llround(Beat() * kSampleRate) / static_cast<double>(kSampleRate);
    return (bar * beats + beat) * b;
  }
  bool InScale(int midi) const {
    const int d = ((midi - tonic) % 12 + 12) % 12;
    return std::find(scale.begin(), scale.end(), d) != scale.end();
  }
  // The scale note `steps` scale degrees away from `midi` (which should be in the scale).
  int Step(int midi, int steps) const {
    int m = midi;
    const int dir = steps > 0 ? 1 : -1;
    for (int s = 0; s != steps; s += dir) {
      do {
        m += dir;
      } while (!InScale(m));
    }
    return m;
  }
};

// The nearest chord tone of `chord` to `near`, in any octave.
int NearestChordTone(const Chord& chord, int near) {
  int best = near, dist = 1000;
  for (int octave = -3; octave <= 5; ++octave) {
    for (int t : chord.Tones()) {
      const int m = chord.root + t + 12 * octave;
      if (std::abs(m - near) < dist) {
        dist = std::abs(m - near);
        best = m;
      }
    }
  }
  return best;
}

using Instrument = std::function<void(Loop&, const Note&)>;

// A sustained chord per bar.
void PadChords(Loop& loop, const Piece& p, int octave_shift, float vel) {
  for (size_t b = 0; b < p.bars.size(); ++b) {
    for (int t : p.bars[b].Tones()) {
      Note n;
      n.start = p.At(static_cast<int>(b), 0);
      n.length = p.Bar() * 0.98;
      n.freq = MidiToHz(p.bars[b].root + 12 + 12 * octave_shift + t);
      n.velocity = vel;
      n.pan = (t - 4) / 12.0f;
      Pad(loop, n);
    }
  }
}

// Broken chords on a plucked string: `pattern` lists chord-tone indices per subdivision
// (-1 rests), tones beyond the chord climb an octave.
void Arpeggio(Loop& loop, const Piece& p, int octave_shift, double subdivision,
              const std::vector<int>& pattern, float vel, float brightness, uint64_t seed) {
  const int steps = static_cast<int>(std::lround(p.beats / subdivision));
  for (size_t b = 0; b < p.bars.size(); ++b) {
    const std::vector<int> tones = p.bars[b].Tones();
    for (int s = 0; s < steps; ++s) {
      const int idx = pattern[s % pattern.size()];
      if (idx < 0) continue;
      const int octave = idx / static_cast<int>(tones.size());
      const int tone = tones[idx % tones.size()];
      Note n;
      n.start = p.At(static_cast<int>(b), s * subdivision);
      n.length = subdivision * p.Beat();
      n.freq = MidiToHz(p.bars[b].root + 12 * (1 + octave_shift + octave) + tone);
      n.velocity = vel * (s == 0 ? 1.0f : 0.8f);
      n.pan = -0.3f + 0.6f * static_cast<float>(idx) / 6.0f;
      Pluck(loop, n, brightness, SeedOf(seed, b, s));
    }
  }
}

void BassLine(Loop& loop, const Piece& p, bool fifth_on_half, float vel, const Instrument& play) {
  for (size_t b = 0; b < p.bars.size(); ++b) {
    Note n;
    n.start = p.At(static_cast<int>(b), 0);
    n.length = (fifth_on_half ? p.beats / 2.0 : p.beats) * p.Beat() * 0.95;
    n.freq = MidiToHz(p.bars[b].root);
    n.velocity = vel;
    play(loop, n);
    if (fifth_on_half) {
      n.start = p.At(static_cast<int>(b), p.beats / 2.0);
      n.freq = MidiToHz(p.bars[b].root + 7);
      n.velocity = vel * 0.8f;
      play(loop, n);
    }
  }
}

// A melody: a two-bar rhythm motif repeated with new pitches, chord tones on strong beats,
// steps between them, kept within [low, high], ending on the tonic.
void Melody(Loop& loop, const Piece& p, int low, int high, float vel, float pan, uint64_t seed,
            const std::vector<std::vector<double>>& rhythms, const Instrument& play,
            int rest_every = 4) {
  Rng rng(seed);
  const size_t n_bars = p.bars.size();
  std::vector<std::vector<double>> motif = {
      rhythms[rng.Int(0, static_cast<int>(rhythms.size()) - 1)],
      rhythms[rng.Int(0, static_cast<int>(rhythms.size()) - 1)]};
  int pitch = NearestChordTone(p.bars[0], (low + high) / 2);
  int direction = 1;
  for (size_t b = 0; b < n_bars; ++b) {
    const bool last = b + 1 == n_bars;
    const bool phrase_end = (b + 1) % static_cast<size_t>(rest_every) == 0;
    std::vector<double> rhythm = motif[b % 2];
    if (b % 4 >= 2 && rng.Chance(0.35))
      rhythm = rhythms[rng.Int(0, static_cast<int>(rhythms.size()) - 1)];
    if (phrase_end) rhythm = {static_cast<double>(p.beats) - 1, -1.0};  // a long note, a breath
    if (last) rhythm = {static_cast<double>(p.beats) - 1, -1.0};
    double beat = 0;
    for (size_t k = 0; k < rhythm.size(); ++k) {
      const double len = rhythm[k];
      if (len < 0) {  // a rest of one beat
        beat += 1;
        continue;
      }
      if (last && k == 0) {
        pitch = p.tonic + 12 * ((low - p.tonic + 11) / 12);
        while (pitch < low) pitch += 12;
      } else if (beat == 0 || len >= 2) {
        pitch = NearestChordTone(p.bars[b], pitch + direction * rng.Int(1, 3));
      } else {
        pitch = p.Step(p.InScale(pitch) ? pitch : NearestChordTone(p.bars[b], pitch),
                       direction * rng.Int(1, 2));
      }
      if (pitch > high) {
        pitch = p.Step(NearestChordTone(p.bars[b], high), -1);
        direction = -1;
      }
      if (pitch < low) {
        pitch = p.Step(NearestChordTone(p.bars[b], low), 1);
        direction = 1;
      }
      if (rng.Chance(0.25)) direction = -direction;
      Note n;
      n.start = p.At(static_cast<int>(b), beat);
      n.length = len * p.Beat() * 0.92;
      n.freq = MidiToHz(pitch);
      n.velocity = vel * (beat == 0 ? 1.0f : 0.85f);
      n.pan = pan;
      play(loop, n);
      beat += len;
    }
  }
}

// Drum pattern per bar: (beat, low?, velocity).
struct Hit {
  double beat;
  bool low;
  float vel;
};
void Drums(Loop& loop, const Piece& p, const std::vector<Hit>& pattern, uint64_t seed) {
  for (size_t b = 0; b < p.bars.size(); ++b) {
    for (size_t k = 0; k < pattern.size(); ++k) {
      const Hit& h = pattern[k];
      Drum(loop, p.At(static_cast<int>(b), h.beat), h.vel, h.low, h.low ? 0.0f : 0.25f,
           SeedOf(seed, b, k));
    }
  }
}

void Shakers(Loop& loop, const Piece& p, double every, float vel, uint64_t seed) {
  const int steps = static_cast<int>(std::lround(p.beats / every));
  for (size_t b = 0; b < p.bars.size(); ++b) {
    for (int s = 0; s < steps; ++s) {
      Shaker(loop, p.At(static_cast<int>(b), s * every), vel * (s % 2 == 0 ? 1.0f : 0.6f), 0.4f,
             SeedOf(seed, b, s));
    }
  }
}

const Instrument kFlute = [](Loop& l, const Note& n) { Flute(l, n); };
const Instrument kBell = [](Loop& l, const Note& n) { Bell(l, n); };
const Instrument kBass = [](Loop& l, const Note& n) { Bass(l, n); };

Chord Maj(int root) { return {root, false}; }
Chord Min(int root) { return {root, true}; }

Loop Title(uint64_t seed) {
  // D major, slow and broad: D Bm G A | D Bm Em A.
  const Piece p{
      76, 4, 62, kMajor, {Maj(50), Min(47), Maj(43), Maj(45), Maj(50), Min(47), Min(52), Maj(45)}};
  Loop loop(p.Frames());
  PadChords(loop, p, 0, 0.22f);
  Arpeggio(loop, p, 1, 0.5, {0, 1, 2, 3, 4, 3, 2, 1}, 0.32f, 0.55f, SeedOf(seed, "harp"));
  BassLine(loop, p, false, 0.4f, kBass);
  Melody(loop, p, 74, 88, 0.3f, 0.1f, SeedOf(seed, "title-melody"),
         {{2, 1, 1}, {1, 1, 2}, {3, 1}, {1.5, 0.5, 2}}, kFlute);
  Drums(loop, p, {{0, true, 0.5f}, {2.5, true, 0.25f}}, SeedOf(seed, "drums"));
  Reverb(loop, 0.55f, 0.84f);
  return loop;
}

Loop Village(uint64_t seed) {
  // G major folk dance in three: G C D G | Em C D G | G C G D | Em C D G.
  const Piece p{138,
                3,
                67,
                kMajor,
                {Maj(43), Maj(48), Maj(50), Maj(43), Min(40), Maj(48), Maj(50), Maj(43), Maj(43),
                 Maj(48), Maj(43), Maj(50), Min(40), Maj(48), Maj(50), Maj(43)}};
  Loop loop(p.Frames());
  // Lute: bass note on one, chord strums on two and three.
  Arpeggio(loop, p, 0, 1.0, {0, 4, 4}, 0.34f, 0.7f, SeedOf(seed, "lute-a"));
  Arpeggio(loop, p, 1, 1.0, {-1, 1, 1}, 0.26f, 0.7f, SeedOf(seed, "lute-b"));
  Arpeggio(loop, p, 1, 1.0, {-1, 2, 2}, 0.24f, 0.7f, SeedOf(seed, "lute-c"));
  Melody(loop, p, 74, 86, 0.3f, -0.15f, SeedOf(seed, "village-melody"),
         {{1, 1, 1}, {0.5, 0.5, 1, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {2, 1}}, kFlute, 4);
  BassLine(loop, p, false, 0.3f, kBass);
  Drums(loop, p, {{0, true, 0.55f}, {1, false, 0.18f}, {2, false, 0.22f}}, SeedOf(seed, "drums"));
  Shakers(loop, p, 0.5, 0.1f, SeedOf(seed, "shaker"));
  Reverb(loop, 0.3f, 0.78f);
  return loop;
}

Loop Forest(uint64_t seed) {
  // D dorian, hushed: Dm C Dm Am Bb C.
  const Piece p{66, 4, 62, kDorian, {Min(50), Maj(48), Min(50), Min(45), Maj(46), Maj(48)}};
  Loop loop(p.Frames());
  PadChords(loop, p, -1, 0.26f);
  Arpeggio(loop, p, 1, 1.0, {0, 2, 4, 2}, 0.22f, 0.35f, SeedOf(seed, "harp"));
  Melody(loop, p, 74, 86, 0.22f, 0.3f, SeedOf(seed, "forest-melody"),
         {{1, 1, 2}, {2, 2}, {1.5, 0.5, 2}, {3, 1}}, kBell, 2);
  BassLine(loop, p, false, 0.3f, kBass);
  Reverb(loop, 0.7f, 0.88f);
  return loop;
}

Loop Highlands(uint64_t seed) {
  // A minor over a drone: Am F G Am | Am F G E.
  const Piece p{84,
                4,
                69,
                kAeolian,
                {Min(45), Maj(41), Maj(43), Min(45), Min(45), Maj(41), Maj(43), Maj(40)}};
  Loop loop(p.Frames());
  for (size_t b = 0; b < p.bars.size(); ++b) {  // the drone: A and E under everything
    for (int t : {45, 52}) {
      Note n{p.At(static_cast<int>(b), 0), p.Bar() * 0.99, MidiToHz(t), 0.12f,
             t == 45 ? -0.4f : 0.4f};
      Pad(loop, n);
    }
  }
  PadChords(loop, p, 0, 0.16f);
  Melody(loop, p, 69, 84, 0.32f, 0.0f, SeedOf(seed, "highland-melody"),
         {{1.5, 0.5, 1, 1}, {1, 0.5, 0.5, 2}, {0.5, 0.5, 1, 2}, {2, 1, 1}}, kFlute);
  BassLine(loop, p, true, 0.34f, kBass);
  Drums(loop, p, {{0, true, 0.6f}, {1.5, false, 0.18f}, {2, true, 0.45f}, {3.5, false, 0.2f}},
        SeedOf(seed, "drums"));
  Reverb(loop, 0.4f, 0.82f);
  return loop;
}

Loop Coast(uint64_t seed) {
  // F major, rocking: F C Dm Bb | F C Bb C.
  const Piece p{
      84, 4, 65, kMajor, {Maj(41), Maj(48), Min(50), Maj(46), Maj(41), Maj(48), Maj(46), Maj(48)}};
  Loop loop(p.Frames());
  PadChords(loop, p, 0, 0.18f);
  Arpeggio(loop, p, 1, 0.5, {0, 2, 4, 5, 4, 2, 1, 2}, 0.26f, 0.5f, SeedOf(seed, "harp"));
  Melody(loop, p, 72, 86, 0.22f, -0.2f, SeedOf(seed, "coast-melody"),
         {{2, 2}, {3, 1}, {1, 1, 2}, {2, 1, 1}}, kBell);
  BassLine(loop, p, true, 0.28f, kBass);
  Shakers(loop, p, 1.0, 0.06f, SeedOf(seed, "shaker"));
  Reverb(loop, 0.55f, 0.85f);
  return loop;
}

Loop Winter(uint64_t seed) {
  // E minor waltz on bells: Em C G D | Em C Am B.
  const Piece p{100,
                3,
                64,
                kAeolian,
                {Min(40), Maj(48), Maj(43), Maj(50), Min(40), Maj(48), Min(45), Maj(47), Min(40),
                 Maj(48), Maj(43), Maj(47)}};
  Loop loop(p.Frames());
  PadChords(loop, p, 0, 0.2f);
  Arpeggio(loop, p, 1, 1.0, {0, 2, 4}, 0.16f, 0.3f, SeedOf(seed, "harp"));
  Melody(loop, p, 76, 91, 0.24f, 0.2f, SeedOf(seed, "winter-melody"),
         {{1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {3}}, kBell);
  BassLine(loop, p, false, 0.26f, kBass);
  Reverb(loop, 0.75f, 0.9f);
  return loop;
}

Loop Ambient(const std::string& label, uint64_t seed) {
  const int64_t frames = 10 * static_cast<int64_t>(kSampleRate);
  Loop loop(frames);
  if (label == "amb_meadow") {
    Wind(loop, 0.25f, SeedOf(seed, 1));
    Birds(loop, 14, 0.8f, SeedOf(seed, 2));
  } else if (label == "amb_forest") {
    Wind(loop, 0.35f, SeedOf(seed, 3));
    Birds(loop, 6, 0.55f, SeedOf(seed, 4));
    Crickets(loop, 0.35f, SeedOf(seed, 5));
  } else if (label == "amb_water") {
    Stream(loop, 0.6f, SeedOf(seed, 6));
    Birds(loop, 3, 0.4f, SeedOf(seed, 7));
  } else if (label == "amb_wind") {
    Wind(loop, 0.8f, SeedOf(seed, 8));
  } else {  // amb_shore: surf on the sand, wind, a few gulls
    Stream(loop, 0.35f, SeedOf(seed, 9));
    Wind(loop, 0.5f, SeedOf(seed, 10));
    Loop surf(frames);
    Wind(surf, 1.0f, SeedOf(seed, 11));
    for (int64_t i = 0; i < frames; ++i) {
      const float swell =
          std::pow(0.5f + 0.5f * static_cast<float>(std::sin(6.283185307 * 2 * i / frames)), 3.0f);
      surf.Left()[i] *= swell;
      surf.Right()[i] *= swell;
    }
    loop.Mix(surf, 1.0f);
  }
  Reverb(loop, 0.25f, 0.8f);
  return loop;
}

}  // namespace

const std::vector<MusicSpec>& MusicSpecs() {
  static const std::vector<MusicSpec> specs = {
      {"Title", "title.ogg", false},          {"Village", "village.ogg", false},
      {"Forest", "forest.ogg", false},        {"Highlands", "highlands.ogg", false},
      {"Coast", "coast.ogg", false},          {"Winter", "winter.ogg", false},
      {"amb_meadow", "amb_meadow.ogg", true}, {"amb_forest", "amb_forest.ogg", true},
      {"amb_water", "amb_water.ogg", true},   {"amb_wind", "amb_wind.ogg", true},
      {"amb_shore", "amb_shore.ogg", true},
  };
  return specs;
}

Loop RenderMusic(const std::string& label, uint64_t seed) {
  const uint64_t s = SeedOf(seed, label);
  Loop loop = label == "Title"       ? Title(s)
              : label == "Village"   ? Village(s)
              : label == "Forest"    ? Forest(s)
              : label == "Highlands" ? Highlands(s)
              : label == "Coast"     ? Coast(s)
              : label == "Winter"    ? Winter(s)
                                     : Ambient(label, s);
  Normalise(loop, label.starts_with("amb_") ? 0.55f : 0.8f);
  return loop;
}

}  // namespace halvenrook::tools::mkdemo
