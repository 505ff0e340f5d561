// The headless sound device: plays nothing and remembers what it was asked to play.
#pragma once

#include <vector>

#include "platform/game_time.h"
#include "platform/sound.h"

namespace ft {

class RecordingAudioDevice : public AudioDevice {
 public:
  struct Play {
    GameTime mTime;
    int mChannel;
    ClipId mClip;
  };

  explicit RecordingAudioDevice(const Clock* clock = nullptr) : mClock(clock) {}

  void play(int channel, const ClipId& clip) override;
  void stop(int channel) override;
  int openChannel() override { return mNextChannel++; }

  const std::vector<Play>& plays() const { return mPlays; }
  // The clips asked for, in order.
  std::vector<ClipId> clips() const;
  void clear() { mPlays.clear(); }

 private:
  const Clock* mClock;
  int mNextChannel = 0;
  std::vector<Play> mPlays;
};

}  // namespace ft
