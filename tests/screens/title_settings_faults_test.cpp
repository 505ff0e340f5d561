// The title screen over settings that cannot be read or saved: the game starts with sound on,
// the log says why, the sound button still toggles for this run and the table follows it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/components.h"
#include "platform/headless/harness.h"
#include "platform/settings.h"
#include "app/game_screens.h"
#include "screens/title_scene_script.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "table/game_play_script.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

struct Fault {
  const char* mWhat;
  fs::path (*mMake)(const fs::path& tmp);  // the settings folder to start with
  const char* mReadLog;                     // why the defaults
  bool mSaves;                              // whether a toggle can be stored
};

const Fault FAULTS[] = {
    {"binary garbage", [](const fs::path& tmp) {
       std::ofstream(tmp / Settings::FILE_NAME, std::ios::binary) << std::string("\0\xff\xfe{\"sound\"", 11);
       return tmp;
     }, "is damaged", true},
    {"cut off mid-write", [](const fs::path& tmp) {
       std::ofstream(tmp / Settings::FILE_NAME) << "{\n  \"sound\": 0";
       return tmp;
     }, "is damaged", true},
    {"a folder in the file's place", [](const fs::path& tmp) {
       fs::create_directories(tmp / Settings::FILE_NAME);
       return tmp;
     }, "not a regular file", false},
    {"a file in the folder's place", [](const fs::path& tmp) {
       std::ofstream(tmp / "config") << "{\"sound\": 0}";
       return tmp / "config";
     }, "is not a folder", false},
};

std::string soundSprite(Harness& h) { return h.find("SoundButton")->get<Sprite>()->name; }

TEST(TitleSettingsFaults, TheGameStartsWithSoundOnAndAToggleNeverCrashes) {
  for (const Fault& f : FAULTS) {
    SCOPED_TRACE(f.mWhat);
    test::TempDir dir;
    const fs::path folder = f.mMake(dir.path());
    test::LogCapture log;
    {
      Harness h(registerGameScreens, HarnessOptions{folder});
      h.load(FIRST_SCREEN);
      h.step();
      EXPECT_EQ(soundSprite(h), TitleSceneScript::SOUND_ON_SPRITE);
      EXPECT_TRUE(log.has(f.mReadLog)) << log.text();

      h.tap(*h.find("SoundButton"));
      EXPECT_EQ(soundSprite(h), TitleSceneScript::SOUND_OFF_SPRITE);
      EXPECT_EQ(log.has("cannot write"), !f.mSaves) << log.text();
      h.tap(*h.find("SoundButton"));
      h.tap(*h.find("SoundButton"));
      EXPECT_EQ(soundSprite(h), TitleSceneScript::SOUND_OFF_SPRITE);

      // The table of this run follows the choice, saved or not.
      const std::size_t heard = h.audio().plays().size();
      h.tap(*h.find("PlayButton"));
      h.advance(seconds(2.0));  // the cut is spread, with its deal sounds when sound is on
      ASSERT_NE(GamePlayScript::mInstance, nullptr);
      EXPECT_FALSE(GamePlayScript::mInstance->mIsSoundEnabled);
      EXPECT_EQ(h.audio().plays().size(), heard) << "nothing heard from the muted table";
    }
    // The next start: the choice survived where it could be saved, and only there.
    Harness again(registerGameScreens, HarnessOptions{folder});
    again.load(FIRST_SCREEN);
    again.step();
    EXPECT_EQ(soundSprite(again), f.mSaves ? TitleSceneScript::SOUND_OFF_SPRITE : TitleSceneScript::SOUND_ON_SPRITE);
  }
}

}  // namespace
}  // namespace ft
