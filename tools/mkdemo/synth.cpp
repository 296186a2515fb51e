/*
 * Renders instruments, percussion and ambient textures into Loop buffers, each by stepping its own
 * oscillator, filter or delay line sample by sample and adding the result through Loop::Add, which
 * wraps any frame past the end back to the start. Oscillators read shared wavetables built once on
 * first use, and all gains go through one constant-power pan law. Randomness comes only from Rng
 * instances seeded by the caller, so the same seeds give the same loop. Reverb, Normalise and
 * SeamJump work on a loop already filled, and Reverb and Normalise rewrite its samples in place.
 */
#include "tools/mkdemo/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/mkdemo/rng.h"

namespace halvenrook::tools::mkdemo {

namespace {

constexpr double kTau = 6.283185307179586;
// Table resolution per cycle; At interpolates linearly between neighbouring entries.
constexpr int kTable = 4096;

// One cycle of a waveform made of the given harmonic amplitudes.
struct Wavetable {
  // One entry beyond kTable repeats the start of the cycle, so At can read v[i + 1] for the last
  // index without wrapping.
  std::array<float, kTable + 1> v{};
  explicit Wavetable(std::initializer_list<float> harmonics) {
    for (int i = 0; i <= kTable; ++i) {
      double s = 0;
      int k = 1;
      // Harmonic k (counting from 1) is a sine at k times the fundamental, scaled by the k-th
      // listed amplitude; SineTable's single 1.0 is the plain sine.
      for (float a : harmonics) s += a * std::sin(kTau * k++ * i / kTable);
      v[i] = static_cast<float>(s);
    }
    float peak = 0;
    for (float x : v) peak = std::max(peak, std::fabs(x));
    // Dividing by the largest magnitude gives every table a peak of exactly 1, so a voice's
    // loudness does not depend on how many harmonics it has.
    for (float& x : v) x /= peak;
  }
  // Phase in cycles (0..1).
  float At(double phase) const {
    // Only the fractional part of the phase is used, so phase can be accumulated without bound;
    // 2.25 cycles reads the same spot as 0.25.
    const double p = (phase - std::floor(phase)) * kTable;
    const int i = static_cast<int>(p);
    const float f = static_cast<float>(p - i);
    return v[i] + (v[i + 1] - v[i]) * f;
  }
};

const Wavetable& SineTable() {
  static const Wavetable t({1.0f});
  return t;
}
const Wavetable& PadTable() {
  static const Wavetable t({1.0f, 0.45f, 0.26f, 0.16f, 0.1f, 0.06f, 0.035f, 0.02f});
  return t;
}
const Wavetable& FluteTable() {
  static const Wavetable t({1.0f, 0.32f, 0.12f, 0.05f, 0.02f});
  return t;
}
const Wavetable& BassTable() {
  static const Wavetable t({1.0f, 0.5f, 0.22f, 0.09f, 0.03f});
  return t;
}

// Maps pan -1..1 to an angle 0..pi/2 and returns its cosine and sine, so l² + r² is always 1: pan
// -1 gives (1, 0), 0 gives about (0.707, 0.707), 1 gives (0, 1). Values outside -1..1 are clamped
// first.
void PanGains(float pan, float* l, float* r) {
  const float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * static_cast<float>(kTau) / 2;
  *l = std::cos(a);
  *r = std::sin(a);
}

int64_t ToFrames(double seconds) {
  // Rounded to the nearest frame at 44100 per second; 0.5 s is 22050 frames.
  return static_cast<int64_t>(std::llround(seconds * kSampleRate));
}

// A periodic noise source: white noise over exactly the loop, so filters run around it join.
std::vector<float> LoopNoise(int64_t frames, uint64_t seed) {
  // Each draw is rescaled with 2u - 1 to centre it on zero; the vector is exactly the loop's
  // length so the filters below can wrap over it.
  Rng rng(seed);
  std::vector<float> n(static_cast<size_t>(frames));
  for (float& x : n) x = static_cast<float>(rng.Uniform() * 2 - 1);
  return n;
}

// Runs a one-pole low-pass twice around a circular signal and keeps the second pass, so
// the filtered signal is itself circular.
void CircularLowpass(std::vector<float>& x, const std::vector<float>& cutoff_hz) {
  // State is not reset between the passes: the first pass ends having seen the whole signal, so
  // the second pass starts with the history of the loop's end and its output at frame 0 follows on
  // from frame n - 1.
  float state = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < x.size(); ++i) {
      // 1 - exp(-x), close enough for these low cut-offs and much cheaper.
      const float w = static_cast<float>(kTau) * cutoff_hz[i] / kSampleRate;
      // The cut-off may change per sample; at 500 Hz, w is about 0.0712 and the smoothing factor a
      // is about 0.0665.
      const float a = w / (1.0f + w);
      state += a * (x[i] - state);
      if (pass == 1) x[i] = state;
    }
  }
}

