// The screen's sound player.
#include "platform/sound.h"

#include "platform/sound_synthesis.h"
#include "platform/trace.h"

namespace ft {

SoundPlayer::SoundPlayer(AudioDevice& device, Trace* trace, std::function<GameTime()> clock)
    : mDevice(device), mChannel(device.openChannel()), mTrace(trace), mClock(std::move(clock)) {}

SoundPlayer::~SoundPlayer() { mDevice.stop(mChannel); }

void SoundPlayer::play(int slot) {
  if (!mEnabled) return;
  if (slot < 0 || static_cast<std::size_t>(slot) >= mClips.size()) return;
  const ClipId& clip = mClips[static_cast<std::size_t>(slot)];
  if (clip.empty()) return;
  mDevice.play(mChannel, clip);
  // Without a clock the clip still sounds, but nothing is traced and playingUntil() keeps its
  // value.
  if (!mClock) return;
  const GameTime now = mClock();
  // Both bounds are strict: a "card-deal" (0.11 s) started at 1.00 s is cut by a start at 1.05 s,
  // but not by one at 1.00 s or 1.20 s.
  const bool cuts = !mPlaying.empty() && mPlayingFrom < now && now < mPlayingUntil;
  if (mTrace) {
    if (cuts) mTrace->eventAt(now, "sound", mPlaying + " cut");
    mTrace->eventAt(now, "sound", clip);
  }
  mPlaying = clip;
  mPlayingFrom = now;
  mPlayingUntil = now + seconds(synthClipSeconds(clip));
}

void SoundPlayer::stop() {
  mDevice.stop(mChannel);
  mPlaying.clear();
  // An empty span keeps the next play() from reporting the stopped clip as cut.
  mPlayingUntil = mPlayingFrom;
}

}  // namespace ft
