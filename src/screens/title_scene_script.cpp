// The title screen's controller: its buttons, the back key and the stored sound setting.
#include "screens/title_scene_script.h"

#include <string>

#include "platform/app.h"
#include "platform/components.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/single_instance.h"
#include "platform/trace.h"
#include "screens/title_settings_panel.h"
#include "screens/title_statistics_panel.h"
#include "screens/tutorial_dialog.h"
#include "save/match_store.h"

namespace ft {

namespace {
constexpr const char* GAME_SCENE_NAME = "GameScene";
constexpr int SOUND_SLOTS = 9;
}  // namespace

TitleSceneScript* TitleSceneScript::mInstance = nullptr;

TitleSceneScript::~TitleSceneScript() { releaseSingleInstance(mInstance, *this); }

void TitleSceneScript::onAwake() { mDuplicate = !claimSingleInstance(mInstance, *this); }

void TitleSceneScript::onStart() {
  if (mDuplicate) return;
  mTutorialDialog = owner().get<TutorialDialog>();
  // The panels live on an object of their own, so the layout keeps them in one block.
  for (SceneObject* child : scene().root().children()) {
    if (!mSettingsPanel) mSettingsPanel = child->get<TitleSettingsPanel>();
    if (!mStatisticsPanel) mStatisticsPanel = child->get<TitleStatisticsPanel>();
  }
  screen().sound().setClips(mAudioClips);
  retrieveSoundSettings();
  // A refused file is set aside by the store and leaves no Continue.
  if (screen().hasApp())
    if (std::optional<MatchStore> store = matchStoreOf(screen().app().settings())) mSavedMatch = store->load();
  if (mContinueButton) mContinueButton->setActive(mSavedMatch.has_value());
}

void TitleSceneScript::onFrame() {
  if (!mDuplicate && screen().hasApp() && screen().input().backWentDown()) onBack();
}

void TitleSceneScript::onBack() {
  if (mStatisticsPanel && mStatisticsPanel->onBack()) return;
  if (mSettingsPanel && mSettingsPanel->onBack()) return;
  if (mTutorialDialog && mTutorialDialog->isShowing) {
    if (mDialogBG) mDialogBG->setActive(false);
    mTutorialDialog->hide();
    return;
  }
  if (screen().hasApp()) screen().app().quit();
}

void TitleSceneScript::onPlayGame() {
  logLine("OnPlayGame");
  playSound(BUTTON_TAP_SOUND);
  // A new match: the saved one is dropped.
  if (screen().hasApp()) dropSavedMatch(screen().app().settings());
  mSavedMatch.reset();
  matchSaving().mToResume.reset();
  if (screen().hasApp()) screen().app().loadScreen(GAME_SCENE_NAME);
}

void TitleSceneScript::onContinueGame() {
  if (!mSavedMatch) return;
  logLine("OnContinueGame");
  playSound(BUTTON_TAP_SOUND);
  matchSaving().mToResume = mSavedMatch;
  if (screen().hasApp()) screen().app().loadScreen(GAME_SCENE_NAME);
}

void TitleSceneScript::onShowTutorial() {
  playSound(BUTTON_TAP_SOUND);
  if (!mTutorialDialog) return;
  if (mDialogBG) mDialogBG->setActive(true);
  mTutorialDialog->show();
}

void TitleSceneScript::onSoundToggle() {
  // Heard only when sound was on before the press.
  playSound(BUTTON_TAP_SOUND);
  mIsSoundEnabled = !mIsSoundEnabled;
  setSoundSettings();
}

void TitleSceneScript::playSound(int whichSound) {
  if (whichSound < 0 || whichSound >= SOUND_SLOTS) return;
  if (static_cast<std::size_t>(whichSound) >= mAudioClips.size()) return;
  if (mAudioClips[static_cast<std::size_t>(whichSound)].empty()) return;
  screen().sound().play(whichSound);
}

int TitleSceneScript::storedSound() const {
  if (!screen().hasApp()) return 1;
  return screen().app().settings().getInt(PREFERENCE_SOUND, 1);
}

void TitleSceneScript::retrieveSoundSettings() {
  mIsSoundEnabled = storedSound() != 0;
  screen().sound().setEnabled(mIsSoundEnabled);
  changeSoundSettingsSprite(mIsSoundEnabled);
}

void TitleSceneScript::setSoundSettings() {
  // The inverse of what the stored value reads as, so any stored value other than 0 (which reads
  // as on) turns sound off; for 0, 1 and nothing stored this is "on exactly when not 1".
  const bool isSoundEnabled = storedSound() == 0;
  mIsSoundEnabled = isSoundEnabled;
  screen().sound().setEnabled(isSoundEnabled);
  changeSoundSettingsSprite(isSoundEnabled);
  saveSoundPreferences(isSoundEnabled);
}

void TitleSceneScript::changeSoundSettingsSprite(bool isSoundEnabled) {
  if (!mSoundSprite) return;
  if (Sprite* s = mSoundSprite->get<Sprite>()) s->name = isSoundEnabled ? SOUND_ON_SPRITE : SOUND_OFF_SPRITE;
}

void TitleSceneScript::saveSoundPreferences(bool isSoundEnabled) {
  if (!screen().hasApp()) return;
  Settings& settings = screen().app().settings();
  const int value = isSoundEnabled ? 1 : 0;
  settings.setInt(PREFERENCE_SOUND, value);
  settings.flush();
  trace().event("setting", std::string(PREFERENCE_SOUND) + " " + std::to_string(value));
}

void TitleSceneScript::registerLayoutType(LayoutTypes& types) {
  types.add<TitleSceneScript>("TitleSceneScript", [](TitleSceneScript& c, LayoutBinder& b) {
    b.object("mSoundSprite", c.mSoundSprite);
    b.object("mDialogBG", c.mDialogBG);
    b.object("mContinueButton", c.mContinueButton);
    b.clips("mAudioClips", c.mAudioClips);
    b.action("onPlayGame", [&c] { c.onPlayGame(); });
    b.action("onShowTutorial", [&c] { c.onShowTutorial(); });
    b.action("onSoundToggle", [&c] { c.onSoundToggle(); });
    b.action("onContinueGame", [&c] { c.onContinueGame(); });
  });
}

}  // namespace ft
