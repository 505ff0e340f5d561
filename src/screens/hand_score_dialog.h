// HandScoreDialog: the points of one counted hand or crib; its OK lets the show go on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card_list.h"
#include "screens/slide_dialog.h"
#include "rules/reasons_map.h"
#include "rules/award.h"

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

  // The explained count, each optional in a layout: the rows of the count, the cards counted
  // (the hand's four, then the starter) and one line under them (the best throw).
  SceneObject* mCountRows = nullptr;
  SceneObject* mCountedCards = nullptr;
  SceneObject* mCountedStarter = nullptr;
  SceneObject* mCountNote = nullptr;

  // The reasons are accepted and not shown: the dialog shows the title and the total, and
  // the breakdown given before it by showBreakdown.
  void show(std::int32_t hand, std::int32_t points, const ReasonsMap& reasons, bool crib);
  // One row per award in the order given, with its cards, points and the running total as
  // said; the counted cards beside them. The note is one line under them, or empty.
  void showBreakdown(const std::vector<Award>& awards, const CardList& hand, const Card* starter,
                     const std::string& note);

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
