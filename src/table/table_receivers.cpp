// The table's side of the cards' drag-and-drop and of its four dialogs.
#include <algorithm>
#include <initializer_list>

#include "platform/log.h"
#include "screens/crib_dialog.h"
#include "screens/hand_score_dialog.h"
#include "screens/quit_dialog.h"
#include "screens/victory_dialog.h"
#include "table/game_play_script.h"

namespace ft {

static_assert(HandScoreDialog::YOU_HAND == GamePlayScript::YOU && HandScoreDialog::AI_HAND == GamePlayScript::AI);

void GamePlayScript::onCardDropped(SceneObject& card, bool inHandZone) {
  if (inHandZone) {
    logLine("repositionCard");
    moveCardToPlayerArea(&card);
  } else if (mGameState == GameState::CRIBMODE) {
    addCardToCrib(&card);
  } else if (mGameState == GameState::PEGMODE) {
    addCardToPeg(&card);
    // Turned down (another finger laid a card and the turn passed while this one was held):
    // left where it was let go it could lie off the screen, out of reach; it goes home.
    if (std::find(mPlayerCards.begin(), mPlayerCards.end(), &card) != mPlayerCards.end()) moveCardToPlayerArea(&card);
  }
}

void GamePlayScript::playDialogSound(int slot) { playSound(slot); }
SceneObject* GamePlayScript::dialogBackdrop() const { return mDialogBG; }

bool GamePlayScript::isAnyDialogShowing() const {
  for (const SlideDialog* d : std::initializer_list<const SlideDialog*>{mCribDialog, mHandScoreDialog, mQuitDialog, mVictoryDialog})
    if (d && d->isShowing) return true;
  return false;
}
const SceneObject* GamePlayScript::dialogOrigin() const { return mDialogOrigin; }
void GamePlayScript::onCribDialogClosed() { startGame(); }
void GamePlayScript::onHandScoreDialogDone() { onHandScoreDialogClosed(); }
void GamePlayScript::onQuitConfirmed() { quitGame(); }
void GamePlayScript::onVictoryDialogClosed() { createNewMatch(); }

}  // namespace ft
