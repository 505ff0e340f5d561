// GamePlayScript: the turn, the count display and the start of the play.
#include <string>

#include "platform/log.h"
#include "platform/trace.h"
#include "presentation/card_object.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"
#include "table/table_trace.h"

namespace ft {

void GamePlayScript::setTurn(std::int32_t player) {
  mWhoseTurn = player;
  trace().event("turn", sideName(player));
  if (mGameState != GameState::PEGMODE) return;
  showTurnHint();
  if (player == YOU) disableIneligibleCards();
}

void GamePlayScript::showTurnHint() {
  logLine("showTurnHint");
  setTurnHint(mWhoseTurn == YOU ? "Your turn" : "Opponent's turn");
}

void GamePlayScript::setTurnHint(const std::string& text) {
  setShown(mTurnHint, true);
  setLabelText(mTurnHint, text);
}

void GamePlayScript::hideTurnHint() { setShown(mTurnHint, false); }

void GamePlayScript::disableIneligibleCards() {
  for (SceneObject* card : mPlayerCards) {
    Card* record = getCardComponent(card);
    const bool fits = record && record->mValue + mPegCount <= THIRTYONE;
    setCardInteractable(card, fits);
    if (record) record->mIsDraggable = fits;
  }
  logLine("disableIneligibleCards");
}

void GamePlayScript::setPegMode() { setGameState(GameState::PEGMODE); }

void GamePlayScript::showPegPanel() {
  setShown(mPegPanel, true);
  setPegCount();
}

void GamePlayScript::setPegCount() {
  setShown(mPegCountPanel, true);
  setShown(mPegCountLabel, true);
  setLabelText(mPegCountLabel, std::to_string(mPegCount));
}

// The player's way into the play; the laying itself comes with the play.
void GamePlayScript::addCardToPeg(SceneObject* cardObject) {
  const Card* record = getCardComponent(cardObject);
  if (mWhoseTurn != YOU || !record || !record->mIsDraggable) return;
  logLine("addCardToPeg: " + cardText(record));
}

}  // namespace ft
