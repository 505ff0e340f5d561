// The screen's sound player.
#include "platform/sound.h"

namespace ft {

SoundPlayer::SoundPlayer(AudioDevice& device) : mDevice(device), mChannel(device.openChannel()) {}

SoundPlayer::~SoundPlayer() { mDevice.stop(mChannel); }

void SoundPlayer::play(int slot) {
  if (slot < 0 || static_cast<std::size_t>(slot) >= mClips.size()) return;
  const ClipId& clip = mClips[static_cast<std::size_t>(slot)];
  if (clip.empty()) return;
  mDevice.play(mChannel, clip);
}

void SoundPlayer::stop() { mDevice.stop(mChannel); }

}  // namespace ft