// A slow modulation that repeats a whole number of times over the loop.
float LoopLfo(int64_t i, int64_t frames, int cycles, float phase) {
  // The argument reaches exactly `cycles` whole turns at i = frames, so the value at the end of
  // the loop equals the value at frame 0; `phase` is an offset in cycles.
  return static_cast<float>(std::sin(kTau * (static_cast<double>(cycles) * i / frames + phase)));
}

}  // namespace

Loop::Loop(int64_t frames)
    : left_(static_cast<size_t>(frames)), right_(static_cast<size_t>(frames)) {}

void Loop::Mix(const Loop& other, float gain) {
  // Stops at the shorter of the two loops, so a longer `other` is truncated rather than wrapped.
  for (size_t i = 0; i < left_.size() && i < other.left_.size(); ++i) {
    left_[i] += other.left_[i] * gain;
    right_[i] += other.right_[i] * gain;
  }
}

// Equal temperament with MIDI 69 at 440 Hz; 60 gives about 261.6 Hz, each step up multiplies by
// 2^(1/12).
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void Pluck(Loop& loop, const Note& note, float brightness, uint64_t seed) {
  // The delay line takes the whole samples of the period less half a sample for the two-point
  // average; the remaining fraction is made up by a first-order allpass with coefficient c. At 440
  // Hz the period is 100.227, n is 99, frac is 0.727 and c is about 0.158.
  const double period = kSampleRate / note.freq;
  const int n = std::max(2, static_cast<int>(std::floor(period - 0.5)));
  const float frac = static_cast<float>(period - 0.5 - n);
  const float c = (1 - frac) / (1 + frac);
  // Higher notes ring shorter: 440 Hz gives 3.2 - 0.629, about 2.57 s, and the result is held
  // within 0.9..3.0 s.
  const double t60 = std::clamp(3.2 - note.freq / 700.0, 0.9, 3.0);
  // Each stored value is multiplied by g once per trip round the line, which happens about `freq`
  // times a second, so after t60 seconds the string has fallen by g^(t60 * freq) = 10^-3, that is
  // 60 dB.
  const float g = static_cast<float>(std::pow(10.0, -3.0 / (t60 * note.freq)));
  Rng rng(seed);
  std::vector<float> line(static_cast<size_t>(n));
  float smooth = 0;
  // The excitation is noise through a one-pole smoother whose factor runs from 0.25 at brightness
  // 0 to 0.95 at brightness 1, so a brighter pluck keeps more high frequencies.
  for (float& v : line) {
    const float white = static_cast<float>(rng.Uniform() * 2 - 1);
    smooth += (0.25f + 0.7f * brightness) * (white - smooth);
    v = smooth;
  }
  float lg, rg;
  PanGains(note.pan, &lg, &rg);
  const int64_t start = ToFrames(note.start);
  const int64_t total = ToFrames(t60 * 1.1);
  float ap_in = 0, ap_out = 0;
  size_t p = 0;
  // Runs 10% past t60 so the note has decayed well below -60 dB before the fade and cut.
  for (int64_t i = 0; i < total; ++i) {
    const float s = line[p];
    // The neighbour wraps to index 0 at the end of the line, keeping the average circular.
    const float next = line[p + 1 == line.size() ? 0 : p + 1];
    const float avg = 0.5f * (s + next) * g;
    // Allpass step y = c·x + x[-1] - c·y[-1], with ap_in and ap_out holding the previous input and
    // output; its result is written back into the line so it feeds the next trip.
    const float ap = c * avg + ap_in - c * ap_out;
    ap_in = avg;
    ap_out = ap;
    line[p] = ap;
    if (++p == line.size()) p = 0;
    // A short fade at the very end avoids a step when the note is cut.
    const float tail = i > total - 2000 ? static_cast<float>(total - i) / 2000.0f : 1.0f;
    const float out = s * note.velocity * tail;
    loop.Add(start + i, out * lg, out * rg);
  }
}

