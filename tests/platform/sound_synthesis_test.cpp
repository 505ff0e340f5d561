// The synthesized clips: right length, full but unclipped level, clean ends, distinct characters.
#include "platform/sound_synthesis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace ft {
namespace {

double rms(const PcmClip& c) {
  double sum = 0.0;
  for (auto s : c.mSamples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / c.mSamples.size());
}

int peak(const PcmClip& c) {
  int p = 0;
  for (auto s : c.mSamples) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

// Sign changes per second: a rough measure of brightness.
double crossingsPerSecond(const PcmClip& c) {
  int n = 0;
  for (std::size_t i = 1; i < c.mSamples.size(); ++i) n += (c.mSamples[i - 1] < 0) != (c.mSamples[i] < 0);
  return n / c.durationSeconds();
}

struct Expected {
  int slot;
  const char* what;
  double minSeconds, maxSeconds;
};

const Expected CLIPS[] = {
    {0, "deal", 0.05, 0.2},  {1, "draw", 0.04, 0.15},    {2, "drop", 0.1, 0.35},
    {3, "shove", 0.2, 0.6},  {4, "swoosh", 0.25, 0.6},   {5, "shuffle", 0.4, 1.0},
    {6, "tap", 0.03, 0.12},  {7, "victory", 0.9, 2.0},   {8, "chime", 0.25, 0.8},
};

TEST(SoundSynthesis, EveryClipHasItsLengthAndAFullUnclippedLevel) {
  const auto clips = synthesizeAllClips();
  ASSERT_EQ(clips.size(), static_cast<std::size_t>(SYNTH_SLOT_COUNT));
  for (const auto& e : CLIPS) {
    SCOPED_TRACE(e.what);
    const PcmClip& c = clips[e.slot];
    EXPECT_EQ(c.mSampleRate, SYNTH_SAMPLE_RATE);
    EXPECT_GE(c.durationSeconds(), e.minSeconds);
    EXPECT_LE(c.durationSeconds(), e.maxSeconds);
    EXPECT_NEAR(peak(c), SYNTH_PEAK_LEVEL * 32767, 2);
    EXPECT_GT(rms(c), 0.03 * 32767) << "too quiet to hear";
    // Ends fade in and out: no click at start or stop.
    EXPECT_LT(std::abs(c.mSamples.front()), 200);
    EXPECT_LT(std::abs(c.mSamples.back()), 200);
  }
}

// The table's sound trace and its fanfare guard read these lengths: they must be the clips' own.
TEST(SoundSynthesis, TheListedLengthsAreTheClipsOwn) {
  for (int slot = 0; slot < SYNTH_SLOT_COUNT; ++slot) {
    SCOPED_TRACE(SYNTH_CLIP_NAMES[slot]);
    EXPECT_NEAR(synthesizeClip(slot).durationSeconds(), SYNTH_CLIP_SECONDS[slot], 1.0 / SYNTH_SAMPLE_RATE);
    EXPECT_EQ(synthClipSeconds(SYNTH_CLIP_NAMES[slot]), SYNTH_CLIP_SECONDS[slot]);
  }
  EXPECT_EQ(synthClipSeconds("no-such-clip"), 0.0);
}

TEST(SoundSynthesis, ClipsAreRepeatableAndDistinct) {
  const auto a = synthesizeAllClips();
  const auto b = synthesizeAllClips();
  for (int i = 0; i < SYNTH_SLOT_COUNT; ++i) {
    EXPECT_EQ(a[i].mSamples, b[i].mSamples) << i;
    for (int j = i + 1; j < SYNTH_SLOT_COUNT; ++j) EXPECT_NE(a[i].mSamples, a[j].mSamples) << i << " " << j;
  }
}

TEST(SoundSynthesis, CharactersFollowTheirSlots) {
  const auto c = synthesizeAllClips();
  // The airy deal is brighter than the laid card, which is brighter than the thud.
  EXPECT_GT(crossingsPerSecond(c[0]), crossingsPerSecond(c[1]));
  EXPECT_GT(crossingsPerSecond(c[1]), crossingsPerSecond(c[2]));
  EXPECT_LT(crossingsPerSecond(c[2]), 600.0);
  // The chime is pitched high (its first partial is about 1.3 kHz).
  EXPECT_GT(crossingsPerSecond(c[8]), 2000.0);
}

TEST(SoundSynthesis, RateSetsTheSampleCountNotTheDuration) {
  for (int slot = 0; slot < SYNTH_SLOT_COUNT; ++slot) {
    const PcmClip full = synthesizeClip(slot, 44100);
    const PcmClip half = synthesizeClip(slot, 22050);
    EXPECT_EQ(half.mSampleRate, 22050);
    EXPECT_NEAR(half.durationSeconds(), full.durationSeconds(), 0.001) << slot;
  }
}

TEST(SoundSynthesis, ClipNamesMapBackToTheirSlots) {
  for (int slot = 0; slot < SYNTH_SLOT_COUNT; ++slot) EXPECT_EQ(synthSlotOfClip(SYNTH_CLIP_NAMES[slot]), slot);
  EXPECT_EQ(synthSlotOfClip(""), -1);
  EXPECT_EQ(synthSlotOfClip("card-deal.wav"), -1);
}

TEST(SoundSynthesis, SlotsOutsideTheNineAreEmpty) {
  for (int slot : {-1, 9, 100}) EXPECT_TRUE(synthesizeClip(slot).mSamples.empty()) << slot;
  EXPECT_TRUE(synthesizeClip(0, 0).mSamples.empty());
}

}  // namespace
}  // namespace ft
