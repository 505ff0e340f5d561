// CribDialog: announces who has the first crib; its OK starts the first hand.
#pragma once

#include <string>

#include "screens/slide_dialog.h"

namespace ft {

class LayoutTypes;

class CribDialog : public SlideDialog {
 public:
  static constexpr double START_GAME_DELAY = 0.41;

  SceneObject* mCribDialog = nullptr;  // the panel
  SceneObject* mDealResult = nullptr;  // the message line

  void show(const std::string& dealResult);
  void hide();
  // Acts only while the dialog shows: a second press would deal a second hand.
  void onOK();

  SceneObject* panel() const override { return mCribDialog; }
  static void registerLayoutType(LayoutTypes& types);

 private:
  void startGame();
  std::string_view dialogName() const override { return "CribDialog"; }
};

}  // namespace ft