namespace {

// A wavetable voice with an attack/release envelope, optional decay and vibrato.
struct VoiceSpec {
  const Wavetable* table;
  double attack = 0.01;
  double release = 0.2;
  double decay_per_s = 0;  // exponential fall during the note
  double vibrato_hz = 0;
  double vibrato_depth = 0;  // fraction of the frequency
  double vibrato_delay = 0.3;
  double detune = 0;  // fraction, for a second voice
  float tremolo = 0;
};

void Voice(Loop& loop, const Note& note, const VoiceSpec& v, double phase0) {
  float lg, rg;
  PanGains(note.pan, &lg, &rg);
  const int64_t start = ToFrames(note.start);
  const int64_t len = ToFrames(note.length);
  // At least one frame, so the division in the attack ramp never divides by zero when the attack
  // rounds to 0 frames.
  const int64_t attack = std::max<int64_t>(1, ToFrames(v.attack));
  const int64_t total = len + ToFrames(v.release);
  const double freq = note.freq * (1 + v.detune);
  // Per-sample factor of an exponential fall; Bass's 0.9 per second leaves exp(-0.9), about 0.41,
  // after one second. With decay_per_s at 0 the factor is 1 and nothing falls.
  const double decay_step = std::exp(-v.decay_per_s / kSampleRate);
  const int64_t vib_start = ToFrames(v.vibrato_delay);
  const int64_t vib_ramp = ToFrames(0.4);
  const double vib_inc = v.vibrato_hz / kSampleRate;
  // The tremolo rate is fixed at 0.7 Hz; only its depth comes from the spec.
  const double trem_inc = 0.7 / kSampleRate;
  // trem_phase starts a quarter cycle in, where the sine is at its peak, so a tremolo note starts
  // at its quietest point (1 - tremolo) and swells from there.
  double phase = phase0, vib_phase = 0, trem_phase = 0.25;
  double decay = 1;
  const float release_at = static_cast<float>(len);
  // The release spans the frames from the note's end to total, at least one so the linear ramp
  // below never divides by zero.
  const float release_len = static_cast<float>(std::max<int64_t>(1, total - len));
  for (int64_t i = 0; i < total; ++i) {
    double a = 1;
    if (i < attack) {
      const double t = static_cast<double>(i) / attack;
      // Smoothstep 3t² - 2t³ rises from 0 to 1 with zero slope at both ends, avoiding a click at
      // the onset.
      a = t * t * (3 - 2 * t);
    }
    a *= decay;
    decay *= decay_step;
    if (i >= len) a *= std::max(0.0f, 1.0f - (static_cast<float>(i) - release_at) / release_len);
    double f = freq;
    // Vibrato waits until vibrato_delay has passed, then its depth ramps in linearly over 0.4 s;
    // its own phase only advances while it is active.
    if (v.vibrato_hz > 0 && i > vib_start) {
      const double ramp = std::min(1.0, static_cast<double>(i - vib_start) / vib_ramp);
      vib_phase += vib_inc;
      f *= 1 + v.vibrato_depth * ramp * SineTable().At(vib_phase);
    }
    phase += f / kSampleRate;
    float s = v.table->At(phase) * static_cast<float>(a) * note.velocity;
    if (v.tremolo > 0) {
      trem_phase += trem_inc;
      s *= 1 - v.tremolo * (0.5f + 0.5f * SineTable().At(trem_phase));
    }
    loop.Add(start + i, s * lg, s * rg);
  }
}

}  // namespace

void Pad(Loop& loop, const Note& note) {
  // Two half-velocity voices spread 0.35 either side of the note's pan, detuned by 0.35% in
  // opposite directions and started at different phases, so they beat slowly against each other.
  VoiceSpec v{&PadTable()};
  // Attack takes 40% of the note up to 0.7 s, so a 1 s note swells over 0.4 s; the 1.1 s release
  // runs past the note's end and may wrap round the loop.
  v.attack = std::min(0.7, note.length * 0.4);
  v.release = 1.1;
  v.tremolo = 0.12f;
  Note a = note, b = note;
  a.velocity *= 0.5f;
  b.velocity *= 0.5f;
  a.pan = std::clamp(note.pan - 0.35f, -1.0f, 1.0f);
  b.pan = std::clamp(note.pan + 0.35f, -1.0f, 1.0f);
  v.detune = -0.0035;
  Voice(loop, a, v, 0.0);
  v.detune = 0.0035;
  Voice(loop, b, v, 0.37);
}

