// HandScoreDialog: the points of one counted hand or crib; its OK lets the show go on.
#pragma once

#include <cstdint>

#include "screens/slide_dialog.h"
#include "table/reasons_map.h"

namespace ft {

class LayoutTypes;

class HandScoreDialog : public SlideDialog {
 public:
  static constexpr double CLOSED_DELAY = 0.3;
  // Whose count it is, numbered as the table numbers its sides.
  static constexpr std::int32_t AI_HAND = 0;
  static constexpr std::int32_t YOU_HAND = 1;

  SceneObject* mDialog = nullptr;
  SceneObject* mHandPoints = nullptr;       // the points
  SceneObject* mWhoseHandName = nullptr;    // the title
  SceneObject* mWhoseHandSprite = nullptr;  // the title's backdrop; its sprite tells the side

  // The reasons are accepted and not shown: the dialog shows the title and the total.
  void show(std::int32_t hand, std::int32_t points, const ReasonsMap& reasons, bool crib);
  void hide();
  // Acts only while the dialog shows: a second press would count a hand twice.
  void onOK();

  SceneObject* panel() const override { return mDialog; }
  static void registerLayoutType(LayoutTypes& types);

 private:
  void startCountingOtherHand();
  std::string_view dialogName() const override { return "HandScoreDialog"; }
};

}  // namespace ft
