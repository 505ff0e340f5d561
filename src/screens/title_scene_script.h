// TitleSceneScript: the title screen's play, tutorial and sound buttons, the back key, the sound setting.
#pragma once

#include <optional>
#include <vector>

#include "match/match_state.h"

#include "platform/behaviour.h"
#include "platform/sound.h"
#include "screens/dialog_host.h"
#include "screens/sound_slots.h"

namespace ft {

class LayoutTypes;
class SceneObject;
class TutorialDialog;
class TitleSettingsPanel;
class TitleStatisticsPanel;

class TitleSceneScript : public Behaviour, public SoundSlots, public DialogHost {
 public:
  static constexpr const char* PREFERENCE_SOUND = "sound";

  static constexpr const char* SOUND_ON_SPRITE = "unmute";
  static constexpr const char* SOUND_OFF_SPRITE = "mute";

  // The registered live title controller; empty between title screens.
  static TitleSceneScript* mInstance;

  ~TitleSceneScript() override;

  SceneObject* mSoundSprite = nullptr;  // the sound button's icon
  bool mIsSoundEnabled = true;
  TutorialDialog* mTutorialDialog = nullptr;  // on the same object, found at start
  std::vector<ClipId> mAudioClips;            // by sound slot
  SceneObject* mDialogBG = nullptr;           // the backdrop behind the tutorial
  // The settings panel and the Statistics screen, found at start when the layout has them.
  TitleSettingsPanel* mSettingsPanel = nullptr;
  TitleStatisticsPanel* mStatisticsPanel = nullptr;

  void onPlayGame();
  void onShowTutorial();
  void onSoundToggle();
  void playSound(int whichSound);
  void onBack();
  void retrieveSoundSettings();
  void setSoundSettings();
  void changeSoundSettingsSprite(bool isSoundEnabled);
  void saveSoundPreferences(bool isSoundEnabled);

  // "Continue": shown while a saved match that can be read exists; it opens the table there.
  SceneObject* mContinueButton = nullptr;
  void onContinueGame();

  bool isDuplicate() const { return mDuplicate; }

  // The tutorial's host: the title's sound and backdrop.
  void playDialogSound(int slot) override { playSound(slot); }
  SceneObject* dialogBackdrop() const override { return mDialogBG; }

  void onAwake() override;
  void onStart() override;
  void onFrame() override;

  // The type name "TitleSceneScript", its fields and its three buttons.
  static void registerLayoutType(LayoutTypes& types);

 private:
  int storedSound() const;
  bool mDuplicate = false;
  // Read (and checked) when the title starts.
  std::optional<MatchState> mSavedMatch;
};

}  // namespace ft