void Flute(Loop& loop, const Note& note) {
  VoiceSpec v{&FluteTable()};
  v.attack = 0.07;
  v.release = 0.16;
  v.vibrato_hz = 5.2;
  v.vibrato_depth = 0.004;
  v.vibrato_delay = 0.22;
  Voice(loop, note, v, 0.0);
  // A breath of air at the start.
  Rng rng(static_cast<uint64_t>(note.start * 1000 + note.freq));
  float lg, rg;
  PanGains(note.pan, &lg, &rg);
  const int64_t start = ToFrames(note.start);
  float lp = 0;
  // About 3969 frames of smoothed noise falling with a 1200-frame time constant (roughly 27 ms);
  // seeding from start and frequency makes the same note at the same time produce the same breath.
  for (int64_t i = 0; i < ToFrames(0.09); ++i) {
    lp += 0.3f * (static_cast<float>(rng.Uniform() * 2 - 1) - lp);
    const float e = std::exp(-static_cast<float>(i) / 1200.0f);
    const float s = lp * e * note.velocity * 0.12f;
    loop.Add(start + i, s * lg, s * rg);
  }
}

void Bell(Loop& loop, const Note& note) {
  struct Partial {
    double ratio, amp, decay;
  };
  // Each partial is a sine at ratio × the note's frequency with its own starting amplitude and
  // decay rate; higher partials fade faster, leaving the fundamental to ring.
  static constexpr Partial kPartials[] = {
      {1.0, 1.0, 1.4}, {2.0, 0.32, 2.4}, {3.0, 0.12, 4.0}, {4.17, 0.1, 6.0}, {5.43, 0.06, 8.0}};
  float lg, rg;
  PanGains(note.pan, &lg, &rg);
  const int64_t start = ToFrames(note.start);
  // The ring runs 2.5 s past the note's length but never beyond 3.5 s in total.
  const int64_t total = ToFrames(std::min(3.5, note.length + 2.5));
  const int64_t fade = 1500;
  for (const Partial& p : kPartials) {
    const double f = note.freq * p.ratio;
    // Partials above 16 kHz are left out, so a 4000 Hz note keeps only its first three partials.
    if (f > 16000) continue;
    const double inc = f / kSampleRate;
    const double step = std::exp(-p.decay / kSampleRate);
    const int64_t attack = ToFrames(0.002);
    double phase = 0, env = p.amp * note.velocity;
    for (int64_t i = 0; i < total; ++i) {
      double a = env;
      env *= step;
      if (i < attack) a *= static_cast<double>(i) / attack;
      // A 2 ms linear rise at the start and a 1500-frame linear fade at the end keep each partial
      // free of steps.
      if (i > total - fade) a *= static_cast<double>(total - i) / fade;
      phase += inc;
      const float s = SineTable().At(phase) * static_cast<float>(a);
      loop.Add(start + i, s * lg, s * rg);
    }
  }
}

void Bass(Loop& loop, const Note& note) {
  VoiceSpec v{&BassTable()};
  v.attack = 0.012;
  v.release = 0.18;
  v.decay_per_s = 0.9;
  Voice(loop, note, v, 0.0);
}

void Drum(Loop& loop, double start, float velocity, bool low, float pan, uint64_t seed) {
  float lg, rg;
  PanGains(pan, &lg, &rg);
  Rng rng(seed);
  const int64_t s0 = ToFrames(start);
  // A low hit lasts 0.6 s, a high tap 0.18 s.
  const int64_t total = ToFrames(low ? 0.6 : 0.18);
  double phase = 0;
  float noise_lp = 0;
  for (int64_t i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The pitch sweeps down exponentially: a low hit starts at 142 Hz and settles towards 62 Hz
    // with a 35 ms time constant, a tap goes from 450 Hz towards 330 Hz within about 10 ms.
    const double f = low ? 62 + 80 * std::exp(-t / 0.035) : 330 + 120 * std::exp(-t / 0.01);
    phase += f / kSampleRate;
    const double body = SineTable().At(phase) * std::exp(-t * (low ? 7.5 : 28.0));
    // The skin is low-passed noise, darker for the low hit (factor 0.2) than for the tap (0.6),
    // and decays faster than the body.
    noise_lp += (low ? 0.2f : 0.6f) * (static_cast<float>(rng.Uniform() * 2 - 1) - noise_lp);
    const double skin = noise_lp * std::exp(-t * (low ? 45.0 : 70.0)) * (low ? 0.35 : 0.5);
    const double fade = i > total - 400 ? static_cast<double>(total - i) / 400 : 1.0;
    const float s = static_cast<float>((body + skin) * fade) * velocity;
    loop.Add(s0 + i, s * lg, s * rg);
  }
}

