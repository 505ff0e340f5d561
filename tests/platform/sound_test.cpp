// The screen's sound player: clips by slot, one at a time, silence for what is missing.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include "platform/headless/recording_audio_device.h"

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

}  // namespace
}  // namespace ft
