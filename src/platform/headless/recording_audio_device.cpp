// The headless sound device.
#include "platform/headless/recording_audio_device.h"

namespace ft {

// Turns each play call into a record stamped with the clock's time, or zero without a clock; a
// stop leaves the records alone.
void RecordingAudioDevice::play(int channel, const ClipId& clip) {
  mPlays.push_back(Play{mClock ? mClock->now() : GameTime{0}, channel, clip});
}

void RecordingAudioDevice::stop(int) {}

std::vector<ClipId> RecordingAudioDevice::clips() const {
  std::vector<ClipId> out;
  for (const Play& p : mPlays) out.push_back(p.mClip);
  return out;
}

}  // namespace ft
