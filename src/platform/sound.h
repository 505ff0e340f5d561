// Sound: a player per screen that plays one clip at a time, over an audio device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/game_time.h"

namespace ft {

// A clip by its asset name, e.g. "card-deal".
using ClipId = std::string;

// The back end's sound output. Channels are independent: a new clip on a channel
// cuts off the one playing there. A device that cannot play is silent, never an error.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void play(int channel, const ClipId& clip) = 0;
  virtual void stop(int channel) = 0;
  // A fresh channel for a new player.
  virtual int openChannel() = 0;
};

// No device at all.
class SilentAudioDevice : public AudioDevice {
 public:
  void play(int, const ClipId&) override {}
  void stop(int) override {}
  int openChannel() override { return mNext++; }

 private:
  int mNext = 0;
};

class Trace;

// With a trace and a clock, each start is a line "sound <clip>", and a start that cuts off a
// clip still sounding first writes "sound <that clip> cut". Lengths are those of the
// synthesized clips; a clip restarted at the moment it began was never heard, so is not cut.
class SoundPlayer {
 public:
  explicit SoundPlayer(AudioDevice& device, Trace* trace = nullptr, std::function<GameTime()> clock = {});
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // The screen's clips by slot; an empty name leaves the slot silent.
  void setClips(std::vector<ClipId> clips) { mClips = std::move(clips); }
  const std::vector<ClipId>& clips() const { return mClips; }
  // Plays the clip of slot from its start, cutting off the one playing; a missing slot is
  // silence, and so is every slot while the sound is switched off.
  void play(int slot);
  // The player's one sound switch, set from the "sound" setting by the screen's controller.
  void setEnabled(bool on) { mEnabled = on; }
  bool enabled() const { return mEnabled; }
  void stop();
  // When the clip started last stops sounding (its start for a clip of unknown length);
  // meaningful only with a clock.
  GameTime playingUntil() const { return mPlayingUntil; }

 private:
  AudioDevice& mDevice;
  int mChannel;
  std::vector<ClipId> mClips;
  bool mEnabled = true;
  Trace* mTrace;
  std::function<GameTime()> mClock;
  ClipId mPlaying;
  GameTime mPlayingFrom{0};
  GameTime mPlayingUntil{0};
};

}  // namespace ft