void Shaker(Loop& loop, double start, float velocity, float pan, uint64_t seed) {
  float lg, rg;
  PanGains(pan, &lg, &rg);
  Rng rng(seed);
  const int64_t s0 = ToFrames(start);
  const int64_t total = ToFrames(0.09);
  float prev = 0;
  for (int64_t i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const float white = static_cast<float>(rng.Uniform() * 2 - 1);
    const float hp = white - prev;  // tilt the noise upwards
    prev = white;
    // Rises linearly over 6 ms, then falls with exp(-38 t).
    const double env = std::min(1.0, t / 0.006) * std::exp(-t * 38.0);
    const float s = hp * static_cast<float>(env) * velocity * 0.5f;
    loop.Add(s0 + i, s * lg, s * rg);
  }
}

void Wind(Loop& loop, float level, uint64_t seed) {
  const int64_t n = loop.Frames();
  for (int ch = 0; ch < 2; ++ch) {
    // Each channel gets its own noise seed and LFO phase offset, so the two sides do not move
    // together.
    std::vector<float> x = LoopNoise(n, SeedOf(seed, ch));
    std::vector<float> cutoff(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
      // Two whole-cycle LFOs (3 and 7 cycles per loop) sweep the cut-off around 260 Hz, so the
      // filtered noise stays circular.
      cutoff[i] = 260 + 180 * LoopLfo(i, n, 3, 0.1f * ch) + 90 * LoopLfo(i, n, 7, 0.3f);
    }
    // Filtering twice gives a steeper roll-off than one one-pole pass.
    CircularLowpass(x, cutoff);
    CircularLowpass(x, cutoff);
    std::vector<float>& out = ch == 0 ? loop.Left() : loop.Right();
    for (int64_t i = 0; i < n; ++i) {
      // Gusts scale the level between 0.1 and 1.0 with whole-cycle LFOs; the fixed 6× gain offsets
      // the energy removed by the low-pass.
      const float gust =
          0.55f + 0.3f * LoopLfo(i, n, 2, 0.2f * ch) + 0.15f * LoopLfo(i, n, 5, 0.6f);
      out[i] += x[i] * gust * level * 6.0f;
    }
  }
}

void Stream(Loop& loop, float level, uint64_t seed) {
  const int64_t n = loop.Frames();
  for (int ch = 0; ch < 2; ++ch) {
    std::vector<float> x = LoopNoise(n, SeedOf(seed, 10 + ch));
    std::vector<float> low = x;
    // The difference of a 2400 Hz and a 500 Hz low-pass of the same noise keeps roughly the band
    // between them.
    CircularLowpass(x, std::vector<float>(static_cast<size_t>(n), 2400.0f));
    CircularLowpass(low, std::vector<float>(static_cast<size_t>(n), 500.0f));
    std::vector<float>& out = ch == 0 ? loop.Left() : loop.Right();
    for (int64_t i = 0; i < n; ++i) {
      const float rush = 0.8f + 0.2f * LoopLfo(i, n, 4, 0.25f * ch);
      out[i] += (x[i] - low[i]) * rush * level * 1.4f;
    }
  }
  // Bubbles and plips: short rising tones.
  Rng rng(SeedOf(seed, 20));
  const double seconds = static_cast<double>(n) / kSampleRate;
  // Fourteen bubbles per second of loop, each at a random time; one that starts near the end wraps
  // to the start through Add.
  const int count = static_cast<int>(seconds * 14);
  for (int k = 0; k < count; ++k) {
    const double start = rng.Uniform() * seconds;
    const double f0 = rng.Range(500, 1500);
    const float pan = static_cast<float>(rng.Range(-0.8, 0.8));
    const float vel = static_cast<float>(rng.Range(0.1, 0.3)) * level;
    float lg, rg;
    PanGains(pan, &lg, &rg);
    double phase = 0;
    const int64_t s0 = ToFrames(start);
    const int64_t total = ToFrames(0.05);
    for (int64_t i = 0; i < total; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // The pitch rises with time, reaching 1.3 × f0 at the end of the 50 ms bubble, while a
      // half-sine envelope fades it in and out.
      phase += f0 * (1 + 6 * t) / kSampleRate;
      const float s =
          SineTable().At(phase) * static_cast<float>(std::sin(kTau / 2 * t / 0.05)) * vel;
      loop.Add(s0 + i, s * lg, s * rg);
    }
  }
}

