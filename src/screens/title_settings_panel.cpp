// The title's settings panel.
#include "screens/title_settings_panel.h"

#include "cards/card_face_style.h"
#include "match/level.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "screens/game_speed.h"
#include "screens/title_scene_script.h"
#include "screens/left_handed.h"

namespace ft {

namespace {

// Shows the title's settings panel and stores what its buttons change. Most setting buttons write
// through store and then call refresh, which rebuilds the labels from the stored values, as no
// copy is kept here. Sound differs: its press goes to TitleSceneScript, which stores the value
// itself. The panel object's active state serves as the showing flag, and the backdrop is switched
// along with it.
const char* levelLabel(Level level) {
  switch (level) {
    case Level::Medium: return "Medium";
    case Level::Hard: return "Hard";
    case Level::Easy: break;
  }
  return "Easy";
}

void setText(SceneObject* obj, const std::string& text) {
  if (!obj) return;
  if (Label* label = obj->get<Label>()) label->text = text;
}

std::string onOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

// Closes the panel whatever state the layout gave it.
void TitleSettingsPanel::onStart() {
  if (mPanel) mPanel->setActive(false);
  refresh();
}

// False without a panel, which lets onBack use mPanel unchecked after this test.
bool TitleSettingsPanel::isShowing() const { return mPanel && mPanel->activeSelf(); }

// Without an app the default is returned and store does nothing, so the labels then stay at their
// defaults.
int TitleSettingsPanel::stored(const char* key, int dflt) const {
  return screen().hasApp() ? screen().app().settings().getInt(key, dflt) : dflt;
}

void TitleSettingsPanel::store(const char* key, int value) {
  if (!screen().hasApp()) return;
  Settings& settings = screen().app().settings();
  settings.setInt(key, value);
  settings.flush();
  trace().event("setting", std::string(key) + " " + std::to_string(value));
}

void TitleSettingsPanel::flip(const char* key) {
  tapSound();
  // Any value but 1 counts as off, as in refresh: 0 or 5 becomes 1, and 1 becomes 0.
  store(key, stored(key, 0) == 1 ? 0 : 1);
  refresh();
}

void TitleSettingsPanel::tapSound() {
  if (TitleSceneScript* title = TitleSceneScript::mInstance) title->playSound(TitleSceneScript::BUTTON_TAP_SOUND);
}

void TitleSettingsPanel::refresh() {
  // Sound is on unless 0 is stored, while the switches below are on only for 1: a stored 5 reads
  // as "On" here and "Off" there.
  const bool soundOn = stored(TitleSceneScript::PREFERENCE_SOUND, 1) != 0;
  setText(mSoundText, "Sound: " + onOff(soundOn));
  setText(mSpeedText, std::string("Speed: ") + speedLabel(speedOfSetting(stored(SPEED_SETTING, 0))));
  setText(mLevelText, std::string("Level: ") + levelLabel(levelOfSetting(stored(LEVEL_SETTING, 0))));
  setText(mFourColourText, "Four-colour deck: " + onOff(stored(FOUR_COLOUR_DECK_SETTING, 0) == 1));
  setText(mLargeIndicesText, "Large indices: " + onOff(stored(LARGE_INDICES_SETTING, 0) == 1));
  setText(mLeftHandedText, "Left-handed: " + onOff(stored(LEFT_HANDED_SETTING, 0) == 1));
}

void TitleSettingsPanel::onOpenSettings() {
  tapSound();
  if (!mPanel) return;
  // The sound may have been changed by the title's own button while the panel was closed, so the
  // labels are renewed before it appears.
  refresh();
  if (mDialogBG) mDialogBG->setActive(true);
  mPanel->setActive(true);
}

void TitleSettingsPanel::onCloseSettings() {
  tapSound();
  if (mDialogBG) mDialogBG->setActive(false);
  if (mPanel) mPanel->setActive(false);
}

// Returns true when it closed the panel, which stops the title's onBack from going on to the
// tutorial or quitting the app. Unlike onCloseSettings, it plays no tap.
bool TitleSettingsPanel::onBack() {
  if (!isShowing()) return false;
  if (mDialogBG) mDialogBG->setActive(false);
  mPanel->setActive(false);
  return true;
}

void TitleSettingsPanel::onSettingSound() {
  // The title's own toggle: its tap sound, the stored value, its button's icon, its trace line.
  if (TitleSceneScript* title = TitleSceneScript::mInstance) title->onSoundToggle();
  // Runs after the toggle, since it reads the value the toggle has just stored.
  refresh();
}

void TitleSettingsPanel::onSettingSpeed() {
  tapSound();
  // Goes round 0, 1, 2 and back to 0. An unknown value such as 7 first reads as Normal, so the
  // next is 1, Fast.
  const int next = (settingOfSpeed(speedOfSetting(stored(SPEED_SETTING, 0))) + 1) % 3;
  store(SPEED_SETTING, next);
  // Must follow store: applyStoredSpeed reads the setting, so before it the old speed would be
  // applied again.
  if (screen().hasApp()) applyStoredSpeed(screen().app());
  refresh();
}

void TitleSettingsPanel::onSettingLevel() {
  tapSound();
  // Steps round three values as the speed does; here the new level is only stored and shown, with
  // nothing else applied.
  const int next = (settingOfLevel(levelOfSetting(stored(LEVEL_SETTING, 0))) + 1) % 3;
  store(LEVEL_SETTING, next);
  refresh();
}

void TitleSettingsPanel::onSettingFourColour() { flip(FOUR_COLOUR_DECK_SETTING); }
void TitleSettingsPanel::onSettingLargeIndices() { flip(LARGE_INDICES_SETTING); }
void TitleSettingsPanel::onSettingLeftHanded() { flip(LEFT_HANDED_SETTING); }

void TitleSettingsPanel::registerLayoutType(LayoutTypes& types) {
  types.add<TitleSettingsPanel>("TitleSettingsPanel", [](TitleSettingsPanel& c, LayoutBinder& b) {
    b.object("mPanel", c.mPanel);
    b.object("mDialogBG", c.mDialogBG);
    b.object("mSoundText", c.mSoundText);
    b.object("mSpeedText", c.mSpeedText);
    b.object("mLevelText", c.mLevelText);
    b.object("mFourColourText", c.mFourColourText);
    b.object("mLargeIndicesText", c.mLargeIndicesText);
    b.object("mLeftHandedText", c.mLeftHandedText);
    b.action("onOpenSettings", [&c] { c.onOpenSettings(); });
    b.action("onCloseSettings", [&c] { c.onCloseSettings(); });
    b.action("onSettingSound", [&c] { c.onSettingSound(); });
    b.action("onSettingSpeed", [&c] { c.onSettingSpeed(); });
    b.action("onSettingLevel", [&c] { c.onSettingLevel(); });
    b.action("onSettingFourColour", [&c] { c.onSettingFourColour(); });
    b.action("onSettingLargeIndices", [&c] { c.onSettingLargeIndices(); });
    b.action("onSettingLeftHanded", [&c] { c.onSettingLeftHanded(); });
  });
}

}  // namespace ft
