// The screen's sound player: clips by slot, one at a time, silence for what is missing.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_audio_device.h"
#include "platform/trace.h"

namespace ft {
namespace {

TEST(Sound, PlaysTheClipOfASlotOnItsOwnChannel) {
  RecordingAudioDevice device;
  SoundPlayer table(device), title(device);
  table.setClips({"card-deal", "card-draw", "", "card-shove"});
  table.play(1);
  table.play(3);
  title.setClips({"button-tap"});
  title.play(0);
  ASSERT_EQ(device.plays().size(), 3u);
  EXPECT_EQ(device.clips(), (std::vector<ClipId>{"card-draw", "card-shove", "button-tap"}));
  // One channel per player: the device cuts the table's first clip off with its second.
  EXPECT_EQ(device.plays()[0].mChannel, device.plays()[1].mChannel);
  EXPECT_NE(device.plays()[0].mChannel, device.plays()[2].mChannel);
}

TEST(Sound, MissingClipsAndSlotsAreSilent) {
  RecordingAudioDevice device;
  SoundPlayer p(device);
  p.play(0);  // no clips at all
  p.setClips({"card-deal", ""});
  for (int slot : {-1, 1, 2, 9}) p.play(slot);
  EXPECT_TRUE(device.plays().empty());
  SilentAudioDevice none;
  SoundPlayer q(none);
  q.setClips({"card-deal"});
  q.play(0);  // no device: nothing happens, nothing fails
}

// Switched off, the player is silent on the device and in the trace, and a clip that was
// sounding is not cut by the starts it skips.
TEST(Sound, TheSwitchSilencesEverySlot) {
  RecordingAudioDevice device;
  Trace lines;
  GameTime now{0};
  SoundPlayer p(device, &lines, [&now] { return now; });
  p.setClips({"point-score", "card-draw"});
  p.play(0);
  p.setEnabled(false);
  EXPECT_FALSE(p.enabled());
  now = seconds(0.1);
  p.play(1);
  p.play(0);
  EXPECT_EQ(device.clips(), (std::vector<ClipId>{"point-score"}));
  p.setEnabled(true);
  now = seconds(1.0);
  p.play(1);
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{"0.00 sound point-score", "1.00 sound card-draw"}));
}

// "sound <clip>" at each start; "sound <clip> cut" when a start comes while the last clip still
// sounds (the point chime lasts 0.5 s, the draw 0.08 s). A restart at the same moment cuts
// nothing that was heard; after stop() nothing sounds.
TEST(Sound, TracesEachStartAndTheClipItCuts) {
  RecordingAudioDevice device;
  Trace lines;
  GameTime now{0};
  SoundPlayer p(device, &lines, [&now] { return now; });
  p.setClips({"point-score", "card-draw", "no-such-clip"});
  const auto playAt = [&](double t, int slot) {
    now = seconds(t);
    p.play(slot);
  };
  playAt(1.00, 0);
  playAt(1.00, 0);
  playAt(1.30, 1);  // the chime still sounds
  playAt(1.50, 0);  // the draw ended at 1.38
  playAt(2.00, 1);  // the chime ends exactly now
  playAt(2.05, 2);  // a clip of unknown length
  playAt(2.06, 1);
  p.stop();
  playAt(2.07, 0);
  EXPECT_EQ(lines.lines(), (std::vector<std::string>{
                               "1.00 sound point-score", "1.00 sound point-score", "1.30 sound point-score cut",
                               "1.30 sound card-draw", "1.50 sound point-score", "2.00 sound card-draw",
                               "2.05 sound card-draw cut", "2.05 sound no-such-clip", "2.06 sound card-draw",
                               "2.07 sound point-score"}));
  EXPECT_EQ(p.playingUntil(), seconds(2.57));
}

}  // namespace
}  // namespace ft