void Birds(Loop& loop, int calls, float level, uint64_t seed) {
  Rng rng(seed);
  const double seconds = static_cast<double>(loop.Frames()) / kSampleRate;
  for (int c = 0; c < calls; ++c) {
    const double start = rng.Uniform() * seconds;
    // Kind 1 is a fixed two-note downward call from 1.25 to 0.75 × base; kind 2 is a fast run of
    // 35 ms notes with 20 ms gaps; any other kind gets 3..6 notes of random length and pitch.
    const int kind = rng.Int(0, 2);
    const double base = rng.Range(2300, 4200);
    const float pan = static_cast<float>(rng.Range(-0.9, 0.9));
    const int notes = kind == 0 ? rng.Int(3, 6) : (kind == 1 ? 2 : rng.Int(6, 10));
    float lg, rg;
    PanGains(pan, &lg, &rg);
    double t0 = start;
    for (int k = 0; k < notes; ++k) {
      const double len = kind == 2 ? 0.035 : rng.Range(0.06, 0.13);
      const int64_t s0 = ToFrames(t0);
      const int64_t total = ToFrames(len);
      double phase = 0;
      const double f_start = base * (kind == 1 ? 1.25 : rng.Range(0.9, 1.15));
      const double f_end = base * (kind == 1 ? 0.75 : rng.Range(0.8, 1.3));
      for (int64_t i = 0; i < total; ++i) {
        const double u = static_cast<double>(i) / total;
        // u × len is the time in seconds, so the last term adds a 250 Hz warble at 28 Hz on top of
        // the linear glide from f_start to f_end.
        const double f = f_start + (f_end - f_start) * u + 250 * std::sin(kTau * 28 * u * len);
        phase += f / kSampleRate;
        const double env = std::sin(kTau / 2 * u);
        const float s = SineTable().At(phase) * static_cast<float>(env * env) * level * 0.35f;
        loop.Add(s0 + i, s * lg, s * rg);
      }
      // The next note starts after this one's length plus a gap, so a call's notes follow one
      // another without overlap.
      t0 += len + (kind == 2 ? 0.02 : rng.Range(0.04, 0.12));
    }
  }
}

void Crickets(Loop& loop, float level, uint64_t seed) {
  Rng rng(seed);
  const int64_t n = loop.Frames();
  const double seconds = static_cast<double>(n) / kSampleRate;
  // Three insects, each with its own pitch, chirp interval, pan and level.
  for (int c = 0; c < 3; ++c) {
    const double f = rng.Range(3900, 4800);
    const double every = rng.Range(0.55, 0.9);
    const float pan = static_cast<float>(rng.Range(-0.8, 0.8));
    const float vel = static_cast<float>(rng.Range(0.5, 1.0)) * level * 0.2f;
    float lg, rg;
    PanGains(pan, &lg, &rg);
    const int chirps = static_cast<int>(seconds / every);
    // Rounding the chirp count down and spreading the loop evenly keeps the pattern periodic: a 10
    // s loop with a 0.7 s interval gives 14 chirps every 0.714 s.
    const double step = seconds / chirps;  // whole chirps per loop
    const double offset = rng.Uniform() * step;
    for (int k = 0; k < chirps; ++k) {
      for (int pulse = 0; pulse < 3; ++pulse) {
        // Each chirp is three 22 ms half-sine pulses starting 33 ms apart.
        const double start = offset + k * step + pulse * 0.033;
        const int64_t s0 = ToFrames(start);
        const int64_t total = ToFrames(0.022);
        double phase = 0;
        for (int64_t i = 0; i < total; ++i) {
          const double u = static_cast<double>(i) / total;
          phase += f / kSampleRate;
          const float s = SineTable().At(phase) * static_cast<float>(std::sin(kTau / 2 * u)) * vel;
          loop.Add(s0 + i, s * lg, s * rg);
        }
      }
    }
  }
}

