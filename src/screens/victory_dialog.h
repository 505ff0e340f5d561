// VictoryDialog: the match is won or lost; its OK starts a new match.
#pragma once

#include <string>

#include "screens/slide_dialog.h"

namespace ft {

class LayoutTypes;

class VictoryDialog : public SlideDialog {
 public:
  static constexpr double NEW_MATCH_DELAY = 0.41;

  SceneObject* mDialog = nullptr;
  SceneObject* mMatchResult = nullptr;  // the message line
  SceneObject* mSkunkLine = nullptr;    // under it, optional in a layout: a skunk, or nothing

  // The line under the message, for the next show: skunkText of the loser's score.
  void setSkunk(const std::string& text);

  void show(const std::string& matchResult);
  void hide();
  // Acts only while the dialog shows.
  void onOK();

  SceneObject* panel() const override { return mDialog; }
  static void registerLayoutType(LayoutTypes& types);

 private:
  void createNewMatch();
  std::string_view dialogName() const override { return "VictoryDialog"; }
};

}  // namespace ft
