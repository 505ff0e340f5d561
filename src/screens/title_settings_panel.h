// TitleSettingsPanel: the title's one panel of settings. Each row shows a setting and its
// value; a tap moves it on (on/off, or the next speed or level), stores it at once and says
// so in the trace ("setting speed 2"). Sound goes through the title's own toggle, so the
// title's sound button and the panel stay in step; the speed applies to game time at once,
// the deck's look from the next card made, left-handed play from the next table.
#pragma once

#include <string>

#include "platform/behaviour.h"

namespace ft {

class LayoutTypes;
class SceneObject;

class TitleSettingsPanel : public Behaviour {
 public:
  SceneObject* mPanel = nullptr;
  SceneObject* mDialogBG = nullptr;  // the title's backdrop, shared with its other dialogs
  // Each row's label, which reads "<setting>: <value>".
  SceneObject* mSoundText = nullptr;
  SceneObject* mSpeedText = nullptr;
  SceneObject* mLevelText = nullptr;
  SceneObject* mFourColourText = nullptr;
  SceneObject* mLargeIndicesText = nullptr;
  SceneObject* mLeftHandedText = nullptr;

  bool isShowing() const;
  void onOpenSettings();
  void onCloseSettings();
  void onSettingSound();
  void onSettingSpeed();
  void onSettingLevel();
  void onSettingFourColour();
  void onSettingLargeIndices();
  void onSettingLeftHanded();
  // The back key: closes the panel when it is open (true), else does nothing (false).
  bool onBack();
  // Shows every row's value as stored.
  void refresh();

  void onStart() override;

  static void registerLayoutType(LayoutTypes& types);

 private:
  int stored(const char* key, int dflt) const;
  void store(const char* key, int value);
  void flip(const char* key);
  void tapSound();
};

}  // namespace ft
