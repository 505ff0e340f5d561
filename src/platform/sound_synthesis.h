// Synthesizes the game's nine sound clips as PCM: no sample files ship.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ft {

constexpr int SYNTH_SAMPLE_RATE = 44100;
constexpr int SYNTH_SLOT_COUNT = 9;
// Peak level of every clip as a share of full scale: loud enough, never clipping.
constexpr double SYNTH_PEAK_LEVEL = 0.7;

// The clip names layouts give the sound players, by slot (asset names of the synthesized clips).
inline constexpr const char* SYNTH_CLIP_NAMES[SYNTH_SLOT_COUNT] = {
    "card-deal",    "card-draw",  "card-drop", "card-shove",  "card-swoosh",
    "card-shuffle", "button-tap", "victory",   "point-score"};

// How long each synthesized clip lasts, by slot.
inline constexpr double SYNTH_CLIP_SECONDS[SYNTH_SLOT_COUNT] = {0.11, 0.08, 0.22, 0.36, 0.42,
                                                                0.75, 0.07, 1.35, 0.5};

// The slot of a clip name, or -1 for a name that is not synthesized.
int synthSlotOfClip(std::string_view name);
// The length of a synthesized clip by name; 0 for any other name.
double synthClipSeconds(std::string_view name);

// One mono clip of signed 16-bit samples.
struct PcmClip {
  int mSampleRate = SYNTH_SAMPLE_RATE;
  std::vector<std::int16_t> mSamples;

  double durationSeconds() const { return static_cast<double>(mSamples.size()) / mSampleRate; }
};

// The clip for one sound slot (0 deal, 1 draw or lay, 2 drop, 3 shove, 4 swoosh,
// 5 shuffle, 6 button tap, 7 victory, 8 point chime); an empty clip for any other slot.
// The same slot and rate always give the same samples.
PcmClip synthesizeClip(int slot, int sampleRate = SYNTH_SAMPLE_RATE);

// All nine clips, indexed by slot.
std::vector<PcmClip> synthesizeAllClips(int sampleRate = SYNTH_SAMPLE_RATE);

}  // namespace ft