void Reverb(Loop& loop, float wet, float room) {
  // A compact Schroeder/Moorer reverb, run twice around the loop so that its tail wraps.
  static constexpr int kCombs[4] = {1116, 1277, 1422, 1557};
  static constexpr int kAllpass[2] = {556, 441};
  const int64_t n = loop.Frames();
  // The dry channels are copied before either is overwritten, because the right channel's input
  // also reads the left channel, which the first iteration replaces.
  const std::vector<float> dry_l = loop.Left(), dry_r = loop.Right();
  for (int ch = 0; ch < 2; ++ch) {
    // The right channel's delay lines are 23 samples longer, which decorrelates the two tails.
    const int spread = ch == 0 ? 0 : 23;
    std::vector<std::vector<float>> comb(4), ap(2);
    std::vector<size_t> ci(4, 0), ai(2, 0);
    std::vector<float> damp_state(4, 0);
    for (int k = 0; k < 4; ++k) comb[k].assign(kCombs[k] + spread, 0);
    for (int k = 0; k < 2; ++k) ap[k].assign(kAllpass[k] + spread, 0);
    std::vector<float>& x = ch == 0 ? loop.Left() : loop.Right();
    const std::vector<float>& dry = ch == 0 ? dry_l : dry_r;
    const std::vector<float>& dry_other = ch == 0 ? dry_r : dry_l;
    const float damp = 0.3f;
    // The first pass only fills the delay lines with the response to the whole loop; the second
    // writes output, so the reverberation of the loop's end is already present at frame 0.
    for (int pass = 0; pass < 2; ++pass) {
      for (int64_t i = 0; i < n; ++i) {
        // Both channels are summed into one scaled input, so each channel's tail is fed by the
        // whole mix.
        const float in = (dry[i] + dry_other[i]) * 0.03f;
        float out = 0;
        for (int k = 0; k < 4; ++k) {
          float& cell = comb[k][ci[k]];
          const float y = cell;
          // A one-pole low-pass inside each comb's feedback (damp 0.3) makes high frequencies die
          // away sooner than low ones; `room` is the feedback gain and sets the tail length.
          damp_state[k] = y * (1 - damp) + damp_state[k] * damp;
          cell = in + damp_state[k] * room;
          if (++ci[k] == comb[k].size()) ci[k] = 0;
          out += y;
        }
        for (int k = 0; k < 2; ++k) {
          float& cell = ap[k][ai[k]];
          const float b = cell;
          // Two allpass stages in series with a feedback of 0.5 diffuse the summed comb output
          // without colouring its overall spectrum.
          cell = out + b * 0.5f;
          out = b - out;
          if (++ai[k] == ap[k].size()) ai[k] = 0;
        }
        if (pass == 1) x[i] = dry[i] + out * wet;
      }
    }
  }
}

void Normalise(Loop& loop, float peak) {
  // Starting at 1e-9 keeps the division below finite for a silent loop.
  float m = 1e-9f;
  for (float v : loop.Left()) m = std::max(m, std::fabs(v));
  for (float v : loop.Right()) m = std::max(m, std::fabs(v));
  // One factor for both channels keeps their balance.
  const float k = peak / m;
  for (float& v : loop.Left()) v *= k;
  for (float& v : loop.Right()) v *= k;
}

double SeamJump(const Loop& loop) {
  const auto& l = loop.Left();
  const size_t n = l.size();
  // Loops of fewer than 3 frames return 0.
  if (n < 3) return 0;
  double sum = 0;
  for (size_t i = 1; i < n; ++i) sum += std::fabs(l[i] - l[i - 1]);
  const double typical = sum / static_cast<double>(n - 1);
  // The left channel's step from the last frame to the first is divided by its mean absolute step
  // between neighbouring frames; 0 is returned when the signal has no steps at all.
  return typical > 0 ? std::fabs(l[0] - l[n - 1]) / typical : 0;
}

}  // namespace halvenrook::tools::mkdemo
