// Recipes for the nine clips: filtered noise for card sounds, sines for tones.
#include "platform/sound_synthesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace ft {
namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Fades at both ends keep a clip from starting or stopping with a click.
constexpr double EDGE_FADE_SECONDS = 0.002;

// Deterministic white noise, so a clip is the same on every start.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : mState(seed ? seed : 1u) {}
  double next() {
    mState ^= mState << 13;
    mState ^= mState >> 17;
    mState ^= mState << 5;
    return static_cast<double>(mState) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t mState;
};

// State-variable filter (trapezoidal form): stays stable while its cutoff sweeps.
class Filter {
 public:
  Filter(double sampleRate, double resonance) : mRate(sampleRate), mK(1.0 / resonance) {}
  struct Out {
    double low, band, high;
  };
  Out step(double in, double cutoffHz) {
    const double fc = std::clamp(cutoffHz, 20.0, mRate * 0.45);
    const double g = std::tan(std::numbers::pi * fc / mRate);
    const double a1 = 1.0 / (1.0 + g * (g + mK));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - mIc2;
    const double v1 = a1 * mIc1 + a2 * v3;
    const double v2 = mIc2 + a2 * mIc1 + a3 * v3;
    mIc1 = 2.0 * v1 - mIc1;
    mIc2 = 2.0 * v2 - mIc2;
    return {v2, v1, in - mK * v1 - v2};
  }

 private:
  double mRate;
  double mK;
  double mIc1 = 0.0;
  double mIc2 = 0.0;
};

using Buffer = std::vector<double>;

Buffer silence(double seconds, int rate) { return Buffer(static_cast<std::size_t>(seconds * rate), 0.0); }

// Sharp attack, exponential fall: the shape of anything struck.
double strike(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// A smooth rise and fall over the whole span, peaking at `peakAt` (0..1).
double bell(double t, double span, double peakAt) {
  const double x = std::clamp(t / span, 0.0, 1.0);
  return x < peakAt ? std::sin(0.5 * std::numbers::pi * x / peakAt)
                    : std::cos(0.5 * std::numbers::pi * (x - peakAt) / (1.0 - peakAt));
}

// A card flicked off the deck: bright, airy noise with a quick upward sweep.
Buffer deal(int rate) {
  Buffer b = silence(SYNTH_CLIP_SECONDS[0], rate);
  Noise n(11);
  Filter f(rate, 1.2);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double cutoff = 2500.0 + 4500.0 * (t / 0.11);
    b[i] = f.step(n.next(), cutoff).band * strike(t, 0.004, 0.03);
  }
  return b;
}

// A card laid on felt: a duller, shorter snap with a little body.
Buffer draw(int rate) {
  Buffer b = silence(SYNTH_CLIP_SECONDS[1], rate);
  Noise n(23);
  Filter f(rate, 0.9);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double snap = f.step(n.next(), 1800.0).band * strike(t, 0.001, 0.014);
    const double body = std::sin(TWO_PI * 180.0 * t) * strike(t, 0.001, 0.02) * 0.5;
    b[i] = snap + body;
  }
  return b;
}

// A stack landing: a low falling thump with a muffled rustle.
Buffer drop(int rate) {
  Buffer b = silence(SYNTH_CLIP_SECONDS[2], rate);
  Noise n(37);
  Filter f(rate, 0.7);
  double phase = 0.0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double freq = 55.0 + 95.0 * std::exp(-t / 0.04);
    phase += TWO_PI * freq / rate;
    const double thump = std::sin(phase) * strike(t, 0.002, 0.06);
    const double rustle = f.step(n.next(), 700.0).low * strike(t, 0.001, 0.03) * 0.6;
    b[i] = thump + rustle;
  }
  return b;
}

// Cards pushed across the cloth: a soft low hiss that swells and fades.
Buffer shove(int rate) {
  const double span = SYNTH_CLIP_SECONDS[3];
  Buffer b = silence(span, rate);
  Noise n(41);
  Filter f(rate, 0.8);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double grain = 0.75 + 0.25 * std::sin(TWO_PI * 31.0 * t);
    b[i] = f.step(n.next(), 1200.0 + 600.0 * t / span).band * bell(t, span, 0.3) * grain;
  }
  return b;
}

// A panel sliding in: a breath of noise whose pitch rises and falls.
Buffer swoosh(int rate) {
  const double span = SYNTH_CLIP_SECONDS[4];
  Buffer b = silence(span, rate);
  Noise n(53);
  Filter f(rate, 2.0);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double sweep = bell(t, span, 0.45);
    b[i] = f.step(n.next(), 350.0 + 2600.0 * sweep).band * sweep * sweep;
  }
  return b;
}

// A riffle: a run of little flicks, quickening, then a settling brush.
Buffer shuffle(int rate) {
  const double span = SYNTH_CLIP_SECONDS[5];
  Buffer b = silence(span, rate);
  Noise n(67);
  Noise jitter(71);
  Filter f(rate, 1.1);
  double next = 0.01;
  double gap = 0.05;
  double lastHit = -1.0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    if (t >= next && t < 0.6) {
      lastHit = t;
      gap = std::max(0.022, gap * 0.93);
      next = t + gap * (1.0 + 0.3 * jitter.next());
    }
    const double flick = lastHit >= 0.0 ? strike(t - lastHit, 0.001, 0.008) : 0.0;
    const double brush = t > 0.55 ? bell(t - 0.55, span - 0.55, 0.2) * 0.35 : 0.0;
    b[i] = f.step(n.next(), 3200.0).band * (flick + brush);
  }
  return b;
}

