// No sound device and broken clips: the game stays silent, says why once, and goes on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/mixer_audio.h"
#include "platform/sound.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace ft {
namespace {

using test::LogCapture;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : mName(name) {
    if (const char* old = std::getenv(name)) mOld = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (mOld) ::setenv(mName, mOld->c_str(), 1);
    else ::unsetenv(mName);
  }

 private:
  const char* mName;
  std::optional<std::string> mOld;
};

// Every slot of a table's player, through a device that cannot play.
void playEverySlot(AudioDevice& device) {
  SoundPlayer player(device);
  std::vector<ClipId> clips(SYNTH_CLIP_NAMES, SYNTH_CLIP_NAMES + SYNTH_SLOT_COUNT);
  player.setClips(clips);
  for (int slot = -1; slot <= SYNTH_SLOT_COUNT; ++slot) player.play(slot);
  player.stop();
}

TEST(SoundFaults, NoSoundDeviceMeansSilenceAndALogLine) {
  test::TempDir dir;
  struct Case {
    const char* mWhat;
    const char* mDriver;
    std::string mDiskFile;  // for the disk driver: where it would write
    const char* mLogged;
  };
  const Case cases[] = {
      // SDL cannot start audio at all: no such driver on this machine.
      {"a driver that does not exist", "no-such-driver", "", "no sound:"},
      // SDL starts, but the device refuses to open: the mixer fails.
      {"a device that fails to open", "disk", (dir.path() / "missing" / "out.raw").string(), "no sound device"},
  };
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "audio already started in this process";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    ScopedEnv driver("SDL_AUDIODRIVER", c.mDriver);
    ScopedEnv disk("SDL_DISKAUDIOFILE", c.mDiskFile.empty() ? "/dev/null" : c.mDiskFile);
    LogCapture log;
    {
      MixerAudio audio;
      EXPECT_FALSE(audio.isOpen());
      audio.setClips(synthesizeAllClips());
      EXPECT_EQ(audio.clipCount(), 0u);
      playEverySlot(audio);
      for (int slot = 0; slot < SYNTH_SLOT_COUNT; ++slot) audio.playSlot(slot);
      EXPECT_EQ(audio.playCount(), 0u);
    }
    EXPECT_TRUE(log.has(c.mLogged)) << log.text();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a failed start leaves nothing running";
  }
}

TEST(SoundFaults, ABrokenClipIsSilentAndTheOthersStillPlay) {
  MixerAudio audio;  // CTest's dummy driver opens like a real device
  if (!audio.isOpen()) GTEST_SKIP() << "no audio driver at all";
  std::vector<PcmClip> clips = synthesizeAllClips();
  clips[1].mSamples.clear();    // an empty clip
  clips[4].mSampleRate = 0;     // a clip with no rate
  clips[5].mSampleRate = -22050;
  clips.resize(8);              // and no ninth clip
  audio.setClips(clips);
  for (int slot = 0; slot < SYNTH_SLOT_COUNT; ++slot) audio.playSlot(slot);
  EXPECT_EQ(audio.playCount(), 5u) << "slots 0, 2, 3, 6 and 7 play";
}

}  // namespace
}  // namespace ft
