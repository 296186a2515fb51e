// A small synthesiser for the demo's music and ambient loops. Everything is rendered into a
// circular stereo buffer whose length is the loop's length: a note or a reverb tail that
// runs past the end continues at the start, so the loop joins itself without a click.
#pragma once

#include <cstdint>
#include <vector>

namespace halvenrook::tools::mkdemo {

inline constexpr int kSampleRate = 44100;

// A stereo loop of a fixed number of sample frames.
class Loop {
 public:
  explicit Loop(int64_t frames);
  int64_t Frames() const { return static_cast<int64_t>(left_.size()); }
  // Adds a sample frame at position `at`, wrapping around the loop.
  void Add(int64_t at, float l, float r) {
    const int64_t n = Frames();
    int64_t i = at;
    if (i >= n) {
      i -= n;
      if (i >= n) i %= n;
    } else if (i < 0) {
      i %= n;
      if (i < 0) i += n;
    }
    left_[i] += l;
    right_[i] += r;
  }
  std::vector<float>& Left() { return left_; }
  std::vector<float>& Right() { return right_; }
  const std::vector<float>& Left() const { return left_; }
  const std::vector<float>& Right() const { return right_; }
  // Mixes another loop of the same length in, scaled by gain.
  void Mix(const Loop& other, float gain);

 private:
  std::vector<float> left_, right_;
};

// One note: start and length in seconds, frequency in Hz, loudness 0..1, pan -1..1.
struct Note {
  double start = 0;
  double length = 0;
  double freq = 440;
  float velocity = 0.5f;
  float pan = 0;
};

double MidiToHz(double midi);

// A plucked string (Karplus-Strong): harp or lute. brightness 0..1.
void Pluck(Loop& loop, const Note& note, float brightness, uint64_t seed);
// A soft string-and-voice pad with slow attack and release.
void Pad(Loop& loop, const Note& note);
// A breathy flute with delayed vibrato.
void Flute(Loop& loop, const Note& note);
// A celesta-like bell.
void Bell(Loop& loop, const Note& note);
// A round plucked bass.
void Bass(Loop& loop, const Note& note);
// A frame drum hit (low) or a rim tap (high).
void Drum(Loop& loop, double start, float velocity, bool low, float pan, uint64_t seed);
// A short shaker or tambourine tick.
void Shaker(Loop& loop, double start, float velocity, float pan, uint64_t seed);

// Ambient textures over the whole loop.
void Wind(Loop& loop, float level, uint64_t seed);
void Stream(Loop& loop, float level, uint64_t seed);
void Birds(Loop& loop, int calls, float level, uint64_t seed);
void Crickets(Loop& loop, float level, uint64_t seed);

// A room reverb applied around the loop (its tail wraps to the start).
void Reverb(Loop& loop, float wet, float room);
// Scales the loop so its highest peak is `peak`; a gentle soft clip guards the rest.
void Normalise(Loop& loop, float peak);
// The largest sample-to-sample step across the loop's seam relative to the loop's typical
// step: near 1 for a seamless loop.
double SeamJump(const Loop& loop);

}  // namespace halvenrook::tools::mkdemo