// A button: a short, clean wooden tock.
Buffer buttonTap(int rate) {
  Buffer b = silence(SYNTH_CLIP_SECONDS[6], rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    b[i] = (std::sin(TWO_PI * 1250.0 * t) + 0.4 * std::sin(TWO_PI * 2500.0 * t) +
            0.25 * std::sin(TWO_PI * 3900.0 * t) * std::exp(-t / 0.004)) *
           strike(t, 0.0015, 0.015);
  }
  return b;
}

// A brassy note: a few harmonics with a soft attack and a held tail.
void addNote(Buffer& b, int rate, double start, double length, double freq, double level) {
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(length * rate);
  for (std::size_t j = 0; j < count && first + j < b.size(); ++j) {
    const double t = static_cast<double>(j) / rate;
    const double env = std::min(1.0, t / 0.012) * (t < length - 0.06 ? 1.0 : (length - t) / 0.06) *
                       (0.75 + 0.25 * std::exp(-t / 0.08));
    const double vibrato = 1.0 + 0.003 * std::sin(TWO_PI * 5.5 * t) * std::min(1.0, t / 0.3);
    const double ph = TWO_PI * freq * vibrato * t;
    b[first + j] += level * env *
                    (std::sin(ph) + 0.5 * std::sin(2 * ph) + 0.3 * std::sin(3 * ph) + 0.15 * std::sin(4 * ph));
  }
}

// Victory: a rising arpeggio into a held major chord.
Buffer victory(int rate) {
  Buffer b = silence(SYNTH_CLIP_SECONDS[7], rate);
  const double c5 = 523.25, e5 = 659.25, g5 = 783.99, c6 = 1046.5;
  addNote(b, rate, 0.00, 0.14, c5, 1.0);
  addNote(b, rate, 0.12, 0.14, e5, 1.0);
  addNote(b, rate, 0.24, 0.14, g5, 1.0);
  addNote(b, rate, 0.36, 0.96, c6, 0.8);
  addNote(b, rate, 0.36, 0.96, g5, 0.6);
  addNote(b, rate, 0.36, 0.96, e5, 0.6);
  addNote(b, rate, 0.36, 0.96, c5, 0.5);
  return b;
}

// A point: a bright two-partial bell.
Buffer pointChime(int rate) {
  Buffer b = silence(SYNTH_CLIP_SECONDS[8], rate);
  const double e6 = 1318.5, b6 = 1975.5;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double second = t >= 0.07 ? std::sin(TWO_PI * b6 * t) * strike(t - 0.07, 0.002, 0.14) : 0.0;
    b[i] = std::sin(TWO_PI * e6 * t) * strike(t, 0.002, 0.12) +
           0.3 * std::sin(TWO_PI * e6 * 2.76 * t) * strike(t, 0.001, 0.03) + 0.9 * second;
  }
  return b;
}

PcmClip finish(Buffer b, int rate) {
  const auto fade = static_cast<std::size_t>(EDGE_FADE_SECONDS * rate);
  for (std::size_t i = 0; i < fade && i < b.size(); ++i) {
    const double g = static_cast<double>(i) / fade;
    b[i] *= g;
    b[b.size() - 1 - i] *= g;
  }
  double peak = 0.0;
  for (double v : b) peak = std::max(peak, std::abs(v));
  PcmClip clip;
  clip.mSampleRate = rate;
  clip.mSamples.reserve(b.size());
  const double gain = peak > 0.0 ? SYNTH_PEAK_LEVEL * 32767.0 / peak : 0.0;
  for (double v : b) clip.mSamples.push_back(static_cast<std::int16_t>(std::lround(v * gain)));
  return clip;
}

}  // namespace

int synthSlotOfClip(std::string_view name) {
  for (int slot = 0; slot < SYNTH_SLOT_COUNT; ++slot)
    if (name == SYNTH_CLIP_NAMES[slot]) return slot;
  return -1;
}

double synthClipSeconds(std::string_view name) {
  const int slot = synthSlotOfClip(name);
  return slot < 0 ? 0.0 : SYNTH_CLIP_SECONDS[slot];
}

PcmClip synthesizeClip(int slot, int sampleRate) {
  using Recipe = Buffer (*)(int);
  static constexpr Recipe RECIPES[SYNTH_SLOT_COUNT] = {deal,   draw,    drop,      shove,     swoosh,
                                                       shuffle, buttonTap, victory, pointChime};
  if (slot < 0 || slot >= SYNTH_SLOT_COUNT || sampleRate <= 0) {
    PcmClip empty;
    empty.mSampleRate = sampleRate > 0 ? sampleRate : SYNTH_SAMPLE_RATE;
    return empty;
  }
  return finish(RECIPES[slot](sampleRate), sampleRate);
}

std::vector<PcmClip> synthesizeAllClips(int sampleRate) {
  std::vector<PcmClip> clips;
  clips.reserve(SYNTH_SLOT_COUNT);
  for (int slot = 0; slot < SYNTH_SLOT_COUNT; ++slot) clips.push_back(synthesizeClip(slot, sampleRate));
  return clips;
}

}  // namespace ft
