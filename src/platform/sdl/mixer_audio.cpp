// Opens the mixer and turns synthesized clips into chunks.
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"

namespace ft {
namespace {
// Converts clips to the mixer's format and plays them on a single mixer channel. Clips arrive
// ready through setClips or are made on first play by the maker from setClipMaker; both ways go
// through chunkOf, whose chunks point into mBuffers. play finds the slot for a clip name and
// playSlot does the rest, opening the device again if settle has closed it. When the constructor
// cannot open sound, mOpen stays false and later calls do nothing.
constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int THE_CHANNEL = 0;
}  // namespace

MixerAudio::MixerAudio() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      logLine(std::string("no sound: ") + SDL_GetError());
      return;
    }
    // Remembered so that the destructor quits the audio subsystem only if it was started here.
    mSubsystemStarted = true;
  }
  if (!openDevice()) {
    logLine(std::string("no sound device, playing silence: ") + Mix_GetError());
    return;
  }
  mOpen = true;
}

bool MixerAudio::openDevice() {
  // No allowed changes: SDL converts to the device, so the chunks' format is known.
  if (Mix_OpenAudioDevice(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) return false;
  Mix_AllocateChannels(1);
  mDeviceOpen = true;
  // Opening counts as sound, so settle gives a fresh device the full delay even if nothing plays.
  mLastSoundTicks = SDL_GetTicks();
  return true;
}

void MixerAudio::settle() {
  if (!mCloseWhenQuiet || !mDeviceOpen) return;
  // Each call during playback moves the mark, so the delay runs from the last time sound was seen
  // playing.
  if (Mix_Playing(THE_CHANNEL)) {
    mLastSoundTicks = SDL_GetTicks();
    return;
  }
  // Unsigned subtraction stays right when the tick counter wraps round to zero.
  if (SDL_GetTicks() - mLastSoundTicks < QUIET_CLOSE_DELAY_MS) return;
  Mix_CloseAudio();  // the chunks are our buffers: they outlive the device
  mDeviceOpen = false;
}

MixerAudio::~MixerAudio() {
  // Playback stops before the samples it reads are freed, and the device closes before its
  // subsystem quits.
  if (mDeviceOpen) Mix_HaltChannel(-1);
  freeChunks();
  if (mDeviceOpen) Mix_CloseAudio();
  if (mSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::freeChunks() {
  // Chunks made by Mix_QuickLoad_RAW do not own their samples, so this frees only the chunk
  // itself; the buffers they point into are cleared afterwards.
  for (Mix_Chunk* c : mChunks)
    if (c) Mix_FreeChunk(c);
  mChunks.clear();
  mBuffers.clear();
  mMaker = nullptr;
  mMade.clear();
}

Mix_Chunk* MixerAudio::chunkOf(const PcmClip& clip, std::size_t slot) {
  // Mono at the clip's rate to stereo at the output rate, by linear interpolation.
  std::vector<std::int16_t>& out = mBuffers[slot];
  out.clear();
  if (!clip.mSamples.empty() && clip.mSampleRate > 0) {
    // Source samples per output frame. Four samples at 22050 Hz give step 0.5 and 8 frames; frame
    // 3 sits at 1.5, halfway between samples 1 and 2.
    const double step = static_cast<double>(clip.mSampleRate) / OUTPUT_RATE;
    const auto frames = static_cast<std::size_t>(clip.mSamples.size() / step);
    out.reserve(frames * OUTPUT_CHANNELS);
    for (std::size_t i = 0; i < frames; ++i) {
      const double pos = i * step;
      const auto j = static_cast<std::size_t>(pos);
      const double f = pos - j;
      const double a = clip.mSamples[j];
      // After the last sample the line runs towards zero: in that example frame 7, at 3.5, gets
      // half of sample 3.
      const double b = j + 1 < clip.mSamples.size() ? clip.mSamples[j + 1] : 0.0;
      const auto v = static_cast<std::int16_t>(a + (b - a) * f);
      for (int c = 0; c < OUTPUT_CHANNELS; ++c) out.push_back(v);
    }
  }
  return out.empty() ? nullptr
                     : Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out.data()),
                                         static_cast<Uint32>(out.size() * sizeof(std::int16_t)));
}

void MixerAudio::setClips(const std::vector<PcmClip>& clips) {
  if (!mOpen || (!mDeviceOpen && !openDevice())) return;
  Mix_HaltChannel(-1);
  freeChunks();
  mBuffers.resize(clips.size());
  // An empty clip still adds a nullptr, which keeps chunk indexes equal to slot numbers.
  for (std::size_t slot = 0; slot < clips.size(); ++slot) mChunks.push_back(chunkOf(clips[slot], slot));
}

void MixerAudio::setClipMaker(int slotCount, ClipMaker make) {
  if (!mOpen || slotCount < 0) return;
  // No device is needed here, unlike in setClips, because no chunk is made until playSlot.
  if (mDeviceOpen) Mix_HaltChannel(-1);
  freeChunks();
  mBuffers.resize(static_cast<std::size_t>(slotCount));
  mChunks.assign(static_cast<std::size_t>(slotCount), nullptr);
  mMade.assign(static_cast<std::size_t>(slotCount), false);
  mMaker = std::move(make);
}

void MixerAudio::playSlot(int slot) {
  if (!mOpen || slot < 0 || slot >= static_cast<int>(mChunks.size())) return;
  // A chunk is made and played only on an open device.
  if (!mDeviceOpen && !openDevice()) return;
  mLastSoundTicks = SDL_GetTicks();
  const auto s = static_cast<std::size_t>(slot);
  if (mMaker && !mMade[s]) {
    mMade[s] = true;
    mChunks[s] = chunkOf(mMaker(slot), s);
  }
  if (!mChunks[s]) return;
  if (Mix_PlayChannel(THE_CHANNEL, mChunks[s], 0) >= 0) ++mPlays;
}

void MixerAudio::play(int channel, const ClipId& clip) {
  const int slot = synthSlotOfClip(clip);
  if (slot < 0) return;
  // An unknown clip has returned by now, so the player that sounded before it can still stop its
  // own clip.
  mLastChannel = channel;
  playSlot(slot);
}

void MixerAudio::stop(int channel) {
  // Another player's clip may hold the channel by now: leave that one alone.
  if (mDeviceOpen && channel == mLastChannel) Mix_HaltChannel(THE_CHANNEL);
}

}  // namespace ft
