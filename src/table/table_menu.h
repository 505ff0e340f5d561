// TableMenu: the table's corner button and its small menu: continue, a new match (asked
// first), or back to the title. It opens above everything of the table, dialogs included.
#pragma once

#include "platform/behaviour.h"
#include "platform/game_time.h"

namespace ft {

class LayoutTypes;
class SceneObject;

class TableMenu : public Behaviour {
 public:
  // A panel's buttons take no press until it has been up this long: the tap that opened it, or a
  // second finger in the same instant, cannot choose for the player what the player has not seen.
  static constexpr double CHOICE_ARMED_AFTER = 0.15;

  SceneObject* mMenuButton = nullptr;
  SceneObject* mBackdrop = nullptr;     // over the table while the menu is open; a tap on it closes
  SceneObject* mPanel = nullptr;        // the three choices
  SceneObject* mNewMatchQuestion = nullptr;

  ~TableMenu() override;

  void onMenuButton();
  void onContinue();
  void onNewMatch();
  void onNewMatchYes();
  void onNewMatchNo();
  void onToTitle();
  void onBackdrop();

  // The menu or its question is up.
  bool isOpen() const;
  // Closes the menu or its question; false when neither was up (the back key goes on as before).
  bool close();

  void onStart() override;
  // Arms the open menu's choices once it has been up long enough; idle while closed or armed.
  void onFrame() override;
  static void registerLayoutType(LayoutTypes& types);

 private:
  void show(SceneObject* which);
  void tapSound();
  // Whether `which` is up and its buttons take presses.
  bool takesChoice(const SceneObject* which) const;
  void armChoices(bool on);
  GameTime mShownAt{0};
  bool mArmed = false;
  bool mLeaving = false;  // a new match or the title is on its way: nothing more is taken
};

}  // namespace ft
