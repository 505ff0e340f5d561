// Plays the synthesized clips through SDL_mixer on one channel: a new clip cuts off the last.
//
// Limits: 44.1 kHz stereo, 16 bit; SDL converts for devices that want other formats.
// No sound device (CI, a headless box) means silence and one log line, never a failure.
// Clips must be set after the device opened; without a device setClips keeps nothing.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "platform/sound_synthesis.h"

namespace ft {

class MixerAudio {
 public:
  MixerAudio();
  ~MixerAudio();
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool isOpen() const { return mOpen; }
  void setClips(const std::vector<PcmClip>& clips);
  // Plays one slot from its start; nothing for an unknown slot or without a device.
  void play(int slot);
  std::size_t clipCount() const { return mChunks.size(); }

 private:
  void freeChunks();

  bool mOpen = false;
  bool mSubsystemStarted = false;
  std::vector<std::vector<std::int16_t>> mBuffers;  // the chunks point into these
  std::vector<Mix_Chunk*> mChunks;
};

}  // namespace ft
