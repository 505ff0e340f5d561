// QuitDialog: asks whether to leave the table.
#pragma once

#include "screens/slide_dialog.h"

namespace ft {

class LayoutTypes;

class QuitDialog : public SlideDialog {
 public:
  static constexpr double QUIT_DELAY = 0.45;

  SceneObject* mDialog = nullptr;

  void show();
  void hide();
  // Both answers act only while the dialog shows.
  void onYes();
  void onNo();

  SceneObject* panel() const override { return mDialog; }
  static void registerLayoutType(LayoutTypes& types);

 private:
  void quitGame();
  std::string_view dialogName() const override { return "QuitDialog"; }
};

}  // namespace ft
