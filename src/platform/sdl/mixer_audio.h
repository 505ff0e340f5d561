// Plays the synthesized clips through SDL_mixer on one channel: a new clip cuts off the last.
//
// Limits: every player's channel shares the one mixer channel (one screen sounds at a
// time); clips are known by the synthesized names only (SYNTH_CLIP_NAMES), other names
// are silent. 44.1 kHz stereo, 16 bit; SDL converts for devices that want other formats.
// No sound device (CI, a headless box) means silence and one log line, never a failure.
// Clips must be set after the device opened; without a device setClips keeps nothing.
// A clip maker instead of clips makes each clip when it is first played: the game's nine
// take some 15 ms to synthesize, better spent after the first frame than before it.
// With setCloseWhenQuiet the device closes after QUIET_CLOSE_DELAY_MS of silence and opens
// again for the next clip: a browser's audio callback otherwise runs all the time.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/sound.h"
#include "platform/sound_synthesis.h"

namespace ft {

class MixerAudio : public AudioDevice {
 public:
  MixerAudio();
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool isOpen() const { return mOpen; }
  void setClips(const std::vector<PcmClip>& clips);
  using ClipMaker = std::function<PcmClip(int slot)>;
  void setClipMaker(int slotCount, ClipMaker make);
  // Plays one slot from its start; nothing for an unknown slot or without a device.
  void playSlot(int slot);
  std::size_t clipCount() const { return mChunks.size(); }
  std::size_t playCount() const { return mPlays; }

  void setCloseWhenQuiet(bool close) { mCloseWhenQuiet = close; }
  // Called often (each pass of the loop): closes a quiet device when asked to.
  void settle();
  bool isDeviceOpen() const { return mDeviceOpen; }

  static constexpr unsigned QUIET_CLOSE_DELAY_MS = 3000;

  // AudioDevice: clips by their synthesized names.
  void play(int channel, const ClipId& clip) override;
  void stop(int channel) override;
  int openChannel() override { return mNextChannel++; }

 private:
  void freeChunks();
  bool openDevice();
  // The chunk of a clip into buffer `slot`; nullptr for an empty clip. Needs the device open.
  Mix_Chunk* chunkOf(const PcmClip& clip, std::size_t slot);

  bool mOpen = false;        // sound works: the device opened once
  bool mDeviceOpen = false;  // the device is open now
  bool mCloseWhenQuiet = false;
  unsigned mLastSoundTicks = 0;
  bool mSubsystemStarted = false;
  std::vector<std::vector<std::int16_t>> mBuffers;  // the chunks point into these
  std::vector<Mix_Chunk*> mChunks;
  ClipMaker mMaker;
  std::vector<bool> mMade;  // by slot: the maker was asked (an empty clip stays nullptr)
  std::size_t mPlays = 0;
  int mNextChannel = 0;
  int mLastChannel = -1;  // the player whose clip the mixer channel holds
};

}  // namespace ft
